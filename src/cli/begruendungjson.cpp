/*
 * Builds the extra JSON fields for one grade set. It writes the engine's explanation text as an
 * escaped JSON string. Then, for each column the engine marks as asked, it writes the listed sets
 * of improvements, each an array of objects giving a slot and its from and to values. jsonText
 * does all escaping, and the columns follow the order of alleSpalten.
 */
#include "begruendungjson.h"

#include "engine/begruendung.h"
#include "engine/wasfehlt.h"

#include <array>
#include <cstdio>

namespace quenlar::cli {

namespace {

void jsonText(std::string &aus, std::string_view text)
{
    aus += '"';
    for (const char c : text) {
        switch (c) {
        case '"': aus += "\\\""; break;
        case '\\': aus += "\\\\"; break;
        case '\n': aus += "\\n"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> u{};
                std::snprintf(u.data(), u.size(), "\\u%04x", unsigned(c));
                aus += u.data();
            } else {
                aus += c;
            }
        }
    }
    aus += '"';
}

} // namespace

std::string begruendungJson(const Notensatz &ns)
{
    std::string aus = ",\"begruendung\":";
    jsonText(aus, begruendung(ns));
    aus += ",\"wasFehlt\":{";
    static constexpr std::array<std::string_view, 3> namen{"A", "B", "QV"};
    const WasFehlt w = wasFehlt(ns);
    bool ersteSpalte = true;
    for (Spalte s : alleSpalten) {
        const WasFehltSpalte &sp = w.spalte(s);
        // Columns not asked about are left out entirely, so the object may be empty: {}.
        if (!sp.gefragt)
            continue;
        if (!ersteSpalte)
            aus += ',';
        ersteSpalte = false;
        jsonText(aus, namen[int(s)]);
        aus += ":[";
        for (std::size_t i = 0; i < sp.saetze.size(); ++i) {
            aus += i ? ",[" : "[";
            const Verbesserungssatz &v = sp.saetze[i];
            for (int k = 0; k < v.anzahl; ++k) {
                aus += k ? ",{\"fach\":" : "{\"fach\":";
                aus += std::to_string(v.fach[k].slot);
                aus += ",\"von\":";
                // Each value is a single character, written as a one-letter JSON string.
                jsonText(aus, std::string(1, char(v.fach[k].von)));
                aus += ",\"nach\":";
                jsonText(aus, std::string(1, char(v.fach[k].nach)));
                aus += '}';
            }
            aus += ']';
        }
        aus += ']';
    }
    aus += '}';
    return aus;
}

} // namespace quenlar::cli
