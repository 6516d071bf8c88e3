#include "fensterplatz.h"

#include <algorithm>

namespace quenlar {

QPoint aufDenBildschirm(const QRect &rahmen, const QRect &verfuegbar)
{
    QPoint p = rahmen.topLeft();
    p.setX(std::max(verfuegbar.left(), std::min(p.x(), verfuegbar.right() + 1 - rahmen.width())));
    p.setY(std::max(verfuegbar.top(), std::min(p.y(), verfuegbar.bottom() + 1 - rahmen.height())));
    return p;
}

QPoint nebenDemFenster(const QRect &haupt, const QSize &groesse, int oben, const QRect &verfuegbar,
                       const QPoint &ersatz)
{
    const QRect rechts(QPoint(haupt.right() + 1, oben), groesse);
    const QRect links(QPoint(haupt.left() - groesse.width(), oben), groesse);
    const auto passt = [&](const QRect &r) {
        return r.left() >= verfuegbar.left() && r.right() <= verfuegbar.right();
    };
    const QRect ziel = passt(rechts) ? rechts : passt(links) ? links : QRect(ersatz, groesse);
    return aufDenBildschirm(ziel, verfuegbar);
}

} // namespace quenlar
