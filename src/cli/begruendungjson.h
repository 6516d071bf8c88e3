#pragma once
// The two extra fields of `decide --begruendung`: "begruendung" and "wasFehlt".

#include "engine/notensatz.h"

#include <string>

namespace quenlar::cli {

// `,"begruendung":"…","wasFehlt":{…}` for the grade set of one decision, ready to go in front of
// the line's closing brace. The grade set may be the one the decision left behind: the columns it
// explains come out the same.
std::string begruendungJson(const Notensatz &ns);

} // namespace quenlar::cli
