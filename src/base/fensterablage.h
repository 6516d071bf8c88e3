#pragma once
// Where the main window's other windows open. A window the teacher moved or resized opens there
// again (remembered per user, beside the settings of no class file) while that place lies whole on
// a screen as it is now; any other opens beside what must stay visible of the main window (menu,
// grade fields, result, pupil data) and beside the windows open already, shrunk to the room there.
// Either way it lands wholly on a screen. Qt's own message and file dialogs are left to Qt.

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSettings>

#include <functional>

class QWidget;

namespace quenlar {

class Fensterablage : public QObject {
public:
    // `freihalten` gives, in screen coordinates, what of `haupt` must stay visible just now.
    Fensterablage(QWidget *haupt, const QString &datei, std::function<QList<QRect>()> freihalten);

    // Places these windows one beside the other, as if none had been moved, and shows them.
    void nebeneinander(const QList<QWidget *> &fenster);
    // Remembers the places of the open windows the teacher moved (at program end).
    void sichern();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool verwaltet(const QObject *o) const;
    // The place a window with frame `rand` would get now, in screen coordinates of its frame.
    QRect platzFuer(QWidget *fenster, const QMargins &rand) const;
    void platzieren(QWidget *fenster);
    void merken(QWidget *fenster);
    QMargins rahmen(const QWidget *fenster) const;

    QWidget *haupt_;
    std::function<QList<QRect>()> freihalten_;
    QSettings speicher_;
    // Each window placed so far (until it is destroyed) and where it was put, to tell the
    // teacher's moves from the program's.
    QHash<QWidget *, QRect> gesetzt_;
};

} // namespace quenlar
