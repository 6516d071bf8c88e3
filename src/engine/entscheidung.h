#pragma once
// The decision result: rule key, six outcomes, six candidate lists, two warnings.

#include "fach.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quenlar {

// A candidate list holds subject names in the order added; an entry may carry a leading blank as a
// marker. Stored as slot and marker so that deciding allocates nothing; the texts are derived.
class Kandidatenliste {
public:
    struct Eintrag {
        std::uint8_t slot;
        bool markiert;
        bool operator==(const Eintrag &) const = default;
    };

    int size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }
    const Eintrag &operator[](int i) const { return eintraege_[i]; }
    void clear() { anzahl_ = 0; }
    void add(int slot, bool markiert) { eintraege_[anzahl_++] = {std::uint8_t(slot), markiert}; }
    // Adds only `wenn`, without a branch: the entry is written in any case and counted or not.
    void addWenn(int slot, bool markiert, bool wenn)
    {
        eintraege_[anzahl_] = {std::uint8_t(slot), markiert};
        anzahl_ += wenn;
    }
    bool contains(int slot, bool markiert) const;

    // how = 1 removes every marked entry, how = 2 every unmarked one.
    void filtern(int how);

    // The entry as the list box shows it: " Name" when marked, named as the rule set names it.
    std::string text(int i, Regelwerk r = Regelwerk::apo2005) const;
    std::vector<std::string> texte(Regelwerk r = Regelwerk::apo2005) const;

    bool operator==(const Kandidatenliste &o) const;

private:
    // A subject enters a list at most once per analysis; rule 5 of class 9 checks before adding.
    // One entry more for addWenn, which writes behind a full list before it knows.
    std::array<Eintrag, FachAnzahl + 1> eintraege_{};
    int anzahl_ = 0;
};

enum Liste : int {
    ListeNachprA1 = 0, ListeNachprA2, ListeNachprb1, ListeNachprb2, ListeQPR1, ListeQPR2
};

struct Entscheidung {
    std::string_view Fallanzeige = "fall";
    bool versA = false;
    bool NPRa = false;
    bool versB = false;
    bool NPRb = false;
    bool quali = false;
    bool QPR = false;
    std::array<Kandidatenliste, 6> listen;
    bool labelErw = false;     // class 9: no E course
    bool label10a = false;     // class 10 Typ B: certificate B refused
    int anz5FG1 = 0;           // shown in a hidden label after every analysis

    // Lists are numbered 1..6 as in the rules.
    Kandidatenliste &liste(int nr) { return listen[nr - 1]; }
    const Kandidatenliste &liste(int nr) const { return listen[nr - 1]; }
};

// "ja" or "nein".
constexpr std::string_view ergebnisText(bool ja) { return ja ? "ja" : "nein"; }

} // namespace quenlar
