#pragma once
// The preview view: one recorded page in a white page box, scaled by a zoom that the mouse steps
// up (left button) and down (right button), with an optional drop shadow.

#include "report/bandbericht.h"

#include <QScrollArea>

namespace quenlar {

class tAlPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit tAlPreview(QWidget *parent = nullptr);

    // The page list the engine fills; owned by the view.
    tPages &seiten() { return seiten_; }
    // Shows the page list anew (after the engine has filled it), from page 1.
    void neuGefuellt();

    int seite() const { return seite_; }
    // Pages 1..count; other numbers are ignored.
    void setSeite(int n);
    int zoom() const { return zoom_; }
    // 25..200; other values and the current one are ignored.
    void setZoom(int z);
    // One step on the ladder 50, 75, 100, 150, 200; nothing at its ends or off it.
    void zoomSchritt(bool groesser);
    bool shadow() const { return shadow_; }
    void setShadow(bool an);
    QString Title;

    QWidget *seitenbox() const { return box_; }
    // Size of the page box for the current page, zoom and shadow.
    QSize boxGroesse() const;

signals:
    void seiteGewechselt(int seite);
    // The view's own mouse-down, after the zoom step.
    void mausGedrueckt(Qt::MouseButton knopf);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void anordnen();
    void malen(QPainter &p);

    tPages seiten_;
    int seite_ = 1;
    int zoom_ = 100;
    bool shadow_ = false;
    QWidget *flaeche_;
    QWidget *box_;
};

} // namespace quenlar
