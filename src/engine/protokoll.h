#pragma once
// What one decision did, step by step: each analysis with the groups it counted and its counters,
// and the last rule that set an outcome after it. The explanation reads this instead of judging
// the grades a second time.

#include "entscheider.h"

#include <array>
#include <string_view>

namespace quenlar {

struct Protokollschritt {
    Modus modus = Modus::versa;
    Notenzaehlung zaehlung;
    // The group each slot was counted in by this analysis (0: not counted), and its grade.
    std::array<Fachgruppe, FachAnzahl + 1> gruppe{};
    std::array<Note, FachAnzahl + 1> note{};
    std::array<bool, FachAnzahl + 1> rot{};
    // The last rule of this step; empty when no rule set an outcome after the analysis.
    std::string_view key;
    // The outcomes as that rule set them, before the empty-list correction.
    bool versA = false, NPRa = false, versB = false, NPRb = false, quali = false, QPR = false;
};

struct Entscheidungsprotokoll {
    // Empty it before each decision. A decision runs at most three analyses (A, then B, then QV); a
    // fourth slot keeps a stray call of a single step in a test from writing past the end.
    std::array<Protokollschritt, 4> schritte;
    int anzahl = 0;

    void leeren() { anzahl = 0; }

    // The step of the given mode, or null when the decision did not run it.
    const Protokollschritt *schritt(Modus m) const
    {
        for (int i = 0; i < anzahl; ++i)
            if (schritte[i].modus == m)
                return &schritte[i];
        return nullptr;
    }

    void analyse(const Notensatz &ns, Modus modus, const Notenzaehlung &z)
    {
        if (anzahl == int(schritte.size()))
            return;
        Protokollschritt &s = schritte[anzahl++];
        s = {};
        s.modus = modus;
        s.zaehlung = z;
        for (int k = 1; k <= FachAnzahl; ++k) {
            s.gruppe[k] = ns.gezaehlt(k) ? ns.gruppe[k] : NichtGezaehlt;
            s.note[k] = ns.note[k];
            s.rot[k] = ns.rot[k];
        }
    }

    void regel(const Entscheidung &e)
    {
        if (anzahl == 0)
            return;
        Protokollschritt &s = schritte[anzahl - 1];
        s.key = e.Fallanzeige;
        s.versA = e.versA;
        s.NPRa = e.NPRa;
        s.versB = e.versB;
        s.NPRb = e.NPRb;
        s.quali = e.quali;
        s.QPR = e.QPR;
    }
};

} // namespace quenlar
