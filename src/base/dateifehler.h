#pragma once
// German reasons for failed file operations. The reason comes from the system's error code, not
// from its wording, so one cause always gets the same German sentence, in the window and in
// every command; the system's own words may follow in brackets, never stand alone.

#include <QString>

class QFileDevice;

namespace quenlar {

// The error code the system left for the call that just failed (errno on Linux and macOS).
// Read it right after the failing call, before anything else can overwrite it.
int letzterSystemfehler();

// One German reason for the system error `code` while reading (schreiben false) or writing
// `pfad`; empty for a code without one of its own.
QString systemgrund(int code, const QString &pfad, bool schreiben);

// The message why reading or writing `pfad` through `f` failed: the German reason, then the
// system's words in brackets. `code` is letzterSystemfehler() taken right after the failure.
QString dateifehler(const QFileDevice &f, const QString &pfad, bool schreiben, int code);
// The same with the code read now: only right after the failing call.
QString dateifehler(const QFileDevice &f, const QString &pfad, bool schreiben);

} // namespace quenlar
