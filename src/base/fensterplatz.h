#pragma once
// Where windows go on the screen: wholly on its available area, and beside what must stay visible.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace quenlar {

// The top left of `rahmen` moved as little as possible so that the whole frame lies on
// `verfuegbar`; a frame larger than the area keeps its top left corner on it.
QPoint aufDenBildschirm(const QRect &rahmen, const QRect &verfuegbar);

// A frame for a window that would like `wunsch` and can do with `minimum` (scrolling inside), on
// `schirm` and over none of `freihalten`: the full size where some free part of the screen holds
// it, nearest to what must stay visible; else shrunk to the free part that leaves it largest.
// None when no free part holds even `minimum`. `meiden` (other open windows) is kept free too but
// is not what the window opens beside.
std::optional<QRect> freierPlatz(const QSize &wunsch, const QSize &minimum, const QList<QRect> &freihalten,
                                 const QRect &schirm, const QList<QRect> &meiden = {});

} // namespace quenlar
