#pragma once
// The decorative pictures, drawn at run time so the program ships no picture files: the start
// picture (start screen, colour panel, test picture) and the small picture at the right margin.

#include <QAbstractButton>
#include <QWidget>

namespace quenlar {

class Zierbild : public QWidget {
    Q_OBJECT
public:
    enum class Motiv { Start, Rand };
    Zierbild(Motiv motiv, QWidget *eltern);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Motiv motiv_;
};

// An invisible elliptic hot spot over a caption of the start screen: hand cursor, reacts to the
// press of a mouse button (and to Space, so it can be reached from the keyboard too).
class Hotspot : public QAbstractButton {
    Q_OBJECT
public:
    Hotspot(const char *name, const QString &zugangsname, const QRect &ort, QWidget *eltern);

protected:
    void paintEvent(QPaintEvent *) override;
    bool hitButton(const QPoint &p) const override;
};

// The rounded rectangle with the school year at the right margin.
class Rahmenform : public QWidget {
    Q_OBJECT
public:
    Rahmenform(const QColor &farbe, QWidget *eltern);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor farbe_;
};

} // namespace quenlar
