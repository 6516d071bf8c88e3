/*
 * Finds the pupils whose decision column reads "nein" by running every case of a copy of the file
 * through a grade model and the case-decision pass, then collects each such pupil's counted
 * subjects graded 5 or 6. Decisions are read from the copy, while names come from the table as
 * passed in. With a comparison table, each pupil is matched by name and first name, and only
 * subjects that were not already 5 or 6 there go into the letter list. The two helpers turn a kind
 * of risk and a subject list into the texts that the table and papers show.
 */
#include "gefaehrdung.h"

#include "entry/notenmodell.h"
#include "files/entscheidungsspalten.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"

#include <memory>

namespace quenlar {

namespace {

// The match is exact, so " 5" or an empty grade is no deficit.
bool defizit(const QString &note)
{
    return note == QLatin1String("5") || note == QLatin1String("6");
}

// The one pupil of the comparison file with this name and first name; null when there is none or
// more than one (two pupils of one name cannot be told apart there).
const Fallsatz *partner(const Falltabelle &vergleich, const Fallsatz &r)
{
    // Trimmed and case-insensitive, so "Meier " matches "meier".
    const auto gleich = [](const QString &a, const QString &b) {
        return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
    };
    const Fallsatz *gefunden = nullptr;
    for (int n = 1; n <= vergleich.fallanzahl; ++n) {
        const Fallsatz &v = vergleich.fall(n);
        if (!gleich(v.name(), r.name()) || !gleich(v.vorname(), r.vorname()))
            continue;
        // A second match ends the search at once, so an ambiguous name yields no partner rather
        // than the first hit.
        if (gefunden)
            return nullptr;
        gefunden = &v;
    }
    return gefunden;
}

} // namespace

QString artText(Gefaehrdungsart a)
{
    switch (a) {
    case Gefaehrdungsart::Versetzung:
        return QStringLiteral("Versetzung");
    case Gefaehrdungsart::VersetzungUndAbschluss:
        return QStringLiteral("Versetzung und Abschluss");
    case Gefaehrdungsart::Abschluss:
        break;
    }
    return QStringLiteral("Abschluss");
}

QString faecherText(const std::vector<Fachnote> &f)
{
    QStringList teile;
    for (const Fachnote &n : f)
        teile << n.fach + u' ' + n.note;
    return teile.join(QStringLiteral(", "));
}

std::vector<Gefaehrdung> gefaehrdungen(const Falltabelle &tabelle, int schuljahr, const Falltabelle *vergleich)
{
    std::vector<Gefaehrdung> liste;
    // The decision pass works on this copy, so `tabelle` keeps the state it was given in.
    auto kopie = std::make_unique<Falltabelle>(tabelle);
    Notenmodell modell;
    modell.schuljahrWaehlen(schuljahr);
    Falluebergabe uebergabe(modell, *kopie);
    // The callback runs once per case number n and reads that case's grades from `modell`.
    uebergabe.jedenFallEntscheiden([&](int n) {
        const Notensatz ns = modell.notensatz();
        // The column the conference decides, as every paper names it.
        if (kopie->fall(n).zelle(ergebniszelle(beschlussspalte(ns.jahrgang))) != u"nein")
            return;

        const Fallsatz &r = tabelle.fall(n);
        Gefaehrdung g;
        g.nr = n;
        g.name = r.name().trimmed();
        g.vorname = r.vorname().trimmed();
        g.jahrgang = ns.jahrgang;
        // For example, class 7 gives Versetzung, 9 gives both, and 10 gives Abschluss.
        g.art = ns.jahrgang <= 8 ? Gefaehrdungsart::Versetzung
            : ns.jahrgang == 9   ? Gefaehrdungsart::VersetzungUndAbschluss
                                 : Gefaehrdungsart::Abschluss;
        const Fallsatz *frueher = vergleich ? partner(*vergleich, r) : nullptr;
        g.verglichen = frueher != nullptr;
        for (int k = 1; k <= FachAnzahl; ++k) {
            const QString note = modell.fach[k].note;
            if (!ns.gezaehlt(k) || !defizit(note))
                continue;
            const auto name = fachName(k, ns.regeln);
            const Fachnote f{QString::fromUtf8(name.data(), qsizetype(name.size())), note};
            g.defizite.push_back(f);
            // If Mathematik is 5 now and was 4 in the comparison, it goes into both lists; if it
            // was already 5, it goes only into `defizite`. Without a partner, every deficit is
            // named.
            if (!frueher || !defizit(frueher->note(k)))
                g.mitteilen.push_back(f);
        }
        // Without a comparison the tick is always proposed; with one, only when at least one
        // subject is newly at 5 or 6.
        g.mitteilung = !g.verglichen || !g.mitteilen.empty();
        liste.push_back(std::move(g));
    });
    return liste;
}

} // namespace quenlar
