/*
 * Finds the shown columns whose outcome is no, then searches for grade raises that turn them to
 * yes: first each subject raised by one step on its own, then, only for columns still unreached,
 * every pair of subjects. Each trial copies the grade set, applies the raises, decides the copy
 * and files the raise set under every asked column that turned to yes. spaltenKurzname and
 * wasFehltText turn the findings into one line each.
 */
#include "wasfehlt.h"

namespace quenlar {

bool spalteGezeigt(Jahrgang j, Spalte s)
{
    switch (s) {
    // A is shown for every class level except 10B, B for class 9 and 10B, and QV only for 10B.
    case Spalte::A: return j != Klasse10B;
    case Spalte::B: return j == 9 || j == Klasse10B;
    case Spalte::QV: return j == Klasse10B;
    }
    return false;
}

bool spalteJa(const Entscheidung &e, Spalte s)
{
    switch (s) {
    case Spalte::A: return e.versA;
    case Spalte::B: return e.versB;
    case Spalte::QV: return e.quali;
    }
    return false;
}

namespace {

unsigned jaMaske(const Entscheidung &e)
{
    unsigned m = 0;
    for (Spalte s : alleSpalten)
        if (spalteJa(e, s))
            m |= 1u << int(s);
    return m;
}

Verbesserung besser(const Notensatz &ns, int slot)
{
    // One step better is one character lower: '5' becomes '4'.
    return {slot, ns.note[slot], Note(ns.note[slot] - 1)};
}

} // namespace

WasFehlt wasFehlt(const Notensatz &ns)
{
    WasFehlt w;
    // One engine for all trials: every decision sets all its outcomes and lists anew. One working
    // copy, reassigned per trial, so the trials allocate nothing.
    Entscheider e;
    // entscheide changes groups in the grade set it gets, so every trial works on a copy and ns
    // stays as given.
    Notensatz k = ns;
    const unsigned ja = jaMaske(e.entscheide(k));
    unsigned offen = 0;
    for (Spalte s : alleSpalten)
        if (spalteGezeigt(ns.jahrgang, s) && !(ja & (1u << int(s)))) {
            w.spalten[int(s)].gefragt = true;
            offen |= 1u << int(s);
        }
    if (!offen)
        return w;

    std::array<int, FachAnzahl> kandidaten{};
    int anzahl = 0;
    // Only grades '2'..'6' can be raised; '1' and empty fields are skipped.
    for (int slot = 1; slot <= FachAnzahl; ++slot)
        if (ns.note[slot] >= '2' && ns.note[slot] <= '6')
            kandidaten[anzahl++] = slot;

    auto versuche = [&](unsigned fragen, Verbesserungssatz satz) {
        k = ns;
        for (int i = 0; i < satz.anzahl; ++i)
            k.note[satz.fach[i].slot] = satz.fach[i].nach;
        // Masked to the asked columns, so a trial that also turns a column that was already yes
        // files nothing there.
        const unsigned m = jaMaske(e.entscheide(k)) & fragen;
        for (Spalte s : alleSpalten)
            if (m & (1u << int(s)))
                w.spalten[int(s)].saetze.push_back(satz);
    };

    for (int i = 0; i < anzahl; ++i)
        versuche(offen, {1, {besser(ns, kandidaten[i])}});
    // A column reached by some single raise is dropped, so pairs are tried only for columns no
    // single raise reaches.
    for (Spalte s : alleSpalten)
        if (!w.spalten[int(s)].saetze.empty())
            offen &= ~(1u << int(s));
    if (!offen)
        return w;
    // Each unordered pair once: ten candidates give 45 trials.
    for (int i = 0; i < anzahl; ++i)
        for (int j = i + 1; j < anzahl; ++j)
            versuche(offen, {2, {besser(ns, kandidaten[i]), besser(ns, kandidaten[j])}});
    return w;
}

std::string_view spaltenKurzname(const Notensatz &ns, Spalte s)
{
    // A name from the 2026 rules takes precedence over the old column words.
    if (const auto heute = abschlussname(ns.regeln, ns.jahrgang, s, ns.abschluss); !heute.empty())
        return heute;
    switch (s) {
    case Spalte::A: return ns.abschluss ? "Abschluss A" : "Versetzung A";
    case Spalte::B: return ns.jahrgang == Klasse10B ? "Abschluss B" : "Versetzung B";
    case Spalte::QV: return "Qualifikationsvermerk";
    }
    return {};
}

std::string wasFehltText(const Notensatz &ns, const WasFehlt &w)
{
    std::string t;
    auto zeile = [&t](std::string_view z) {
        if (!t.empty())
            t += '\n';
        t += z;
    };
    for (Spalte s : alleSpalten) {
        const WasFehltSpalte &sp = w.spalte(s);
        if (!sp.gefragt)
            continue;
        const std::string name(spaltenKurzname(ns, s));
        // No raise sets at all means the pair trials failed as well.
        if (sp.saetze.empty())
            zeile(name + ": auch mit zwei Verbesserungen um je eine Note nicht erreichbar");
        for (const Verbesserungssatz &v : sp.saetze) {
            std::string z;
            for (int i = 0; i < v.anzahl; ++i) {
                if (i)
                    z += " und ";
                z += fachName(v.fach[i].slot, ns.regeln);
                z += ' ';
                z += char(v.fach[i].von);
                z += " → ";
                z += char(v.fach[i].nach);
            }
            zeile(z + ": " + name + " ja");
        }
    }
    if (t.empty())
        t = "Nichts: jede gezeigte Spalte sagt ja.";
    return t;
}

} // namespace quenlar
