#include "mappeninhalt.h"

#include "engine/begruendung.h"
#include "engine/wasfehlt.h"
#include "entry/notenmodell.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "overview/klassenuebersicht.h"
#include "remarks/bemerkungstext.h"

#include <memory>

namespace quenlar {

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

constexpr TFallSatz::Spalte satzSpalte(Spalte s)
{
    return s == Spalte::A ? TFallSatz::SpalteA : s == Spalte::B ? TFallSatz::SpalteB : TFallSatz::SpalteQV;
}

QString kursText(TKurs k)
{
    return k == TKurs::E ? QStringLiteral("E") : QStringLiteral("G");
}

Mappenuebersicht uebersicht(const Klassenuebersicht &modell)
{
    Mappenuebersicht u;
    std::vector<int> spalten;
    for (int s = 0; s < Klassenuebersicht::Spalten; ++s)
        if (modell.spalteGenutzt(s))
            spalten.push_back(s);
    for (int s : spalten) {
        u.koepfe << modell.headerData(s, Qt::Horizontal).toString().replace(u'\n', u' ');
        const bool faecher = s == Klassenuebersicht::FaecherA || s == Klassenuebersicht::FaecherB
            || s == Klassenuebersicht::FaecherQV;
        u.links.push_back(s == Klassenuebersicht::Name || s == Klassenuebersicht::Vorname || faecher);
        u.schmal.push_back(s >= Klassenuebersicht::ErsteNote && !faecher);
    }
    for (int i = 0; i < modell.rowCount(); ++i) {
        QStringList zeile;
        for (int s : spalten)
            zeile << modell.data(modell.index(i, s)).toString().replace(u'\n', u' ');
        u.zeilen.push_back(zeile);
    }
    return u;
}

} // namespace

QString mappenRegeln()
{
    return QStringLiteral("Entschieden nach APO-S I vom 29.4.2005 einschließlich der Änderungen vom 13.7.2005");
}

Mappeninhalt mappeninhalt(const Falltabelle &tabelle, const Mappenoptionen &o)
{
    Mappeninhalt m;
    m.ueberschrift = o.ueberschrift.isEmpty() ? QStringLiteral("Zeugniskonferenz ") + tabelle.Dateiname : o.ueberschrift;
    m.schuljahr = QStringLiteral("Schuljahr %1/%2").arg(2004 + o.schuljahr).arg(2005 + o.schuljahr);
    m.datum = o.datum;
    m.regeln = mappenRegeln();
    const Klassenuebersicht klasse(tabelle);
    m.zusammenfassung = klasse.zusammenfassung();
    m.uebersicht = uebersicht(klasse);

    // Each case is shown and decided on a copy, as the window shows it; the hand-over writes the
    // decision and the Nachprüfung subjects into the copy's record, by the same rule as always.
    auto kopie = std::make_unique<Falltabelle>(tabelle);
    Notenmodell modell;
    modell.Schuljahr(o.schuljahr);
    Falluebergabe uebergabe(modell, *kopie);
    for (int n = 1; n <= kopie->Fallanzahl; ++n) {
        kopie->aktuellerFall = n;
        modell.fallLaden = true;
        uebergabe.Zuordnen(n);
        modell.fallLaden = false;
        modell.EntscheidClick();
        const Notensatz ns = modell.notensatz();
        const TEntscheidung &e = modell.ergebnis;
        const TFallSatz &r = kopie->fall(n);

        Mappenabschnitt a;
        bool besprechen = o.alle;
        for (Spalte s : alleSpalten) {
            if (!spalteGezeigt(ns.jahrgang, s))
                continue;
            const QString name = text(spaltenKurzname(ns, s));
            const bool ja = spalteJa(e, s);
            a.ergebnisse << name + QStringLiteral(": ") + (ja ? QStringLiteral("ja") : QStringLiteral("nein"));
            const QString faecher = r.nachpruefung(satzSpalte(s));
            if (!faecher.isEmpty())
                a.nachpruefung << name + QStringLiteral(": ") + faecher;
            besprechen |= !ja || !faecher.isEmpty();
        }
        if (!besprechen)
            continue;
        a.nr = n;
        a.name = r.vorname().isEmpty() ? r.name() : r.name() + QStringLiteral(", ") + r.vorname();
        a.klasse = QStringLiteral("Klasse ") + text(jahrgangKurztext(ns.jahrgang));
        if (modell.kurseAktiv)
            a.kurse = QStringLiteral("Mathematik ") + kursText(ns.kursM) + QStringLiteral(", Englisch ") + kursText(ns.kursE);
        for (int k = 1; k <= FachAnzahl; ++k) {
            const FachZustand &f = modell.fach[k];
            if (!f.feldSichtbar)
                continue;
            QString zeile = text(fachName(k)) + QStringLiteral(": ") + (f.note.isEmpty() ? QStringLiteral("–") : f.note);
            if (!ns.gezaehlt(k))
                zeile += QStringLiteral(" (nicht gezählt)");
            a.noten << zeile;
        }
        if (modell.mutterSichtbar && !modell.mutter.isEmpty())
            a.noten << QStringLiteral("Muttersprachlicher Unterricht: ") + modell.mutter;
        a.begruendung = QString::fromStdString(begruendung(ns));
        a.wasFehlt = QString::fromStdString(wasFehltText(ns, wasFehlt(ns)));
        for (int k = 0; k < 3; ++k) {
            a.bemerkungTitel[k] = o.bemerkungTitel[k].isEmpty() ? QStringLiteral("Bemerkung %1").arg(k + 1) : o.bemerkungTitel[k];
            a.bemerkungen[k] = alsAnzeigetext(r.bemerkung(k + 1));
        }
        m.abschnitte.push_back(std::move(a));
    }
    return m;
}

} // namespace quenlar
