#include "fensterplatz.h"

#include <algorithm>
#include <tuple>

namespace quenlar {

QPoint aufDenBildschirm(const QRect &rahmen, const QRect &verfuegbar)
{
    QPoint p = rahmen.topLeft();
    p.setX(std::max(verfuegbar.left(), std::min(p.x(), verfuegbar.right() + 1 - rahmen.width())));
    p.setY(std::max(verfuegbar.top(), std::min(p.y(), verfuegbar.bottom() + 1 - rahmen.height())));
    return p;
}

namespace {

// The largest free rectangles of the screen: each edge is an edge of the screen or runs along one
// of the rectangles to keep free.
QList<QRect> freieFlaechen(const QList<QRect> &frei, const QRect &schirm)
{
    QList<int> links{schirm.left()}, rechts{schirm.right()}, oben{schirm.top()}, unten{schirm.bottom()};
    for (const QRect &r : frei) {
        links << r.right() + 1;
        rechts << r.left() - 1;
        oben << r.bottom() + 1;
        unten << r.top() - 1;
    }
    QList<QRect> flaechen;
    for (int l : links)
        for (int r : rechts)
            for (int o : oben)
                for (int u : unten) {
                    const QRect f(QPoint(l, o), QPoint(r, u));
                    if (f.isEmpty() || !schirm.contains(f))
                        continue;
                    if (std::any_of(frei.begin(), frei.end(), [&](const QRect &x) { return x.intersects(f); }))
                        continue;
                    flaechen << f;
                }
    // Only the largest: a rectangle inside another one adds no place.
    QList<QRect> groesste;
    for (const QRect &f : flaechen)
        if (std::none_of(flaechen.begin(), flaechen.end(), [&](const QRect &g) { return g != f && g.contains(f); }))
            if (!groesste.contains(f))
                groesste << f;
    return groesste;
}

int abstand(const QRect &a, const QRect &b)
{
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

} // namespace

std::optional<QRect> freierPlatz(const QSize &wunsch, const QSize &minimum, const QList<QRect> &freihalten,
                                 const QRect &schirm, const QList<QRect> &meiden)
{
    QList<QRect> frei;
    QRect bereich;
    for (const QRect &r : freihalten)
        if (r.intersects(schirm)) {
            frei << (r & schirm);
            bereich |= r & schirm;
        }
    const bool nichtsZuSehen = frei.isEmpty();
    for (const QRect &r : meiden)
        if (r.intersects(schirm))
            frei << (r & schirm);
    if (nichtsZuSehen) {
        const QSize g = wunsch.boundedTo(schirm.size());
        if (g.width() < minimum.width() || g.height() < minimum.height())
            return std::nullopt;
        return QRect(schirm.topLeft() + QPoint((schirm.width() - g.width()) / 2, (schirm.height() - g.height()) / 2), g);
    }

    // Within a free part the window keeps as near to the middle of what must stay visible as the
    // part allows sideways, at the part's top (above it: at its bottom, next to it), so that what
    // opens next still finds room.
    const auto setzen = [&](const QRect &flaeche, const QSize &g) {
        const int x = std::clamp(bereich.center().x() - g.width() / 2, flaeche.left(), flaeche.right() + 1 - g.width());
        const int y = flaeche.bottom() < bereich.top() ? flaeche.bottom() + 1 - g.height() : flaeche.top();
        return QRect(QPoint(x, y), g);
    };
    // Beside, then below, then left, then above: where a window is looked for first; on one side
    // as near as may be.
    const auto seite = [&](const QRect &r) {
        return r.left() > bereich.right() ? 0 : r.bottom() < bereich.top() ? 3 : r.right() < bereich.left() ? 2 : 1;
    };
    using Rang = std::tuple<long long, long long, int, int>;
    std::optional<QRect> bester;
    Rang besterRang;
    const auto nimm = [&](const QRect &r, long long erstes, long long zweites) {
        const Rang rang{erstes, zweites, r.top(), r.left()};
        if (!bester || rang < besterRang) {
            bester = r;
            besterRang = rang;
        }
    };
    const QList<QRect> flaechen = freieFlaechen(frei, schirm);
    for (const QRect &f : flaechen)
        if (f.width() >= wunsch.width() && f.height() >= wunsch.height()) {
            const QRect r = setzen(f, wunsch);
            nimm(r, seite(r), abstand(r, bereich));
        }
    if (bester)
        return bester;
    // Nowhere whole: the part that leaves the window largest.
    for (const QRect &f : flaechen) {
        const QSize g = wunsch.boundedTo(f.size());
        if (g.width() >= minimum.width() && g.height() >= minimum.height()) {
            const QRect r = setzen(f, g);
            nimm(r, -static_cast<long long>(g.width()) * g.height(), seite(r));
        }
    }
    return bester;
}

} // namespace quenlar
