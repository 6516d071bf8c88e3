// The printed lists: selection, cells and columns of the name, Nachprüfung and grade lists.
#include "listenlayout.h"

#include "files/entscheidungsspalten.h"
#include "files/falltabelle.h"
#include "files/textexport.h"

#include <QDate>

namespace quenlar {

namespace {

QString klassentext(int c)
{
    return c == 10 ? QStringLiteral("10A") : c == 11 ? QStringLiteral("10B") : QString::number(c);
}

QString namenstext(const Fallsatz &r)
{
    const QString name = r.name().trimmed(), vorname = r.vorname().trimmed();
    return vorname.isEmpty() ? name : name + QStringLiteral(", ") + vorname;
}

Tabellenspalte spalte(const char *titel, double breite, int ausrichtung = Qt::AlignLeft)
{
    Tabellenspalte s;
    s.titel = QString::fromUtf8(titel);
    s.breite = breite;
    s.ausrichtung = ausrichtung;
    return s;
}

Tabellenspalte entscheidung(const char *titel, bool schattiert)
{
    Tabellenspalte s = spalte(titel, 40, Qt::AlignHCenter);
    s.schattiert = schattiert;
    return s;
}

// The grade list's font: its cell height of 10 points is the font's whole line height (ascent and
// descent), so the letters themselves are smaller than 10 points.
double zensurenPunkt()
{
    return 10.0 * 10.0 / Textmass(10).hoehe();
}

Fallsatz::Spalte listenspalte(int art)
{
    return art == NachpruefungB ? Fallsatz::SpalteB : art == NachpruefungQV ? Fallsatz::SpalteQV : Fallsatz::SpalteA;
}

void zensurenliste(Tabellensatz &l, Falltabelle &tabelle, bool mitEntscheidung, Regelwerk r)
{
    l.ausrichtung = QPageLayout::Landscape;
    l.randMM = 8;
    l.punkt = zensurenPunkt();
    l.zeilenAbstand = 1.3;
    l.zeilenJeSeite = 32;
    l.innenabstand = 0.6;   // cells are centred: they keep clear of the column lines
    l.kopfFett = false;
    Exportbeschriftung beschriftung;
    beschriftung.regeln = r;
    Textexport zeilen(tabelle, nullptr, beschriftung);
    zeilen.Kopfzeile(false);
    // Columns 1..34 of the export row in the grade list's grid of units, the pupil's name after "Nr".
    for (int k = 1; k <= 34; ++k) {
        // "NPQV" is the widest title; the grade columns lend it a little room.
        // "WAW" needs the room of "MEU".
        const double breite = k <= 2 ? 2.5 : k == 5 && r == Regelwerk::apo2026 ? 3 : k <= 7 ? 2 : k == 8 ? 3
                            : k <= 22 ? 1.95 : k == 32 ? 3.6 : 3;
        Tabellenspalte s = spalte("", breite, k >= 3 ? Qt::AlignHCenter : Qt::AlignLeft);
        s.titel = zeilen.spalten[k];
        // Lines before D, MEU, RL, verA, NPA, verB, NPB, QV and NPQV.
        s.trennlinie = k == 3 || k == 8 || k == 9 || k == 23 || k == 24 || k == 27 || k == 28 || k == 31 || k == 32;
        l.spalten.push_back(s);
        if (k == 1) {
            // As wide as the longest name needs, up to 95 points; a longer one wraps.
            l.spalten.push_back(spalte("Name", 0));
            l.spalten.back().passend = true;
        }
    }
    for (int i = 1; i <= tabelle.fallanzahl; ++i) {
        zeilen.Exportzeile(i, false);
        const Fallsatz &r = tabelle.fall(i);
        QStringList z;
        for (int k = 1; k <= 34; ++k) {
            // A subject's grade that does not count is in brackets (the native-language grade always counts).
            const int slot = notenslotDerSpalte(k);
            if (slot > 0 && slot <= FachAnzahl)
                z << papiernote(zeilen.spalten[k], notenvermerk(r, slot));
            else
                z << (k <= 22 || mitEntscheidung ? zeilen.spalten[k] : QString());
            if (k == 1)
                z << namenstext(tabelle.fall(i));
        }
        l.zeilen.push_back(z);
    }
    l.legende << QStringLiteral("e: Erweiterungskurs. ") + kuerzellegende(r) << notenlegende();
    if (mitEntscheidung)
        l.legende << QStringLiteral("F1A, F2A, F1B, F2B, F1Q, F2Q: Zahl der Fächer der Fächergruppe I (F1) und II (F2), "
                                    "in denen eine Nachprüfung zu A, B oder %1 (Q) führen kann.")
                         .arg(r == Regelwerk::apo2026
                                  ? QStringLiteral("zur ") + entscheidungsname(Klasse10B, Fallsatz::SpalteQV, r)
                                  : QStringLiteral("zum Qualifikationsvermerk"));
}

} // namespace

QString listenname(int art, Regelwerk r)
{
    if (art == NachpruefungQV && r == Regelwerk::apo2026)
        return QStringLiteral("Nachprüfungen ") + entscheidungsname(Klasse10B, Fallsatz::SpalteQV, r);
    switch (art) {
    case NamenOhne: return QStringLiteral("Namensliste ohne Entscheidung");
    case NamenMit: return QStringLiteral("Namensliste mit Entscheidung");
    case NachpruefungA: return QStringLiteral("Nachprüfungen Versetzung A");
    case NachpruefungB: return QStringLiteral("Nachprüfungen Versetzung B");
    case NachpruefungQV: return QStringLiteral("Nachprüfungen Qualifikationsvermerk");
    case ZensurenMit: return QStringLiteral("Zensurenliste mit Entscheidung");
    case ZensurenOhne: return QStringLiteral("Zensurenliste ohne Entscheidung");
    }
    return QStringLiteral("Liste");
}

bool nachpruefungMoeglich(const Fallsatz &r, int art)
{
    if (art < NachpruefungA || art > NachpruefungQV)
        return false;
    return gezeigteZelle(r, nachpruefungszelle(listenspalte(art))) == u"ja";
}

Tabellensatz listensatz(const Falltabelle &tabelle, int art, const QString &ueberschrift, Regelwerk r)
{
    Tabellensatz l;
    l.titel = listenname(art, r);
    const bool ohneUeberschrift = ueberschrift.trimmed().isEmpty();
    l.ueberschrift = ohneUeberschrift ? l.titel : ueberschrift;
    if (ohneUeberschrift)
        l.fuss = QStringLiteral("Datei %1, gedruckt am %2")
                     .arg(tabelle.dateiname.isEmpty() ? QStringLiteral("ohne Namen") : tabelle.dateiname,
                          QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    l.leerText = QStringLiteral("Keine Schülerin und kein Schüler in dieser Datei.");
    l.zeilenAbstand = 1.4;
    if (art == ZensurenMit || art == ZensurenOhne) {
        if (!ohneUeberschrift)
            l.ueberschrift = l.titel + QStringLiteral(" – ") + ueberschrift;
        // The export row only reads the table.
        zensurenliste(l, const_cast<Falltabelle &>(tabelle), art == ZensurenMit, r);
        return l;
    }

    l.spalten = {spalte("Nr.", 30, Qt::AlignRight), spalte("Jahrg.", 42, Qt::AlignRight), spalte("Name", 198)};
    if (art == NamenOhne) {
        l.spalten.back().breite = 438;
    } else if (art == NamenMit) {
        for (const auto &[titel, schattiert] : {std::pair{"vers A", true}, {"NP A", false}, {"vers B", true},
                                                {"NP B", false}, {"QV", true}, {"NP QV", false}})
            l.spalten.push_back(entscheidung(titel, schattiert));
        if (r == Regelwerk::apo2026)
            l.legende << QStringLiteral("QV: ") + entscheidungsname(Klasse10B, Fallsatz::SpalteQV, r) + u'.';
    } else {
        l.spalten.back().breite = 190;
        const QString was = u'(' + (art == NachpruefungQV ? entscheidungsname(Klasse10B, Fallsatz::SpalteQV, r)
                                    : art == NachpruefungB ? QStringLiteral("Versetzung B") : QStringLiteral("Versetzung A")) + u')';
        l.spalten.push_back(spalte("", 248));
        l.spalten.back().titel = QStringLiteral("Fächer für Nachprüfung ") + was;
        l.leerText = QStringLiteral("Niemand in dieser Datei kann eine Nachprüfung %1 ablegen.").arg(was);
    }

    int n = 0;
    for (int i = 1; i <= tabelle.fallanzahl; ++i) {
        const Fallsatz &r = tabelle.fall(i);
        if (art >= NachpruefungA && !nachpruefungMoeglich(r, art))
            continue;
        // The name lists count their rows; a Nachprüfung list names each pupil by its number in the
        // file, as the grade list does.
        ++n;
        QStringList z{QString::number(art >= NachpruefungA ? i : n), klassentext(r.klasse()), namenstext(r)};
        if (art == NamenMit)
            for (Fallsatz::Spalte s : entscheidungsspalten)
                z << gezeigteZelle(r, ergebniszelle(s)) << gezeigteZelle(r, nachpruefungszelle(s));
        else if (art >= NachpruefungA)
            z << faecherliste(r.nachpruefung(listenspalte(art)));
        l.zeilen.push_back(z);
    }
    return l;
}

Seitenlayout listenlayout(const Falltabelle &tabelle, int art, const QString &ueberschrift, const QMarginsF &mindestRand,
                          Regelwerk r)
{
    return listensatz(tabelle, art, ueberschrift, r).layouten(mindestRand);
}

} // namespace quenlar
