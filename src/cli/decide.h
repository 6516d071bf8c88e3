#pragma once
// quenlar-cli decide: one grade set per JSON line in, one decision per JSON line out. The batch
// loop; the line reader (zeilenleser.h) and the answer writer (antwortzeile.h) beside it.

#include "antwortzeile.h"

#include "engine/notensatz.h"

#include <QByteArray>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace quenlar::cli {

// Further fields of a decided line, written after the decision's own fields, from the grade set as
// the decision left it. Error lines get none.
using Zusatzfelder = std::function<void(Antwortzeile &, const Notensatz &)>;

// The fields of `decide --begruendung`: "begruendung" and "wasFehlt".
Zusatzfelder begruendungsfelder();

// Decides one input line and returns the answer line (without line end).
std::string antwortZeile(std::string_view zeile, const Zusatzfelder &zusatz = {});
// With `begruendung` the line also carries "begruendung" and "wasFehlt".
QByteArray entscheideZeile(const QByteArray &zeile, bool begruendung = false);

// Reads JSON Lines from `ein` until its end and writes one answer line each to `aus`; returns the
// exit code. Memory stays bounded by the longest line, whatever the number of lines.
int decide(std::FILE *ein, std::FILE *aus, const Zusatzfelder &zusatz);
// The same from stdin to stdout.
int decide(bool begruendung = false);

} // namespace quenlar::cli
