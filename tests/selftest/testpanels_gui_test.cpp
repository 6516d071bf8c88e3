// The self-test in the main window: the settings panel and its stored choices, a run through the
// answer panel with dots, markers and combos, the solution view, and a class file opened in the
// decision mode serving as Testdatei without ever being overwritten by it.

#include "support/fensterfixture.h"
#include "selbsttestfixture.h"

#include "explain/begruendungsfenster.h"
#include "selftest/testpanels.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Test : Fenster {
    void SetUp() override
    {
        Fenster::SetUp();
        w->selbsttest().festerStartwert = 11;
        w->selbsttestStarten();
        QApplication::processEvents();
    }
    QAction *aktion(const char *name) const { return finde<QAction>(name); }
    void klick(const char *name)
    {
        auto *b = finde<QAbstractButton>(name);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        QApplication::processEvents();
    }
    bool sichtbar(const char *name) const { return finde<QWidget>(name)->isVisible(); }
    bool an(const char *name) const { return finde<QCheckBox>(name)->isChecked(); }
    // Loads the file through the menu "Laden Testdatei".
    void lade(const QString &pfad)
    {
        dialoge.namen = {pfad};
        ASSERT_TRUE(aktion("TestdateiLaden")->isEnabled());
        aktion("TestdateiLaden")->trigger();
        QApplication::processEvents();
    }
    // Opens the combo's list from the keyboard and chooses an entry in it with Enter.
    void waehleFach(const char *combo, int eintrag)
    {
        auto *c = finde<QComboBox>(combo);
        c->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(c, Qt::Key_F4);
        QAbstractItemView *liste = c->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(liste->window()));
        liste->setCurrentIndex(liste->model()->index(eintrag, 0));
        QTest::keyClick(liste, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_FALSE(liste->isVisible());
    }
    int markenSichtbar() const
    {
        int n = 0;
        for (int k = 1; k <= 3; ++k)
            for (int slot = 1; slot <= FachAnzahl; ++slot)
                n += w->testPanels()->fachmarke(k, slot)->isVisible() ? 1 : 0;
        return n;
    }
    Punkt *punkt(int j) const { return w->testPanels()->statuspunkt(j); }
};

TEST_F(Test, KaskadeUndWahlenUeberlebenNurGespeichertEinenNeustart)
{
    EXPECT_FALSE(sichtbar("NPACheck"));
    klick("versACheck");
    EXPECT_TRUE(sichtbar("NPACheck"));
    klick("NPACheck");
    klick("NPaFachCheck");
    klick("versBCheck");
    klick("xjahr9");
    klick("versACheck");   // takes both followers away
    EXPECT_FALSE(sichtbar("NPACheck") || sichtbar("NPaFachCheck"));
    EXPECT_FALSE(an("NPACheck") || an("NPaFachCheck"));
    klick("versACheck");
    klick("NPACheck");
    klick("EinstellungenSpeichern");
    EXPECT_EQ(dialoge.meldungen.last(), u"Einstellungen werden abgespeichert.");

    neuStarten();
    w->selbsttestStarten();
    for (const char *n : {"versACheck", "NPACheck", "versBCheck", "xjahr9"})
        EXPECT_TRUE(an(n)) << n;
    EXPECT_TRUE(sichtbar("NPaFachCheck"));
    EXPECT_FALSE(an("NPaFachCheck") || an("xjahr7"));

    // Changed but not saved: the next start has the old choices.
    klick("AlleKlassen");
    EXPECT_TRUE(an("xjahr7") && an("xJahr11"));
    klick("xjahr8");
    EXPECT_TRUE(an("AlleKlassen"));
    neuStarten();
    w->selbsttestStarten();
    EXPECT_TRUE(an("xjahr9"));
    EXPECT_FALSE(an("xjahr7") || an("AlleKlassen"));
}

// Under today's school year the grade entry names the rules of 2026; the self-test decides by
// those of 2005 and its Rechtsgrundlage says so until the test ends.
TEST_F(Test, RechtsgrundlageNenntImTestDieRegelnVon2005)
{
    ASSERT_TRUE(aktion("N2026")->isChecked());
    EXPECT_EQ(text("aender").simplified(), u"einschließlich Änderungen vom 13.7.2005");
    klick("TestEnde");
    entscheidungsmodus();
    EXPECT_EQ(text("ZIMa"), u"APO-S I");
    EXPECT_EQ(text("aender"), u"in der Fassung vom 1.8.2026");
}

TEST_F(Test, KlassenfilterZiehtJedenFallEinmalBisTestBeendet)
{
    lade(schreibe(ordner, QStringLiteral("fuenf.hst"), {fall(7), fall(9), fall(7), fall(9), fall(9)}));
    EXPECT_EQ(dialoge.meldungen.last(), u"Testdatei mit 5 Fällen geladen.");
    EXPECT_EQ(w->windowTitle(), u"Quenlar fuenf.hst");
    EXPECT_TRUE(finde<QMenu>("Drucken")->menuAction()->isEnabled());   // "Schnelldruck Testdatei"
    klick("versACheck");
    klick("xjahr9");
    klick("Teststart");
    ASSERT_TRUE(sichtbar("Antworten"));
    EXPECT_FALSE(sichtbar("TestBildP"));
    EXPECT_TRUE(w->notenpanel()->faechergruppe2()->isVisible());
    // The greyed "Datei" says why, on the menu and in the status line.
    QAction *datei = finde<QMenu>("TestdateiMenue")->menuAction();
    EXPECT_FALSE(datei->isEnabled());
    EXPECT_EQ(datei->toolTip(), dateiGesperrt());
    EXPECT_EQ(w->statusBar()->currentMessage(), dateiGesperrt());
    EXPECT_TRUE(dateiGesperrt().contains(u"Zurück zum Teststart"));
    // "Test beenden" is covered by the answer panel.
    auto *ende = finde<QWidget>("TestEnde");
    EXPECT_NE(w->testeinstellungen()->childAt(ende->geometry().center()), ende);
    QStringList nummern;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(text("FallNr"), QStringLiteral("%1 von 3").arg(i));
        EXPECT_EQ(text("TestKlasse"), u"9");
        // The case's place in the file is said in words, not a bare red number beside "Fall Nr.".
        nummern << text("Nr_echt");
        EXPECT_NE(finde<QLabel>("Nr_echt")->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_EQ(finde<QLabel>("Nr_echt")->toolTip(), u"Nummer dieses Falls in der Testdatei");
        EXPECT_FALSE(finde<QPushButton>("NeuerFall")->isEnabled());
        EXPECT_FALSE(finde<QPushButton>("Loesung")->isEnabled());
        // The subject labels are silver while a drawn case is shown.
        EXPECT_TRUE(label(Deutsch)->autoFillBackground());
        klick("versAGroup_ja");
        klick("EntscheidB");
        if (i < 3)
            klick("NeuerFall");
    }
    nummern.sort();
    EXPECT_EQ(nummern, (QStringList{QStringLiteral("Datei-Nr. 2"), QStringLiteral("Datei-Nr. 4"), QStringLiteral("Datei-Nr. 5")}));
    EXPECT_FALSE(sichtbar("NeuerFall"));
    EXPECT_TRUE(sichtbar("TestBeendet"));
    klick("TestBeendet");
    EXPECT_FALSE(label(Deutsch)->autoFillBackground());
    EXPECT_FALSE(sichtbar("Antworten"));
    EXPECT_TRUE(sichtbar("TestBildP"));
    EXPECT_FALSE(w->notenpanel()->faechergruppe2()->isVisible());
    EXPECT_TRUE(datei->isEnabled());
    EXPECT_NE(datei->toolTip(), dateiGesperrt());
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
}

TEST_F(Test, NachDemTestFragtDieVersetzungsentscheidungNichtNachUngespeichertem)
{
    // Several draws, so the case answered is of several classes.
    for (unsigned saat : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(saat);
        if (!w->testmodus()) {
            w->selbsttestStarten();
            QApplication::processEvents();
        }
        w->selbsttest().festerStartwert = saat;
        lade(QStringLiteral(QUENLAR_TESTDATEI));
        if (!an("versACheck"))
            klick("versACheck");
        if (!an("AlleKlassen"))
            klick("AlleKlassen");
        klick("Teststart");
        if (sichtbar("versAGroup_ja"))
            klick("versAGroup_ja");
        klick("EntscheidB");
        klick("Ende_");
        klick("TestEnde");
        auto *vers = finde<QWidget>("ShapeVers");
        QTest::mousePress(vers, Qt::LeftButton, {}, vers->rect().center());
        QTest::mouseRelease(vers, Qt::LeftButton, {}, vers->rect().center());
        QApplication::processEvents();
        ASSERT_FALSE(w->testmodus());
        // Walking through the grade fields types nothing either.
        for (int slot : {int(Mathematik), int(Deutsch), int(Religion)}) {
            feld(slot)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        // Nothing was typed: neither the program's end nor opening a file asks.
        dialoge.fragen.clear();
        EXPECT_FALSE(w->tabelle().ungespeichert());
        dialoge.antwortName.clear();
        aktion("Oeffnen")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(dialoge.fragen.isEmpty()) << dialoge.fragen.join(u'|').toStdString();
    }
}

TEST_F(Test, AntwortenPunkteMarkenUndLoesung)
{
    // Class 9, E course in Mathematik: Deutsch 5 leaves column A open to a re-examination.
    lade(schreibe(ordner, QStringLiteral("neun.hst"), {fall(9, {{Deutsch, '5'}, {Englisch, '5'}}, true)}));
    for (const char *n : {"versACheck", "NPACheck", "NPaFachCheck", "versBCheck", "NPBCheck", "NPbFachCheck",
                          "QVCheck", "AlleKlassen"})
        klick(n);
    klick("Teststart");
    EXPECT_TRUE(sichtbar("NPaFachGroup") && sichtbar("NPBCombo"));
    EXPECT_FALSE(sichtbar("QVGroup"));   // withdrawn in class 9
    EXPECT_EQ(finde<QComboBox>("NPACombo")->currentIndex(), -1);
    EXPECT_EQ(finde<QComboBox>("NPACombo")->placeholderText(), u"Fach wählen");
    EXPECT_EQ(punkt(1)->accessibleName(), u"Ergebnis Versetzung A: offen");

    // Typed text picks nothing; a chosen entry marks, "kein Fach" clears only its own column.
    QTest::keyClicks(finde<QComboBox>("NPACombo"), QStringLiteral("De"));
    EXPECT_FALSE(w->testPanels()->fachmarke(1, Deutsch)->isVisible());
    waehleFach("NPACombo", Deutsch);
    waehleFach("NPBCombo", Deutsch);
    waehleFach("NPBCombo", Physik);
    Punkt *aqua = w->testPanels()->fachmarke(1, Deutsch);
    EXPECT_TRUE(aqua->isVisible());
    EXPECT_EQ(aqua->farbe(), QColor(0, 255, 255));
    EXPECT_EQ(aqua->accessibleName(), u"Nachprüfung A: Deutsch");
    waehleFach("NPBCombo", 0);
    EXPECT_TRUE(aqua->isVisible());
    EXPECT_FALSE(w->testPanels()->fachmarke(2, Deutsch)->isVisible());
    // A click on the label takes the subject's markers away.
    waehleFach("NPACombo", Physik);
    QTest::mouseClick(label(Physik), Qt::LeftButton);
    EXPECT_FALSE(w->testPanels()->fachmarke(1, Physik)->isVisible());
    // Arbeitslehre is not taught in class 9: nothing to mark.
    waehleFach("NPACombo", Arbeitslehre);
    EXPECT_FALSE(w->testPanels()->fachmarke(1, Arbeitslehre)->isVisible());

    const Entscheidung e = w->modell().ergebnis;
    klick(e.versA ? "versAGroup_nein" : "versAGroup_ja");   // wrong on purpose
    klick(e.NPRa ? "NPAGroup_ja" : "NPAGroup_nein");
    klick("EntscheidB");
    // Judged once only; the report and the solution are open.
    EXPECT_FALSE(finde<QPushButton>("EntscheidB")->isEnabled());
    EXPECT_TRUE(finde<QPushButton>("Bericht")->isEnabled());
    EXPECT_EQ(punkt(1)->farbe(), farbeAusWert(255));
    EXPECT_EQ(punkt(2)->farbe(), farbeAusWert(32768));
    EXPECT_EQ(punkt(1)->accessibleName(), u"Ergebnis Versetzung A: falsch");
    EXPECT_EQ(punkt(2)->accessibleName(), u"Ergebnis Nachprüfung A: richtig");
    EXPECT_TRUE(sichtbar("TestBeendet"));   // the only case

    int angezeigt = 0, geschlossen = 0;
    QObject::connect(w->testPanels(), &TestPanels::loesungAngezeigt, [&] { ++angezeigt; });
    QObject::connect(w->testPanels(), &TestPanels::loesungGeschlossen, [&] { ++geschlossen; });
    klick("Loesung");
    EXPECT_EQ(angezeigt, 1);
    EXPECT_FALSE(sichtbar("Testeinstellungen"));
    auto *zurueck = finde<QPushButton>("ZurueckT");
    EXPECT_TRUE(zurueck->isVisible());
    // "Zurück" and "Begründung" cover no heading: not "Entscheidung", not a column's.
    auto *kopf = finde<QLabel>("EntscheidungKopf");
    const int breite = kopf->fontMetrics().horizontalAdvance(kopf->text());
    const QRect kopfText(kopf->x() + (kopf->width() - breite) / 2, kopf->y(), breite, kopf->height());
    for (const QWidget *knopf : {static_cast<QWidget *>(zurueck), finde<QWidget>("BegruendungT")}) {
        EXPECT_FALSE(knopf->geometry().intersects(kopfText)) << knopf->objectName().toStdString();
        for (const QLabel *l : w->ergebnisbereich()->findChildren<QLabel *>()) {
            if (l != kopf && l->isVisible() && !l->text().isEmpty()) {
                EXPECT_FALSE(knopf->geometry().intersects(QRect(l->mapTo(w->ergebnisbereich(), QPoint()), l->size())))
                    << knopf->objectName().toStdString() << " " << l->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(text("versA"), e.versA ? u"ja" : u"nein");
    // "Begründung" explains this solution in a window of its own, which "Zurück" closes.
    klick("BegruendungT");
    QPointer<Begruendungsfenster> fenster = w->findChild<Begruendungsfenster *>();
    ASSERT_TRUE(fenster);
    EXPECT_TRUE(fenster->isVisible());
    klick("ZurueckT");
    QTRY_VERIFY(!fenster);
    EXPECT_FALSE(sichtbar("BegruendungT"));
    EXPECT_EQ(geschlossen, 1);
    EXPECT_TRUE(sichtbar("Testeinstellungen"));
    EXPECT_FALSE(zurueck->isVisible());
}

TEST_F(Test, GeoeffneteKlassendateiDientAlsTestdateiOhneUeberschriebenZuWerden)
{
    const QList<Fallsatz> klasse{fall(8, {{Deutsch, '5'}}), fall(10), fall(8)};
    const QString pfad = schreibe(ordner, QStringLiteral("8b.hst"), klasse);
    const QByteArray original = inhalt(pfad);
    aktion("EndeTest")->trigger();
    entscheidungsmodus();
    dialoge.namen = {pfad};
    aktion("Oeffnen")->trigger();
    ASSERT_EQ(w->tabelle().fallanzahl, 3);

    dialoge.antworten = {true};   // should opening have changed case 1: "Trotzdem fortfahren?"
    aktion("EntTest")->trigger();
    dialoge.antworten.clear();
    ASSERT_TRUE(w->testmodus());
    EXPECT_EQ(w->tabelle().fallanzahl, 0);
    ASSERT_TRUE(finde<QPushButton>("Teststart")->isEnabled());
    klick("versACheck");
    klick("xjahr8");
    klick("Teststart");
    EXPECT_EQ(w->selbsttest().anzahlMoeglich, 2);
    EXPECT_EQ(text("TestKlasse"), u"8");
    // A school year change during the test hands nothing to the Testdatei's cases.
    const QByteArray fall1 = w->tabelle().fall(1).bytes();
    aktion("N2008")->trigger();
    EXPECT_EQ(w->tabelle().fall(1).bytes(), fall1);
    klick("EntscheidB");
    klick("Ende_");

    // Back in the decision mode nothing can be saved over the class file.
    aktion("EndeTest")->trigger();
    entscheidungsmodus();
    EXPECT_FALSE(aktion("Speichern")->isEnabled());
    w->klassendatei().speichern();
    EXPECT_EQ(inhalt(pfad), original);
    // A Testdatei loaded in the test mode leaves no target for "Datei speichern" either.
    dialoge.antworten = {true};
    aktion("EntTest")->trigger();
    dialoge.antworten.clear();
    lade(pfad);
    aktion("EndeTest")->trigger();
    entscheidungsmodus();
    EXPECT_FALSE(aktion("Speichern")->isEnabled());
    w->klassendatei().speichern();
    EXPECT_EQ(inhalt(pfad), original);

    // Opened for editing again, it is saved with what the teacher changed.
    dialoge.namen = {pfad};
    aktion("Oeffnen")->trigger();
    w->befehle().nameGeaendert(QStringLiteral("Neumann"));
    ASSERT_TRUE(aktion("Speichern")->isEnabled());
    aktion("Speichern")->trigger();
    Falltabelle gelesen;
    QString fehler;
    ASSERT_TRUE(gelesen.anhaengen(pfad, fehler));
    EXPECT_EQ(gelesen.fallanzahl, 3);
    EXPECT_EQ(gelesen.fall(1).name(), u"Neumann");
    EXPECT_EQ(gelesen.fall(3).bytes(), klasse[2].bytes());
}

TEST_F(Test, TeststartErstNachEinerGelesenenTestdatei)
{
    EXPECT_FALSE(finde<QPushButton>("Teststart")->isEnabled());
    // A file that cannot be read: gone since it was chosen (a network drive, a stick pulled out).
    dialoge.meldungen.clear();
    lade(ordner.filePath("kaputt.hst"));
    ASSERT_EQ(dialoge.meldungen.size(), 1);
    EXPECT_EQ(dialoge.arten.last(), Dialoge::Art::Fehler);
    EXPECT_FALSE(finde<QPushButton>("Teststart")->isEnabled());
    EXPECT_EQ(w->windowTitle(), u"Quenlar ");

    // After a good file a bad one leaves the good one to test with.
    const QString gut = schreibe(ordner, QStringLiteral("gut.hst"), {fall(7), fall(7)});
    lade(gut);
    lade(ordner.filePath("kaputt.hst"));
    EXPECT_TRUE(finde<QPushButton>("Teststart")->isEnabled());
    EXPECT_EQ(w->selbsttest().testdatei(), QFileInfo(gut).absoluteFilePath());
    EXPECT_EQ(w->windowTitle(), u"Quenlar gut.hst");
    klick("versACheck");
    klick("xjahr7");
    klick("Teststart");
    EXPECT_EQ(w->selbsttest().anzahlMoeglich, 2);
}

TEST_F(Test, GeschlosseneFachlisteSetztKeineMarkenUndDieLoesungBleibtVerborgen)
{
    lade(schreibe(ordner, QStringLiteral("neun.hst"), {fall(9, {{Deutsch, '5'}, {Englisch, '5'}}, true)}));
    for (const char *n : {"versACheck", "NPACheck", "NPaFachCheck", "AlleKlassen"})
        klick(n);
    klick("Teststart");
    ASSERT_TRUE(sichtbar("NPACombo"));

    // Before "Entscheidung" the engine's answer is not shown at all, so no screen reader finds it.
    auto *versA = finde<QLabel>("versA");
    EXPECT_FALSE(w->ergebnisbereich()->isVisible());
    EXPECT_FALSE(versA->isVisible());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(versA)->state().invisible);
    for (const char *liste : {"ListeNachprA1", "ListeNachprA2"})
        EXPECT_FALSE(finde<QWidget>(liste)->isVisible()) << liste;

    // Wheel and arrow keys on the closed combo mark nothing.
    auto *c = finde<QComboBox>("NPACombo");
    c->setFocus(Qt::OtherFocusReason);
    const QPointF mitte = QRectF(c->rect()).center();
    for (int i = 0; i < 3; ++i) {
        QWheelEvent rad(mitte, c->mapToGlobal(mitte), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(c, &rad);
    }
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageUp})
        QTest::keyClick(c, k);
    QApplication::processEvents();
    EXPECT_EQ(markenSichtbar(), 0);
    EXPECT_EQ(c->currentIndex(), -1);

    // A choice from the opened list marks; the same choice again takes the marker away.
    waehleFach("NPACombo", Deutsch);
    EXPECT_TRUE(w->testPanels()->fachmarke(1, Deutsch)->isVisible());
    EXPECT_EQ(markenSichtbar(), 1);
    waehleFach("NPACombo", Deutsch);
    EXPECT_EQ(markenSichtbar(), 0);

    // Judged, the answer is there again, beneath the settings panel until "Lösung".
    klick("versAGroup_ja");
    klick("EntscheidB");
    EXPECT_TRUE(w->ergebnisbereich()->isVisible());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(versA)->state().invisible);
    klick("Loesung");
    EXPECT_TRUE(versA->isVisible());
}

} // namespace
