#pragma once
// The result area "Entscheidung" with its three columns, and the class buttons "Klasse". Both show
// a Notenmodell; their handlers call it and then ask the window to show the new state.

#include "entry/notenmodell.h"

#include <QFrame>
#include <QGroupBox>

#include <array>

class QFontMetrics;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace quenlar {

// `text` (a subject of a re-examination list) in lines no wider than `breite`, broken with a
// hyphen where a German reader expects it ("Textil-" / "gestaltung"), or where the line is full.
QString fachZeilen(const QString &text, const QFontMetrics &fm, int breite);

// One column of the result area: its heading, the word in the box below it (the class or the
// last word of the certificate's name), and whether the class decides it (heading live, panel
// shown).
struct Spaltenkopf {
    QString kopf, kasten;
    bool entschieden = false;
};

// How the result area lays out for the entry's class, choice and rules: the columns A, B and QV,
// whether column A offers re-examinations (from class 7 on), and the "Prüfen auf" choice of the
// certificate after class 9.
struct Ergebnisauslage {
    std::array<Spaltenkopf, 3> spalte;
    bool nachpruefungA = false;
    QString pruefenAufAbschluss, pruefenAufAbschlussName;
};
Ergebnisauslage ergebnisauslage(const Notenmodell &m);

class Ergebnisbereich : public QFrame {
    Q_OBJECT
public:
    Ergebnisbereich(Notenmodell &modell, QWidget *eltern);

    void zeigen();
    // Outcome colours and the two list colours.
    void faerben(const QColor &ja, const QColor &nein, const QColor &gruppe1, const QColor &gruppe2);
    QListWidget *liste(int i) const { return listen_[i]; }
    QPushButton *zurueckKnopf() const { return zurueckKnopf_; }
    // Heading and class of a column as one line, "Abschluss nach Klasse 9".
    QString spaltenTitel(int spalte) const;
    // Adds the entries of list `nur`, or of every shown non-empty list when `nur` is -1, to `m`.
    void listenMenue(QMenu *m, int nur = -1) const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

signals:
    void geaendert();

private:
    struct Spalte {
        QFrame *panel = nullptr;
        QLabel *klasse = nullptr;
        QLabel *ergebnis = nullptr;
        QLabel *nprLabel = nullptr;
        QLabel *npr = nullptr;
    };
    void zeigeErgebnis(QLabel *panel, const QString &zugang, bool ja);

    Notenmodell &modell_;
    std::array<Spalte, 3> spalten_;
    QLabel *kopfA_ = nullptr, *kopfB_ = nullptr, *kopfQV_ = nullptr;
    std::array<QListWidget *, 6> listen_{};
    QLabel *erweiterungskursFehlt_ = nullptr, *typ10APruefen_ = nullptr;
    QFrame *pruefenAuf_ = nullptr;
    QRadioButton *versetzung10A_ = nullptr, *abschluss9_ = nullptr;
    QPushButton *zurueckKnopf_ = nullptr;
    QColor ja_ = Qt::darkGreen, nein_ = Qt::red;
};

// The group box "Klasse" with the six class buttons, classes 6 to 10 Typ B.
class Klassenwahl : public QGroupBox {
    Q_OBJECT
public:
    Klassenwahl(Notenmodell &modell, QWidget *eltern);

    void zeigen();
    QRadioButton *knopf(Jahrgang j) const { return knoepfe_[j - 6]; }
    bool istKnopf(const QObject *o) const;
    // The class buttons are no tab stops (Alt+6 … Alt+B reach them). Qt makes a clicked radio
    // button a tab stop again, so the window calls this after every change.
    void ausDerTabfolge();

signals:
    void geaendert();
    // A class button was released with the mouse (Shift applies the class to all pupils later).
    void losgelassen(Jahrgang j, Qt::KeyboardModifiers mods);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    Notenmodell &modell_;
    std::array<QRadioButton *, 6> knoepfe_{};
};


} // namespace quenlar
