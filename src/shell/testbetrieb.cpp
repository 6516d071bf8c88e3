// The test mode in the main window: its panels wired to the self-test, and entering and leaving it.

#include "hauptfenster.h"

#include "entry/ergebnisbereich.h"
#include "base/gestaltung.h"
#include "entry/notenpanel.h"
#include "explain/begruendungsfenster.h"
#include "files/datenpanel.h"
#include "files/listeform.h"
#include "files/textexport.h"
#include "selftest/testpanels.h"
#include "import/importanbindung.h"
#include "overview/uebersichtsfenster.h"
#include "remarks/bemerkungen.h"
#include "base/bilder.h"
#include "shell/information.h"
#include "lists/listendruck.h"
#include "base/programmordner.h"
#include "base/qtdialoge.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QListWidget>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QTranslator>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

namespace quenlar {

void Hauptfenster::baueTestPanels(QWidget *flaeche)
{
    testPanels_ = new TestPanels(*selbsttest_, flaeche, notenpanel_, ergebnis_, programmordner_);
    testeinstellungen_ = testPanels_->testeinstellungen();
    testBildP_ = testPanels_->testBildP();
    connect(testPanels_, &TestPanels::geaendert, this, &Hauptfenster::zeigeModell);
    connect(testPanels_, &TestPanels::geaendert, this, &Hauptfenster::zeigeDateien);
    // The greyed "Datei" says why in the status line for as long as the case is on screen.
    connect(testPanels_, &TestPanels::geaendert, this, [this] {
        if (testmodus_ && selbsttest_->laeuft)
            statusBar()->showMessage(dateiGesperrt());
        else if (statusBar()->currentMessage() == dateiGesperrt())
            statusBar()->clearMessage();
    });
    connect(testPanels_, &TestPanels::testBeenden, this, &Hauptfenster::selbsttestBeenden);
}

void Hauptfenster::selbsttestStarten()
{
    aufbauen();
    if (!trotzdemFortfahren())
        return;
    Zumachen();
    Hauptmenue(true);
}

void Hauptfenster::selbsttestBeenden()
{
    startbildschirmZeigen(true);
    testeinstellungen_->hide();
    // The Testdatei goes with the test: "Datei speichern" must never write cases over it that the
    // teacher did not see in the decision mode.
    Zumachen();
    setWindowTitle(QStringLiteral("Quenlar"));
    notenpanel_->notenNormieren();
}

} // namespace quenlar
