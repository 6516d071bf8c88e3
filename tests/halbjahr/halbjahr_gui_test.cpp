// "Datei" › "Gefährdungen …" and "Einstellungen" › "Schule …" in the main window: the list of pupils
// at risk with its ticks, the comparison file, the letters in the one preview, and the letterhead.

#include "support/dateienfixture.h"

#include "halbjahr/gefaehrdung.h"
#include "halbjahr/halbjahrfenster.h"
#include "report/vorschauansicht.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace quenlar;
using namespace quenlar::test;

namespace {

Fallsatz gefaehrdet(const QString &name, const char *deutsch, const char *mathe)
{
    Fallsatz r = importfall(name, 8);
    r.setNote(Deutsch, QString::fromLatin1(deutsch));
    r.setNote(Mathematik, QString::fromLatin1(mathe));
    return r;
}

struct Halbjahr : Dateien {
    Gefaehrdungsfenster *fenster() const { return w->halbjahr()->fenster(); }
    void gefaehrdungenOeffnen()
    {
        ASSERT_TRUE(aktion("Gefaehrdungen")->isEnabled());
        aktion("Gefaehrdungen")->trigger();
        QApplication::processEvents();
        ASSERT_NE(fenster(), nullptr);
        ASSERT_TRUE(fenster()->isVisible());
    }
    template <typename T> T *imFenster(const char *name) const
    {
        T *t = fenster()->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
};

} // namespace

// Four cases go in and three come out, because Berg is a plain import with no 5 or 6. Unticking
// row 1 (Cem, case 3) leaves two letters, for Albers and Dora. Picking a comparison file where
// Albers already had both 5s unticks Albers as well.
TEST_F(Halbjahr, ListeMitHakenVergleichUndBriefeInDerVorschau)
{
    // No class file is open, so the menu entry stays disabled.
    EXPECT_FALSE(aktion("Gefaehrdungen")->isEnabled());   // no file yet
    const QString klasse = datei(QStringLiteral("8a.hst"), {gefaehrdet("Albers", "5", "5"), importfall("Berg", 8),
                                                           gefaehrdet("Cem", "6", "4"), gefaehrdet("Dora", "5", "6")});
    oeffne(klasse);
    const QByteArray vorher = leseDatei(klasse);
    // Joins the byte images of all cases in the open table, in case order. Comparing this before
    // and after shows that the preview and the PDF left the table in memory untouched, not just
    // the file on disk.
    const auto tabellenbytes = [this] {
        QByteArray b;
        for (int n = 1; n <= t().fallanzahl; ++n)
            b += t().fall(n).bytes();
        return b;
    };
    const QByteArray tabelleVorher = tabellenbytes();
    gefaehrdungenOeffnen();
    auto *tabelle = imFenster<QTableView>("Gefaehrdete");
    const QAbstractItemModel *m = tabelle->model();
    // Berg has no 5 or 6 and is left out, so there are three rows. Row 1 is Cem, whose case number
    // is 3.
    ASSERT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->index(0, Gefaehrdungsmodell::Name).data().toString(), "Albers");
    EXPECT_EQ(m->index(0, Gefaehrdungsmodell::Faecher).data().toString(), "Deutsch 5, Mathematik 5");
    EXPECT_EQ(m->index(1, Gefaehrdungsmodell::Nr).data().toInt(), 3);
    EXPECT_EQ(imFenster<QLabel>("GefaehrdungsStatus")->text(), "3 von 4 gefährdet, 3 Mitteilung(en) angekreuzt.");

    // Unticking a pupil leaves their letter out.
    fenster()->modell().setData(m->index(1, Gefaehrdungsmodell::Mitteilung), Qt::Unchecked, Qt::CheckStateRole);
    // The unticked pupil stays on the list and still counts as at risk; only the ticked count
    // drops, from 3 to 2.
    EXPECT_EQ(imFenster<QLabel>("GefaehrdungsStatus")->text(), "3 von 4 gefährdet, 2 Mitteilung(en) angekreuzt.");

    // A date that is none is refused with a message; nothing is shown.
    imFenster<QLineEdit>("Briefdatum")->setText(QStringLiteral("31.02.2027"));
    // Cleared so that exactly one message can be attributed to the refused date.
    dialoge.meldungen.clear();
    QTest::mouseClick(imFenster<QPushButton>("Elternbriefe"), Qt::LeftButton);
    ASSERT_EQ(dialoge.meldungen.size(), 1);
    // The preview may never have been created, so either a null pointer or a hidden window counts
    // as nothing shown.
    EXPECT_TRUE(fenster()->vorschau() == nullptr || !fenster()->vorschau()->isVisible());

    imFenster<QLineEdit>("Briefdatum")->setText(QStringLiteral("03.02.2027"));
    imFenster<QCheckBox>("FolgeSchulformwechsel")->setChecked(true);
    QTest::mouseClick(imFenster<QPushButton>("Elternbriefe"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(fenster()->vorschau(), nullptr);
    ASSERT_TRUE(fenster()->vorschau()->isVisible());
    const Seitenlayout &briefe = fenster()->vorschau()->Preview()->layout();
    // Only Albers and Dora are still ticked, and each of their letters takes one page.
    ASSERT_EQ(briefe.anzahl(), 2);
    QString text;
    // Collects the element texts of the first page so the checks below can search it as one
    // string.
    for (const Seitenelement &e : briefe.seiten[0].elemente)
        text += e.text + u' ';
    EXPECT_TRUE(text.contains(QStringLiteral("Vorname Albers Albers"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("03.02.2027")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wechsel der Schulform")));

    // The PDF is owner-only; the open file and the table stay as they were.
    const QString pdf = pfad(QStringLiteral("briefe.pdf"));
    // Queues the file name that the save dialog will hand back.
    dialoge.namen.push_back(pdf);
    fenster()->vorschau()->pdfSpeichern();
    EXPECT_TRUE(leseDatei(pdf).startsWith("%PDF"));
    // Both the group-read and the other-read bits must be clear.
    EXPECT_EQ(QFileInfo(pdf).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    fenster()->vorschau()->reject();
    EXPECT_EQ(leseDatei(klasse), vorher);
    EXPECT_EQ(tabellenbytes(), tabelleVorher);

    // With the last certificate's grades the letters name what fell since; Albers had both 5s then.
    dialoge.namen.push_back(datei(QStringLiteral("halbjahr.hst"), {gefaehrdet("Albers", "5", "5")}));
    // The comparison file is chosen through the same queued dialog answer. The native separators
    // are what the line edit shows.
    QTest::mouseClick(imFenster<QPushButton>("VergleichWaehlen"), Qt::LeftButton);
    EXPECT_EQ(imFenster<QLineEdit>("Vergleichsdatei")->text(), QDir::toNativeSeparators(pfad(QStringLiteral("halbjahr.hst"))));
    // Albers had Deutsch 5 and Mathematik 5 at half-year already, so nothing is new and the letter
    // is no longer ticked.
    EXPECT_EQ(m->index(0, Gefaehrdungsmodell::Mitteilung).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_TRUE(m->index(0, Gefaehrdungsmodell::Faecher).data().toString().contains(QStringLiteral("neu: keines")));

    // The conference's list goes through the same preview.
    QTest::mouseClick(imFenster<QPushButton>("GefaehrdungsListe"), Qt::LeftButton);
    QApplication::processEvents();
    // The conference list reuses the preview window and is recognised by its page header.
    EXPECT_EQ(fenster()->vorschau()->Preview()->layout().kopf, "Gefährdete Versetzungen und Abschlüsse");
    fenster()->vorschau()->reject();
}

TEST_F(Halbjahr, SchulangabenWerdenGeprueftUndGespeichert)
{
    aktion("Schule")->trigger();
    QApplication::processEvents();
    auto *schule = w->findChild<Schulfenster *>(QStringLiteral("Schulfenster"));
    ASSERT_NE(schule, nullptr);
    ASSERT_TRUE(schule->isVisible());
    // Fixture built on the file-handling fixture. Call gefaehrdungenOeffnen before imFenster,
    // because imFenster looks children up in fenster() without checking it for null.
    QTest::keyClicks(schule->feld(Schulangaben::Schule), QStringLiteral("Hauptschule Nord"));
    QTest::keyClicks(schule->feld(Schulangaben::Postleitzahl), QStringLiteral("45a12"));
    // Typing "45a12" drops the letter and leaves four digits.
    EXPECT_EQ(schule->feld(Schulangaben::Postleitzahl)->text(), "4512");   // letters are not taken
    dialoge.meldungen.clear();
    QTest::mouseClick(schule->findChild<QPushButton *>(QStringLiteral("SchuleOK")), Qt::LeftButton);
    // Four digits are refused with exactly this one message, and the window stays open for
    // correction.
    EXPECT_EQ(dialoge.meldungen, QStringList({"Die Postleitzahl hat fünf Ziffern."}));
    EXPECT_TRUE(schule->isVisible());

    // Appending 7 gives "45127", which is accepted and written.
    QTest::keyClicks(schule->feld(Schulangaben::Postleitzahl), QStringLiteral("7"));
    QTest::mouseClick(schule->findChild<QPushButton *>(QStringLiteral("SchuleOK")), Qt::LeftButton);
    QApplication::processEvents();
    Schulangaben gelesen;
    // The settings are read back from the file stored in the test folder, not from the window.
    ASSERT_TRUE(gelesen.lesen(schulangabenDatei(ordner.path())));
    EXPECT_EQ(gelesen.text(Schulangaben::Schule), "Hauptschule Nord");
    EXPECT_EQ(gelesen.text(Schulangaben::Postleitzahl), "45127");
}
