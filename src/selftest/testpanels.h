#pragma once
// The windows of the self-test: the settings panel with the answer panel over it, the picture
// panel beside them, the status dots, and the subject markers beside the grade fields. The widgets
// show a Selbsttest and derive from its state which of them are shown and which can be used;
// every handler calls it and then shows the new state.

#include "selftest/selbsttest.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace quenlar {

class Ergebnisbereich;
class Notenpanel;

// A filled circle: a status dot or a subject marker.
class Punkt : public QWidget {
    Q_OBJECT
public:
    Punkt(const QColor &farbe, QWidget *eltern);
    void setFarbe(const QColor &farbe);
    QColor farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor farbe_;
};

// Why the test mode's menu "Datei" is off while a case is drawn, for its tooltip and the status line.
QString dateiGesperrt();

class TestPanels : public QObject {
    Q_OBJECT
public:
    // Builds the picture panel and the settings panel on `flaeche` and the markers in the grade entry.
    TestPanels(Selbsttest &test, QWidget *flaeche, Notenpanel *noten, Ergebnisbereich *ergebnis,
               const QString &programmordner);

    QFrame *testeinstellungen() const { return testeinstellungen_; }
    QFrame *bildtafel() const { return bildtafel_; }
    // The menu "Datei" of the test mode: switched off while a test runs.
    void setMenue(QMenu *menue) { testdateiMenue_ = menue; }

    // Entering (true) or leaving the test mode.
    void modus(bool test);
    void zeigen();

    // What the teacher does in the panels.
    void testdateiLaden();
    void testStarten();
    void neuerTestfall();
    void antwortenBewerten();
    void loesungZeigen();
    void loesungVerbergen();
    void berichtZeigen();
    void testAbschliessen();
    void begruendungZeigen();

    Punkt *statuspunkt(int j) const { return status_[j]; }
    Punkt *fachmarke(int k, int slot) const { return marken_[k][slot]; }
    QComboBox *combo(int j) const { return combos_[j]; }

signals:
    // The grade entry or the result area changed: the window shows the model everywhere.
    void geaendert();
    // "Test beenden".
    void testBeenden();
    // The engine's solution of the drawn case is shown in the decision panel, and hidden again
    // by "Zurück"; "Begründung" beside it explains it meanwhile.
    void loesungAngezeigt();
    void loesungGeschlossen();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void baueEinstellungen(const QString &programmordner);
    void baueAntworten();
    void baueMarken();
    void neuerFallGezeigt();
    // Runs a model operation, shows the result and tells the window.
    template <class F> void fuehreAus(F &&f);

    Selbsttest &test_;
    QWidget *flaeche_;
    Notenpanel *noten_;
    Ergebnisbereich *ergebnis_;
    QString programmordner_;
    QMenu *testdateiMenue_ = nullptr;
    bool aktiv_ = false;

    QFrame *bildtafel_ = nullptr;
    QFrame *testeinstellungen_ = nullptr;
    QFrame *antworten_ = nullptr;
    std::array<QCheckBox *, Selbsttest::Punkte + 1> checks_{};
    std::array<QCheckBox *, 12> klassen_{};
    QCheckBox *alleKlassen_ = nullptr;
    QPushButton *teststart_ = nullptr;
    std::array<QGroupBox *, Selbsttest::Punkte + 1> gruppen_{};
    std::array<Punkt *, Selbsttest::Punkte + 1> status_{};
    std::array<QRadioButton *, Selbsttest::Punkte + 1> ja_{}, nein_{};
    std::array<QComboBox *, Selbsttest::Punkte + 1> combos_{};
    std::array<std::array<Punkt *, FachAnzahl + 1>, 4> marken_{};
    QLabel *fallKlasse_ = nullptr, *fortschritt_ = nullptr, *dateiNr_ = nullptr;
    QPushButton *bewerten_ = nullptr, *neuerFall_ = nullptr, *testBeendet_ = nullptr, *loesung_ = nullptr,
                *bericht_ = nullptr;
    // In the decision panel while the solution is shown, with the window it opens.
    QPushButton *begruendungKnopf_ = nullptr;
    QPointer<QWidget> begruendungFenster_;
};

} // namespace quenlar
