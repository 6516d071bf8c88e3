#include "decide.h"
#include "begruendungjson.h"
#include "meldungen.h"
#include "zeilenleser.h"

#include "entry/notenmodell.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace quenlar::cli {

namespace dom = simdjson::dom;

namespace {

// What the window holds of one pupil: the grade set the engine reads, and the subjects' states
// that the clicks on their labels read and change.
//
// The window decides after every click; here only the last decision is made. That gives the same
// answer because a decision depends on the grade set alone (it clears every list and always sets
// every outcome), and what a decision leaves in the window (Mathematik in group I, WPU withdrawn
// in class 10 Typ B) the starting state already shows. A test holds this against the window's model.
struct Fenster {
    Notensatz ns;
    std::array<FachZustand, FachAnzahl + 1> fach;

    explicit Fenster(const Notenmodell &m)
        : ns(m.notensatz()), fach(m.fach)
    {
    }
};

// The line being decided: the grade set of its window, and the states of the subjects that its
// "aus" and "rot" name, copied from the window as they are first named.
struct Arbeit {
    Notensatz ns;
    std::array<FachZustand, FachAnzahl + 1> fach;

    // "aus" and "rot" of the line, by the grade model's own rules. The grades live in the grade
    // set here, so a subject switched off loses its grade there.
    void schalteUndSchliesseAus(const Fenster &vorlage, const Eingabe &e)
    {
        std::uint32_t genannt = 0;
        const auto zustand = [&](int slot) -> FachZustand & {
            if (!(genannt & (1u << slot))) {
                genannt |= 1u << slot;
                fach[slot] = vorlage.fach[slot];
            }
            return fach[slot];
        };
        if (e.aus)
            for (const dom::element s : *e.aus) {
                const int slot = fachnummer(s);
                FachZustand &f = zustand(slot);
                if (f.umschaltHindernis(slot) != Hindernis::Keins)
                    continue;
                f.schalten(f.umgeschaltet());
                if (f.gruppe == NichtGezaehlt)
                    ns.note[slot] = KeineNote;
            }
        if (e.rot)
            for (const dom::element s : *e.rot) {
                FachZustand &f = zustand(fachnummer(s));
                if (f.ausschlussHindernis() == Hindernis::Keins)
                    f.ausschlussUmkehren();
            }
        for (int k = 1; k <= FachAnzahl; ++k)
            if (genannt & (1u << k)) {
                ns.gruppe[k] = fach[k].gruppe;
                ns.rot[k] = fach[k].ausgeschlossen();
            }
    }
};

// The parser and the window states that lines share: what a fresh window looks like after the
// school year, class, "Prüfen auf" and course choices depends on these five choices alone, so each
// of the 288 combinations is chosen once in the window's model and then copied for every line
// that makes it.
struct Stapel {
    dom::parser parser;
    Entscheider entscheider;
    std::array<std::optional<Fenster>, 6 * 6 * 2 * 2 * 2> vorlagen;
    Arbeit arbeit;

    const Fenster &vorlage(const Eingabe &e)
    {
        const bool hsa9 = e.klasse == 9 && e.hsa9;
        const size_t i = ((size_t(e.schuljahr - 1) * 6 + size_t(e.klasse - 6)) * 2 + hsa9) * 4
            + size_t(e.kursM == Kurs::E) * 2 + size_t(e.kursE == Kurs::E);
        auto &v = vorlagen[i];
        if (!v) {
            // A fresh program state, then what a teacher would do in the window, in that order.
            Notenmodell m;
            m.schuljahrWaehlen(e.schuljahr);
            m.klasseWaehlen(e.klasse);
            if (hsa9)
                m.pruefenAuf(Pruefziel::Abschluss9);
            m.kursWaehlen(Mathematik, e.kursM);
            m.kursWaehlen(Englisch, e.kursE);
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
        fehlerzeile(aus, grund);
        return;
    }

    const Fenster &vorlage = stapel.vorlage(e);
    Arbeit &f = stapel.arbeit;
    f.ns = vorlage.ns;
    for (int k = 1; k <= FachAnzahl; ++k)
        f.ns.note[k] = e.noten[size_t(k - 1)];
    f.ns.mutter = e.mutter;
    f.ns.regeln = e.regeln;
    if (e.aus || e.rot)
        f.schalteUndSchliesseAus(vorlage, e);
    const Entscheidung &r = stapel.entscheider.entscheide(f.ns);

    Antwortzeile a(aus);
    a.entscheidung(r);
    if (zusatz)
        zusatz(a, f.ns);
    a.schliessen();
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