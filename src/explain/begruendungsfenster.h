#pragma once
// The window "Begründung": why the engine decided as it did, and "Was fehlt?", the smallest grade
// improvements that would turn a "nein" into "ja". Copyable and printable.

#include "engine/notensatz.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;

namespace quenlar {

class Notenmodell;

class Begruendungsfenster : public QWidget {
    Q_OBJECT
public:
    explicit Begruendungsfenster(QWidget *eltern = nullptr);

    // Decides a copy of ns and shows its explanation and what is missing.
    void zeige(const Notensatz &ns);
    // Both parts as one text: what "Kopieren" puts on the clipboard and "Drucken" prints.
    QString text() const;

    void kopieren();
    // Asks for the printer, then prints.
    void drucken();
    void druckeAuf(QPagedPaintDevice *geraet) const;

private:
    QPlainTextEdit *begruendung_ = nullptr;
    QPlainTextEdit *wasFehlt_ = nullptr;
};

// For a window of another subsystem (the self-test's solution): a window of its own, deleted on
// closing.
Begruendungsfenster *zeigeBegruendung(const Notensatz &ns, QWidget *eltern = nullptr);

// The main window's access: the action in "Extras" and the result area's context menu. The window
// is built when first opened and follows every decision while it is shown.
class Begruendungsoeffner : public QObject {
    Q_OBJECT
public:
    Begruendungsoeffner(Notenmodell &modell, QMenu *extras, QWidget *ergebnisbereich, QWidget *eltern);

    QAction *aktion() const { return aktion_; }
    Begruendungsfenster *fenster() const { return fenster_; }

    void oeffnen();
    // After every decision: nothing while the window is not shown. During a self-test it closes,
    // so it gives no answer away.
    void aktualisieren();

private:
    Notenmodell &modell_;
    QWidget *eltern_;
    QAction *aktion_ = nullptr;
    Begruendungsfenster *fenster_ = nullptr;
};

} // namespace quenlar
