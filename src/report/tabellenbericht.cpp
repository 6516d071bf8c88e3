#include "tabellenbericht.h"

namespace quenlar {

namespace {
constexpr int links = 40;        // left edge of the first column
constexpr int abstand = 6;       // room between columns
constexpr int zeilenhoehe = 21;
// About 10 mm of paper above the heading and below the page number, which a printer can reach
// and a PDF printed at its size keeps (the PDF has no margins of its own).
constexpr int rand = 38;
constexpr int titelhoehe = 30;

TAlShape &linie(tAlBand &b, const QString &name, int top, int breite)
{
    TAlShape &s = b.add<TAlShape>(name);
    s.Left = links;
    s.Top = top;
    s.Width = breite;
    s.Height = 1;
    return s;
}
} // namespace

QString Tabellenbericht::feldname(int spalte)
{
    return QStringLiteral("Spalte%1").arg(spalte + 1);
}

Tabellenbericht::Tabellenbericht(const QString &ueberschrift, const std::vector<Tabellenspalte> &spalten,
                                 QPageLayout::Orientation orientation)
    : spalten_(int(spalten.size()))
{
    report.Orientation = orientation;
    report.ReportTitle = ueberschrift;
    int gesamt = 0;
    for (const Tabellenspalte &s : spalten)
        gesamt += s.breite + abstand;

    // The heading stands above the column titles on every page, so a loose page still says what
    // it is.
    const int koepfe = rand + titelhoehe;
    tAlBand &kopf = report.addBand(QStringLiteral("Spaltenkoepfe"), tAlBandType::alr_PageHeader, 0,
                                   koepfe + zeilenhoehe);
    TAlLabel &u = kopf.add<TAlLabel>(QStringLiteral("Ueberschrift"));
    u.Caption = ueberschrift;
    u.Left = links;
    u.Top = rand;
    u.Font.setBold(true);
    u.Font.setPointSize(12);
    tAlBand &detail = report.addBand(QStringLiteral("Zeile"), tAlBandType::alr_Detail, koepfe + zeilenhoehe,
                                     zeilenhoehe);
    int x = links;
    for (int i = 0; i < spalten_; ++i) {
        const Tabellenspalte &s = spalten[size_t(i)];
        TAlLabel &t = kopf.add<TAlLabel>(QStringLiteral("Titel%1").arg(i + 1));
        TAlField &f = detail.add<TAlField>(feldname(i));
        for (TAlLabel *l : {&t, static_cast<TAlLabel *>(&f)}) {
            l->Left = x;
            l->Top = l == &t ? koepfe + 2 : 2;
            l->Width = s.breite;
            l->Height = zeilenhoehe - 4;
            l->AutoSize = false;   // a long cell is cut at its column
            l->Alignment = s.ausrichtung;
        }
        t.Caption = s.titel;
        t.Font.setBold(true);
        x += s.breite + abstand;
    }
    linie(kopf, QStringLiteral("Kopflinie"), koepfe + zeilenhoehe - 1, gesamt);
    linie(detail, QStringLiteral("Zeilenlinie"), zeilenhoehe - 1, gesamt).Pen = QPen(Qt::gray);

    tAlBand &fuss = report.addBand(QStringLiteral("Fuss"), tAlBandType::alr_PageFooter, 100, 30 + rand);
    TAlLabel &seite = fuss.add<TAlLabel>(QStringLiteral("SeiteL"));
    seite.Caption = QStringLiteral("Seite");
    seite.Left = links;
    seite.Top = 8;
    TAlSysField &nummer = fuss.add<TAlSysField>(QStringLiteral("Seitennummer"));
    nummer.setDataType(tAlSysDataType::alr_PageNum);
    nummer.Left = links + 40;
    nummer.Top = 8;
}

void Tabellenbericht::zeile(const QStringList &zellen)
{
    for (int i = 0; i < spalten_; ++i)
        report.AddNamedValue(feldname(i), i < zellen.size() ? zellen[i] : QString());
}

} // namespace quenlar
