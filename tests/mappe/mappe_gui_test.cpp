// "Datei" › "Konferenzmappe …" in the main window: the warning for undecided cases, the preview with
// its pages, the PDF, and an open file that stays as it was.

#include "files/dateienfixture.h"
#include "lists/faelle.h"

#include "mappe/mappenfenster.h"

#include <QLabel>
#include <QPushButton>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Mappe : Dateien {
    QAction *mappe() const { return aktion("Konferenzmappe"); }
    Mappenvorschau *vorschau() const { return w->mappe()->vorschau(); }
};

} // namespace

TEST_F(Mappe, VorschauBlaettertUndSpeichertPdfOhneDieDateiZuAendern)
{
    EXPECT_FALSE(mappe()->isEnabled());   // no file yet
    const QString klasse = pfad(QStringLiteral("9b.hst"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLAR_TESTDATEI), klasse));
    oeffne(klasse);
    ASSERT_EQ(t().Dateiname, u"9b.hst");
    ASSERT_TRUE(mappe()->isEnabled());
    ASSERT_FALSE(t().ungespeichert());
    mappe()->trigger();
    QApplication::processEvents();
    ASSERT_NE(vorschau(), nullptr);
    ASSERT_TRUE(vorschau()->isVisible());
    const int m = vorschau()->satz()->seitenzahl();
    auto *seite = vorschau()->findChild<QLabel *>(QStringLiteral("MappeSeiteL"));
    EXPECT_EQ(seite->text(), QStringLiteral("Seite 1 von %1").arg(m));
    QTest::mouseClick(vorschau()->findChild<QPushButton *>(QStringLiteral("MappeVorB")), Qt::LeftButton);
    EXPECT_EQ(seite->text(), QStringLiteral("Seite 2 von %1").arg(m));
    // The whole width of the sheet is in view.
    auto *bild = vorschau()->findChild<QLabel *>(QStringLiteral("MappeSeite"));
    EXPECT_LE(bild->width(), vorschau()->findChild<QWidget *>(QStringLiteral("MappeFlaeche"))->width());

    const QString pdf = pfad(QStringLiteral("mappe.pdf"));
    dialoge.namen.push_back(pdf);
    QTest::mouseClick(vorschau()->findChild<QPushButton *>(QStringLiteral("MappePdfB")), Qt::LeftButton);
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
