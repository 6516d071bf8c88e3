#pragma once
// The pupil data panel: case number, class level, the navigation buttons, the pupil list
// button, the size button and the rows of caption and data fields in ScrollBox1. It shows the
// Schuelerdaten of the current case; user edits are reported as signals, never the panel's own
// updates.

#include "files/falluebergabe.h"

#include <QFrame>
#include <QLineEdit>

#include <array>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace quenlar {

// A data field: Page Up/Down jump to the first/last field, the arrows to the neighbours.
class Datenfeld : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void springe(int richtung);   // -2 first, -1 previous, +1 next, +2 last

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

class DatenPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int Zeilen = 3 + Fallsatz::Felder;   // nachname, vorname, wpuText, Feld1E..Feld12E
    static constexpr int EditierbareNamen = 7;             // Feld1N..Feld7N

    explicit DatenPanel(QWidget *eltern);

    // Row i (0..14): its data field and its caption field.
    Datenfeld *feld(int i) const { return felder_[i]; }
    QLineEdit *beschriftung(int i) const { return namen_[i]; }
    QToolButton *ersterFallKnopf() const { return nav_[0]; }
    QToolButton *vorherigerFallKnopf() const { return nav_[1]; }
    QToolButton *naechsterFallKnopf() const { return nav_[2]; }
    QToolButton *letzterFallKnopf() const { return nav_[3]; }
    QPushButton *neuKnopf() const { return neuKnopf_; }
    QPushButton *bemerkungenKnopf() const { return bemerkungenKnopf_; }
    bool gross() const { return gross_; }

    // The captions of free fields 1..12 (Feld1N..Feld12N).
    void setFeldnamen(const std::array<QString, Fallsatz::Felder> &namen);
    // Shows the pupil data; a field keeps its cursor when its text is already shown.
    void zeigen(const Schuelerdaten &d, bool dateiButtons);
    // datenfeldGroesseWechseln's layout: small at the bottom or large over the class box.
    void setGross(bool gross);
    void nachOben();

signals:
    // Row 0 nachname, 1 vorname, 2 wpuText, 3..14 Feld1E..Feld12E, edited by the user.
    void bearbeitet(int zeile, const QString &text);
    // Feld1N..Feld7N (n = 1..7) renamed by the user.
    void umbenannt(int n, const QString &text);
    void navigiert(int knopf);   // 0 ersterFallKnopf, 1 vorherigerFallKnopf, 2 naechsterFallKnopf, 3 letzterFallKnopf
    void listeGeklickt();
    void uebersichtGeklickt();
    void neuGeklickt();
    void groesseGeklickt();
    void bemerkungenGeklickt();   // BBem

private:
    void springe(int von, int richtung);

    std::array<Datenfeld *, Zeilen> felder_{};
    std::array<QLineEdit *, Zeilen> namen_{};
    std::array<QToolButton *, 4> nav_{};
    QLabel *nr_ = nullptr, *fallnummer_ = nullptr, *klassentext_ = nullptr;
    QPushButton *listeKnopf_ = nullptr, *neuKnopf_ = nullptr, *bemerkungenKnopf_ = nullptr;
    QToolButton *groesseKnopf_ = nullptr;
    QToolButton *uebersichtKnopf_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    bool gross_ = false;
};

} // namespace quenlar
