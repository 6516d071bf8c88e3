#pragma once
// Begründung: the decision of one grade set told in a teacher's words, built from what the engine
// did (its analyses, counters, lists and the rule that fired), never by judging the grades anew.

#include "entscheider.h"

#include <string>
#include <string_view>

namespace quenlar {

// What the rule of a key says; empty for an unknown key. HS_04 decides both ways, so the outcome
// picks its wording.
std::string_view regelText(std::string_view key, bool erreicht);

// Decides a copy of ns with the protocol on and explains every shown column; lines joined by "\n".
std::string begruendung(const Notensatz &ns);

} // namespace quenlar
