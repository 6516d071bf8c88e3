#pragma once
// The main window ZIMHaupt: start screen, decision mode and test mode in one window, the menus,
// the settings record, the colours, the school year, help, information and the notice.

#include "entry/notenmodell.h"
#include "shell/einstellungen.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace quenlar {

class Ergebnisbereich;
class Hilfefenster;
class Klassenwahl;
class Notenpanel;
class TInformation;

// Loads Qt's German translations when installed, so file and colour dialogs speak German.
void deutscheDialogeLaden();

class TZIMHaupt : public QMainWindow {
    Q_OBJECT
public:
    // `programmordner` holds "PEVU.ein" and "PEVU.hlp" (the executable's folder in the program).
    // Without `dialoge` the window asks with Qt dialogs.
    explicit TZIMHaupt(const QString &programmordner, Dialoge *dialoge = nullptr);
    ~TZIMHaupt() override;

    // Shows the window in the state the settings stored.
    void zeigen();

    Notenmodell &modell() { return modell_; }
    TEinstellungen &einstellungen() { return einst_; }
    Dialoge &dialoge() { return *dialoge_; }
    Notenpanel *notenpanel() const { return notenpanel_; }
    Ergebnisbereich *ergebnisbereich() const { return ergebnis_; }
    Klassenwahl *klassenwahl() const { return klassen_; }
    TInformation *information() const { return information_; }
    Hilfefenster *hilfe() const { return hilfe_; }

    // Seams for the pupil files: the pupil data panel, the case buttons and the file menu.
    QFrame *datenP() const { return datenP_; }
    QFrame *fallP() const { return fallP_; }
    QMenu *dateiMenue() const { return datei1_; }
    QFrame *testP1() const { return testP1_; }

    // Shell state.
    bool Testmodus = false;
    bool Erststart = false;
    QString Programmordner;
    QString Dialogordner;
    QString Dateiname;
    int aktuellerFall = 1;
    int Fallanzahl = 0;
    bool ungespeichert = false;
    // Set by "Einstellungen speichern" of the self-test: only then are its choices written.
    bool testEinstellungenSpeichern = false;

    // The captions of the free pupil fields (names 1..8) and the remark titles (9..11).
    QString feldName(int n) const { return feldNamen_[n]; }
    void setFeldName(int n, const QString &t) { feldNamen_[n] = t; }

    // Operations, named as the window's own methods.
    void Titel(const QString &text);
    void gifimage2Click(bool zeigen);
    void Diverse(bool test);
    void Menue(bool test);
    void Hauptmenue(bool test);
    void VersEClick();
    void EntTestClick();
    void NotenendeClick();
    void EndeTestClick();
    void ProgrammendeClick();
    void Faerben();
    void FarbenClick();
    void FelderClick(int index);
    void Schuljahr(int index);
    void ErlauClick();
    void HinweisClick();
    void Inhalt1Click();
    void Info1Click();
    void FormActivate();

    // The pupil files fill these in; until then there is no file and nothing unsaved.
    virtual bool trotzdemFortfahren();
    virtual void Zumachen();
    virtual void DateiendeClick();

    // Shows the model's state everywhere.
    void zeigeModell();

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FormCreate();
    void FormClose();
    bool FormCloseQuery();
    void einstellungenLesen();
    void baueMenues();
    void baueBanner(QWidget *flaeche);
    void baueStartPanel(QWidget *flaeche);
    void baueFarbP(QWidget *flaeche);
    void baueHinweisP(QWidget *flaeche);
    void baueTestPanels(QWidget *flaeche);
    void baueFallP();

    std::unique_ptr<Dialoge> eigeneDialoge_;
    Dialoge *dialoge_;
    Notenmodell modell_;
    TEinstellungen einst_;
    std::array<QString, TEinstellungen::NamenAnzahl + 1> feldNamen_;
    bool ersteAktivierung_ = true;
    int gelesenerZustand_ = 0;
    QColor letzteFarbe_ = Qt::black;

    QWidget *flaeche_ = nullptr;
    Notenpanel *notenpanel_ = nullptr;
    Ergebnisbereich *ergebnis_ = nullptr;
    Klassenwahl *klassen_ = nullptr;
    QLabel *fallanzeige_ = nullptr;
    QLabel *testL_ = nullptr;
    QFrame *startPanel_ = nullptr;
    QFrame *panel9_ = nullptr;
    QFrame *fallP_ = nullptr;
    QFrame *datenP_ = nullptr;
    QPushButton *notenende_ = nullptr;
    QFrame *testP1_ = nullptr;
    QFrame *testBildP_ = nullptr;
    QFrame *farbP_ = nullptr;
    QButtonGroup *felder_ = nullptr;
    QFrame *hinweisP_ = nullptr;
    QPlainTextEdit *memo1_ = nullptr;
    QFrame *aktivP_ = nullptr;
    QLabel *aktivL_ = nullptr;
    QLabel *schJahrL_ = nullptr;

    QMenu *datei3_ = nullptr, *datei1_ = nullptr, *datei2_ = nullptr, *einstellungenM_ = nullptr,
          *extras1_ = nullptr, *schuljahr1_ = nullptr, *hilfeM_ = nullptr;
    QAction *hinweis_ = nullptr, *erlau_ = nullptr;
    std::array<QAction *, 7> schuljahre_{};

    TInformation *information_ = nullptr;
    Hilfefenster *hilfe_ = nullptr;
};

} // namespace quenlar
