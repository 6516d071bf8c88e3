#pragma once
// quenlar-cli decide: one grade set per JSON line in, one decision per JSON line out.

#include <QByteArray>

namespace quenlar::cli {

// Decides one input line and returns the answer line (without line end).
// With `begruendung` the line also carries "begruendung" and "wasFehlt".
QByteArray entscheideZeile(const QByteArray &zeile, bool begruendung = false);

// Reads JSON Lines from stdin until its end; returns the exit code.
int decide(bool begruendung = false);

} // namespace quenlar::cli
