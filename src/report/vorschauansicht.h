#pragma once
// The preview view: one laid-out page in a white page box, scaled by a zoom that the mouse steps
// up (left button) and down (right button), with an optional drop shadow. It paints the very pages
// that the printer and the PDF get.

#include "report/seitenlayout.h"

#include <QScrollArea>

namespace quenlar {

class Vorschauansicht : public QScrollArea {
    Q_OBJECT
public:
    explicit Vorschauansicht(QWidget *parent = nullptr);

    // The pages shown; owned by the view.
    const Seitenlayout &layout() const { return layout_; }
    int anzahl() const { return layout_.anzahl(); }
    // Shows new pages from page 1. Until the teacher zooms, the zoom is the largest step of the
    // ladder (up to 150) that shows the page's whole width, also when the view changes its size.
    void zeigeLayout(Seitenlayout l);

    int seite() const { return seite_; }
    // Pages 1..count; other numbers are ignored.
    void setSeite(int n);
    int zoom() const { return zoom_; }
    // 25..200; other values and the current one are ignored. The view then keeps this zoom.
    void setZoom(int z);
    // One step on the ladder 50, 75, 100, 150, 200; nothing at its ends or off it.
    void zoomSchritt(bool groesser);
    bool shadow() const { return shadow_; }
    void setShadow(bool an);

    QWidget *seitenbox() const { return box_; }
    // Size of the page box for the current page, zoom and shadow.
    QSize boxGroesse() const;

signals:
    void seiteGewechselt(int seite);
    // The view's own mouse-down, after the zoom step.
    void mausGedrueckt(Qt::MouseButton knopf);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void anordnen();
    void malen(QPainter &p);

    void breiteEinpassen();

    Seitenlayout layout_;
    int seite_ = 1;
    int zoom_ = 100;
    bool shadow_ = false;
    bool eingepasst_ = true;   // the zoom follows the view's width until the teacher zooms
    QWidget *flaeche_;
    QWidget *box_;
};

} // namespace quenlar
