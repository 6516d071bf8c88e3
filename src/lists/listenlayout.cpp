// The printed lists: selection, cells and columns of the name, Nachprüfung and grade lists.
#include "listenlayout.h"

#include "files/falltabelle.h"
#include "files/textexport.h"

#include <QFontMetricsF>

namespace quenlar {

namespace {

QString klassentext(int c)
{
    return c == 10 ? QStringLiteral("10A") : c == 11 ? QStringLiteral("10B") : QString::number(c);
}

// Decision cells of the record: versA, NPRa, versB, NPRb, quali, QPR.
enum Zelle { VersA = 1, NPRa = 2, VersB = 5, NPRb = 6, Quali = 9, QPR = 10 };

// The decision cell as the window shows it: empty where the column does not apply to the class.
QString gezeigt(const TFallSatz &r, int zelle)
{
    const int c = r.klasse();
    const bool spalteB = c == 9 || c == 11;
    switch (zelle) {
    case NPRa: return c == 6 ? QString() : r.zelle(NPRa);
    case VersB:
    case NPRb: return spalteB ? r.zelle(zelle) : QString();
    case Quali:
    case QPR: return c == 11 ? r.zelle(zelle) : QString();
    default: return r.zelle(zelle);
    }
}

Listenspalte spalte(const char *titel, double breite, int ausrichtung = Qt::AlignLeft)
{
    Listenspalte s;
    s.titel = QString::fromUtf8(titel);
    s.breite = breite;
    s.ausrichtung = ausrichtung;
    return s;
}

Listenspalte entscheidung(const char *titel, bool schattiert)
{
    Listenspalte s = spalte(titel, 40, Qt::AlignHCenter);
    s.schattiert = schattiert;
    return s;
}

// The grade list's font: its cell height of 10 points is the font's whole line height (ascent and
// descent), so the letters themselves are smaller than 10 points.
double zensurenPunkt()
{
    const QFontMetricsF fm(listenSchrift(10));
    return 10.0 * 10.0 / (fm.height() / 10.0);
}

void zensurenliste(Listensatz &l, Falltabelle &tabelle, bool mitEntscheidung)
{
    l.ausrichtung = QPageLayout::Landscape;
    l.randMM = 8;
    l.punkt = zensurenPunkt();
    l.zeilenAbstand = 1.3;
    l.zeilenJeSeite = 32;
    l.innenabstand = 1.8;
    l.kopfFett = false;
    Textexport zeilen(tabelle, nullptr);
    zeilen.Kopfzeile(false);
    // Columns 1..34 of the export row in the grade list's grid of units.
    for (int k = 1; k <= 34; ++k) {
        // "NPQV" is the widest title; the grade columns lend it a little room.
        const double breite = k <= 2 ? 2.5 : k <= 7 ? 2 : k == 8 ? 3 : k <= 22 ? 1.95 : k == 32 ? 3.6 : 3;
        Listenspalte s = spalte("", breite);
        s.titel = zeilen.spalten[k];
        // Lines before D, MEU, RL, verA, NPA, verB, NPB, QV and NPQV.
        s.trennlinie = k == 3 || k == 8 || k == 9 || k == 23 || k == 24 || k == 27 || k == 28 || k == 31 || k == 32;
        l.spalten.push_back(s);
    }
    for (int i = 1; i <= tabelle.Fallanzahl; ++i) {
        zeilen.Exportzeile(i, false);
        QStringList z;
        for (int k = 1; k <= 34; ++k)
            z << (k <= 22 || mitEntscheidung ? zeilen.spalten[k] : QString());
        l.zeilen.push_back(z);
    }
}

} // namespace

QString listenname(int art)
{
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

bool nachpruefungMoeglich(const TFallSatz &r, int art)
{
    const int zelle = art == NachpruefungA ? NPRa : art == NachpruefungB ? NPRb : art == NachpruefungQV ? QPR : 0;
    return zelle != 0 && gezeigt(r, zelle) == u"ja";
}

Listensatz listensatz(const Falltabelle &tabelle, int art, const QString &ueberschrift)
{
    Listensatz l;
    l.titel = listenname(art);
    l.ueberschrift = ueberschrift.trimmed().isEmpty() ? l.titel : ueberschrift;
    l.leerText = QStringLiteral("Keine Schülerin und kein Schüler dieser Datei.");
    l.zeilenAbstand = 1.4;
    if (art == ZensurenMit || art == ZensurenOhne) {
        if (!ueberschrift.trimmed().isEmpty())
            l.ueberschrift = l.titel + QStringLiteral(" – ") + ueberschrift;
        // The export row only reads the table.
        zensurenliste(l, const_cast<Falltabelle &>(tabelle), art == ZensurenMit);
        return l;
    }

    l.spalten = {spalte("Nr.", 30, Qt::AlignRight), spalte("Jahrg.", 42, Qt::AlignRight), spalte("Name", 198)};
    if (art == NamenOhne) {
        l.spalten.back().breite = 438;
    } else if (art == NamenMit) {
        for (const auto &[titel, schattiert] : {std::pair{"vers A", true}, {"NP A", false}, {"vers B", true},
                                                {"NP B", false}, {"QV", true}, {"NP QV", false}})
            l.spalten.push_back(entscheidung(titel, schattiert));
    } else {
        l.spalten.back().breite = 190;
        const char *was = art == NachpruefungB ? "(Versetzung B)" : art == NachpruefungQV ? "(Qualifikationsvermerk)"
                                                                                            : "(Versetzung A)";
        Listenspalte f = spalte("", 248);
        f.titel = QStringLiteral("Fächer für Nachprüfung ") + QLatin1String(was);
        f.umbrechen = true;
        l.spalten.push_back(f);
    }

    int n = 0;
    for (int i = 1; i <= tabelle.Fallanzahl; ++i) {
        const TFallSatz &r = tabelle.fall(i);
        if (art >= NachpruefungA && !nachpruefungMoeglich(r, art))
            continue;
        QStringList z{QString::number(++n), klassentext(r.klasse()), (r.name() + QStringLiteral(", ") + r.vorname()).left(42)};
        if (art == NamenMit)
            for (int zelle : {VersA, NPRa, VersB, NPRb, Quali, QPR})
                z << gezeigt(r, zelle);
        else if (art >= NachpruefungA)
            z << r.nachpruefung(art == NachpruefungA ? TFallSatz::SpalteA
                                : art == NachpruefungB ? TFallSatz::SpalteB
                                                       : TFallSatz::SpalteQV);
        l.zeilen.push_back(z);
    }
    return l;
}

Seitenlayout listenlayout(const Falltabelle &tabelle, int art, const QString &ueberschrift, const QMarginsF &mindestRand)
{
    return listensatz(tabelle, art, ueberschrift).layouten(mindestRand);
}

} // namespace quenlar
