// The preview view: recorded pages replayed at a zoom.
#include "vorschauansicht.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace quenlar {

namespace {

constexpr std::array<int, 5> leiter{50, 75, 100, 150, 200};
constexpr int schatten = 5;
constexpr int rand = 15;

// The magnifier: a lens with a handle, hot spot in the lens.
QCursor lupe()
{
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

tAlPreview::tAlPreview(QWidget *parent) : QScrollArea(parent)
{
    flaeche_ = new QWidget;
    flaeche_->setObjectName(QStringLiteral("PreviewFlaeche"));
    box_ = new QWidget(flaeche_);
    box_->setObjectName(QStringLiteral("Seitenbox"));
    box_->setCursor(lupe());
    box_->setAccessibleName(QStringLiteral("Seitenansicht"));
    box_->setAttribute(Qt::WA_OpaquePaintEvent);
    box_->installEventFilter(this);
    box_->setGeometry(rand, rand, 823, 1164);
    setWidget(flaeche_);
    setBackgroundRole(QPalette::Dark);
    anordnen();
}

void tAlPreview::neuGefuellt()
{
    seite_ = 1;
    anordnen();
    emit seiteGewechselt(seite_);
}

void tAlPreview::setSeite(int n)
{
    if (n < 1 || n > int(seiten_.size()) || n == seite_)
        return;
    seite_ = n;
    box_->update();
    emit seiteGewechselt(seite_);
}

void tAlPreview::setZoom(int z)
{
    if (z == zoom_ || z < 25 || z > 200)
        return;
    zoom_ = z;
    anordnen();
}

void tAlPreview::zoomSchritt(bool groesser)
{
    const auto *stelle = std::find(leiter.begin(), leiter.end(), zoom_);
    if (stelle == leiter.end())
        return;
    if (groesser && stelle + 1 != leiter.end())
        setZoom(*(stelle + 1));
    else if (!groesser && stelle != leiter.begin())
        setZoom(*(stelle - 1));
}

void tAlPreview::setShadow(bool an)
{
    shadow_ = an;
    anordnen();
}

QSize tAlPreview::boxGroesse() const
{
    // The page size of the output in preview mode; an empty list shows a blank A4 page.
    const TDrawMetaFile *s = seite_ >= 1 && seite_ <= int(seiten_.size()) ? seiten_[seite_ - 1].get() : nullptr;
    const int b = s ? s->breite() : 794, h = s ? s->hoehe() : 1123;
    QSize g(alRunden(b * zoom_ * 0.01), alRunden(h * zoom_ * 0.01));
    if (shadow_)
        g += QSize(schatten, schatten);
    return g;
}

void tAlPreview::anordnen()
{
    const QSize g = boxGroesse();
    box_->setGeometry(rand, rand, g.width(), g.height());
    flaeche_->resize(g.width() + 2 * rand, g.height() + 2 * rand);
    box_->update();
}

void tAlPreview::malen(QPainter &p)
{
    const QRect box(QPoint(0, 0), box_->size());
    QRect blatt = box;
    if (shadow_) {
        p.fillRect(box, palette().color(QPalette::Dark));
        blatt = QRect(1, 1, box.width() - schatten, box.height() - schatten);
        p.fillRect(blatt.translated(schatten - 1, schatten - 1), Qt::black);
    }
    p.fillRect(blatt, Qt::white);
    if (seite_ < 1 || seite_ > int(seiten_.size()))
        return;
    const TDrawMetaFile &s = *seiten_[seite_ - 1];
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(blatt.topLeft());
    p.scale(double(blatt.width()) / s.breite(), double(blatt.height()) / s.hoehe());
    p.setClipRect(QRect(0, 0, s.breite(), s.hoehe()));
    s.abspielen(p);
}

bool tAlPreview::eventFilter(QObject *o, QEvent *e)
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
