// The main window: screens and menus of the modes, the caption rule, the settings file, colours,
// school year, hints, notice, information and help.

#include "support/fensterfixture.h"

#include "base/einstellungen.h"
#include "base/fensterplatz.h"
#include "shell/information.h"
#include "explain/begruendungsfenster.h"
#include "files/listeform.h"
#include "import/importanbindung.h"
#include "import/importform.h"
#include "import/verknuepfform.h"
#include "lists/listendruck.h"
#include "overview/uebersichtsfenster.h"
#include "remarks/bemerkungen.h"
#include "report/vorschaufenster.h"
#include "base/qtdialoge.h"

#include <QAction>
#include <QDate>
#include <QTabBar>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Haupt : Fenster {
    QString einstellungsPfad() const { return ordner.filePath(QStringLiteral("PEVU.ein")); }
    bool menueSichtbar(const char *name) const { return finde<QMenu>(name)->menuAction()->isVisible(); }
    QAction *aktion(const char *name) const { return finde<QAction>(name); }
    void druecke(const char *hotspot)
    {
        auto *h = finde<QWidget>(hotspot);
        QTest::mousePress(h, Qt::LeftButton, {}, h->rect().center());
        QTest::mouseRelease(h, Qt::LeftButton, {}, h->rect().center());
        QApplication::processEvents();
    }
    bool sichtbar(const char *name) const { return finde<QWidget>(name)->isVisible(); }
    // Where the window stands when asked to stand at `p`: moved wholly onto the (small offscreen) screen.
    QPoint aufSchirm(QPoint p) const
    {
        return aufDenBildschirm(QRect(p, w->frameGeometry().size()), w->screen()->availableGeometry());
    }
    QByteArray dateiBytes() const
    {
        QFile f(einstellungsPfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreibeDatei(const QByteArray &b) const
    {
        QFile f(einstellungsPfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};

// Today's school year as a teacher counts it: a new one begins on 1 August.
int heutigesJahr()
{
    const QDate heute = QDate::currentDate();
    return heute.month() >= 8 ? heute.year() : heute.year() - 1;
}
QString heutigesSchuljahr()
{
    return QStringLiteral("%1/%2").arg(heutigesJahr()).arg(heutigesJahr() + 1);
}

// What a screen shows: the controls that the modes switch.
struct Bildschirm {
    bool start, datei3, datei1, datei2, einstellungen, extras, test, normal, jahrgang;
    const char16_t *titel;
};

} // namespace

TEST_F(Haupt, StartInDerGestaltetenGroesseMitStartbildschirm)
{
    EXPECT_EQ(w->windowTitle(), u"Quenlar");
    EXPECT_EQ(w->size(), QSize(818, 569));
    EXPECT_EQ(w->pos(), aufSchirm({173, 285}));
    EXPECT_EQ(finde<QWidget>("Notenbereich")->geometry(), QRect(44, 71, 293, 448));
    EXPECT_EQ(finde<QWidget>("Ergebnisbereich")->geometry(), QRect(337, 71, 320, 237));
    EXPECT_EQ(finde<QWidget>("StartPanel")->geometry(), QRect(1, 1, 680, 520));
    EXPECT_TRUE(sichtbar("StartPanel"));
    for (const char *m : {"StartMenue"})
        EXPECT_TRUE(menueSichtbar(m));
    for (const char *m : {"DateiMenue", "TestdateiMenue", "Einstellungen", "ExtrasMenue"})
        EXPECT_FALSE(menueSichtbar(m)) << m;
    EXPECT_TRUE(aktion("Hinweis")->isVisible());
    EXPECT_TRUE(menueSichtbar("SchuljahrMenue"));
    EXPECT_TRUE(menueSichtbar("Hilfe"));
    // First activation: class 6 decided. The start screen holds the keys: nothing typed reaches
    // the grade fields it covers. The decision mode starts in Deutsch.
    EXPECT_EQ(w->modell().jahrgang, 6);
    EXPECT_EQ(text("Fallanzeige"), u"HS_02");
    EXPECT_EQ(fokusName(), u"StartPanel");
    EXPECT_FALSE(feld(Deutsch)->isEnabled());
    EXPECT_EQ(text("SchJahr_3L"), QStringLiteral(" Schuljahr ") + heutigesSchuljahr());
    w->entscheidungsmodusStarten();
    EXPECT_EQ(fokusName(), u"Deutsch");
}

TEST_F(Haupt, ModiSchaltenBildschirmMenuesUndTitel)
{
    auto pruefe = [this](const Bildschirm &b, const char *wo) {
        SCOPED_TRACE(wo);
        EXPECT_EQ(sichtbar("StartPanel"), b.start);
        EXPECT_EQ(menueSichtbar("StartMenue"), b.datei3);
        EXPECT_EQ(menueSichtbar("DateiMenue"), b.datei1);
        EXPECT_EQ(menueSichtbar("TestdateiMenue"), b.datei2);
        EXPECT_EQ(menueSichtbar("Einstellungen"), b.einstellungen);
        EXPECT_EQ(menueSichtbar("ExtrasMenue"), b.extras);
        EXPECT_EQ(sichtbar("Testeinstellungen"), b.test);
        // The start screen covers the rest; what lies under it keeps its state.
        if (!b.start) {
            for (const char *n : {"TestBildP", "TestL"})
                EXPECT_EQ(sichtbar(n), b.test) << n;
            // The test mode hides the engine's answer until a drawn case is judged.
            EXPECT_EQ(w->ergebnisbereich()->isVisible(), !b.test);
            for (const char *n : {"Normieren", "Gruppe2", "Notenende", "FallP"})
                EXPECT_EQ(sichtbar(n), b.normal) << n;
        }
        EXPECT_EQ(finde<QWidget>("Jahrgang")->isEnabled(), b.jahrgang);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf16(b.titel));
    };
    pruefe({true, true, false, false, false, false, false, true, false, u"Quenlar"}, "start");

    druecke("ShapeVers");
    pruefe({false, false, true, false, true, true, false, true, true, u"Quenlar "}, "decision mode");
    EXPECT_FALSE(w->testmodus());

    klasse(9);
    // The class switch decided and handed the result to the working case: the question comes.
    dialoge.antworten = {true};
    QTest::mouseClick(finde<QPushButton>("Notenende"), Qt::LeftButton);
    EXPECT_TRUE(dialoge.fragen.last().startsWith(u"Datei oder Fall noch nicht gespeichert!"));
    // Back to the start screen from the decision mode: "Extras" stays; the grade entry is reset.
    pruefe({true, true, false, false, false, true, false, true, false, u"Quenlar "}, "start after decisions");
    EXPECT_EQ(w->modell().jahrgang, 6);

    feld(Physik)->setText(QStringLiteral("6"));
    w->modell().fach[Physik].note = QStringLiteral("6");
    druecke("ShapeTest");
    pruefe({false, false, false, true, false, false, true, false, false, u"Quenlar "}, "test mode");
    EXPECT_TRUE(w->testmodus());
    EXPECT_EQ(feld(Physik)->text(), u"4");   // entering the test resets the grade entry
    EXPECT_TRUE(feld(Deutsch)->isReadOnly());

    aktion("EndeTest")->trigger();
    pruefe({true, true, false, false, false, false, false, false, false, u"Quenlar"}, "start after test");
    EXPECT_TRUE(w->testmodus());   // kept until the next mode entry

    aktion("VersE")->trigger();
    pruefe({false, false, true, false, true, true, false, true, true, u"Quenlar "}, "decision mode again");
    EXPECT_FALSE(feld(Deutsch)->isReadOnly());

    // Without a file only new and open are on; the commands of later work stand switched off.
    for (const char *n : {"NeueDatei", "Oeffnen"})
        EXPECT_TRUE(aktion(n)->isEnabled()) << n;
    for (const char *n : {"Speichern", "SpeichernU", "Dateiende"})
        EXPECT_FALSE(aktion(n)->isEnabled()) << n;
    for (const char *n : {"ExportV", "Sortieren", "aktivieren"})
        EXPECT_FALSE(finde<QMenu>(n)->menuAction()->isEnabled()) << n;
}

TEST_F(Haupt, ErststartFragtBeiJedemModuswechselNachFarben)
{
    ASSERT_TRUE(w->erststart());
    const QString frage = QStringLiteral("Wollen Sie zuerst Farbein-\rstellungen vornehmen?");
    dialoge.antworten = {false, true};
    druecke("ShapeVers");
    EXPECT_FALSE(sichtbar("FarbP"));
    aktion("EndeNoten")->trigger();
    aktion("EntTest")->trigger();
    EXPECT_TRUE(sichtbar("FarbP"));
    EXPECT_EQ(dialoge.fragen, (QStringList{frage, frage}));

    // With a settings file there is no question.
    neuStarten();
    dialoge.fragen.clear();
    EXPECT_FALSE(w->erststart());
    druecke("ShapeVers");
    EXPECT_TRUE(dialoge.fragen.isEmpty());
}

TEST_F(Haupt, EinstellungenWerdenAmEndeGeschriebenUndBeimNaechstenStartGelesen)
{
    EXPECT_FALSE(QFile::exists(einstellungsPfad()));
    w->move(200, 120);
    aktion("N2007")->trigger();
    w->tabelle().dateiname = QStringLiteral("eine_sehr_lange_falldatei_1234567890.hst");
    w->farbenZeigen();
    dialoge.farbAntwort = QColor(10, 20, 30);
    w->farbfeldWaehlen(1);
    dialoge.antworten = {true};   // the colour change decided: "Trotzdem fortfahren?"
    aktion("StartProgrammende")->trigger();
    EXPECT_FALSE(w->isVisible());

    const QByteArray b = dateiBytes();
    ASSERT_EQ(b.size(), Einstellungen::Groesse);
    Einstellungen e;
    ASSERT_TRUE(e.lesen(einstellungsPfad()));
    EXPECT_EQ(e.dateiname(), u"eine_sehr_lange_falldatei_1234");
    EXPECT_EQ(e.schuljahr(), 3);
    EXPECT_EQ(e.fensterLinks(), 200);
    EXPECT_EQ(e.fensterOben(), 120);
    EXPECT_EQ(e.farbe(Einstellungen::Gruppe2), QColor(10, 20, 30));
    EXPECT_EQ(e.farbwert(Einstellungen::Gruppe1), 101103);
    EXPECT_EQ(e.name(1), u"Feld1");
    EXPECT_EQ(e.name(8), u"Feld8");

    starten();
    EXPECT_FALSE(w->erststart());
    EXPECT_EQ(w->pos(), aufSchirm({200, 120}));
    EXPECT_EQ(w->einstellungen().fensterLinks(), 200);   // as read, whatever the screen allows
    EXPECT_EQ(w->einstellungen().fensterOben(), 120);
    EXPECT_EQ(w->tabelle().dateiname, u"eine_sehr_lange_falldatei_1234");
    EXPECT_TRUE(aktion("N2007")->isChecked());
    EXPECT_EQ(text("SchJahr_3L"), u" Schuljahr 2007/2008");
    EXPECT_EQ(w->modell().schuljahr, 3);
    EXPECT_EQ(feld(Religion)->palette().color(QPalette::Base), QColor(10, 20, 30));
}

TEST_F(Haupt, FehlendeOderKurzeDateiGibtDieVorgaben)
{
    for (const QByteArray &inhalt : {QByteArray(), QByteArray(847, '\x05')}) {
        w.reset();
        QFile::remove(einstellungsPfad());
        if (!inhalt.isEmpty())
            schreibeDatei(inhalt);
        starten();
        SCOPED_TRACE(inhalt.size());
        EXPECT_TRUE(w->erststart());
        EXPECT_EQ(w->pos(), aufSchirm({173, 285}));
        EXPECT_EQ(w->tabelle().dateiname, u"testdatei.hst");
        EXPECT_TRUE(finde<QAction>(QStringLiteral("N%1").arg(heutigesJahr()).toLatin1().constData())->isChecked());
        const auto &e = w->einstellungen();
        EXPECT_EQ(e.farbwert(Einstellungen::Gruppe1), 101103);
        EXPECT_EQ(e.farbwert(Einstellungen::Gruppe2), 9820663);
        EXPECT_EQ(e.farbwert(Einstellungen::Ja), 32768);
        EXPECT_EQ(e.farbwert(Einstellungen::Nein), 255);
        EXPECT_EQ(e.farbwert(Einstellungen::Hintergrund), 12240081);
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(w->feldName(n), QStringLiteral("Feld%1").arg(n));
        w->close();
        EXPECT_EQ(dateiBytes().size(), Einstellungen::Groesse);
    }
}

TEST_F(Haupt, UnberuehrteBytesUeberlebenLesenUndSchreiben)
{
    w.reset();
    Einstellungen e;
    e.setSchuljahr(2);
    e.setName(9, QStringLiteral("Verhalten"));
    e.setTestWahl(0, true);
    QByteArray b = e.bytes();
    b[48] = '\x11';
    b[80] = '\x22';
    for (int i = 643; i < Einstellungen::Groesse; ++i)
        b[i] = char(i % 251);
    schreibeDatei(b + QByteArray("mehr"));   // only the first record counts
    starten();
    EXPECT_TRUE(aktion("N2006")->isChecked());
    w->close();
    const QByteArray danach = dateiBytes();
    ASSERT_EQ(danach.size(), Einstellungen::Groesse);
    EXPECT_EQ(danach.mid(643), b.mid(643, Einstellungen::Groesse - 643));
    EXPECT_EQ(danach.mid(48, 4), b.mid(48, 4));
    EXPECT_EQ(danach[80], '\x22');
    EXPECT_EQ(danach.mid(65, 15), b.mid(65, 15));   // test choices not saved in this run
    EXPECT_EQ(danach.mid(82 + 8 * 51, 51), b.mid(82 + 8 * 51, 51));
}

TEST_F(Haupt, BeschaedigteEinstellungenWerdenEinmalGenanntUndBerichtigt)
{
    // 848 bytes of 0xFF: a white panel and garbage written back, were they taken as they are.
    w.reset();
    schreibeDatei(QByteArray(Einstellungen::Groesse, '\xFF'));
    starten();
    const auto &e = w->einstellungen();
    EXPECT_EQ(e.farbwert(Einstellungen::Hintergrund), 12240081);
    EXPECT_EQ(e.farbwert(Einstellungen::Gruppe1), 101103);
    // A school year the file cannot give is today's, as on a first start.
    EXPECT_TRUE(finde<QAction>(QStringLiteral("N%1").arg(heutigesJahr()).toLatin1().constData())->isChecked());
    EXPECT_EQ(w->feldName(1), u"Feld1");
    auto *hinweis = finde<QLabel>("EinstellungenZurueck");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().startsWith(u"Die Einstellungsdatei war beschädigt. Auf ihre Grundwerte zurückgesetzt: "
                                           u"zuletzt benutzte Datei, Farbe Fächergruppe 1,"))
        << hinweis->text().toStdString();
    EXPECT_TRUE(hinweis->text().contains(u"Schuljahr, Name von Feld 1,"));
    // Written back clean at once; the next start names nothing.
    Einstellungen gelesen;
    ASSERT_TRUE(gelesen.lesen(einstellungsPfad()));
    EXPECT_TRUE(gelesen.zurueckgesetzt().isEmpty());
    neuStarten();
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("EinstellungenZurueck")), nullptr);
}

TEST_F(Haupt, FensterlageAusserhalbAllerBildschirmeGiltNicht)
{
    w.reset();
    Einstellungen e;
    e.setFensterPosition(-5000, 9000);
    e.setFensterZustand(1);   // minimised
    schreibeDatei(e.bytes());
    starten();
    EXPECT_FALSE(w->erststart());
    EXPECT_EQ(w->pos(), aufSchirm({173, 285}));
    // A window started minimised would look like a program that did not start.
    EXPECT_FALSE(w->isMinimized());
}

TEST_F(Haupt, NichtSchreibbareEinstellungenBeendenTrotzdemMitWarnung)
{
    // A folder in the file's place makes every write fail, also for root.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("PEVU.ein")));
    druecke("ShapeEnde");
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(dialoge.meldungen.size(), 1);
    EXPECT_EQ(dialoge.arten[0], Dialoge::Art::Warnung);
    EXPECT_TRUE(dialoge.meldungen[0].startsWith(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\r")));
    EXPECT_TRUE(dialoge.meldungen[0].endsWith(QStringLiteral("\rDas Programm wird trotzdem beendet.")));
}

TEST_F(Haupt, FarbpanelSetztFarbenUndEntscheidetNeu)
{
    druecke("ShapeVers");
    aktion("Farben")->trigger();
    ASSERT_TRUE(sichtbar("FarbP"));
    const QColor gruen(0, 200, 0), blau(0, 0, 200), grau(200, 200, 200);

    dialoge.farbAntwort = blau;
    waehle("Felder0");
    EXPECT_EQ(feld(Deutsch)->palette().color(QPalette::Base), blau);
    EXPECT_EQ(finde<QListWidget>("ListeNachprA1")->palette().color(QPalette::Base), blau);
    EXPECT_FALSE(finde<QRadioButton>("Felder0")->isChecked());   // the selection is cleared

    dialoge.farbAntwort = gruen;
    waehle("Felder2");
    ASSERT_EQ(text("versA"), u"ja");
    EXPECT_EQ(hintergrund("versA"), gruen);

    dialoge.farbAntwort = std::nullopt;   // cancelled: nothing changes
    waehle("Felder4");
    EXPECT_EQ(w->einstellungen().farbwert(Einstellungen::Hintergrund), 12240081);
    dialoge.farbAntwort = grau;
    waehle("Felder4");
    EXPECT_EQ(hintergrund("Flaeche"), grau);
    EXPECT_EQ(hintergrund("Notenbereich"), farbeAusWert(12240081));   // panels keep their colour

    // The dialog starts with the colour chosen last (black at first).
    EXPECT_EQ(dialoge.farbStarts, (QList<QColor>{Qt::black, blau, gruen, gruen}));

    QTest::mouseClick(finde<QPushButton>("FarbenSchliessen"), Qt::LeftButton);
    EXPECT_FALSE(sichtbar("FarbP"));
}

TEST_F(Haupt, SchuljahrVon2005BisNachHeuteUndDerErsteStartNimmtDasHeutige)
{
    const int jahr = heutigesJahr();
    ASSERT_TRUE(w->erststart());
    EXPECT_EQ(text("SchJahr_3L"), QStringLiteral(" Schuljahr ") + heutigesSchuljahr());
    QStringList jahre;
    for (QAction *a : finde<QMenu>("SchuljahrMenue")->actions())
        jahre << a->text();
    ASSERT_EQ(jahre.size(), jahr + 1 - 2005 + 1);
    EXPECT_EQ(jahre.first(), u"2005/2006");
    EXPECT_EQ(jahre.last(), QStringLiteral("%1/%2").arg(jahr + 1).arg(jahr + 2));

    // Today's year and the next decide class 10 by the rule of 2006/2007: no Deutsch, Mathematik
    // or Englisch as a Nachprüfung.
    druecke("ShapeVers");
    klasse(Klasse10A);
    for (int k : {int(Deutsch), int(Mathematik)}) {
        feld(k)->setText(QStringLiteral("5"));
        w->modell().fach[k].note = QStringLiteral("5");
    }
    w->notenpanel()->noteVerlassen(Mathematik);
    for (int j : {jahr, jahr + 1}) {
        SCOPED_TRACE(j);
        finde<QAction>(QStringLiteral("N%1").arg(j).toLatin1().constData())->trigger();
        EXPECT_FALSE(liste("ListeNachprA1").join(u',').contains(QStringLiteral("Deutsch")));
    }
    aktion("N2005")->trigger();
    EXPECT_TRUE(liste("ListeNachprA1").join(u',').contains(QStringLiteral("Deutsch")));

    // The year after today's is kept across a restart.
    finde<QAction>(QStringLiteral("N%1").arg(jahr + 1).toLatin1().constData())->trigger();
    dialoge.antworten = {true};   // the grades typed above are given up
    w->close();
    Einstellungen e;
    ASSERT_TRUE(e.lesen(einstellungsPfad()));
    EXPECT_EQ(e.schuljahr(), jahr + 1 - 2004);
    starten();
    EXPECT_FALSE(w->erststart());
    EXPECT_TRUE(finde<QAction>(QStringLiteral("N%1").arg(jahr + 1).toLatin1().constData())->isChecked());
    EXPECT_EQ(text("SchJahr_3L"), QStringLiteral(" Schuljahr %1/%2").arg(jahr + 1).arg(jahr + 2));
}

TEST_F(Haupt, SchuljahrEntscheidetNeuUndSetztKurseZurueck)
{
    druecke("ShapeVers");
    klasse(Klasse10A);
    for (int k : {int(Deutsch), int(Mathematik)}) {
        feld(k)->setText(QStringLiteral("5"));
        w->modell().fach[k].note = QStringLiteral("5");
    }
    aktion("N2005")->trigger();
    w->notenpanel()->noteVerlassen(Mathematik);
    ASSERT_TRUE(liste("ListeNachprA1").join(u',').contains(QStringLiteral("Deutsch")));

    aktion("N2006")->trigger();
    EXPECT_EQ(text("SchJahr_3L"), u" Schuljahr 2006/2007");
    EXPECT_FALSE(liste("ListeNachprA1").join(u',').contains(QStringLiteral("Deutsch")));
    aktion("N2005")->trigger();
    EXPECT_TRUE(liste("ListeNachprA1").join(u',').contains(QStringLiteral("Deutsch")));

    klasse(9);
    waehle("RadioME");
    ASSERT_TRUE(finde<QRadioButton>("RadioME")->isChecked());
    aktion("N2009")->trigger();
    EXPECT_TRUE(finde<QRadioButton>("RadioMG")->isChecked());
    EXPECT_EQ(w->modell().kursM, Kurs::G);
    EXPECT_EQ(w->modell().jahrgang, 9);
}

TEST_F(Haupt, ErlaeuterungSchaltetDieHinweiseDerPanels)
{
    const QString feldHinweis =
        QStringLiteral("Wählen Sie ein Feld durch Mausklick, mit Tab- oder Pfeiltaste aus und geben eine Note ein.");
    QAction *erlau = aktion("Erlau");
    // The start state agrees with the check mark.
    EXPECT_TRUE(erlau->isChecked());
    EXPECT_EQ(finde<QWidget>("Gruppe1")->toolTip(), feldHinweis);
    erlau->trigger();
    EXPECT_FALSE(erlau->isChecked());
    for (const char *p : {"Gruppe1", "Gruppe2", "Ergebnisbereich"})
        EXPECT_TRUE(finde<QWidget>(p)->toolTip().isEmpty()) << p;
    erlau->trigger();
    EXPECT_EQ(finde<QWidget>("Gruppe2")->toolTip(), feldHinweis);
    EXPECT_EQ(finde<QWidget>("Ergebnisbereich")->toolTip(), u"Hier wird automatisch die Versetzungsentscheidung angezeigt");
    EXPECT_EQ(finde<QWidget>("Normieren")->toolTip(), u"Alle Noten werden auf 4 gesetzt.");
}

TEST_F(Haupt, HinweisInfoUndHilfe)
{
    aktion("Hinweis")->trigger();
    ASSERT_TRUE(sichtbar("HinweisP"));
    auto *memo = finde<QPlainTextEdit>("HinweisText");
    const QStringList zeilen = memo->toPlainText().split(u'\n');
    ASSERT_EQ(zeilen.size(), 12);
    EXPECT_EQ(zeilen[0], u"Der Autor möchte den Benutzer auf folgendes aufmerksam ");
    EXPECT_TRUE(zeilen[2].isEmpty());
    EXPECT_EQ(zeilen[4], u"    Entscheidung,  die ein Programm den Lehrern niemals ");
    EXPECT_EQ(zeilen[6], u"2. Der Autor hat sich mit  großer Sorgfalt bemüht, die APO-SI");
    EXPECT_EQ(zeilen[11], u"    datenschutzrechtlichen Bestimmungen zu beachten.");
    EXPECT_EQ(text("HinweisKopf"), u"Wichtiger Hinweis");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(sichtbar("HinweisP"));

    aktion("HilfeInfo")->trigger();
    Informationsfenster *info = w->information();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), u"Information");
    EXPECT_EQ(info->size(), QSize(293, 307));
    QTest::mouseClick(info->findChild<QWidget *>(QStringLiteral("Informationstafel")), Qt::LeftButton);
    EXPECT_FALSE(info->isVisible());

    // Without the help file: a message, no empty window.
    aktion("HilfeInhalt")->trigger();
    EXPECT_FALSE(w->hilfe()->isVisible());
    ASSERT_EQ(dialoge.meldungen.size(), 1);
    EXPECT_TRUE(dialoge.meldungen[0].startsWith(QStringLiteral("Die Hilfedatei PEVU.hlp wurde nicht gefunden")));

    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLAR_HILFE), ordner.filePath(QStringLiteral("PEVU.hlp"))));
    aktion("HilfeInhalt")->trigger();
    EXPECT_TRUE(w->hilfe()->isVisible());
    const QString hilfe = w->hilfe()->browser()->toPlainText();
    for (const char *thema : {"Inhalt", "Noteneingabe", "Klasse", "Nachprüfung", "Falldatei", "Selbsttest"})
        EXPECT_TRUE(hilfe.contains(QString::fromUtf8(thema))) << thema;
}

TEST(QtDialogeTest, MeldungenUndFragenMitDeutschenKnoepfen)
{
    QWidget eltern;
    QtDialoge d(&eltern);
    QStringList knoepfe;
    QString text;
    auto antworte = [&](const QString &klick) {
        QTimer::singleShot(0, [&, klick] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            knoepfe.clear();
            QAbstractButton *ziel = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                knoepfe << b->text();
                if (b->text() == klick)
                    ziel = b;
            }
            ASSERT_NE(ziel, nullptr);
            ziel->click();
        });
    };
    antworte(QStringLiteral("Ja"));
    EXPECT_TRUE(d.frage(QStringLiteral("Wollen Sie zuerst Farbein-\rstellungen vornehmen?")));
    EXPECT_EQ(text, u"Wollen Sie zuerst Farbein-\nstellungen vornehmen?");
    knoepfe.sort();
    EXPECT_EQ(knoepfe, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    antworte(QStringLiteral("Nein"));
    EXPECT_FALSE(d.frage(QStringLiteral("Trotzdem fortfahren?"), Dialoge::Art::Warnung));
    antworte(QStringLiteral("OK"));
    d.meldung(Dialoge::Art::Einfach, QStringLiteral("Erst Doppelklick auf Fach."));
    EXPECT_EQ(knoepfe, (QStringList{QStringLiteral("OK")}));
}

TEST_F(Haupt, MenuesSindPerTastaturErreichbar)
{
    QTest::keyClick(w.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(sichtbar("HinweisP"));
    QTest::keyClick(w.get(), Qt::Key_S, Qt::AltModifier);
    QWidget *offen = QApplication::activePopupWidget();
    ASSERT_NE(offen, nullptr);
    EXPECT_EQ(offen->objectName(), u"SchuljahrMenue");
    offen->close();

    // Three "Datei" menus share one place in the bar; Alt+D opens the one shown in each mode.
    const auto altD = [this] {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_D,
                        Qt::AltModifier);
        QWidget *m = QApplication::activePopupWidget();
        const QString name = m ? m->objectName() : QString();
        if (m)
            m->close();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return name;
    };
    // On X11 a key that a hidden menu still claims is ambiguous and opens nothing: each mode's
    // menu bar claims each letter once, hidden menus none.
    const auto eindeutig = [this] {
        QStringList buchstaben;
        for (const QAction *a : w->menuBar()->actions()) {
            const QString k = QKeySequence::mnemonic(a->text()).toString();
            if (k.isEmpty())
                continue;
            EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
            EXPECT_FALSE(buchstaben.contains(k)) << k.toStdString();
            buchstaben << k;
        }
    };
    eindeutig();
    EXPECT_EQ(altD(), u"StartMenue");
    entscheidungsmodus();
    eindeutig();
    feld(1)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), feld(1));
    EXPECT_EQ(altD(), u"DateiMenue");
}

// ---- The first frame before the rest ----

namespace {
// The window as the program starts it, with no event handled yet.
struct Frueh : Haupt {
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        w = std::make_unique<Hauptfenster>(ordner.path(), &dialoge);
        w->zeigen();
    }
    QStringList menueleiste() const
    {
        QStringList t;
        for (QAction *a : w->menuBar()->actions())
            t << a->text();
        return t;
    }
};
} // namespace

TEST_F(Frueh, StartbildschirmZuerstDerRestNachDemErstenBild)
{
    EXPECT_FALSE(w->aufgebaut());
    EXPECT_EQ(w->notenpanel(), nullptr);
    EXPECT_TRUE(sichtbar("StartPanel"));
    EXPECT_EQ(text("SchJahr_3L"), QStringLiteral(" Schuljahr ") + heutigesSchuljahr());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(w->aufgebaut());
    // Built behind the start screen, in the state the first activation leaves.
    EXPECT_TRUE(sichtbar("StartPanel"));
    EXPECT_TRUE(sichtbar("Notenbereich"));
    EXPECT_FALSE(w->notenpanel()->isEnabled());
    EXPECT_EQ(w->modell().jahrgang, 6);
    EXPECT_EQ(fokusName(), u"StartPanel");
    // The working menus stand where they always stood, hidden (and without an Alt key) until a mode
    // shows them.
    EXPECT_EQ(menueleiste(), (QStringList{"&Datei", "Datei", "Datei", "Einstellungen", "Extras", "&Hinweis",
                                          "&Schuljahr", "Hi&lfe"}));
    for (const char *m : {"DateiMenue", "TestdateiMenue", "Einstellungen", "ExtrasMenue"})
        EXPECT_FALSE(menueSichtbar(m)) << m;
}

TEST_F(Frueh, WasVorDemAufbauKommtWirktWieSonst)
{
    // A click on the start screen before the rest is there builds it first.
    druecke("ShapeVers");
    ASSERT_TRUE(w->aufgebaut());
    EXPECT_FALSE(sichtbar("StartPanel"));
    EXPECT_TRUE(sichtbar("Notenende"));
    EXPECT_TRUE(menueSichtbar("DateiMenue"));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(w->modell().jahrgang, 6);

    // So does closing an active window: the settings are written as ever.
    w.reset();
    SetUp();
    QApplication::setActiveWindow(w.get());
    ASSERT_FALSE(w->aufgebaut());
    EXPECT_TRUE(w->close());
    EXPECT_EQ(dateiBytes().size(), Einstellungen::Groesse);
}

TEST_F(Frueh, OhneAktivierungFragtNiemandNachUngespeichertem)
{
    // A desktop that never activates the new window: another window has the focus throughout.
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    QTRY_VERIFY(w->aufgebaut());
    ASSERT_TRUE(anderes.isActiveWindow());
    ASSERT_FALSE(w->isActiveWindow());
    EXPECT_FALSE(w->tabelle().ungespeichert());
    const QString ungespeichert = QStringLiteral("Datei oder Fall noch nicht gespeichert!\r         Trotzdem fortfahren? ");
    druecke("ShapeTest");
    EXPECT_TRUE(sichtbar("Testeinstellungen"));
    EXPECT_FALSE(dialoge.fragen.contains(ungespeichert));

    // Nor does "Ende" right after the start, before or after the rest of the window is built.
    for (bool gebaut : {true, false}) {
        w.reset();
        SetUp();
        anderes.activateWindow();
        if (gebaut)
            QTRY_VERIFY(w->aufgebaut());
        QTRY_VERIFY(anderes.isActiveWindow());
        dialoge.fragen.clear();
        EXPECT_TRUE(w->close());
        EXPECT_TRUE(dialoge.fragen.isEmpty()) << gebaut;
    }
}

// Every control of every window the main window opens has a name of its own, so a search from the
// main window finds the one it means.
TEST_F(Haupt, JedesSteuerelementHatEinenEigenenNamen)
{
    entscheidungsmodus();
    w->bemerkungen()->bemPF();
    w->bemerkungen()->bemAuswahl();
    w->listeForm();
    Uebersichtsfenster uebersicht(w->tabelle(), w->einstellungen(), w.get());
    Begruendungsfenster begruendung(w.get());
    auto *import = w->findChild<Importanbindung *>(QStringLiteral("Importanbindung"));
    ASSERT_NE(import, nullptr);
    Importfenster importform(import->modell(), w.get());
    Verknuepfungsfenster verknuepfform(import->verknuepfung(), w.get());

    QMap<QString, int> anzahl;
    for (QWidget *x : w->findChildren<QWidget *>())
        // Names that Qt gives its own parts (qt_..., a tab bar's scroll buttons) are not ours.
        if (!x->objectName().isEmpty() && !x->objectName().startsWith(u"qt_")
            && !qobject_cast<QTabBar *>(x->parentWidget()))
            ++anzahl[x->objectName()];
    QStringList doppelt;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > 1)
            doppelt << it.key();
    EXPECT_TRUE(doppelt.isEmpty()) << doppelt.join(u' ').toStdString();
}
