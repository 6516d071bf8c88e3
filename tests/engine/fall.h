#pragma once
// Grade-set fixtures for the engine tests.

#include "engine/notensatz.h"

#include <map>
#include <string>

namespace quenlar {

// A grade set as the class layout leaves it: every grade `rest` unless named.
struct Fall {
    Jahrgang klasse = 7;
    std::map<int, char> noten;
    char rest = '4';
    Kurs kursM = Kurs::G;
    Kurs kursE = Kurs::G;
    std::string mutter;
    int schuljahr = 1;
    bool hsa9 = false;
    Regelwerk regeln = Regelwerk::apo2005;

    Notensatz satz() const
    {
        Notensatz ns;
        ns.jahrgang = klasse;
        ns.kursM = kursM;
        ns.kursE = kursE;
        ns.mutter = mutter;
        ns.schuljahr = schuljahr;
        ns.regeln = regeln;
        ns.abschluss = klasse == Klasse10A || hsa9;
        for (int k = 1; k <= FachAnzahl; ++k) {
            ns.gruppe[k] = klassenGruppe(klasse, k);
            auto it = noten.find(k);
            ns.note[k] = Note(it != noten.end() ? it->second : rest);
        }
        return ns;
    }
};

} // namespace quenlar
