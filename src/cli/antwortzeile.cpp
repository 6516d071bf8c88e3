#include "antwortzeile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace quenlar::cli {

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

void fehlerzeile(std::string &ziel, std::string_view grund)
{
    Antwortzeile a(ziel);
    a.text("error", grund);
    a.schliessen();
}

} // namespace quenlar::cli
