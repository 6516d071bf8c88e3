#pragma once
// German reasons for the common file errors. The system words its reasons in its own language
// ("Operation not permitted" on an English system); a teacher reads ours, with the system's text
// kept behind as a detail.

#include <QString>

class QFileDevice;

namespace quenlar {

// The reason why reading or writing `pfad` through `f` failed.
QString dateifehler(const QFileDevice &f, const QString &pfad, bool schreiben);

} // namespace quenlar
