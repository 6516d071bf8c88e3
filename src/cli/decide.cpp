#include "decide.h"
#include "begruendungjson.h"
#include "meldungen.h"

#include "entry/notenmodell.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <optional>

namespace quenlar::cli {

namespace dom = simdjson::dom;

// ---- Answer writer ----

namespace {

// Escapes as Qt's JSON writer did, so that answers stay byte-identical to earlier versions.
void textwert(std::string &z, std::string_view s)
{
    static constexpr char hex[] = "0123456789abcdef";
    z += '"';
    const auto besonders = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\'; };
    if (std::none_of(s.begin(), s.end(), besonders)) {
        z += s;
        z += '"';
        return;
    }
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': z += "\\\""; break;
        case '\\': z += "\\\\"; break;
        case '\b': z += "\\b"; break;
        case '\f': z += "\\f"; break;
        case '\n': z += "\\n"; break;
        case '\r': z += "\\r"; break;
        case '\t': z += "\\t"; break;
        default:
            if (u < 0x20) {
                z += "\\u00";
                z += hex[u >> 4];
                z += hex[u & 15];
            } else {
                z += c;
            }
        }
    }
    z += '"';
}

} // namespace

Antwortzeile::Antwortzeile(std::string &ziel)
    : z_(ziel)
{
    z_ += '{';
}

void Antwortzeile::feldname(std::string_view name)
{
    z_ += erstes_ ? "\"" : ",\"";
    erstes_ = false;
    z_ += name;
    z_ += "\":";
}

void Antwortzeile::text(std::string_view name, std::string_view wert)
{
    feldname(name);
    textwert(z_, wert);
}

void Antwortzeile::wahrheit(std::string_view name, bool wert)
{
    feldname(name);
    z_ += wert ? "true" : "false";
}

void Antwortzeile::zahl(std::string_view name, long long wert)
{
    feldname(name);
    z_ += std::to_string(wert);
}

void Antwortzeile::texte(std::string_view name, const std::vector<std::string> &werte)
{
    feldname(name);
    z_ += '[';
    for (size_t i = 0; i < werte.size(); ++i) {
        if (i > 0)
            z_ += ',';
        textwert(z_, werte[i]);
    }
    z_ += ']';
}

namespace {

// A piece of an answer in a block of fixed size, so that it is copied with a few moves whatever
// its length; the block's tail beyond the text is junk that the next piece overwrites.
template <size_t N>
struct Stueck {
    std::array<char, N> text{};
    std::uint8_t laenge = 0;

    Stueck() = default;
    explicit Stueck(std::string_view t)
        : laenge(std::uint8_t(t.size()))
    {
        assert(t.size() <= N);
        std::memcpy(text.data(), t.data(), t.size());
    }
    char *an(char *p) const
    {
        std::memcpy(p, text.data(), N);
        return p + laenge;
    }
};

// The decision's fields as fixed pieces, chosen by its outcomes, so that a line is a few copies.
struct Entscheidungsstuecke {
    std::array<Stueck<64>, 8> kopf;      // by NPRa, NPRb, QPR: up to the key's opening quote
    std::array<Stueck<64>, 4> mitte;     // by label10a, labelErw: from the key's closing quote into "lists"
    std::array<Stueck<64>, 8> schluss;   // by quali, versA, versB: after the lists
    std::array<std::array<Stueck<32>, FachAnzahl + 1>, 2> eintrag;   // by marker and slot, quoted

    Entscheidungsstuecke()
    {
        const auto ja = [](int bits, int bit) { return std::string(ergebnisText((bits >> bit) & 1)); };
        const auto wahr = [](int bits, int bit) { return std::string((bits >> bit) & 1 ? "true" : "false"); };
        for (int i = 0; i < 8; ++i) {
            kopf[i] = Stueck<64>("\"NPRa\":\"" + ja(i, 2) + "\",\"NPRb\":\"" + ja(i, 1) + "\",\"QPR\":\"" + ja(i, 0)
                                 + "\",\"key\":\"");
            schluss[i] = Stueck<64>("],\"quali\":\"" + ja(i, 2) + "\",\"versA\":\"" + ja(i, 1) + "\",\"versB\":\"" + ja(i, 0)
                                    + '"');
        }
        for (int i = 0; i < 4; ++i)
            mitte[i] = Stueck<64>("\",\"label10a\":" + wahr(i, 1) + ",\"labelErw\":" + wahr(i, 0) + ",\"lists\":[");
        for (int k = 1; k <= FachAnzahl; ++k)
            for (int m = 0; m < 2; ++m)   // plain ASCII names need no escaping
                eintrag[m][k] = Stueck<32>((m ? "\" " : "\"") + std::string(fachName(k)) + '"');
    }
};

const Entscheidungsstuecke stuecke;

// Room for the longest decision, every piece counted with its whole block: three 64-byte pieces,
// a short key, and six full lists with their brackets and commas.
constexpr size_t kurzerSchluessel = 16;
constexpr size_t entscheidungPlatz = 3 * 64 + kurzerSchluessel + 6 * (3 + FachAnzahl * (32 + 1));

} // namespace

void Antwortzeile::entscheidung(const Entscheidung &r)
{
    if (!erstes_)
        z_ += ',';
    std::array<char, entscheidungPlatz> puffer;
    char *p = stuecke.kopf[r.NPRa * 4 + r.NPRb * 2 + r.QPR].an(puffer.data());
    // The key is one of the engine's rule names, which need no escaping.
    if (r.Fallanzeige.size() <= kurzerSchluessel) {
        for (const char c : r.Fallanzeige)
            *p++ = c;
    } else {
        z_.append(puffer.data(), size_t(p - puffer.data()));
        z_ += r.Fallanzeige;
        p = puffer.data();
    }
    p = stuecke.mitte[r.label10a * 2 + r.labelErw].an(p);
    for (size_t l = 0; l < r.listen.size(); ++l) {
        if (l > 0)
            *p++ = ',';
        *p++ = '[';
        const Kandidatenliste &liste = r.listen[l];
        for (int i = 0; i < liste.size(); ++i) {
            if (i > 0)
                *p++ = ',';
            p = stuecke.eintrag[liste[i].markiert][liste[i].slot].an(p);
        }
        *p++ = ']';
    }
    p = stuecke.schluss[r.quali * 4 + r.versA * 2 + r.versB].an(p);
    z_.append(puffer.data(), size_t(p - puffer.data()));
    erstes_ = false;
}

void Antwortzeile::roh(std::string_view felder)
{
    z_ += felder;
    erstes_ = false;
}

void Antwortzeile::schliessen()
{
    z_ += '}';
}

// ---- Reading one line ----

namespace {

// The fields of one input line as the parser found them; a key given twice counts with its last value.
struct Felder {
    std::optional<dom::element> klasse, kursM, kursE, mutter, schuljahr, pruefenAuf, noten, aus, rot, regeln;
};

struct Eingabe {
    int klasse = 6;
    Kurs kursM = Kurs::G;
    Kurs kursE = Kurs::G;
    std::string_view mutter;
    int schuljahr = 1;
    bool hsa9 = false;
    Regelwerk regeln = Regelwerk::apo2005;
    std::array<Note, FachAnzahl> noten;
    std::optional<dom::array> aus, rot;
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
std::string mitZahl(const char *vorn, std::string_view a, const char *mitte, int b, const char *hinten)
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
std::string jsonGrund(simdjson::error_code fehler, std::string_view zeile)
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

// `zeile` must be followed by simdjson::SIMDJSON_PADDING readable bytes. The DOM parser checks the
// whole line, as the earlier reader did, so a line with a fault in a field nobody reads is still an
// error; simdjson's On-Demand parser would skip such fields unchecked, and for lines this short it
// is no faster.
bool lies(dom::parser &parser, std::string_view zeile, Eingabe &e, std::string &grund)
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

void fehler(std::string &aus, const std::string &grund)
{
    Antwortzeile a(aus);
    a.text("error", grund);
    a.schliessen();
}

// What the window holds of one pupil: the grade set the engine reads, and the label states that
// decide whether a click on a subject does anything.
//
// The window decides after every click; here only the last decision is made. That gives the same
// answer because a decision depends on the grade set alone (it clears every list and always sets
// every outcome), and what a decision leaves in the window (Mathematik in group I, WPU withdrawn
// in class 10 Typ B) the starting state already shows. A test holds this against the window's model.
struct Fenster {
    Notensatz ns;
    std::array<bool, FachAnzahl + 1> labelAktiv{};
    std::array<bool, FachAnzahl + 1> grau{};

    explicit Fenster(const Notenmodell &m)
        : ns(m.notensatz())
    {
        for (int k = 1; k <= FachAnzahl; ++k) {
            labelAktiv[k] = m.fach[k].labelAktiv;
            grau[k] = m.fach[k].farbe == LabelFarbe::Grau;
        }
    }

    // A double click on a group II label: switches the subject off or on.
    void fachUmschalten(int slot)
    {
        if (slot < Religion || slot > Sport || !labelAktiv[slot] || ns.rot[slot])
            return;
        const auto neu = Fachgruppe(2 - ns.gruppe[slot]);
        ns.gruppe[slot] = neu;
        grau[slot] = neu == NichtGezaehlt;
        if (neu == NichtGezaehlt)
            ns.note[slot] = KeineNote;
    }

    // A right click on a label: excludes the subject or takes it back.
    void fachAusschliessen(int slot)
    {
        if (!labelAktiv[slot] || grau[slot])
            return;
        ns.rot[slot] = !ns.rot[slot];
    }
};

// The parser and the window states that lines share: what a fresh window looks like after the
// school year, class, "Prüfen auf" and course clicks depends on these five choices alone, so each
// of the 288 combinations is clicked through once in the window's model and then copied for every
// line that makes it.
struct Stapel {
    dom::parser parser;
    Entscheider entscheider;
    std::array<std::optional<Fenster>, 6 * 6 * 2 * 2 * 2> vorlagen;
    std::optional<Fenster> arbeit;   // the line being decided

    const Fenster &vorlage(const Eingabe &e)
    {
        const bool hsa9 = e.klasse == 9 && e.hsa9;
        const size_t i = ((size_t(e.schuljahr - 1) * 6 + size_t(e.klasse - 6)) * 2 + hsa9) * 4
            + size_t(e.kursM == Kurs::E) * 2 + size_t(e.kursE == Kurs::E);
        auto &v = vorlagen[i];
        if (!v) {
            // A fresh program state, then what a teacher would do in the window, in that order.
            Notenmodell m;
            m.Schuljahr(e.schuljahr);
            m.klasseKlick(e.klasse);
            if (hsa9)
                m.aufAbschluss9Pruefen();
            m.kursKlickM(e.kursM);
            m.kursKlickE(e.kursE);
            v.emplace(m);
        }
        return *v;
    }
};

// Decides one line and appends its answer (without line end) to `aus`.
void entscheide(Stapel &stapel, std::string_view zeile, std::string &aus, const Zusatzfelder &zusatz)
{
    Eingabe e;
    std::string grund;
    if (!lies(stapel.parser, zeile, e, grund)) {
        fehler(aus, grund);
        return;
    }

    const Fenster &vorlage = stapel.vorlage(e);
    if (!stapel.arbeit)
        stapel.arbeit.emplace(vorlage);
    else
        *stapel.arbeit = vorlage;
    Fenster &f = *stapel.arbeit;
    for (int k = 1; k <= FachAnzahl; ++k)
        f.ns.note[k] = e.noten[size_t(k - 1)];
    f.ns.mutter = e.mutter;
    f.ns.regeln = e.regeln;
    if (e.aus)
        for (const dom::element s : *e.aus)
            f.fachUmschalten(*ganzzahl(s));
    if (e.rot)
        for (const dom::element s : *e.rot)
            f.fachAusschliessen(*ganzzahl(s));
    const Entscheidung &r = stapel.entscheider.entscheide(f.ns);

    Antwortzeile a(aus);
    a.entscheidung(r);
    if (zusatz)
        zusatz(a, f.ns);
    a.schliessen();
}

// The line as the parser sees it: without the CR of a CR LF line end and without a leading UTF-8
// byte-order mark, which the earlier reader skipped too.
std::string_view zeileOhneRahmen(std::string_view zeile)
{
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.remove_suffix(1);
    if (zeile.starts_with("\xEF\xBB\xBF"))
        zeile.remove_prefix(3);
    return zeile;
}

} // namespace

Zusatzfelder begruendungsfelder()
{
    return [](Antwortzeile &a, const Notensatz &ns) { a.roh(begruendungJson(ns)); };
}

QByteArray entscheideZeile(const QByteArray &zeile, bool begruendung)
{
    return QByteArray::fromStdString(
        antwortZeile(std::string_view(zeile.constData(), size_t(zeile.size())),
                     begruendung ? begruendungsfelder() : Zusatzfelder()));
}

int decide(bool begruendung)
{
    return decide(stdin, stdout, begruendung ? begruendungsfelder() : Zusatzfelder());
}

std::string antwortZeile(std::string_view zeile, const Zusatzfelder &zusatz)
{
    thread_local Stapel stapel;
    const simdjson::padded_string gepolstert(zeileOhneRahmen(zeile));
    std::string aus;
    entscheide(stapel, std::string_view(gepolstert.data(), gepolstert.size()), aus, zusatz);
    return aus;
}

int decide(std::FILE *ein, std::FILE *aus, const Zusatzfelder &zusatz)
{
    Stapel stapel;
    // Input is read in blocks; a line that does not fit grows the block, nothing else does. The
    // padding behind the data lets the parser read a little past the end of every line.
    std::vector<char> block(size_t(1) << 20);
    size_t anfang = 0, ende = 0;
    std::string ausgabe;
    // The system's code of the first failed write: then nothing more is decided.
    int ausgabefehler = 0;

    const auto schreiben = [&] {
        errno = 0;
        if (!ausgabe.empty() && std::fwrite(ausgabe.data(), 1, ausgabe.size(), aus) != ausgabe.size())
            ausgabefehler = errno ? errno : EIO;
        ausgabe.clear();
    };
    const auto zeileFertig = [&](std::string_view zeile) {
        entscheide(stapel, zeileOhneRahmen(zeile), ausgabe, zusatz);
        ausgabe += '\n';
        if (ausgabe.size() > (size_t(1) << 16))
            schreiben();
    };

    while (!ausgabefehler) {
        if (anfang > 0) {
            std::memmove(block.data(), block.data() + anfang, ende - anfang);
            ende -= anfang;
            anfang = 0;
        }
        if (block.size() - ende < simdjson::SIMDJSON_PADDING + 4096)
            block.resize(block.size() * 2);
        const size_t platz = block.size() - ende - simdjson::SIMDJSON_PADDING;
        const size_t gelesen = std::fread(block.data() + ende, 1, platz, ein);
        ende += gelesen;
        const char *p = block.data();
        while (const void *nl = ausgabefehler ? nullptr : std::memchr(p + anfang, '\n', ende - anfang)) {
            const size_t pos = size_t(static_cast<const char *>(nl) - p);
            zeileFertig(std::string_view(p + anfang, pos - anfang));
            anfang = pos + 1;
        }
        if (gelesen == 0)
            break;
    }
    if (ende > anfang && !ausgabefehler)   // the last line without a line end
        zeileFertig(std::string_view(block.data() + anfang, ende - anfang));
    if (!ausgabefehler) {
        schreiben();
        errno = 0;
        // An earlier write that failed inside the buffer leaves only the error flag.
        if ((std::fflush(aus) != 0 || std::ferror(aus)) && !ausgabefehler)
            ausgabefehler = errno ? errno : EIO;
    }
    if (ausgabefehler) {
        ausgabeFehler(ausgabefehler);
        return Dateifehler;
    }
    if (std::ferror(ein)) {
        std::fputs("Fehler: Die Standardeingabe ist nicht lesbar.\n", stderr);
        return Dateifehler;
    }
    return Erledigt;
}

} // namespace quenlar::cli
