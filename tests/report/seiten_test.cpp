// The page engine: the text measurer's line breaks, the table and block builders checked with the
// document checker, pages of both orientations on one device, the painter's margins, and the one
// PDF writer and print path with their file rights and failures.

#include "support/seitenpruefung.h"

#include "report/blocksatz.h"
#include "report/seitenpdf.h"
#include "report/tabellensatz.h"
#include "report/vorschaufenster.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Width in points of `zeichen` letters "n" at size 10, so the tests can give line widths as a
// letter count instead of points.
double breiteVon(int zeichen)
{
    return Textmass(10).breite(QString(zeichen, u'n'));
}

// Keeps only the read and write bits of owner, group and others. The comparison with
// ReadOwner|WriteOwner then fails if group or others can read or write the file.
QFileDevice::Permissions rechte(const QString &pfad)
{
    return QFile::permissions(pfad) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                       | QFileDevice::WriteOther | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// Each case shows one kind of break. A break after "(" keeps the bracket on the first line. A
// comma stays with its word. A hyphen in a name is a break point and stays at the line's end. A
// word wider than the line gets a "-" added. Empty text gives one empty line. A newline always
// breaks.
TEST(Textmass, BrichtAnWortgrenzenUndNachSchraegstrichUndKlammer)
{
    const Textmass m(10);
    const struct {
        const char *text;
        int zeichen;             // line width in letters "n"
        QStringList zeilen;
    } faelle[] = {
        {"Wahlpflichtunterricht(Darstellen/Gestalten)", 24,
         {"Wahlpflichtunterricht(", "Darstellen/Gestalten)"}},
        {"Deutsch, Mathematik, Englisch", 14, {"Deutsch,", "Mathematik,", "Englisch"}},
        {"Müller-Lüdenscheidt", 14, {"Müller-", "Lüdenscheidt"}},
        {"Lüdenscheidt", 8, {"Lüdensc-", "heidt"}},
        {"", 10, {""}},
        {"Kunst\nMusik", 30, {"Kunst", "Musik"}},
    };
    for (const auto &f : faelle) {
        // Names the failing text in the test output.
        SCOPED_TRACE(f.text);
        EXPECT_EQ(m.zeilen(QString::fromUtf8(f.text), breiteVon(f.zeichen)), f.zeilen);
    }
}

// Long words, hyphenated names and comma lists are broken at several widths; the width of 3
// letters forces almost every word to split.
TEST(Textmass, LangeWoerterTrenntEsSichtbarUndVerliertNichts)
{
    const Textmass m(10);
    const QString texte[] = {
        QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitänsmütze"),
        QStringLiteral("NP-Fächer QV: Deutsch, Mathematik, Englisch, Naturwissenschaften, Arbeitslehre"),
        QStringLiteral("Öhlschläger-Straßbur, Marie-Thérèse Zoe"),
    };
    for (const QString &t : texte)
        for (int zeichen : {3, 6, 9, 15, 40}) {
            SCOPED_TRACE(t.toStdString() + " in " + std::to_string(zeichen));
            const QStringList z = m.zeilen(t, breiteVon(zeichen));
            for (const QString &zeile : z) {
                // The 0.01 point allows for floating-point rounding in the measured width.
                EXPECT_LE(m.breite(zeile), breiteVon(zeichen) + 0.01) << zeile.toStdString();
                // Commas stay on the line of their word, and a blank at a break is dropped rather
                // than carried to the next line.
                EXPECT_FALSE(zeile.startsWith(u',') || zeile.startsWith(u' ')) << zeile.toStdString();
            }
            // A break inside a word shows its hyphen; the letters are all there, in order.
            for (qsizetype i = 0; i + 1 < z.size(); ++i) {
                const QChar letztes = z[i].back(), naechstes = z[i + 1].front();
                // With letters on both sides of a break, the break must be at a blank of the
                // source. A split inside a word ends in "-", so it never reaches this branch.
                if (letztes.isLetter() && naechstes.isLetter()) {
                    EXPECT_TRUE(t.contains(z[i] + u' ' + naechstes))
                        << z[i].toStdString() << " | " << z[i + 1].toStdString();
                }
            }
            EXPECT_EQ(buchstaben(z.join(u'\n')), buchstaben(t));
        }
}

// Runs of blanks collapse and the ends are trimmed. "\r\n" and a lone "\r" both become "\n", and a
// blank before a comma goes. faecherliste separates subjects by ", " and drops empty entries.
TEST(Textmass, GespeicherteTexteWerdenBereinigt)
{
    EXPECT_EQ(bereinigt(QStringLiteral("  Müller   Anna  ")), QStringLiteral("Müller Anna"));
    EXPECT_EQ(bereinigt(QStringLiteral("eins\r\nzwei\r drei ,vier")), QStringLiteral("eins\nzwei\ndrei,vier"));
    EXPECT_EQ(faecherliste(QStringLiteral("Mathematik,Musik")), QStringLiteral("Mathematik, Musik"));
    EXPECT_EQ(faecherliste(QStringLiteral(" Deutsch ,  Englisch,,Musik ")), QStringLiteral("Deutsch, Englisch, Musik"));
}

TEST(Tabellensatz, ZeilenGanzKoepfeAufJederSeiteLegendeAmEnde)
{
    // Row counts of 0, 1, 32, 33 and 100 take the table from empty to several pages.
    for (int n : {0, 1, 32, 33, 100}) {
        SCOPED_TRACE(n);
        Tabellensatz t;
        t.titel = QStringLiteral("Probe");
        t.ueberschrift = QStringLiteral("Eine Überschrift, die auf jeder Seite steht");
        t.spalten = {{QStringLiteral("Nr."), 1, Qt::AlignRight}, {QStringLiteral("Name"), 4},
                     {QStringLiteral("Fächer für Nachprüfung"), 3}};
        // This column is appended on its own so its punkte and hochkant fields can be set. Its
        // heading is then looked for on every page.
        t.spalten.push_back({QStringLiteral("Mathematik"), 0, Qt::AlignHCenter});
        t.spalten.back().punkte = 14;
        t.spalten.back().hochkant = true;
        t.leerText = QStringLiteral("Niemand.");
        t.legende << QStringLiteral("(3): zählt nicht");
        // Rows with i % 7 == 0 (0, 7, 14, …) get the long subject list, so some rows need several
        // lines.
        for (int i = 0; i < n; ++i)
            t.zeilen.push_back({QString::number(i + 1), QStringLiteral("Name %1, ein sehr langer Vorname").arg(i),
                                i % 7 ? QStringLiteral("Deutsch") : QStringLiteral("Deutsch, Mathematik, Englisch, Musik"),
                                QStringLiteral("3")});
        const Seitenlayout l = t.layouten();
        // pruefeDokument reads the layout back. Its zellen are keyed by (row, column) and
        // seitentexte holds each page's texts.
        const Gelesen g = pruefeDokument(l);
        EXPECT_EQ(l.titel, QStringLiteral("Probe"));
        for (int s = 0; s < l.anzahl(); ++s)
            EXPECT_TRUE(g.seitentexte[size_t(s)].contains(QStringLiteral("Mathematik"))) << s;
        // Each row's name is read back from one cell, so no row is split across pages.
        for (int z = 0; z < n; ++z)
            EXPECT_EQ(buchstaben(g.zellen.at({z, 1})), buchstaben(t.zeilen[size_t(z)][1]));
        // seiteMit gives the page of a text, or 0 when it is absent. The legend must be on the
        // last page, and "Niemand." appears only on the single page of an empty table.
        EXPECT_EQ(seiteMit(g, QStringLiteral("(3): zählt nicht")), l.anzahl());
        EXPECT_EQ(seiteMit(g, QStringLiteral("Niemand.")), n == 0 ? 1 : 0);
    }
}

TEST(Blocksatz, FortsetzungNenntDenTeilUndEinBlockBleibtGanz)
{
    Seitenlayout l;
    l.kopf = QStringLiteral("Zeugniskonferenz 9b");
    // Paragraphs and blocks are placed on portrait pages of `l`, whose header is "Zeugniskonferenz
    // 9b".
    Blocksatz satz(l, QPageLayout::Portrait);
    const Textmass fett(10, true), klein(9);
    QString lang;
    // 300 sentences make the remark longer than one page, so it has to continue.
    for (int i = 0; i < 300; ++i)
        lang += QStringLiteral("Ein Satz einer langen Bemerkung, Nummer %1. ").arg(i);
    satz.absatz(QStringLiteral("1. Müller, Anna"), QStringLiteral("Klasse 9"), fett, klein);
    // Set after the first paragraph, so only the pages that follow start with this line.
    satz.fortsetzung = QStringLiteral("Müller, Anna (Fortsetzung)");
    satz.absatz(QStringLiteral("Bemerkung 1"), lang, fett, klein);
    Block beschluss;
    Blocksatz::zeilen(beschluss, {QStringLiteral("Beschluss der Konferenz:")}, satz.links(), 0, fett);
    // The height is set by hand, so the block needs 150 points whatever its one line measures.
    beschluss.hoehe = 150;
    // Fill the page so that the block cannot fit below.
    while (satz.rest() > 100)
        satz.absatz({}, QStringLiteral("Füllzeile"), fett, klein, 0, 0);
    // Page count before the block. Setting it must add exactly one page, which shows the block
    // moved as a whole instead of being split.
    const int vorher = l.anzahl();
    satz.setze(beschluss);
    satz.fortsetzung.clear();
    // Clearing fortsetzung first keeps the frames set here from adding another continuation line.
    l.rahmenSetzen();
    const Gelesen g = pruefeDokument(l);
    // At least three pages: the remark needs two, and the block needs one more.
    ASSERT_GE(l.anzahl(), 3);
    EXPECT_EQ(l.anzahl(), vorher + 1);
    // Every page after the first starts with the continuation line, right under the heading.
    for (int s = 1; s < l.anzahl(); ++s) {
        const auto &el = l.seiten[size_t(s)].elemente;
        ASSERT_FALSE(el.empty());
        EXPECT_EQ(el.front().text, QStringLiteral("Müller, Anna (Fortsetzung)"));
        EXPECT_NEAR(el.front().rect.top(), l.satzspiegel(QPageLayout::Portrait).top(), 0.01);
    }
    EXPECT_EQ(seiteMit(g, QStringLiteral("Beschluss der Konferenz:")), l.anzahl());
    EXPECT_EQ(g.seitentexte[0][0], QStringLiteral("1. Müller, Anna"));
}

TEST(Seiten, HochUndQuerAufEinemGeraetUndInDenRaendern)
{
    Seitenlayout l;
    l.titel = QStringLiteral("Gemischt");
    l.kopf = QStringLiteral("Kopf");
    // Portrait, landscape, portrait, each page covered in black over its whole satzspiegel. The
    // writer must then switch orientation between pages on one device.
    for (auto o : {QPageLayout::Portrait, QPageLayout::Landscape, QPageLayout::Portrait}) {
        Seite &s = l.neueSeite(o);
        const QRectF sp = l.satzspiegel(o);
        s.elemente.push_back(flaechenElement(sp, Qt::black));
    }
    l.rahmenSetzen();
    // Called only for the checks it makes; its result is not needed here.
    pruefeDokument(l);

    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("g.pdf"));
    QString fehler;
    ASSERT_TRUE(seitenAlsPdf(l, pdf, fehler)) << fehler.toStdString();
    EXPECT_EQ(rechte(pdf), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess p;
    // pdfinfo prints the title and the size of pages 1 to 3 in points: A4 is 595 × 842 in portrait
    // and 842 × 595 in landscape.
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("3"), pdf});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Quenlar – Gemischt")));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page    1 size: +595 x 842"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page    2 size: +842 x 595"))));

    // The painter keeps every pixel inside the margins, at any resolution.
    for (int dpi : {72, 200}) {
        // Points are 1/72 inch. At 200 dpi, f = 2.777…, so a width of 595 points becomes
        // int(1652.7) = 1652 pixels.
        const double f = dpi / 72.0;
        QImage bild(int(l.blatt(1).width() * f), int(l.blatt(1).height() * f), QImage::Format_RGB32);
        // The image carries its resolution so the painter scales to it: 200 / 0.0254 + 0.5 gives
        // 7874 dots per metre.
        bild.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        bild.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        bild.fill(Qt::white);
        QPainter maler(&bild);
        l.zeichneSeite(maler, 1);
        maler.end();
        // toAlignedRect rounds outward, so antialiased pixels on the margin's edge still count as
        // inside.
        const QRect innen = QRectF(l.innen(1).topLeft() * f, l.innen(1).bottomRight() * f).toAlignedRect();
        int aussen = 0, schwarz = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 250)
                    (innen.contains(x, y) ? schwarz : aussen) += 1;
        EXPECT_EQ(aussen, 0) << dpi;
        // More than half the inner area is dark, so the black area was painted and not lost.
        EXPECT_GT(schwarz, innen.width() * innen.height() / 2) << dpi;
    }
}

TEST(Seiten, PdfUndDruckInDateiNurFuerDenBesitzerUndFehlerOhneSchaden)
{
    Tabellensatz t;
    t.titel = QStringLiteral("Liste");
    t.ueberschrift = QStringLiteral("Klasse 7b");
    t.spalten = {{QStringLiteral("Name"), 1}};
    t.zeilen = {{QStringLiteral("Anna")}};
    const Seitenlayout l = t.layouten();
    QTemporaryDir ordner;
    QString fehler;

    // Printing to a file through the print dialog: the same owner-only file as every PDF.
    QPrinter drucker;
    // The printer writes a PDF file, so the print path can be checked without a real printer.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const QString datei = ordner.filePath(QStringLiteral("gedruckt.pdf"));
    drucker.setOutputFileName(datei);
    ASSERT_TRUE(dokumentDrucken(l, drucker, fehler)) << fehler.toStdString();
    EXPECT_EQ(rechte(datei), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess p;
    // pdftotext writes the extracted text to standard output when given "-".
    p.start(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Anna")));

    // A folder where the file should be: a German reason, nothing written.
    const QString ordnerStatt = ordner.filePath(QStringLiteral("ordner.pdf"));
    // A folder carries the file's name, so the PDF writer must fail when it opens the path.
    ASSERT_TRUE(QDir().mkdir(ordnerStatt));
    EXPECT_FALSE(seitenAlsPdf(l, ordnerStatt, fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die PDF-Datei"))) << fehler.toStdString();
    // The folder is still there, so the failed write removed nothing.
    EXPECT_TRUE(QFileInfo(ordnerStatt).isDir());
}
