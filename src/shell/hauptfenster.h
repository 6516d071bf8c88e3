#pragma once
// The main window ZIMHaupt: start screen, decision mode and test mode in one window, the menus,
// the settings record, the colours, the school year, help, information and the notice.

#include "entry/notenmodell.h"
#include "files/klassendatei.h"
#include "shell/fenstereinstellungen.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace quenlar {

class AenderungFuerAlle;
struct Arbeitskontext;
class Bemerkungen;
class DatenPanel;
class Ergebnisbereich;
class Fensterablage;
class Hilfefenster;
class Begruendungsoeffner;
class Klassenwahl;
class Listendruck;
class Mappenoeffner;
class Halbjahresoeffner;
class Notenpanel;
class Selbsttest;
class TestPanels;
class Informationsfenster;
class Schuelerliste;
class Uebersichtsfenster;
class Wiederherstellung;

// Loads Qt's German translations when installed, so file and colour dialogs speak German.
void deutscheDialogeLaden();

class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // `programmordner` holds "PEVU.ein" and "PEVU.hlp" (the executable's folder in the program).
    // Without `dialoge` the window asks with Qt dialogs.
    explicit Hauptfenster(const QString &programmordner, Dialoge *dialoge = nullptr);
    ~Hauptfenster() override;

    // Shows the window in the state the settings stored.
    void zeigen();
    // The constructor builds what the start screen shows; the working controls (grade entry,
    // results, panels, working menus) come right after the first frame, or earlier when a command
    // needs them. Until then their accessors below return null.
    void aufbauen();
    bool aufgebaut() const { return aufgebaut_; }
    // A class file named on the command line (a double click in the file manager): opened as
    // "Datei öffnen" opens it, in the decision mode; a bad file leaves the start screen and says why.
    void startdateiOeffnen(const QString &pfad);

    Notenmodell &modell() { return modell_; }
    Einstellungen &einstellungen() { return einst_.werte(); }
    Dialoge &dialoge() { return *dialoge_; }
    Notenpanel *notenpanel() const { return notenpanel_; }
    Ergebnisbereich *ergebnisbereich() const { return ergebnis_; }
    Klassenwahl *klassenwahl() const { return klassen_; }
    // Windows that are not shown at start are built when first needed, so they cost the start nothing.
    Informationsfenster *information();
    Hilfefenster *hilfe();

    // The open class file, its table, its transfer and its commands.
    Klassendatei &klassendatei() { return *datei_; }
    Falltabelle &tabelle() { return datei_->tabelle(); }
    Falluebergabe &uebergabe() { return datei_->uebergabe(); }
    Dateibefehle &befehle() { return datei_->befehle(); }
    DatenPanel *datenPanel() const { return datenpanel_; }
    Schuelerliste *listeForm();
    Bemerkungen *bemerkungen() const { return bemerkungen_; }
    Listendruck *listendruck() const { return listendruck_; }
    Mappenoeffner *mappe() const { return mappe_; }
    Halbjahresoeffner *halbjahr() const { return halbjahr_; }
    QFrame *datenpanel() const;
    QMenu *dateiMenue() const { return dateiMenue_; }
    QFrame *testeinstellungen() const { return testeinstellungen_; }
    Selbsttest &selbsttest() { return *selbsttest_; }
    TestPanels *testPanels() const { return testPanels_; }

    // The test mode is on (set by its commands, kept until the next mode entry).
    bool testmodus() const { return datei_->testmodus(); }
    // No settings file was found at start: every mode entry first offers the colour settings.
    bool erststart() const { return einst_.erststart(); }
    // The folder of the settings and the help, ending in a separator.
    const QString &programmordner() const { return programmordner_; }
    // A change for all pupils waits this long on every case, so the teacher sees it pass.
    void setPause(int ms);
    // The recovery copy of the open table; at start, the copies a killed program left are offered.
    Wiederherstellung &wiederherstellung() { return *wiederherstellung_; }
    void wiederherstellungAnbieten();
    // A line in the status bar, shown while it stands.
    void statusZeile(const QString &text);
    // What a subsystem gets of this window.
    const Arbeitskontext &kontext() const { return *kontext_; }

    // The captions of the free pupil fields (names 1..8) and the remark titles (9..11).
    QString feldName(int n) const { return einst_.feldName(n); }
    void setFeldName(int n, const QString &t) { einst_.setFeldName(n, t); }

    // Operations, named as the window's own methods.
    // `text` is the file's part of the caption (empty for none); the caption is fenstertitel().
    void dateititelSetzen(const QString &text);
    // The caption: the program, the file, and the number and name of the pupil shown, so the
    // teacher always sees whose grades are being typed ("Quenlar – klasse8.hst – Nr. 3: Müller, Anna").
    QString fenstertitel() const;
    void startbildschirmZeigen(bool zeigen);
    void flaecheFuerTest(bool test);
    void menueFuerTest(bool test);
    void arbeitsmodusZeigen(bool test);
    void entscheidungsmodusStarten();
    void selbsttestStarten();
    void noteneingabeBeenden();
    void selbsttestBeenden();
    void programmBeenden();
    void farbenAnwenden();
    void farbenZeigen();
    void farbfeldWaehlen(int index);
    void schuljahrWaehlen(int index);
    void erlaeuterungenUmschalten();
    void hinweisZeigen();
    void hilfeZeigen();
    void informationZeigen();
    void beimErstenAktivieren();

    // The file commands that also move the window's own controls.
    void neueDateiAnlegen();
    void neuerFall();
    void datenfeldGroesseWechseln();
    void schuelerlisteZeigen();
    void exportAlsText();
    void exportAlsZiffern();
    // "Klassenübersicht": built when first opened, then shown and hidden.
    void klassenuebersichtZeigen();
    Uebersichtsfenster *uebersicht() const { return uebersicht_; }
    // Shift-release on a group II label.
    void fachFuerAlleUmschalten(int slot, Qt::KeyboardModifiers mods, Qt::MouseButtons gehalten);

    // Shows the model's state everywhere.
    void zeigeModell();
    // Shows the pupil data and which file commands are possible; the pupil list and the remarks
    // follow the class file themselves.
    void zeigeDateien();

signals:
    // The open table changed: case n (its grades or its decision), or 0 for the whole table.
    void tabelleGeaendert(int fall);

protected:
    QList<QRect> freizuhalten() const;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The caption's file part as the file commands last gave it, and the case the data panel last
    // showed (a new one scrolls the panel back to the name).
    QString titelDatei_;
    int gezeigterFall_ = 0;
    QString gezeigteDatei_;
    bool fallImTitel() const;
    void fensterAufbauen();
    void wiederherstellungEinrichten();
    void zustandMerken();
    bool schliessenErlaubt();
    void einstellungenLesen();
    // Names the settings that reading reset on the start screen.
    void einstellungenRepariert();
    void einstellungenUebertragen();
    void baueStartmenues();
    void baueArbeitsmenues();
    QMenu *arbeitsmenue(const char *name, const QString &titel);
    void verbindeDatei();
    void baueBanner(QWidget *flaeche);
    void baueStartPanel(QWidget *flaeche);
    void baueFarbP(QWidget *flaeche);
    void baueHinweisP(QWidget *flaeche);
    void baueTestPanels(QWidget *flaeche);
    void baueFallP();
    void baueDatenP();
    // Shows everything a file command may have changed.
    void zeigeAenderung();

    QString programmordner_;
    std::unique_ptr<Arbeitskontext> kontext_;
    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge *dialoge_;
    Notenmodell modell_;
    Klassendatei *datei_ = nullptr;
    std::unique_ptr<Wiederherstellung> wiederherstellung_;
    Fenstereinstellungen einst_;
    AenderungFuerAlle *fuerAlle_ = nullptr;
    bool ersteAktivierung_ = true;
    bool aufgebaut_ = false;
    QColor letzteFarbe_ = Qt::black;

    QWidget *flaeche_ = nullptr;
    Notenpanel *notenpanel_ = nullptr;
    Ergebnisbereich *ergebnis_ = nullptr;
    Klassenwahl *klassen_ = nullptr;
    QLabel *fallanzeige_ = nullptr;
    QLabel *testSchriftzug_ = nullptr;
    QFrame *startPanel_ = nullptr;
    QFrame *klasseUndFaelle_ = nullptr;
    QFrame *falltafel_ = nullptr;
    DatenPanel *datenpanel_ = nullptr;
    Schuelerliste *listeForm_ = nullptr;
    Uebersichtsfenster *uebersicht_ = nullptr;
    QAction *klassenuebersicht_ = nullptr;
    Bemerkungen *bemerkungen_ = nullptr;
    Fensterablage *ablage_ = nullptr;
    Listendruck *listendruck_ = nullptr;
    Mappenoeffner *mappe_ = nullptr;
    Halbjahresoeffner *halbjahr_ = nullptr;
    QMenu *dsDruck_ = nullptr, *testDruck_ = nullptr;
    QPushButton *neuerDateiFall_ = nullptr, *fallloeschen_ = nullptr, *fallInAndereDatei_ = nullptr;
    QPushButton *notenende_ = nullptr;
    std::unique_ptr<Selbsttest> selbsttest_;
    TestPanels *testPanels_ = nullptr;
    QFrame *testeinstellungen_ = nullptr;
    QFrame *bildtafel_ = nullptr;
    QFrame *farbtafel_ = nullptr;
    QButtonGroup *felder_ = nullptr;
    QFrame *hinweistafel_ = nullptr;
    QPlainTextEdit *hinweisText_ = nullptr;
    QFrame *umschalthinweis_ = nullptr;
    QLabel *umschalttext_ = nullptr;
    QLabel *schuljahrText_ = nullptr;
    QLabel *regelwerkText_ = nullptr;     // the start screen's rules
    QWidget *rand_ = nullptr, *schuljahrAnzeige_ = nullptr;
    QPointer<QWidget> vorHinweis_;   // had the focus before the notice was shown

    QMenu *startMenue_ = nullptr, *dateiMenue_ = nullptr, *testdateiMenue_ = nullptr, *einstellungenMenue_ = nullptr,
          *extrasMenue_ = nullptr, *schuljahrMenue_ = nullptr, *hilfeMenue_ = nullptr;
    QAction *hinweis_ = nullptr, *erlau_ = nullptr;
    QAction *speichern_ = nullptr, *speichernU_ = nullptr, *dateiende_ = nullptr;
    QMenu *sortieren_ = nullptr, *exportMenue_ = nullptr, *aktivierenMenue_ = nullptr;
    // Index 1 (2005/2006) to the year after today's; index 0 unused.
    std::vector<QAction *> schuljahre_;

    Informationsfenster *information_ = nullptr;
    Hilfefenster *hilfe_ = nullptr;
    Begruendungsoeffner *begruendung_ = nullptr;
};

} // namespace quenlar
