/*
 * Draws the decorative pictures with QPainter from fractions of the widget's rectangle, so each
 * picture scales with its widget. Zierbild hands its paint event to one of two drawing functions,
 * chosen by its motif. Hotspot is a button that paints nothing but a dotted focus ring, and only
 * counts a press inside the ellipse that fits its rectangle. Rahmenform paints a rounded,
 * black-edged rectangle in its stored colour.
 */
#include "bilder.h"

#include <QPainter>
#include <QPainterPath>

namespace quenlar {

namespace {
// A school house on a green hill under a pale sky, with an open report book in front: the
// picture behind the start screen.
void zeichneStart(QPainter &p, const QRectF &r)
{
    QLinearGradient himmel(r.topLeft(), r.bottomLeft());
    himmel.setColorAt(0, QColor(250, 246, 232));
    himmel.setColorAt(1, QColor(214, 226, 236));
    p.fillRect(r, himmel);

    const qreal w = r.width(), h = r.height();
    // Maps fractions to widget coordinates: on a 200×100 rectangle at the origin, pt(0.5, 0.5)
    // gives (100, 50).
    auto pt = [&](qreal x, qreal y) { return QPointF(r.left() + x * w, r.top() + y * h); };

    QPainterPath huegel;
    huegel.moveTo(pt(0, 0.72));
    huegel.cubicTo(pt(0.3, 0.6), pt(0.6, 0.66), pt(1, 0.58));
    huegel.lineTo(pt(1, 1));
    huegel.lineTo(pt(0, 1));
    huegel.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 216, 176));
    p.drawPath(huegel);

    // The school house.
    const QRectF haus(pt(0.62, 0.36), pt(0.9, 0.62));
    p.setBrush(QColor(236, 220, 196));
    p.setPen(QPen(QColor(150, 110, 80), 1.5));
    p.drawRect(haus);
    // The roof overhangs the house by 0.02 on each side (0.6 to 0.92 against 0.62 to 0.9), with
    // its ridge at 0.24 above the wall top at 0.36.
    QPolygonF dach{pt(0.6, 0.37), pt(0.76, 0.24), pt(0.92, 0.37)};
    p.setBrush(QColor(170, 70, 50));
    p.drawPolygon(dach);
    p.setBrush(QColor(160, 190, 220));
    // Four windows 0.065 apart from 0.64: the last starts at 0.835 and ends at 0.87, inside the
    // wall that ends at 0.9.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(pt(0.64 + i * 0.065, 0.41), QSizeF(w * 0.035, h * 0.05)));
    p.setBrush(QColor(120, 80, 60));
    p.drawRect(QRectF(pt(0.745, 0.52), QSizeF(w * 0.03, h * 0.1)));

    // The open report book.
    const qreal bx = 0.34;   // the book lies to the right, below the house
    // The spine sits at x 0.84. The left page reaches back to 0.73 and the right page out to 0.95,
    // and both close at 0.16 of the height below the spine's top.
    const QPointF mitte = pt(0.5 + bx, 0.78);
    QPainterPath links, rechts;
    links.moveTo(mitte);
    links.cubicTo(pt(0.45 + bx, 0.74), pt(0.42 + bx, 0.74), pt(0.39 + bx, 0.76));
    links.lineTo(pt(0.39 + bx, 0.93));
    links.cubicTo(pt(0.42 + bx, 0.91), pt(0.45 + bx, 0.91), mitte + QPointF(0, h * 0.16));
    links.closeSubpath();
    rechts.moveTo(mitte);
    rechts.cubicTo(pt(0.55 + bx, 0.74), pt(0.58 + bx, 0.74), pt(0.61 + bx, 0.76));
    rechts.lineTo(pt(0.61 + bx, 0.93));
    rechts.cubicTo(pt(0.58 + bx, 0.91), pt(0.55 + bx, 0.91), mitte + QPointF(0, h * 0.16));
    rechts.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 110), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(links);
    p.drawPath(rechts);
    p.setPen(QPen(QColor(150, 150, 170), 1));
    // Four ruled lines per page, 0.025 of the height apart, starting just below the spine's top.
    for (int i = 1; i <= 4; ++i) {
        p.drawLine(pt(0.41 + bx, 0.78 + i * 0.025), pt(0.48 + bx, 0.78 + i * 0.025));
        p.drawLine(pt(0.52 + bx, 0.78 + i * 0.025), pt(0.59 + bx, 0.78 + i * 0.025));
    }
}

// A pencil over a sheet with grades: the picture at the right margin.
void zeichneRand(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(236, 232, 220));
    // The sheet is inset 12% on both sides, 8% at the top and 10% at the bottom.
    const QRectF blatt = r.adjusted(r.width() * 0.12, r.height() * 0.08, -r.width() * 0.12, -r.height() * 0.1);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(Qt::white);
    p.drawRect(blatt);
    QFont f = p.font();
    f.setPixelSize(int(r.height() / 11));
    f.setBold(true);
    p.setFont(f);
    const char *noten[] = {"2", "3", "1", "4", "2"};
    // Rows are 0.17 of the sheet apart. Each line runs 0.1 below its row and stops 24 px short of
    // the right edge, leaving room for the 18 px wide grade box placed 22 px from that edge.
    for (int i = 0; i < 5; ++i) {
        const qreal y = blatt.top() + blatt.height() * (0.1 + i * 0.17);
        p.setPen(QPen(QColor(170, 170, 190), 1));
        p.drawLine(QPointF(blatt.left() + 6, y + blatt.height() * 0.1),
                   QPointF(blatt.right() - 24, y + blatt.height() * 0.1));
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRectF(blatt.right() - 22, y, 18, blatt.height() * 0.15), Qt::AlignCenter,
                   QString::fromLatin1(noten[i]));
    }
    // The pencil, lying across the sheet.
    p.save();
    // The pencil is drawn around the centre, turned by -35 degrees. Its body runs from -l/2 to
    // 0.3·l and its tip from 0.3·l to l/2, and the pink end extends 0.8·d behind -l/2.
    // save/restore keeps this transform away from later painting.
    p.translate(r.center());
    p.rotate(-35);
    const qreal l = r.height() * 0.75, d = r.width() * 0.1;
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-l / 2, -d / 2, l * 0.8, d));
    p.setBrush(QColor(230, 200, 160));
    p.drawPolygon(QPolygonF{QPointF(l * 0.3, -d / 2), QPointF(l / 2, 0), QPointF(l * 0.3, d / 2)});
    p.setBrush(QColor(200, 90, 110));
    p.drawRect(QRectF(-l / 2 - d * 0.8, -d / 2, d * 0.8, d));
    p.restore();
}
} // namespace

Zierbild::Zierbild(Motiv motiv, QWidget *eltern)
    : QWidget(eltern), motiv_(motiv)
{
    // Both drawing functions fill the whole rectangle first, so Qt need not erase the background
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(motiv == Motiv::Start ? QStringLiteral("Bild: Schule und Zeugnisbuch")
                                            : QStringLiteral("Bild: Notenblatt mit Bleistift"));
}

void Zierbild::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (motiv_ == Motiv::Start)
        zeichneStart(p, rect());
    else
        zeichneRand(p, rect());
}

Hotspot::Hotspot(const char *name, const QString &zugangsname, const QRect &ort, QWidget *eltern)
    : QAbstractButton(eltern)
{
    // The object name is built from a Latin-1 char string.
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(zugangsname);
    setGeometry(ort);
    setCursor(Qt::PointingHandCursor);
    // TabFocus lets the hot spot take focus from the keyboard only, not from a click.
    setFocusPolicy(Qt::TabFocus);
}

void Hotspot::paintEvent(QPaintEvent *)
{
    // Clear brush, no pen: only the keyboard focus is shown.
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 0, 0), 1, Qt::DotLine));
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

bool Hotspot::hitButton(const QPoint &pos) const
{
    // Point-in-ellipse test in normalised form. For a 100×50 widget, (90, 25) gives 0.64 + 0 ≤ 1,
    // a hit, while the corner (0, 0) gives 1 + 1 = 2, a miss.
    const QPointF c = QRectF(rect()).center();
    const qreal rx = width() / 2.0, ry = height() / 2.0;
    const qreal dx = (pos.x() - c.x()) / rx, dy = (pos.y() - c.y()) / ry;
    return dx * dx + dy * dy <= 1.0;
}

Rahmenform::Rahmenform(const QColor &farbe, QWidget *eltern)
    : QWidget(eltern), farbe_(farbe)
{
}

void Rahmenform::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(farbe_);
    // Inset by one pixel so the 2 px pen is not clipped at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

} // namespace quenlar
