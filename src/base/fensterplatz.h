#pragma once
// Where windows go on the screen: wholly on its available area, and tool windows beside the main
// window rather than over it.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quenlar {

// The top left of `rahmen` moved as little as possible so that the whole frame lies on
// `verfuegbar`; a frame larger than the area keeps its top left corner on it.
QPoint aufDenBildschirm(const QRect &rahmen, const QRect &verfuegbar);

// A place for a tool window of frame size `groesse` beside the main window's frame `haupt`: to its
// right, else to its left, at `oben`; where neither fits, `ersatz`. Always moved wholly onto
// `verfuegbar`.
QPoint nebenDemFenster(const QRect &haupt, const QSize &groesse, int oben, const QRect &verfuegbar,
                       const QPoint &ersatz);

} // namespace quenlar
