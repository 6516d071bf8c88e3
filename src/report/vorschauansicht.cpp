// The preview view: laid-out pages painted at a zoom.
#include "vorschauansicht.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace quenlar {

namespace {

// The zoom ladder in percent. zoomSchritt moves only between these steps, and breiteEinpassen
// picks among those up to 150.
constexpr std::array<int, 5> leiter{50, 75, 100, 150, 200};
// Pixels that the drop shadow adds to the page box's width and height.
constexpr int schatten = 5;
// Pixels of dark surface around the page box on every side.
constexpr int rand = 15;

// The magnifier: a lens with a handle, hot spot in the lens.
QCursor lupe()
{
    // The white, wider strokes are drawn first and the black, narrower ones over them, so the
    // outline shows on dark and light pages alike. The hot spot (12, 12) is the lens centre.
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 5));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.end();
    return QCursor(bild, 12, 12);
}

} // namespace

// flaeche_ is the scrolled widget and box_ sits in it at an offset of rand. The event filter sends
// box_'s paint and mouse events here. Opaque painting is possible because malen fills the whole
// box every time.
Vorschauansicht::Vorschauansicht(QWidget *parent) : QScrollArea(parent)
{
    flaeche_ = new QWidget;
    flaeche_->setObjectName(QStringLiteral("PreviewFlaeche"));
    box_ = new QWidget(flaeche_);
    box_->setObjectName(QStringLiteral("Seitenbox"));
    box_->setCursor(lupe());
    box_->setAccessibleName(QStringLiteral("Seitenansicht"));
    box_->setAttribute(Qt::WA_OpaquePaintEvent);
    box_->installEventFilter(this);
    // A start size only; anordnen below replaces it with boxGroesse.
    box_->setGeometry(rand, rand, 823, 1164);
    setWidget(flaeche_);
    setBackgroundRole(QPalette::Dark);
    anordnen();
}

void Vorschauansicht::zeigeLayout(Seitenlayout l)
{
    layout_ = std::move(l);
    // The page is reset before fitting, so the fit uses page 1's width.
    seite_ = 1;
    breiteEinpassen();
    anordnen();
    emit seiteGewechselt(seite_);
}

void Vorschauansicht::breiteEinpassen()
{
    if (!eingepasst_)
        return;
    // The room beside a vertical scroll bar, known before the view is first shown; the largest
    // step of the ladder up to 150 that shows the page's whole width.
    const int platz = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - 2 * rand;
    // Screen pixels per percent of zoom for this page: points × 96/72 × 0.01. Example: a page 595
    // points wide gives 7.93 pixels per percent. With platz 751, step 75 gives 595 pixels and
    // fits, while step 100 gives 793 and does not, so z is 75.
    const double pixel = layout_.blatt(seite_ - 1).width() * 96 / 72.0 * 0.01;
    // Starts at 50, so the smallest step is kept even when not even it fits.
    int z = leiter.front();
    for (int stufe : leiter)
        if (stufe <= 150 && std::nearbyint(stufe * pixel) + (shadow_ ? schatten : 0) <= platz)
            z = stufe;
    // anordnen only runs on a real change; the callers still call it themselves afterwards.
    if (z != zoom_) {
        zoom_ = z;
        anordnen();
    }
}

void Vorschauansicht::resizeEvent(QResizeEvent *e)
{
    // The base class goes first, so width() already holds the new size.
    QScrollArea::resizeEvent(e);
    breiteEinpassen();
}

void Vorschauansicht::setSeite(int n)
{
    // The current page also returns early, without emitting seiteGewechselt.
    if (n < 1 || n > anzahl() || n == seite_)
        return;
    seite_ = n;
    // A landscape page is wider: while the view fits the width, it fits this page's.
    breiteEinpassen();
    anordnen();
    emit seiteGewechselt(seite_);
}

void Vorschauansicht::setZoom(int z)
{
    if (z == zoom_ || z < 25 || z > 200)
        return;
    // The width no longer drives the zoom, neither on resize nor on page change. Nothing in this
    // file sets it back.
    eingepasst_ = false;
    zoom_ = z;
    anordnen();
}

void Vorschauansicht::zoomSchritt(bool groesser)
{
    const auto *stelle = std::find(leiter.begin(), leiter.end(), zoom_);
    // A zoom off the ladder, such as 60 from setZoom, makes both steps do nothing.
    if (stelle == leiter.end())
        return;
    if (groesser && stelle + 1 != leiter.end())
        setZoom(*(stelle + 1));
    else if (!groesser && stelle != leiter.begin())
        setZoom(*(stelle - 1));
}

void Vorschauansicht::setShadow(bool an)
{
    shadow_ = an;
    anordnen();
}

QSize Vorschauansicht::boxGroesse() const
{
    // The sheet at screen resolution; without pages a blank A4 page.
    const QSizeF blatt = layout_.blatt(seite_ - 1).size();
    const double pixel = 96 / 72.0 * zoom_ * 0.01;
    // Example: a page of 595 × 842 points at 150 % scales by 2.0 and gives 1190 × 1684 pixels, or
    // 1195 × 1689 with the shadow.
    QSize g(int(std::nearbyint(blatt.width() * pixel)), int(std::nearbyint(blatt.height() * pixel)));
    if (shadow_)
        g += QSize(schatten, schatten);
    return g;
}

void Vorschauansicht::anordnen()
{
    const QSize g = boxGroesse();
    box_->setGeometry(rand, rand, g.width(), g.height());
    // The surface is the box plus rand on each side, so scrolling reaches the full page and its
    // border.
    flaeche_->resize(g.width() + 2 * rand, g.height() + 2 * rand);
    // The page can change while the size stays the same, so a repaint is requested regardless.
    box_->update();
}

void Vorschauansicht::malen(QPainter &p)
{
    const QRect box(QPoint(0, 0), box_->size());
    QRect blatt = box;
    if (shadow_) {
        p.fillRect(box, palette().color(QPalette::Dark));
        // The sheet is inset by one pixel and shrunk by schatten. The black copy, offset by
        // schatten − 1, shows only as a 4-pixel band to the right and below, because white covers
        // the rest.
        blatt = QRect(1, 1, box.width() - schatten, box.height() - schatten);
        p.fillRect(blatt.translated(schatten - 1, schatten - 1), Qt::black);
    }
    p.fillRect(blatt, Qt::white);
    // With no pages, only the blank sheet is painted.
    if (seite_ < 1 || seite_ > anzahl())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(blatt.topLeft());
    // zeichneSeite scales points to the widget's resolution; this maps that onto the page box.
    const QSizeF punkte = layout_.blatt(seite_ - 1).size();
    // zeichneSeite draws points × dpi/72 in device pixels. Example: at 96 dpi a 595-point page is
    // 793 pixels wide, so a 1190-pixel box scales it by 1.5.
    p.scale(blatt.width() / (punkte.width() * p.device()->logicalDpiX() / 72.0),
            blatt.height() / (punkte.height() * p.device()->logicalDpiY() / 72.0));
    layout_.zeichneSeite(p, seite_ - 1);
}

bool Vorschauansicht::eventFilter(QObject *o, QEvent *e)
{
    if (o != box_)
        return QScrollArea::eventFilter(o, e);
    if (e->type() == QEvent::Paint) {
        QPainter p(box_);
        malen(p);
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        const auto knopf = static_cast<QMouseEvent *>(e)->button();
        // Left steps the zoom up, right steps it down. Other buttons only emit the signal. The
        // press is always consumed, and so is the context menu below, so a right click opens no
        // menu.
        if (knopf == Qt::LeftButton || knopf == Qt::RightButton)
            zoomSchritt(knopf == Qt::LeftButton);
        emit mausGedrueckt(knopf);
        return true;
    }
    if (e->type() == QEvent::ContextMenu)
        return true;
    return QScrollArea::eventFilter(o, e);
}

} // namespace quenlar
