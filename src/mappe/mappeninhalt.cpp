/*
 * Builds the text of a Konferenzmappe: the cover lines, one section for each pupil to be
 * discussed, and the class overview's cells. mappeninhalt copies the table and lets a
 * Falluebergabe decide every case on the copy, using a Notenmodell set to the chosen school year.
 * Each section is collected inside the per-case callback, while the model still holds that pupil's
 * grades. Afterwards a Klassenuebersicht over the same copy supplies the overview and the summary,
 * so every part rests on one decision.
 */
#include "mappeninhalt.h"

#include "engine/begruendung.h"
#include "engine/wasfehlt.h"
#include "entry/notenmodell.h"
#include "files/falltabelle.h"
#include "files/entscheidungsspalten.h"
#include "files/falluebergabe.h"
#include "overview/klassenuebersicht.h"
#include "remarks/bemerkungstext.h"
#include "report/seitenlayout.h"

#include <QFileInfo>

#include <memory>

namespace quenlar {

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString kursText(Kurs k)
{
    return k == Kurs::E ? QStringLiteral("E") : QStringLiteral("G");
}

// Keeps only the overview columns in use. For each it records the header with line breaks turned
// into spaces, whether it is left-aligned (name, first name and the three subject-list columns)
// and whether it is narrow (columns from ErsteNote on that are not subject lists). The cells are
// read in PapierRolle.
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
            zeile << modell.data(modell.index(i, s), Klassenuebersicht::PapierRolle).toString().replace(u'\n', u' ');
        u.zeilen.push_back(zeile);
    }
    u.legende << uebersichtslegende(modell.regelwerk());
    return u;
}

} // namespace

QString mappenRegeln(int schuljahr)
{
    return QStringLiteral("Entschieden nach ") + regelwerkText(regelwerkImSchuljahr(schuljahr));
}

QString mappenUeberschrift(const Falltabelle &tabelle)
{
    return QStringLiteral("Zeugniskonferenz ") + QFileInfo(tabelle.dateiname).completeBaseName();
}

Mappeninhalt mappeninhalt(const Falltabelle &tabelle, const Mappenoptionen &o)
{
    Mappeninhalt m;
    m.ueberschrift = o.ueberschrift.trimmed().isEmpty() ? mappenUeberschrift(tabelle) : o.ueberschrift.trimmed();
    // The school-year index is an offset from 2004/2005: index 1 gives "Schuljahr 2005/2006".
    m.schuljahr = QStringLiteral("Schuljahr %1/%2").arg(2004 + o.schuljahr).arg(2005 + o.schuljahr);
    m.datum = o.datum;
    m.regeln = mappenRegeln(o.schuljahr);

    // Each case is shown and decided once on a copy, under the cover's school year; the hand-over
    // writes the decision and the Nachprüfung subjects into the copy's record, so that the overview
    // and the summary read the very decision the sections tell.
    auto kopie = std::make_unique<Falltabelle>(tabelle);
    Notenmodell modell;
    modell.schuljahrWaehlen(o.schuljahr);
    Falluebergabe uebergabe(modell, *kopie);
    uebergabe.jedenFallEntscheiden([&](int n) {
        const Notensatz ns = modell.notensatz();
        const Fallsatz &r = kopie->fall(n);
        const int c = r.klasse();

        Mappenabschnitt a;
        // A pupil is discussed when every section is requested, when the column the conference
        // decides for this class says "nein", or, further down, when any shown column allows a
        // Nachprüfung.
        bool besprechen = o.alle || gezeigteZelle(r, ergebniszelle(beschlussspalte(c))) == u"nein";
        for (Fallsatz::Spalte s : entscheidungsspalten) {
            // Columns the class does not show are left out of both the result lines and the
            // Nachprüfung list.
            if (!entscheidungGezeigt(c, s))
                continue;
            const QString name = entscheidungsname(c, s, ns.regeln);
            QString zeile = name + QStringLiteral(": ") + r.zelle(ergebniszelle(s));
            const QString faecher = faecherliste(r.nachpruefung(s));
            if (gezeigteZelle(r, nachpruefungszelle(s)) == u"ja") {
                besprechen = true;
                zeile += QStringLiteral(", Nachprüfung möglich in ") + faecher;
                a.nachpruefung << name + QStringLiteral(": ") + faecher;
            }
            a.ergebnisse << zeile;
        }
        if (!besprechen)
            return;
        a.nr = n;
        const QString vorname = r.vorname().trimmed();
        a.name = vorname.isEmpty() ? r.name().trimmed() : r.name().trimmed() + QStringLiteral(", ") + vorname;
        a.klasse = klassenText(c);
        // Course levels appear only when the model lets courses be chosen for this case.
        if (modell.kurseWaehlbar())
            a.kurse = QStringLiteral("Mathematik ") + kursText(ns.kursM) + QStringLiteral(", Englisch ") + kursText(ns.kursE);
        for (int k = 1; k <= FachAnzahl; ++k) {
            const FachZustand &f = modell.fach[k];
            // Only subjects the grade entry asks for are listed, and an empty grade prints as a
            // dash.
            if (!f.noteGefragt)
                continue;
            QString zeile = text(fachName(k, ns.regeln)) + QStringLiteral(": ") + (f.note.isEmpty() ? QStringLiteral("–") : f.note);
            if (k == WPU && !r.wpu().trimmed().isEmpty())
                zeile = QStringLiteral("WPU (") + bereinigt(r.wpu()) + QStringLiteral("): ")
                    + (f.note.isEmpty() ? QStringLiteral("–") : f.note);
            // The same words as the overview's legend and the Begründung.
            const Notenvermerk v = notenvermerk(r, k);
            // A grade with a vermerk gets that vermerk's text. A counting grade that the Notensatz
            // leaves out gets "(nicht gezählt)", but an empty grade gets no mark.
            if (v != Notenvermerk::Zaehlt)
                zeile += QStringLiteral(" (") + vermerkText(v) + u')';
            else if (!ns.gezaehlt(k) && !f.note.isEmpty())
                zeile += QStringLiteral(" (nicht gezählt)");
            a.noten << zeile;
        }
        if (modell.mutterGefragt() && !modell.mutter.isEmpty())
        {
            QString name = text(herkunftsspracheName(ns.regeln));
            // Only the first letter of the language name is raised to upper case.
            name[0] = name[0].toUpper();
            a.noten << name + QStringLiteral(": ") + modell.mutter;
        }
        a.begruendung = QString::fromStdString(begruendung(ns));
        a.wasFehlt = QString::fromStdString(wasFehltText(ns, wasFehlt(ns)));
        for (int k = 0; k < 3; ++k) {
            a.bemerkungTitel[k] = o.bemerkungTitel[k].isEmpty() ? QStringLiteral("Bemerkung %1").arg(k + 1) : o.bemerkungTitel[k];
            a.bemerkungen[k] = alsAnzeigetext(r.bemerkung(k + 1));
        }
        m.abschnitte.push_back(std::move(a));
    });

    // This is built after the loop, so the overview and the summary read the copy with every
    // decision already written back.
    const Klassenuebersicht klasse(*kopie, modell.regelwerk());
    m.zusammenfassung = klasse.zusammenfassung();
    m.uebersicht = uebersicht(klasse);
    return m;
}

} // namespace quenlar
