#pragma once
// The grade entry panel "Noteneingabe": 19 grade fields with their labels, the course buttons, the
// native-language field, "Normieren" and the regulation labels. The widgets show a Notenmodell;
// every handler calls the model and then asks the window to show the new state.

#include "entry/notenmodell.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <array>
#include <functional>
#include <optional>

class QMenu;
class QPushButton;
class QRadioButton;

namespace quenlar {

// The colour value of a switched-off subject's label: the platform's standard grey.
inline constexpr int FarbwertGrau = 8421504;

class Notenpanel;

// A single-character grade field.
class Notenfeld : public QLineEdit {
    Q_OBJECT
public:
    Notenfeld(Notenpanel *panel, int slot, QWidget *eltern);
    int slot() const { return slot_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    Notenpanel *panel_;
    int slot_;
    int gedrueckt_ = 0;   // the grade key last pressed in this field
};

// A subject label: double click activates (group II), right click excludes.
class Fachlabel : public QLabel {
    Q_OBJECT
public:
    Fachlabel(Notenpanel *panel, int slot, const QString &text, QWidget *eltern);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    Notenpanel *panel_;
    int slot_;
};

class Notenpanel : public QFrame {
    Q_OBJECT
public:
    Notenpanel(Notenmodell &modell, QWidget *eltern);

    Notenfeld *feld(int slot) const { return felder_[slot]; }
    QLabel *label(int slot) const { return labels_[slot]; }
    QFrame *faechergruppe2() const { return faechergruppe2_; }
    QPushButton *normieren() const { return normieren_; }

    // Shows the model's state in the controls.
    void zeigen();
    // Field colours: group I, group II, and the colour Englisch gets at the current class level.
    void faerben(const QColor &gruppe1, const QColor &gruppe2, const QColor &englisch);
    void setNurLesen(bool an);
    // The tab chain of the panel: fields in slot order with the checked course buttons.
    void tabReihenfolge();
    // The keyboard's way to the label clicks of a subject: "Fach ausschließen" does the right
    // click, "Fach abwählen"/"Fach wählen" the double click; switched-off subjects, whose fields are
    // hidden, can be chosen again from any field. Opened by the context-menu key and Shift+F10.
    QMenu *fachMenue(int slot, QWidget *eltern);
    // Further entries for that menu, added by the window (the re-examination lists).
    std::function<void(QMenu *)> menueErgaenzen;

    // Handlers, named as the window's events.
    void noteEingegeben(int slot, QChar c);
    void notentasteLosgelassen(int slot, int key);
    void noteVerlassen(int slot);
    // A navigation key in grade field `slot`: the cursor moves on.
    void feldWechseln(int slot, Richtung r);
    // Enter in grade field `slot`, after its decision: on to the next field once the field holds
    // a grade.
    void weiterNachEingabe(int slot);
    void herkunftsspracheVerlassen();
    void fachUmschalten(int slot);
    void fachAusschliessen(int slot);
    void notenNormieren();
    void feldGeaendert(int slot, const QString &text);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

signals:
    // The model changed: the window shows it everywhere.
    void geaendert();
    // A short hint for the status line: a key that a grade field refused.
    void hinweis(const QString &text);
    // A subject label was released with the mouse (Shift applies the change to all pupils).
    void labelLosgelassen(int slot, Qt::KeyboardModifiers mods, Qt::MouseButtons gehalten);

private:
    void fokusNach(int slot);
    void fokusZurueck(QWidget *w);

    Notenmodell &modell_;
    std::array<Notenfeld *, FachAnzahl + 1> felder_{};
    std::array<QLabel *, FachAnzahl + 1> labels_{};
    QRadioButton *radioMG_ = nullptr, *radioME_ = nullptr, *radioEG_ = nullptr, *radioEE_ = nullptr;
    QLabel *mutter_ = nullptr;
    QLineEdit *mutterUnt_ = nullptr;
    QPushButton *normieren_ = nullptr;
    QFrame *faechergruppe2_ = nullptr;
    QLabel *regelwerk_ = nullptr, *fassung_ = nullptr;   // "Rechtsgrundlage"

    // A field that must get the focus back; other fields' exits wait until it has it.
    QWidget *zurueck_ = nullptr;
};

// Where a Qt key moves the cursor in the grade fields; nothing for other keys.
std::optional<Richtung> feldRichtung(int qtKey);

} // namespace quenlar
