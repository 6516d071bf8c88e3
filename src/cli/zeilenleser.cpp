#include "zeilenleser.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace quenlar::cli {

namespace dom = simdjson::dom;

namespace {

// The fields of one input line as the parser found them; a key given twice counts with its last value.
struct Felder {
    std::optional<dom::element> klasse, kursM, kursE, mutter, schuljahr, pruefenAuf, noten, aus, rot, regeln;
};

// A text as the window's fields hold it: reading UTF-8 into them drops a leading byte-order mark.
std::string_view wieImFenster(std::string_view s)
{
    if (s.starts_with("\xEF\xBB\xBF"))
        s.remove_prefix(3);
    return s;
}

// The grade of a field's UTF-8 text, as the window reads it: a lead byte beyond ASCII is a
// character beyond ASCII.
Note alsNote(std::string_view s)
{
    return quenlar::alsNote(s.empty() ? 0 : static_cast<unsigned char>(s[0]));
}

// A JSON number that is a whole int, as the earlier reader accepted it; nullopt otherwise.
std::optional<int> ganzzahl(const dom::element &v)
{
    switch (v.type()) {
    case dom::element_type::INT64: {
        const int64_t n = v.get_int64().value_unsafe();
        if (n >= INT32_MIN && n <= INT32_MAX)
            return int(n);
        return std::nullopt;
    }
    case dom::element_type::UINT64:
        return std::nullopt;   // beyond int64, so beyond int
    case dom::element_type::DOUBLE: {
        const double d = v.get_double().value_unsafe();
        if (d >= double(INT32_MIN) && d <= double(INT32_MAX) && std::trunc(d) == d)
            return int(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The text of a string value; the empty text for anything else, as a missing text read before.
std::string_view textVon(const dom::element &v)
{
    std::string_view s;
    if (v.get_string().get(s))
        return {};
    return s;
}

// Number of UTF-16 code units of valid UTF-8 text: a grade holds at most one.
size_t utf16Laenge(std::string_view s)
{
    size_t n = 0;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u & 0xC0) != 0x80)
            n += u >= 0xF0 ? 2 : 1;
    }
    return n;
}

// vorn + a + mitte + b + hinten, without b when it is negative.
[[gnu::noinline]] std::string mitZahl(const char *vorn, std::string_view a, const char *mitte, int b,
                                      const char *hinten)
{
    std::string s = vorn;
    s += a;
    s += mitte;
    if (b >= 0)
        s += std::to_string(b);
    s += hinten;
    return s;
}

bool kurs(const std::optional<dom::element> &v, std::string_view key, Kurs &k, std::string &grund)
{
    if (!v)
        return true;
    const std::string_view t = textVon(*v);
    if (t == "G" || t == "E") {
        k = t == "G" ? Kurs::G : Kurs::E;
        return true;
    }
    grund = mitZahl("\"", key, "\" muss \"G\" oder \"E\" sein", -1, "");
    return false;
}

bool slotListe(const std::optional<dom::element> &v, std::string_view key, int von,
               std::optional<dom::array> &ziel, std::string &grund)
{
    if (!v)
        return true;
    dom::array a;
    if (v->get_array().get(a)) {
        grund = mitZahl("\"", key, "\" muss eine Liste von Fachnummern sein", -1, "");
        return false;
    }
    for (const dom::element e : a) {
        const auto slot = ganzzahl(e);
        if (!slot || *slot < von || *slot > FachAnzahl) {
            grund = mitZahl("\"", key, "\" darf nur Fachnummern von ", von, " bis 19 enthalten");
            return false;
        }
    }
    ziel = a;
    return true;
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// The end of the string whose opening quote is at `i`: the index of its closing quote.
size_t stringEnde(std::string_view zeile, size_t i)
{
    for (++i; i < zeile.size() && zeile[i] != '"'; ++i)
        if (zeile[i] == '\\')
            ++i;
    return i;
}

// A number in JSON's own form: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool jsonZahl(std::string_view z)
{
    size_t k = 0;
    const auto ziffern = [&] {
        const size_t von = k;
        while (k < z.size() && ziffer(z[k]))
            ++k;
        return k > von;
    };
    if (k < z.size() && z[k] == '-')
        ++k;
    if (k < z.size() && z[k] == '0')
        ++k;
    else if (!ziffern())
        return false;
    if (k < z.size() && z[k] == '.' && (++k, !ziffern()))
        return false;
    if (k < z.size() && (z[k] == 'e' || z[k] == 'E')) {
        ++k;
        if (k < z.size() && (z[k] == '+' || z[k] == '-'))
            ++k;
        if (!ziffern())
            return false;
    }
    return k == z.size();
}

// A number in JSON's form that the reader cannot hold: an integer beyond 64 bits (10^23), or a
// value beyond every double (1e400).
bool ausserhalb(std::string_view z)
{
    if (z.find_first_of(".eE") == std::string_view::npos) {
        std::int64_t i;
        std::uint64_t u;
        const char *ende = z.data() + z.size();
        return z[0] == '-' ? std::from_chars(z.data(), ende, i).ec == std::errc::result_out_of_range
                           : std::from_chars(z.data(), ende, u).ec == std::errc::result_out_of_range;
    }
    errno = 0;
    const double d = std::strtod(std::string(z).c_str(), nullptr);
    return errno == ERANGE && std::isinf(d);
}

// Why the reader refused a number: the first number of the line outside its strings that is out
// of range or not in JSON's form decides, so a text such as "1e999" never speaks for another field.
std::string zahlGrund(std::string_view zeile)
{
    for (size_t i = 0; i < zeile.size(); ++i) {
        if (zeile[i] == '"') {
            i = stringEnde(zeile, i);
            continue;
        }
        if (zeile[i] != '-' && !ziffer(zeile[i]))
            continue;
        size_t ende = i + 1;
        while (ende < zeile.size() && (ziffer(zeile[ende]) || std::string_view(".eE+-").find(zeile[ende]) != std::string_view::npos))
            ++ende;
        const std::string_view zahl = zeile.substr(i, ende - i);
        if (!jsonZahl(zahl))
            break;
        if (ausserhalb(zahl))
            return "Zeile enthält eine Zahl außerhalb des Bereichs";
        i = ende - 1;
    }
    return "Zeile enthält eine ungültige Zahl";
}

// Whether a string of the line escapes half of a UTF-16 pair without the other half ("\ud800"):
// no UTF-8 text can hold it.
bool einsamesSurrogat(std::string_view zeile)
{
    const auto einheit = [&](size_t i) -> long {
        if (i + 6 > zeile.size() || zeile[i] != '\\' || zeile[i + 1] != 'u')
            return -1;
        const std::string hex(zeile.substr(i + 2, 4));
        char *ende = nullptr;
        const long w = std::strtol(hex.c_str(), &ende, 16);
        return ende == hex.c_str() + 4 ? w : -1;
    };
    for (size_t i = 0; i < zeile.size(); ++i) {
        if (zeile[i] != '"')
            continue;
        const size_t schluss = stringEnde(zeile, i);
        for (size_t k = i + 1; k < schluss; ++k) {
            if (zeile[k] != '\\')
                continue;
            const long w = einheit(k);
            if (w >= 0xD800 && w <= 0xDBFF) {
                const long zweite = einheit(k + 6);
                if (zweite < 0xDC00 || zweite > 0xDFFF)
                    return true;
                k += 11;
            } else if (w >= 0xDC00 && w <= 0xDFFF) {
                return true;
            } else {
                ++k;   // the escaped character
            }
        }
        i = schluss;
    }
    return false;
}

// What is wrong with a line that is no JSON object, in the reader's words.
[[gnu::noinline]] std::string jsonGrund(simdjson::error_code fehler, std::string_view zeile)
{
    const std::string keinUtf8 = "Zeile ist kein gültiges UTF-8";
    switch (fehler) {
    case simdjson::DEPTH_ERROR:
        return "Zeile ist zu tief verschachtelt";
    case simdjson::NUMBER_OUT_OF_RANGE:
        return "Zeile enthält eine Zahl außerhalb des Bereichs";
    case simdjson::NUMBER_ERROR:
        return zahlGrund(zeile);
    case simdjson::UTF8_ERROR:
        return keinUtf8;
    case simdjson::STRING_ERROR:
        return einsamesSurrogat(zeile) ? keinUtf8 : "Zeile ist kein JSON-Objekt";
    default:
        return "Zeile ist kein JSON-Objekt";
    }
}

} // namespace

// The DOM parser checks the whole line, as the earlier reader did, so a line with a fault in a field
// nobody reads is still an error; simdjson's On-Demand parser would skip such fields unchecked, and
// for lines this short it is no faster. Flattened, so that simdjson's steps through the arrays are
// inlined as they were when the batch loop and the reader were one file (some 200 instructions a
// line); the error texts stay out of line.
[[gnu::flatten]] bool lies(dom::parser &parser, std::string_view zeile, Eingabe &e, std::string &grund)
{
    dom::object o;
    if (const auto fehler = parser.parse(zeile.data(), zeile.size(), false).get_object().get(o)) {
        grund = jsonGrund(fehler, zeile);
        return false;
    }
    Felder f;
    for (const dom::key_value_pair feld : o) {
        const std::string_view k = feld.key;
        std::optional<dom::element> *ziel = nullptr;
        switch (k.size()) {
        case 3: ziel = k == "aus" ? &f.aus : k == "rot" ? &f.rot : nullptr; break;
        case 5: ziel = k == "kursM" ? &f.kursM : k == "kursE" ? &f.kursE : k == "noten" ? &f.noten : nullptr; break;
        case 6: ziel = k == "klasse" ? &f.klasse : k == "mutter" ? &f.mutter : k == "regeln" ? &f.regeln : nullptr; break;
        case 9: ziel = k == "schuljahr" ? &f.schuljahr : nullptr; break;
        case 10: ziel = k == "pruefenAuf" ? &f.pruefenAuf : nullptr; break;
        default: break;
        }
        if (ziel)
            *ziel = feld.value;
    }

    const auto kl = f.klasse ? ganzzahl(*f.klasse) : std::nullopt;
    if (!kl || !istGueltigerJahrgang(*kl)) {
        grund = "\"klasse\" muss eine Zahl von 6 bis 11 sein";
        return false;
    }
    e.klasse = *kl;
    // Both courses are read before either fails, so a bad kursE names kursE even if kursM is bad too.
    const bool mOk = kurs(f.kursM, "kursM", e.kursM, grund);
    const bool eOk = kurs(f.kursE, "kursE", e.kursE, grund);
    if (!mOk || !eOk)
        return false;

    if (f.mutter) {
        if (f.mutter->get_string().get(e.mutter)) {
            grund = "\"mutter\" muss ein Text sein";
            return false;
        }
        e.mutter = wieImFenster(e.mutter);
    }
    if (f.schuljahr) {
        const auto sj = ganzzahl(*f.schuljahr);
        if (!sj || *sj < 1 || *sj > 6) {
            grund = "\"schuljahr\" muss eine Zahl von 1 bis 6 sein";
            return false;
        }
        e.schuljahr = *sj;
    }
    if (f.pruefenAuf) {
        const std::string_view p = textVon(*f.pruefenAuf);
        if (p != "10A" && p != "HSA9") {
            grund = "\"pruefenAuf\" muss \"10A\" oder \"HSA9\" sein";
            return false;
        }
        e.hsa9 = p == "HSA9";
    }
    if (f.regeln) {
        const std::string_view r = textVon(*f.regeln);
        if (r != "2005" && r != "2026") {
            grund = "\"regeln\" muss \"2005\" oder \"2026\" sein";
            return false;
        }
        e.regeln = r == "2026" ? Regelwerk::apo2026 : Regelwerk::apo2005;
    }

    dom::array noten;
    if (!f.noten || f.noten->get_array().get(noten) || noten.size() != size_t(FachAnzahl)) {
        grund = "\"noten\" muss genau 19 Noten enthalten";
        return false;
    }
    int i = 0;
    for (const dom::element n : noten) {
        std::string_view s;
        // Valid UTF-8 of one byte is one ASCII character, which most grades are.
        if (n.get_string().get(s) || (s.size() > 1 && utf16Laenge(s) > 1)) {
            grund = mitZahl("Note ", {}, "", i + 1, " muss leer sein oder aus einem Zeichen bestehen");
            return false;
        }
        e.noten[i++] = alsNote(s.size() > 1 ? wieImFenster(s) : s);
    }
    return slotListe(f.aus, "aus", Religion, e.aus, grund) && slotListe(f.rot, "rot", Deutsch, e.rot, grund);
}

int fachnummer(const dom::element &v)
{
    return *ganzzahl(v);
}

} // namespace quenlar::cli
