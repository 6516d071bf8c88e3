#pragma once
// "Was fehlt?": for each shown column that says "nein", the smallest sets of one-step grade
// improvements that turn it to "ja", found by deciding changed copies of the grade set.

#include "entscheider.h"

#include <array>
#include <string>
#include <vector>

namespace quenlar {

inline constexpr std::array<Spalte, 3> alleSpalten{Spalte::A, Spalte::B, Spalte::QV};

// A outside class 10 Typ B, B in class 9 and class 10 Typ B, QV in class 10 Typ B.
bool spalteGezeigt(Jahrgang j, Spalte s);
bool spalteJa(const Entscheidung &e, Spalte s);

struct Verbesserung {
    int slot = 0;
    Note von = KeineNote;
    Note nach = KeineNote;
    bool operator==(const Verbesserung &) const = default;
};

// One or two improvements, in slot order.
struct Verbesserungssatz {
    int anzahl = 0;
    std::array<Verbesserung, 2> fach{};
    bool operator==(const Verbesserungssatz &) const = default;
};

struct WasFehltSpalte {
    bool gefragt = false;   // shown and "nein"
    // Every single improvement that does it; when there is none, every pair; sorted by slots.
    std::vector<Verbesserungssatz> saetze;
};

struct WasFehlt {
    std::array<WasFehltSpalte, 3> spalten;
    const WasFehltSpalte &spalte(Spalte s) const { return spalten[int(s)]; }
};

// Only the 19 subjects are improved, each by one step; a subject with "1" or no grade is not.
WasFehlt wasFehlt(const Notensatz &ns);

// "Versetzung A", "Abschluss B", "Qualifikationsvermerk": the column's short name for the lines.
std::string_view spaltenKurzname(const Notensatz &ns, Spalte s);

// The lines a teacher reads ("Physik 5 → 4: Versetzung A ja"), joined by "\n".
std::string wasFehltText(const Notensatz &ns, const WasFehlt &w);

} // namespace quenlar
