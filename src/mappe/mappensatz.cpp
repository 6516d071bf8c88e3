/*
 * Lays out the Konferenzmappe's pages from a Mappeninhalt: a portrait cover, a landscape overview
 * table, then portrait sections, one per pupil, ending with a signature block. All sections share
 * one Blocksatz, so each one starts where the previous one ended. Its fortsetzung text is set
 * while a section's later parts are placed and cleared again afterwards. mappeAlsPdf writes an
 * already laid-out Mappensatz under a new title.
 */
#include "mappensatz.h"

#include "report/blocksatz.h"
#include "report/seitenpdf.h"
#include "report/tabellensatz.h"

namespace quenlar {

namespace {

void deckblatt(Seitenlayout &dok, const Mappeninhalt &inhalt)
{
    Blocksatz satz(dok, QPageLayout::Portrait);
    const double x = satz.links(), w = satz.breite();
    Block b;
    // The cover starts at y 90. Each paragraph moves y down by its lines plus the space after it,
    // and the extra 24 sets the summary apart from the date.
    double y = 90;
    const auto absatz = [&](const QString &t, const Textmass &m, double danach) {
        y = Blocksatz::zeilen(b, m.zeilen(bereinigt(t), w), x, y, m) + danach;
    };
    absatz(inhalt.ueberschrift, Textmass(22, true), 16);
    absatz(inhalt.schuljahr, Textmass(14), 4);
    if (!inhalt.datum.isEmpty())
        absatz(QStringLiteral("Datum der Konferenz: ") + inhalt.datum, Textmass(14), 4);
    y += 24;
    absatz(inhalt.zusammenfassung, Textmass(12, true), 24);
    absatz(inhalt.regeln, Textmass(10), 0);
    // The block's height is the final y, so the whole cover is placed as one block.
    b.hoehe = y;
    satz.setze(b);
}

void uebersicht(Seitenlayout &dok, const Mappeninhalt &inhalt)
{
    const Mappenuebersicht &u = inhalt.uebersicht;
    // With no used column, the overview is left out entirely.
    if (u.koepfe.isEmpty())
        return;
    Tabellensatz t;
    t.ausrichtung = QPageLayout::Landscape;
    t.punkt = 7;
    t.zeilenAbstand = 1.25;
    t.innenabstand = 1.5;
    // The subject lists share what the other columns leave; every other column is as wide as it
    // needs, a name at most 95 points (longer ones wrap).
    for (int s = 0; s < u.koepfe.size(); ++s) {
        Tabellenspalte sp;
        sp.titel = u.koepfe[s];
        // Subject-list columns are the left-aligned ones from the fourth column on. They are not
        // fitted to their content and so share the remaining width, while every other column is
        // fitted.
        const bool links = u.links[size_t(s)], faecher = links && s >= 3;
        sp.ausrichtung = links ? Qt::AlignLeft : Qt::AlignHCenter;
        sp.hochkant = u.schmal[size_t(s)];
        sp.passend = !faecher;
        t.spalten.push_back(sp);
    }
    t.zeilen = u.zeilen;
    t.leerText = QStringLiteral("Keine Schülerin und kein Schüler in dieser Datei.");
    t.legende = u.legende;
    t.setzen(dok);
}

void abschnitt(Blocksatz &satz, const Mappenabschnitt &a)
{
    const double x = satz.links(), w = satz.breite();
    const Textmass name(13, true), normal(10), fett(10, true), klein(9);
    // This is cleared first, so the head block is never marked as a continuation of the previous
    // pupil.
    satz.fortsetzung.clear();

    // The pupil's name, class and grades stay together.
    Block kopf;
    kopf.elemente.push_back(linienElement({x, 0}, {x + w, 0}));
    double y = Blocksatz::zeilen(kopf, name.zeilen(QStringLiteral("%1. %2").arg(a.nr).arg(a.name), w), x, 6, name);
    QString zeile = a.klasse;
    if (!a.kurse.isEmpty())
        zeile += QStringLiteral(" – Kurse: ") + a.kurse;
    y = Blocksatz::zeilen(kopf, normal.zeilen(zeile, w), x, y, normal) + 4;
    // Grades in three columns, in the order of the grade entry.
    constexpr int Spalten = 3;
    const double sw = w / Spalten;
    // Grades fill three columns top to bottom. With 8 grades, reihen is 3: grades 0–2 go to column
    // 0, 3–5 to column 1 and 6–7 to column 2, and each row takes the height of its tallest cell.
    const int reihen = int((a.noten.size() + Spalten - 1) / Spalten);
    std::vector<QStringList> zellen;
    // qMax(1, reihen) keeps the vector non-empty and the division and modulo valid when there are
    // no grades.
    std::vector<double> reiheHoch(size_t(qMax(1, reihen)), 0);
    for (int i = 0; i < a.noten.size(); ++i) {
        zellen.push_back(klein.zeilen(a.noten[i], sw - 6));
        const size_t reihe = size_t(i % qMax(1, reihen));
        reiheHoch[reihe] = std::max(reiheHoch[reihe], klein.zeilenabstand() * double(zellen.back().size()));
    }
    std::vector<double> reiheOben{y};
    for (double h : reiheHoch)
        reiheOben.push_back(reiheOben.back() + h);
    for (int i = 0; i < a.noten.size(); ++i) {
        const int spalte = i / qMax(1, reihen), reihe = i % qMax(1, reihen);
        Blocksatz::zeilen(kopf, zellen[size_t(i)], x + spalte * sw, reiheOben[size_t(reihe)], klein);
    }
    const double unten = a.noten.isEmpty() ? y : reiheOben.back();
    kopf.hoehe = unten + 6;
    // Name and grades never stand alone at the foot of a page: the first part comes with them.
    satz.setze(kopf, 4 * normal.zeilenabstand());
    // From here on, parts of this section that start a new page carry the name followed by
    // "(Fortsetzung)".
    satz.fortsetzung = a.name + QStringLiteral(" (Fortsetzung)");

    satz.absatz(QStringLiteral("Ergebnis"), a.ergebnisse.join(u'\n'), fett, klein, 8);
    satz.absatz(QStringLiteral("Begründung"), a.begruendung, fett, klein, 8);
    satz.absatz(QStringLiteral("Was fehlt?"), a.wasFehlt, fett, klein, 8);
    satz.absatz(QStringLiteral("Fächer für eine Nachprüfung"),
                a.nachpruefung.isEmpty() ? QStringLiteral("keine") : a.nachpruefung.join(u'\n'), fett, klein, 8);
    // An empty or blank remark prints as a dash, so all three remark titles always appear.
    for (int k = 0; k < 3; ++k)
        satz.absatz(a.bemerkungTitel[size_t(k)],
                    a.bemerkungen[size_t(k)].trimmed().isEmpty() ? QStringLiteral("–") : a.bemerkungen[size_t(k)],
                    fett, klein, 8);

    // The decision field is one block: it never splits, and on a new page it follows the name.
    Block beschluss;
    y = Blocksatz::zeilen(beschluss, {QStringLiteral("Beschluss der Konferenz:")}, x, 2, fett) + 4;
    for (int i = 0; i < 4; ++i) {
        y += 20;
        beschluss.elemente.push_back(linienElement({x, y}, {x + w, y}));
    }
    beschluss.hoehe = y + 14;
    satz.setze(beschluss);
    // This is cleared after the decision block, so the signature block that follows carries no
    // pupil's name.
    satz.fortsetzung.clear();
}

void unterschriften(Blocksatz &satz)
{
    const double x = satz.links(), w = satz.breite();
    const Textmass titel(12, true), klein(9);
    Block b;
    double y = Blocksatz::zeilen(b, {QStringLiteral("Unterschriften")}, x, 10, titel) + 30;
    // Each row has two lines, each half of the width less a 30 gap, with "Ort, Datum" under the
    // left line and the role under the right. The rows are 60 apart.
    const double halb = (w - 30) / 2;
    for (const QString &rolle : {QStringLiteral("Klassenleitung"), QStringLiteral("Vorsitz der Konferenz")}) {
        b.elemente.push_back(linienElement({x, y}, {x + halb, y}));
        b.elemente.push_back(linienElement({x + halb + 30, y}, {x + w, y}));
        Blocksatz::zeilen(b, {QStringLiteral("Ort, Datum")}, x, y + 2, klein);
        Blocksatz::zeilen(b, {rolle}, x + halb + 30, y + 2, klein);
        y += 60;
    }
    b.hoehe = y;
    satz.setze(b);
}

} // namespace

Seitenlayout mappenlayout(const Mappeninhalt &inhalt, const QMarginsF &mindestRand)
{
    Seitenlayout dok;
    dok.titel = QStringLiteral("Konferenzmappe");
    dok.kopf = inhalt.ueberschrift;
    dok.kopfPunkt = 9;
    dok.fussPunkt = 9;
    dok.setRaender(15, mindestRand);
    deckblatt(dok, inhalt);
    uebersicht(dok, inhalt);
    Blocksatz abschnitte(dok, QPageLayout::Portrait);
    for (const Mappenabschnitt &a : inhalt.abschnitte)
        abschnitt(abschnitte, a);
    unterschriften(abschnitte);
    // This is called last, once every page has been added.
    dok.rahmenSetzen();
    return dok;
}

bool mappeAlsPdf(const Mappensatz &satz, const QString &ziel, const QString &titel, QString &fehler)
{
    // Works on a copy of the laid-out pages, so only the PDF gets the new title and the Mappensatz
    // keeps its own.
    Seitenlayout l = satz.seiten;
    l.titel = titel;
    return seitenAlsPdf(l, ziel, fehler);
}

} // namespace quenlar
