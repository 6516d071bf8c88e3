// The band report engine against its recorded pages: rounding, rows per field, title and page
// bands, footers, auto-size, clipping, columns, margins, names, groups and the printer run.

#include "report/bandbericht.h"
#include "report/tabellenbericht.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace quenlar;

namespace {

// Preview pages of a sheet without unprintable border: A4 at 96 dpi is 794 x 1123.
struct Bericht : ::testing::Test {
    // Each test gets a fresh fixture, so bands, values and settings added to this report never
    // carry over between tests.
    TAlReport report;
    // RenderPreview fills this with one preview page per printed page, and the helpers below index
    // it by 0-based page number.
    tPages seiten;

    // AlPrinter() is shared state: the PDF test installs a printer and later calls read back what
    // it set. Clearing it here lets each test start without a printer, which
    // OhneDruckerMeldetDerDruckDenFehler depends on.
    void SetUp() override { AlPrinter().setDrucker(nullptr); }

    // ZeilenNachDerZahlDerWerte calls this once per case and expects exactly one page each time.
    void vorschau() { report.RenderPreview(seiten); }

    // The steps an element drew, page by page (0-based).
    std::vector<AlSchritt> von(const QString &name, size_t seite) const
    {
        // Keeps only the steps whose source is the given element, in drawing order, so index 0 is
        // the element's first appearance on that page.
        std::vector<AlSchritt> r;
        for (const AlSchritt &s : seiten.at(seite)->schritte())
            if (s.quelle == name)
                r.push_back(s);
        return r;
    }
    // Drawn texts in drawing order. An element with no steps on that page gives an empty list.
    QStringList texte(const QString &name, size_t seite) const
    {
        QStringList t;
        for (const AlSchritt &s : von(name, seite))
            t << s.text;
        return t;
    }
    // Every field is 60 wide and 16 high at top 0. Only the left edge varies, so tests that need a
    // width or alignment change it afterwards.
    TAlField &feld(tAlBand &b, const QString &name, int left = 0)
    {
        auto &f = b.add<TAlField>(name);
        f.Left = left;
        f.Width = 60;
        f.Height = 16;
        return f;
    }
    // Leaves position and size at the label's defaults. Only the caption is set.
    TAlLabel &label(tAlBand &b, const QString &name, const QString &text)
    {
        auto &l = b.add<TAlLabel>(name);
        l.Caption = text;
        return l;
    }
};

} // namespace

// Every expected value equals wert·dpi/96 plus 0.5, rounded half to even. For example, 21 → 21.5 →
// 22 and 20 → 20.5 → 20, while -11 → -10.5 → -10. At 600 dpi, 794 → 4962.5 + 0.5 → 4963 and 33 →
// 206.25 + 0.5 → 207.
TEST(Runden, LayoutUndMillimeter)
{
    struct Fall { int wert, dpi, erwartet; };
    // The +0.5 before rounding to even makes odd lengths grow by one at the same resolution.
    for (const Fall f : {Fall{20, 96, 20}, {21, 96, 22}, {-11, 96, -10}, {0, 96, 0}, {794, 600, 4963}, {33, 600, 207}})
        EXPECT_EQ(alZuGeraet(f.wert, f.dpi), f.erwartet) << f.wert << " @ " << f.dpi;
    // Same +0.5 rule for millimetres: 60/25.4·96 = 226.77, and +0.5 gives 227. 10/25.4·600 =
    // 236.22, and +0.5 gives 236.72, which rounds to 237 rather than 236.
    EXPECT_EQ(alMmZuGeraet(60, 96), 227);
    EXPECT_EQ(alMmZuGeraet(10, 600), 237);
    // Plain rounding is half to even: 2.5 goes down to 2 while 3.5 goes up to 4.
    EXPECT_EQ(alRunden(2.5), 2);
    EXPECT_EQ(alRunden(3.5), 4);
}

// A lone 20-high title fits on one page. offen() being false shows the page has been closed once
// rendering ends.
TEST_F(Bericht, VorschauseiteHatDieBlattgroesseInBildschirmpunkten)
{
    report.addBand("Titel", tAlBandType::alr_Title, 0, 20);
    vorschau();
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(seiten[0]->breite(), 794);
    EXPECT_EQ(seiten[0]->hoehe(), 1123);
    EXPECT_FALSE(seiten[0]->offen());
}

// A band prints as many rows as its longest value list. A field with a single value repeats it on
// every row, and shorter lists are padded with "~". With no values at all there is still one row,
// showing "~".
TEST_F(Bericht, ZeilenNachDerZahlDerWerte)
{
    struct Fall { QStringList a, b, erwartetA, erwartetB; };
    const Fall faelle[] = {
        {{}, {}, {"~"}, {"~"}},
        {{"x"}, {"1", "2", "3"}, {"x", "x", "x"}, {"1", "2", "3"}},
        {{"1", "2", "3"}, {"a", "b"}, {"1", "2", "3"}, {"a", "b", "~"}},
    };
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 20);
    feld(d, "A");
    feld(d, "B", 100);
    for (const Fall &f : faelle) {
        // Without this, each case would append to the previous case's values.
        report.ClearValues();
        for (const QString &v : f.a)
            report.AddNamedValue("A", v);
        for (const QString &v : f.b)
            report.AddNamedValue("B", v);
        vorschau();
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_EQ(texte("A", 0), f.erwartetA);
        EXPECT_EQ(texte("B", 0), f.erwartetB);
    }
}

// Value names are matched without regard to case. Messages reach the diagnose callback only once
// one is set, and an unknown name is reported rather than dropped.
TEST_F(Bericht, NamenOhneGrossschreibungUndDiagnose)
{
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 20);
    feld(d, "NRmFeld");
    // A second element of the same name becomes "NRmFeld_" and repeats the first one's values.
    EXPECT_EQ(feld(d, "NRmFeld", 100).name(), "NRmFeld_");
    QStringList meldungen;
    report.AddNamedValue("nrmfeld", "7");   // no callback: nothing said
    report.diagnose = [&](const QString &m) { meldungen << m; };
    report.AddNamedValue("Nrmfeld", "8");
    report.AddNamedValue("Unbekannt", "9");
    EXPECT_EQ(meldungen, QStringList({"AddNamedValue(Nrmfeld) = 8", "AlField Unbekannt = not found for value: 9"}));
    vorschau();
    EXPECT_EQ(texte("NRmFeld", 0), QStringList({"7", "8"}));
    EXPECT_EQ(texte("NRmFeld_", 0), QStringList({"7", "8"}));
}

// One page header prints on every page. The first-page-only header prints only on page 1 and the
// not-first header from page 2 on. The title appears once, and the footer sits at the bottom of
// each page.
TEST_F(Bericht, TitelKopfUndFussAufDenSeiten)
{
    label(report.addBand("Titel", tAlBandType::alr_Title, 0, 50), "T", "Titel");
    label(report.addBand("Kopf", tAlBandType::alr_PageHeader, 50, 20), "K", "Kopf");
    auto &erste = report.addBand("Erste", tAlBandType::alr_PageHeader, 70, 20);
    erste.setFirstPageHeaderOnly(true);
    erste.Enabled = false;   // page headers print whether enabled or not
    label(erste, "E", "nur Seite 1");
    auto &spaeter = report.addBand("Spaeter", tAlBandType::alr_PageHeader, 90, 20);
    spaeter.setNotFirstPageHeader(true);
    label(spaeter, "S", "ab Seite 2");
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 110, 20);
    feld(d, "F");
    label(report.addBand("Fuss", tAlBandType::alr_PageFooter, 200, 30), "U", "Fuss");
    for (int i = 1; i <= 150; ++i)
        report.AddNamedValue("F", QString::number(i));
    vorschau();

    // Room: 1123 - 1 - 30 = 1092; page 1 holds two headers, the title and 50 rows, later pages 52.
    ASSERT_EQ(seiten.size(), 3u);
    // Top of the 30-high page footer: the page height less one pixel, less the footer.
    const int grenze = 1123 - 1 - 30;
    int zeilen = 0;
    for (size_t s = 0; s < seiten.size(); ++s) {
        EXPECT_EQ(texte("T", s).size(), s == 0 ? 1 : 0) << s;
        EXPECT_EQ(texte("K", s).size(), 1) << s;
        EXPECT_EQ(texte("E", s).size(), s == 0 ? 1 : 0) << s;
        EXPECT_EQ(texte("S", s).size(), s == 0 ? 0 : 1) << s;
        const auto fuss = von("U", s);
        ASSERT_EQ(fuss.size(), 1u) << s;
        EXPECT_EQ(fuss[0].rect.top(), grenze);
        for (const AlSchritt &z : von("F", s))
            EXPECT_LE(z.rect.top() + alZuGeraet(20, 96), grenze + 1);
        zeilen += int(von("F", s).size());
    }
    EXPECT_EQ(zeilen, 150);
    // On page 1 the headers come first and the title follows them: 0, 20, 40. Rows then start at
    // 90, and (1092 − 90) / 20 gives 50 full rows.
    EXPECT_EQ(von("K", 0)[0].rect.top(), 0);
    EXPECT_EQ(von("E", 0)[0].rect.top(), 20);
    EXPECT_EQ(von("T", 0)[0].rect.top(), 40);
    // From page 2 on, the always-printed header and the not-first header take 0 and 20. That
    // leaves (1092 − 40) / 20 = 52 rows, so 50 + 52 + 48 = 150 across the three pages.
    EXPECT_EQ(von("S", 1)[0].rect.top(), 20);
    EXPECT_EQ(von("F", 0).size(), 50u);
    // Page 2 continues the values where page 1 stopped, here with 51.
    EXPECT_EQ(texte("F", 1).first(), QString::number(1 + int(von("F", 0).size())));
}

// A disabled band is skipped without taking room, so the report footer moves up to the page top.
TEST_F(Bericht, AbgeschalteteBaenderDruckenNichts)
{
    auto &t = report.addBand("Titel", tAlBandType::alr_Title, 0, 20);
    label(t, "T", "x");
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 20, 20);
    feld(d, "F");
    auto &s = report.addBand("Schluss", tAlBandType::alr_ReportFooter, 40, 20);
    label(s, "S", "Ende");
    t.Enabled = d.Enabled = false;
    vorschau();
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(von("T", 0).empty());
    EXPECT_TRUE(von("F", 0).empty());
    ASSERT_EQ(von("S", 0).size(), 1u);
    EXPECT_EQ(von("S", 0)[0].rect.top(), 0);
}

// Auto-size grows a right-aligned field leftwards. Its right edge stays at alZuGeraet(124, 96) =
// 124 (124.5 is rounded to even), and a left-aligned field keeps its left edge at 200.
TEST_F(Bericht, RechtsbuendigeAutoGroesseBehaeltIhrenRechtenRand)
{
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 20);
    auto &f = feld(d, "Nr", 66);
    f.Width = 58;
    f.Alignment = Qt::AlignRight;
    feld(d, "Links", 200);
    for (const char *v : {"1", "100", "eine sehr lange Nummer"}) {
        report.AddNamedValue("Nr", v);
        report.AddNamedValue("Links", v);
    }
    vorschau();
    const auto zeilen = von("Nr", 0);
    ASSERT_EQ(zeilen.size(), 3u);
    for (const AlSchritt &z : zeilen)
        EXPECT_EQ(z.rect.left() + z.rect.width(), alZuGeraet(66 + 58, 96)) << z.text.toStdString();
    EXPECT_LT(zeilen[0].rect.width(), zeilen[2].rect.width());
    EXPECT_GT(zeilen[2].rect.width(), alZuGeraet(58, 96));
    for (const AlSchritt &z : von("Links", 0))
        EXPECT_EQ(z.rect.left(), alZuGeraet(200, 96));
}

// A shape reaching above and below its band is cut to the band's rectangle. With h =
// alZuGeraet(21, 96) = 22, the rows after the 22-high title start at 22, 44 and 66 and are 21
// high. The shape is 66 wide because 681 → 682 and 616 → 616.
TEST_F(Bericht, SchattierungWirdAnDenBandraendernAbgeschnitten)
{
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 21);
    auto &s = d.add<TAlShape>("Schatten");
    s.Left = 616;
    s.Top = -11;
    s.Height = 37;
    s.Brush = QColor(Qt::lightGray);
    s.Pen = Qt::NoPen;
    // The overwrite band is not clipped. Its top of -1 rounds to 0 and the shape's -11 rounds to
    // -10, so the shape starts 10 pixels above the page.
    auto &overwrite = report.addBand("Oben", tAlBandType::alr_Title, -1, 21);
    overwrite.ClipMode = tClipMode::cm_Overwrite;
    auto &frei = overwrite.add<TAlShape>("Frei");
    frei.Top = -11;
    frei.Height = 37;
    feld(d, "F");
    for (int i = 0; i < 3; ++i)
        report.AddNamedValue("F", "x");
    vorschau();
    const auto schatten = von("Schatten", 0);
    ASSERT_EQ(schatten.size(), 3u);
    const int h = alZuGeraet(21, 96);
    for (size_t i = 0; i < schatten.size(); ++i) {
        EXPECT_EQ(schatten[i].art, AlSchritt::Rechteck);
        EXPECT_EQ(schatten[i].rect.left(), alZuGeraet(616, 96));
        EXPECT_EQ(schatten[i].rect.width(), alZuGeraet(616 + 65, 96) - alZuGeraet(616, 96));
        // The band's rectangle ends one pixel above the next band.
        EXPECT_EQ(schatten[i].rect.top(), h + int(i) * h);
        EXPECT_EQ(schatten[i].rect.height(), h - 1);
    }
    ASSERT_EQ(von("Frei", 0).size(), 1u);
    EXPECT_EQ(von("Frei", 0)[0].rect.top(), -10);
}

// Values fill a row's three columns before starting the next row: value i goes to column i % 3 and
// row i / 3.
TEST_F(Bericht, DreiSpaltenZuSechzigMillimetern)
{
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 20);
    d.setColumns(3);
    d.setColWidthMM(60);
    feld(d, "F", 10);
    for (int i = 1; i <= 6; ++i)
        report.AddNamedValue("F", QString::number(i));
    vorschau();
    const auto z = von("F", 0);
    ASSERT_EQ(z.size(), 6u);
    const int x0 = alZuGeraet(10, 96), spalte = alMmZuGeraet(60, 96), h = alZuGeraet(20, 96);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(z[i].text, QString::number(i + 1));
        // Each column offset is rounded from its full millimetre distance. 120 mm gives 453.54 +
        // 0.5 → 454, so column 3 is not simply twice the 227 of one column.
        EXPECT_EQ(z[i].rect.left(), x0 + (i % 3 == 0 ? 0 : alMmZuGeraet(60 * (i % 3), 96))) << i;
        EXPECT_EQ(z[i].rect.top(), (i / 3) * h) << i;
    }
    EXPECT_EQ(z[1].rect.left() - z[0].rect.left(), spalte);
}

// Setters reject out-of-range values and keep the old one. A left margin of 300 or -1 is refused,
// as is a right margin of 210, which is the whole A4 width. Zero columns and a negative column
// width are refused too.
TEST_F(Bericht, EinstellungenAusserhalbDerGrenzenBleibenAlt)
{
    report.setLeftMarginMM(20);
    report.setLeftMarginMM(300);
    report.setLeftMarginMM(-1);
    EXPECT_EQ(report.leftMarginMM(), 20);
    report.setRightMarginMM(209);
    report.setRightMarginMM(210);
    EXPECT_EQ(report.rightMarginMM(), 209);

    auto &b = report.addBand("B", tAlBandType::alr_Detail, 0, 20);
    b.setColumns(3);
    b.setColWidthMM(60);
    b.setColumns(0);
    b.setColWidthMM(-5);
    EXPECT_EQ(b.columns(), 3);
    EXPECT_EQ(b.colWidthMM(), 60);
    b.setColumns(2);   // a new column count drops the width
    EXPECT_EQ(b.colWidthMM(), 0);
    // Becoming a page header forces a single column and sets the header colour.
    b.setBandType(tAlBandType::alr_PageHeader);
    EXPECT_EQ(b.columns(), 1);
    EXPECT_EQ(b.Color, QColor(0xFF, 0x80, 0x80));
    b.setFirstPageHeaderOnly(true);
    // The two header flags exclude each other, and setting the second clears the first.
    b.setNotFirstPageHeader(true);
    EXPECT_FALSE(b.firstPageHeaderOnly());
}

// The left margin moves bands and their fields right by alMmZuGeraet(20, 96) = 76, since 75.59 +
// 0.5 rounds to 76.
TEST_F(Bericht, RaenderVerschiebenDieBaender)
{
    report.setLeftMarginMM(20);
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 20);
    d.AltColor = true;
    d.Color = Qt::yellow;
    feld(d, "F");
    report.AddNamedValue("F", "a");
    report.AddNamedValue("F", "b");
    vorschau();
    const auto z = von("F", 0);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].rect.left(), alMmZuGeraet(20, 96));
    // Every second painting is filled, the first not.
    const auto flaechen = von("Detail", 0);
    ASSERT_EQ(flaechen.size(), 1u);
    // Only the second row at top 20 gets a filled area. It stretches from the margin to the right
    // edge of the page.
    EXPECT_EQ(flaechen[0].rect.top(), alZuGeraet(20, 96));
    EXPECT_EQ(flaechen[0].rect.left(), alMmZuGeraet(20, 96));
    EXPECT_EQ(flaechen[0].rect.right() + 1, seiten[0]->breite());
}

// The link ties the detail band to its group bands, using the Klasse field's value as the group
// key. The NewPage band between the two detail bands pushes Detail2 onto page 2.
TEST_F(Bericht, NeueSeiteUndGruppen)
{
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 20);
    auto &klasse = feld(d, "Klasse");
    report.addBand("Umbruch", tAlBandType::alr_NewPage, 20, 5);
    auto &d2 = report.addBand("Detail2", tAlBandType::alr_Detail, 30, 20);
    feld(d2, "Zweite");
    auto &kopf = report.addBand("GKopf", tAlBandType::alr_GroupHeader, 50, 20);
    label(kopf, "GK", "Gruppe");
    auto &fuss = report.addBand("GFuss", tAlBandType::alr_GroupFooter, 70, 20);
    label(fuss, "GF", "Ende");
    auto &link = report.addLink("Link");
    link.setGroupBand(&d);
    link.GroupHeader = &kopf;
    link.GroupFooter = &fuss;
    link.DataSource = &klasse;
    for (const char *k : {"7", "7", "8"})
        report.AddNamedValue("Klasse", k);
    report.AddNamedValue("Zweite", "z");
    vorschau();
    ASSERT_EQ(seiten.size(), 2u);
    EXPECT_EQ(texte("Klasse", 0), QStringList({"7", "7", "8"}));
    EXPECT_EQ(texte("GK", 0).size(), 2);   // before the 7s and before the 8
    // After the last 7, and after the 8: no next value ("~") differs from it too.
    EXPECT_EQ(texte("GF", 0).size(), 2);
    EXPECT_EQ(texte("Zweite", 1), QStringList({"z"}));
    EXPECT_EQ(d.link(), &link);
}

// A wrapped field's height comes from measuring its text within the width. An empty label still
// gets the height of one line.
TEST_F(Bericht, WortumbruchMisstDieHoeheUndLeereTexteEineZeile)
{
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 60);
    auto &lang = feld(d, "Lang");
    lang.Width = 100;
    lang.WordWrap = true;
    auto &leer = d.add<TAlLabel>("Leer");
    leer.Top = 30;
    report.AddNamedValue("Lang", "Deutsch Mathematik Englisch Physik");
    vorschau();
    const auto l = von("Lang", 0);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_TRUE(l[0].flags & Qt::TextWordWrap);
    EXPECT_LE(l[0].rect.width(), alZuGeraet(100, 96));
    const auto e = von("Leer", 0);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_GT(e[0].rect.height(), 10);
    EXPECT_GT(l[0].rect.height(), e[0].rect.height());
}

// Three bands of 300 fit into 1123 rows, so eight rows give 3 + 3 + 2 and page 3 shows its number
// twice. The system field's caption changes to the page-number placeholder.
TEST_F(Bericht, DruckAufEinePdfMitAllenSeiten)
{
    auto &d = report.addBand("Detail", tAlBandType::alr_Detail, 0, 300);
    auto &seite = d.add<TAlSysField>("Seite");
    seite.setDataType(tAlSysDataType::alr_PageNum);
    EXPECT_EQ(seite.Caption, "#Page");
    auto &linie = d.add<TAlShape>("Linie");
    linie.Top = 19;   // 19 and 20 both round to 20: a line, not a two-pixel box
    linie.Width = 650;
    linie.Height = 1;
    feld(d, "F");
    for (int i = 0; i < 8; ++i)
        report.AddNamedValue("F", "x");
    vorschau();
    ASSERT_EQ(seiten.size(), 3u);   // three bands of 300 per page
    EXPECT_EQ(texte("Seite", 2), QStringList({"3", "3"}));
    EXPECT_EQ(von("Linie", 0)[0].art, AlSchritt::Linie);

    QImage bild(seiten[0]->breite(), seiten[0]->hoehe(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    seiten[0]->abspielen(p);
    p.end();
    // Painting the recorded page reproduces the line in row 20, while row 25 below it stays white.
    EXPECT_EQ(bild.pixelColor(300, 20), QColor(Qt::black));
    EXPECT_EQ(bild.pixelColor(300, 25), QColor(Qt::white));

    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    // 300 dpi with 10 mm margins on every side, so printing works with a different resolution and
    // page origin than the preview.
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    AlPrinter().setDrucker(&pdf);
    ASSERT_TRUE(report.Print());
    AlPrinter().setDrucker(nullptr);
    // Print takes its resolution and offsets from the installed device, and this test reads them
    // back once it is done.
    EXPECT_EQ(AlPrinter().rx, 300);
    EXPECT_NEAR(AlPrinter().offsetX, 10 / 25.4 * 300, 2);   // Qt keeps margins in points
    EXPECT_TRUE(puffer.data().startsWith("%PDF"));
    // The printable height is smaller by the margins: still three pages.
    EXPECT_EQ(QString::fromLatin1(puffer.data()).count(QRegularExpression("/Type\\s*/Page[^s]")), 3);
}

// With no printer installed by SetUp, Print returns false and leaves its message in
// AlPrinter().fehler.
TEST_F(Bericht, OhneDruckerMeldetDerDruckDenFehler)
{
    report.addBand("Titel", tAlBandType::alr_Title, 0, 20);
    EXPECT_FALSE(report.Print());
    EXPECT_EQ(AlPrinter().fehler, "AlPrinter could not assign the Canvas");
}

// Sixty rows do not fit on one landscape page. Each page must repeat the heading, the column
// titles and its own page number.
TEST_F(Bericht, TabellenberichtMitSpaltenkoepfenUndSeitenzahlAufJederSeite)
{
    Tabellenbericht t(QStringLiteral("Klasse 8a"),
                      {{"Nr.", 30, Qt::AlignRight}, {"Name", 200}, {"Entscheidung", 90, Qt::AlignHCenter}},
                      QPageLayout::Landscape);
    // Each row gives only two of its three cells, so the third column stays empty.
    for (int i = 1; i <= 60; ++i)
        t.zeile({QString::number(i), QStringLiteral("Schüler %1").arg(i)});   // the third cell missing
    tPages s;
    t.report.RenderPreview(s);
    ASSERT_GE(s.size(), 2u);
    EXPECT_GT(s[0]->breite(), s[0]->hoehe());
    int zeilen = 0;
    for (size_t p = 0; p < s.size(); ++p) {
        std::vector<const AlSchritt *> titel, kopf, nummer, namen, dritte;
        for (const AlSchritt &x : s[p]->schritte()) {
            if (x.quelle == "Ueberschrift")
                titel.push_back(&x);
            if (x.quelle == "Titel2")
                kopf.push_back(&x);
            if (x.quelle == "Seitennummer")
                nummer.push_back(&x);
            if (x.quelle == Tabellenbericht::feldname(1))
                namen.push_back(&x);
            if (x.quelle == Tabellenbericht::feldname(2))
                dritte.push_back(&x);
        }
        ASSERT_EQ(kopf.size(), 1u) << p;
        EXPECT_EQ(kopf[0]->text, "Name");
        ASSERT_EQ(nummer.size(), 1u) << p;
        // Pages are numbered from 1, so page index p shows p + 1.
        EXPECT_EQ(nummer[0]->text, QString::number(p + 1));
        // Every page says what it is, above its column titles, and keeps about 1 cm of paper
        // above the heading and below the page number (the PDF has no margins of its own).
        const int zentimeter = 96 * 10 / 25.4 - 1;
        ASSERT_EQ(titel.size(), 1u) << p;
        EXPECT_EQ(titel[0]->text, "Klasse 8a");
        EXPECT_LT(titel[0]->rect.bottom(), kopf[0]->rect.top());
        EXPECT_GE(titel[0]->rect.top(), zentimeter);
        EXPECT_LE(nummer[0]->rect.bottom(), s[p]->hoehe() - zentimeter);
        ASSERT_FALSE(namen.empty());
        // The first name on each page continues the count from the rows on earlier pages.
        EXPECT_EQ(namen[0]->text, QStringLiteral("Schüler %1").arg(zeilen + 1));
        // The Name column runs from alZuGeraet(76) = 76 to alZuGeraet(276) = 276 (both halves
        // round to even), giving exactly its 200 width.
        EXPECT_EQ(namen[0]->rect.width(), alZuGeraet(76 + 200, 96) - alZuGeraet(76, 96));   // fixed, not auto-sized
        EXPECT_TRUE(dritte[0]->text.isEmpty());
        zeilen += int(namen.size());
    }
    EXPECT_EQ(zeilen, 60);
}
