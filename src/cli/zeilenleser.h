#pragma once
// The line reader of `quenlar-cli decide`: one JSON line into the choices and grades it gives, or
// the reason why it gives none, in the words of the earlier reader.

#include "engine/notensatz.h"

#include <simdjson.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quenlar::cli {

// One input line as read. The texts and lists point into the line and the parser.
struct Eingabe {
    int klasse = 6;
    Kurs kursM = Kurs::G;
    Kurs kursE = Kurs::G;
    std::string_view mutter;
    int schuljahr = 1;
    bool hsa9 = false;
    Regelwerk regeln = Regelwerk::apo2005;
    std::array<Note, FachAnzahl> noten;
    // "aus" and "rot": subject numbers, checked by the reader (read them with fachnummer).
    std::optional<simdjson::dom::array> aus, rot;
};

// Reads one line; false with `grund` set when it is no valid input. `zeile` must be followed by
// simdjson::SIMDJSON_PADDING readable bytes.
bool lies(simdjson::dom::parser &parser, std::string_view zeile, Eingabe &e, std::string &grund);

// An entry of "aus" or "rot" of a line that lies() accepted.
int fachnummer(const simdjson::dom::element &v);

// The line as the parser sees it: without the CR of a CR LF line end and without a leading UTF-8
// byte-order mark, which the earlier reader skipped too.
inline std::string_view zeileOhneRahmen(std::string_view zeile)
{
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.remove_suffix(1);
    if (zeile.starts_with("\xEF\xBB\xBF"))
        zeile.remove_prefix(3);
    return zeile;
}

} // namespace quenlar::cli
