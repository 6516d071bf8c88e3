#pragma once
// The grade set of one pupil as the engine reads it.

#include "fach.h"

#include <array>
#include <cstdint>
#include <string>

namespace quenlar {

struct Notensatz {
    Jahrgang jahrgang = 6;
    Kurs kursM = Kurs::G;
    Kurs kursE = Kurs::G;
    std::string mutter;            // native-language grade, any length
    bool abschluss = false;        // column A decides a leaving certificate
    int schuljahr = 1;             // 1..6 for 2005/2006..2010/2011
    Regelwerk regeln = Regelwerk::apo2005;

    // Index 0 unused so that slots read as in the rules.
    std::array<Note, FachAnzahl + 1> note{};
    std::array<Fachgruppe, FachAnzahl + 1> gruppe{};
    std::array<bool, FachAnzahl + 1> rot{};   // excluded: red label

    // Set by a class 10 Typ B decision: WPU withdrawn (field hidden, label disabled) until the next
    // class change.
    bool wpuZurueckgezogen = false;

    bool gezaehlt(int slot) const { return (gruppe[slot] == Gruppe1 || gruppe[slot] == Gruppe2) && !rot[slot]; }
};

} // namespace quenlar
