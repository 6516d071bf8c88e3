// "Datei" › "Konferenzmappe …" in the main window: the warning for undecided cases, the preview with
// its pages, the PDF, and an open file that stays as it was.

#include "support/dateienfixture.h"
#include "support/faelle.h"

#include "mappe/mappenfenster.h"
#include "report/vorschauansicht.h"
#include "report/vorschaufenster.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Mappe : Dateien {
    QAction *mappe() const { return aktion("Konferenzmappe"); }
    Vorschaufenster *vorschau() const { return w->mappe()->vorschau(); }
};

} // namespace

TEST_F(Mappe, VorschauBlaettertUndSpeichertPdfOhneDieDateiZuAendern)
{
    EXPECT_FALSE(mappe()->isEnabled());   // no file yet
    const QString klasse = pfad(QStringLiteral("9b.hst"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLAR_TESTDATEI), klasse));
    oeffne(klasse);
    ASSERT_EQ(t().dateiname, u"9b.hst");
    ASSERT_TRUE(mappe()->isEnabled());
    ASSERT_FALSE(t().ungespeichert());
    mappe()->trigger();
    QApplication::processEvents();
    ASSERT_NE(vorschau(), nullptr);
    ASSERT_TRUE(vorschau()->isVisible());
    // The heading and the date the window asked for, with their proposals.
    ASSERT_EQ(dialoge.mappenVorschlaege.size(), 1);
    EXPECT_EQ(dialoge.mappenVorschlaege[0].ueberschrift, u"Zeugniskonferenz 9b");
    EXPECT_EQ(dialoge.mappenVorschlaege[0].datum, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    const int m = vorschau()->Preview()->anzahl();
    ASSERT_GT(m, 2);
    auto *seite = vorschau()->findChild<QLabel *>(QStringLiteral("SeiteL"));
    EXPECT_EQ(seite->text(), QStringLiteral("Seite 1 von %1").arg(m));
    QTest::mouseClick(vorschau()->findChild<QPushButton *>(QStringLiteral("VorB")), Qt::LeftButton);
    EXPECT_EQ(seite->text(), QStringLiteral("Seite 2 von %1").arg(m));
    // The whole width of the sheet is in view, and no thumbnail.
    Vorschauansicht *ansicht = vorschau()->Preview();
    EXPECT_LE(ansicht->seitenbox()->width(), ansicht->viewport()->width());
    EXPECT_GE(ansicht->seitenbox()->width(), ansicht->viewport()->width() * 2 / 3);

    const QString pdf = pfad(QStringLiteral("mappe.pdf"));
    dialoge.namen.push_back(pdf);
    QTest::mouseClick(vorschau()->findChild<QPushButton *>(QStringLiteral("PdfB")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(leseDatei(pdf).startsWith("%PDF"));
    EXPECT_FALSE(t().ungespeichert());
    vorschau()->reject();
}

TEST_F(Mappe, UnentschiedenerFallGibtDieWarnungUndKeineVorschau)
{
    oeffne(datei(QStringLiteral("offen.hst"), {entschieden("Anna", 7), importfall("Offen", 8)}));
    ASSERT_TRUE(mappe()->isEnabled());
    dialoge.meldungen.clear();
    mappe()->trigger();
    QApplication::processEvents();
    ASSERT_EQ(dialoge.meldungen.size(), 1);
    EXPECT_TRUE(dialoge.meldungen.front().contains(QStringLiteral("Versetzungsentscheidung")));
    EXPECT_TRUE(vorschau() == nullptr || !vorschau()->isVisible());
}
