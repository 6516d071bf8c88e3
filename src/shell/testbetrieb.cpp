// The test mode in the main window: its panels wired to the self-test, and entering and leaving it.

#include "hauptfenster.h"

#include "entry/notenpanel.h"
#include "selftest/testpanels.h"

#include <QStatusBar>

namespace quenlar {

void Hauptfenster::baueTestPanels(QWidget *flaeche)
{
    testPanels_ = new TestPanels(*selbsttest_, flaeche, notenpanel_, ergebnis_, programmordner_);
    testeinstellungen_ = testPanels_->testeinstellungen();
    bildtafel_ = testPanels_->bildtafel();
    // The self-test loads its Testdatei into the class file and steps through its cases.
    connect(testPanels_, &TestPanels::geaendert, datei_, &Klassendatei::meldeGeaendert);
    // The greyed "Datei" says why in the status line for as long as the case is on screen.
    connect(testPanels_, &TestPanels::geaendert, this, [this] {
        if (testmodus() && selbsttest_->laeuft)
            statusBar()->showMessage(dateiGesperrt());
        else if (statusBar()->currentMessage() == dateiGesperrt())
            statusBar()->clearMessage();
    });
    connect(testPanels_, &TestPanels::testBeenden, this, &Hauptfenster::selbsttestBeenden);
}

void Hauptfenster::selbsttestStarten()
{
    aufbauen();
    if (!datei_->trotzdemFortfahren())
        return;
    datei_->zumachen();
    arbeitsmodusZeigen(true);
}

void Hauptfenster::selbsttestBeenden()
{
    startbildschirmZeigen(true);
    testeinstellungen_->hide();
    // The Testdatei goes with the test: "Datei speichern" must never write cases over it that the
    // teacher did not see in the decision mode.
    datei_->zumachen();
    setWindowTitle(QStringLiteral("Quenlar"));
    notenpanel_->notenNormieren();
}

} // namespace quenlar
