// The class overview beside the main window: opened from the menu and the pupil data panel, a row
// shows its case in the main window, typing there updates the row and the summary, and the window
// goes with the file.

#include "support/dateienfixture.h"

#include "files/falluebergabe.h"
#include "overview/uebersichtsfenster.h"
#include "report/vorschaufenster.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace quenlar;
using namespace quenlar::test;

namespace {

using K = Klassenuebersicht;

// A class 7 of n pupils, decided as the program decides them; case 7 has a 3 everywhere, the others
// one to three 5s, so the class holds every outcome.
QList<Fallsatz> entschiedeneKlasse(int n)
{
    Falltabelle t;
    Notenmodell modell;
    Falluebergabe uebergabe(modell, t);
    for (int i = 1; i <= n; ++i) {
        Fallsatz &r = t.fall(i);
        r.setKlasse(7);
        for (int k = 1; k <= FachAnzahl; ++k) {
            r.setStatus(k, klassenGruppe(7, k));
            r.setNote(k, QStringLiteral("3"));
        }
        const int fuenfen = i == 7 ? 0 : i % 4;
        const int faecher[] = {Physik, Musik, Deutsch};
        for (int j = 0; j < fuenfen; ++j)
            r.setNote(faecher[j], QStringLiteral("5"));
        r.setName(QStringLiteral("Kind%1").arg(i, 2, 10, QChar(u'0')));
        r.setVorname(QStringLiteral("Vorname"));
    }
    t.fallanzahl = n;
    uebergabe.jedenFallEntscheiden();
    QList<Fallsatz> l;
    for (int i = 1; i <= n; ++i)
        l << t.fall(i);
    return l;
}

struct Uebersicht : Dateien {
    void SetUp() override
    {
        Dateien::SetUp();
        oeffne(datei(QStringLiteral("klasse7b.hst"), entschiedeneKlasse(30)));
        ASSERT_EQ(t().fallanzahl, 30);
    }
    Uebersichtsfenster *ueberMenue()
    {
        QAction *a = finde<QAction>("KlassenuebersichtOeffnen");
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        return w->uebersicht();
    }
    static QString zelle(Uebersichtsfenster *u, int zeile, int spalte)
    {
        return u->tabelle()->model()->index(zeile, spalte).data().toString();
    }
};

TEST_F(Uebersicht, DoppelklickZeigtDenFallUndEineGetippteNoteAendertZeileUndZusammenfassung)
{
    Uebersichtsfenster *u = ueberMenue();
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(u));
    QTableView *tv = u->tabelle();
    ASSERT_EQ(tv->model()->rowCount(), 30);
    const Zaehlung vorher = u->modell()->zaehlung();
    EXPECT_EQ(vorher.offen, 0);
    EXPECT_EQ(vorher.versetzt + vorher.nachpruefung + vorher.nichtVersetzt, 30);
    EXPECT_GT(vorher.nachpruefung, 0);
    EXPECT_EQ(u->zusammenfassung()->text(), zusammenfassungText(vorher));
    EXPECT_EQ(zelle(u, 6, K::Name), u"Kind07");
    EXPECT_EQ(zelle(u, 6, K::VersA), u"ja");

    const QModelIndex sieben = tv->model()->index(6, K::Name);
    tv->scrollTo(sieben);
    // A real double click: the first click, then the second that the system reports as double.
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualRect(sieben).center());
    QTest::mouseDClick(tv->viewport(), Qt::LeftButton, {}, tv->visualRect(sieben).center());
    QApplication::processEvents();
    // The main window comes to the front with the case.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(t().aktuellerFall, 7);
    EXPECT_EQ(text("NrL"), u"7[30]");
    EXPECT_EQ(finde<QLineEdit>("NameE")->text(), u"Kind07");

    feld(Deutsch)->setFocus();
    tippe("66");
    EXPECT_EQ(feld(Mathematik)->text(), u"6");
    EXPECT_EQ(zelle(u, 6, K::notenspalte(Deutsch)), u"6");
    EXPECT_EQ(zelle(u, 6, K::notenspalte(Mathematik)), u"6");
    EXPECT_EQ(zelle(u, 6, K::VersA), u"nein");
    const Zaehlung nachher = u->modell()->zaehlung();
    EXPECT_EQ(nachher.versetzt, vorher.versetzt - 1);
    EXPECT_EQ(nachher.nachpruefung + nachher.nichtVersetzt, vorher.nachpruefung + vorher.nichtVersetzt + 1);
    EXPECT_EQ(u->zusammenfassung()->text(), zusammenfassungText(nachher));

    // A screen reader hears the outcome with its column.
    QAccessibleInterface *ai = QAccessible::queryAccessibleInterface(tv);
    ASSERT_TRUE(ai && ai->tableInterface());
    QAccessibleInterface *z = ai->tableInterface()->cellAt(6, K::VersA);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->text(QAccessible::Name), u"Versetzung A: nein");
}

TEST_F(Uebersicht, KnopfNebenListeFilterEnterKopierenUndDasEndeMitDerDatei)
{
    auto *knopf = finde<QToolButton>("UebersichtB");
    ASSERT_TRUE(knopf->isVisible() && knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    QApplication::processEvents();
    Uebersichtsfenster *u = w->uebersicht();
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(u->isVisible());
    QTableView *tv = u->tabelle();
    // A class 7 file has no B and QV columns.
    EXPECT_TRUE(tv->isColumnHidden(K::VersB));
    EXPECT_TRUE(tv->isColumnHidden(K::notenspalte(Arbeitslehre)));
    EXPECT_FALSE(tv->isColumnHidden(K::NachprA));

    u->filterwahl()->setCurrentIndex(Uebersichtsfilter::NurNachpruefung);
    const int mitNp = u->modell()->zaehlung().nachpruefung;
    ASSERT_EQ(tv->model()->rowCount(), mitNp);
    const int fall = zelle(u, 1, K::Nr).toInt();
    tv->setFocus();
    tv->setCurrentIndex(tv->model()->index(1, K::Vorname));
    QTest::keyClick(tv, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(t().aktuellerFall, fall);

    u->activateWindow();
    QTest::mouseClick(u->findChild<QPushButton *>(QStringLiteral("UebersichtKopieren")), Qt::LeftButton);
    const QStringList zeilen = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), mitNp + 1);
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("Nr.\tName\tVorname\tKlasse\tDeutsch\tMathematik\tEnglisch\t")))
        << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral("\tVersetzung A\tNachprüfung A\tNachprüfungsfächer A")));
    EXPECT_TRUE(zeilen[2].startsWith(QString::number(fall) + u'\t'));
    // Ctrl+C in the table copies the same rows, not the one cell.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(tv, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts), zeilen);
    // The notice tells of the table as copied; the next change takes it away.
    auto *hinweis = u->findChild<QLabel *>(QStringLiteral("Hinweis"));
    EXPECT_TRUE(hinweis->text().endsWith(QStringLiteral("in die Zwischenablage kopiert."))) << hinweis->text().toStdString();
    w->activateWindow();
    feld(Deutsch)->setFocus();
    tippe("2");
    EXPECT_EQ(hinweis->text(), QString());

    if (t().ungespeichert())
        dialoge.antworten.push_back(true);   // the unsaved-changes question
    QAction *schliessen = finde<QAction>("Dateiende");
    ASSERT_TRUE(schliessen->isEnabled());
    schliessen->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(u->isVisible());
    EXPECT_FALSE(finde<QAction>("KlassenuebersichtOeffnen")->isEnabled());
}

TEST_F(Uebersicht, FolgtDenFarbenUndSchliesstSichVorDemSelbsttest)
{
    Uebersichtsfenster *u = ueberMenue();
    ASSERT_TRUE(u && u->isVisible());
    // A new "ja" colour in the colour panel reaches the open overview at once.
    dialoge.farbAntwort = QColor(0, 0, 255);
    w->farbfeldWaehlen(2);
    EXPECT_EQ(u->tabelle()->model()->index(6, K::VersA).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));

    // The self-test draws from the same table: no overview may show its decisions.
    if (t().ungespeichert())
        dialoge.antworten.push_back(true);
    w->selbsttestStarten();
    QApplication::processEvents();
    ASSERT_TRUE(w->testmodus());
    EXPECT_FALSE(u->isVisible());
    w->klassenuebersichtZeigen();
    EXPECT_FALSE(u->isVisible());
}

TEST_F(Uebersicht, DruckenZeigtDieSeitenInDerVorschauUndPdfDerAnsicht)
{
    Uebersichtsfenster *u = ueberMenue();
    ASSERT_TRUE(u && u->isVisible());
    // "Drucken …" shows the pages first, with "Seite n von m", as every document does.
    auto *drucken = u->findChild<QPushButton *>(QStringLiteral("UebersichtDrucken"));
    ASSERT_TRUE(drucken->isEnabled());
    QTest::mouseClick(drucken, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(u->vorschau(), nullptr);
    EXPECT_TRUE(u->vorschau()->isVisible());
    EXPECT_EQ(u->vorschau()->windowTitle(), QStringLiteral("Klassenübersicht"));
    EXPECT_EQ(u->vorschau()->findChild<QLabel *>(QStringLiteral("SeiteL"))->text(), QStringLiteral("Seite 1 von 1"));
    u->vorschau()->close();
    QString fehler;
    const QString pdf = ordner.filePath(QStringLiteral("klasse.pdf"));
    ASSERT_TRUE(u->pdfSchreiben(pdf, fehler)) << fehler.toStdString();
    EXPECT_TRUE(leseDatei(pdf).startsWith("%PDF-"));
    // A target inside a regular file cannot be written, also for root.
    ASSERT_TRUE(schreibeDatei(ordner.filePath(QStringLiteral("datei")), "x"));
    EXPECT_FALSE(u->pdfSchreiben(ordner.filePath(QStringLiteral("datei/klasse.pdf")), fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

} // namespace
