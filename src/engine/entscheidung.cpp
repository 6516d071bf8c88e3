/*
 * Implements the search, in-place filtering, text rendering and equality of Kandidatenliste; only
 * the first anzahl_ entries take part in any of them.
 */
#include "entscheidung.h"

namespace quenlar {

bool Kandidatenliste::contains(int slot, bool markiert) const
{
    for (int i = 0; i < anzahl_; ++i)
        if (eintraege_[i].slot == slot && eintraege_[i].markiert == markiert)
            return true;
    return false;
}

void Kandidatenliste::filtern(int how)
{
    // Walks from the last entry to the first, as a list box deletion loop does.
    for (int i = anzahl_ - 1; i >= 0; --i) {
        // how 1 drops marked entries and how 2 drops unmarked ones; any other value drops nothing.
        const bool weg = how == 1 ? eintraege_[i].markiert : (how == 2 && !eintraege_[i].markiert);
        if (weg) {
            // Later entries shift left over the removed one; walking backward means every shifted
            // entry has already been checked.
            for (int k = i; k + 1 < anzahl_; ++k)
                eintraege_[k] = eintraege_[k + 1];
            --anzahl_;
        }
    }
}

std::string Kandidatenliste::text(int i, Regelwerk r) const
{
    // A marked entry gets one leading blank, so a marked Deutsch reads " Deutsch".
    std::string t = eintraege_[i].markiert ? " " : "";
    t += fachName(eintraege_[i].slot, r);
    return t;
}

std::vector<std::string> Kandidatenliste::texte(Regelwerk r) const
{
    std::vector<std::string> v;
    v.reserve(anzahl_);
    for (int i = 0; i < anzahl_; ++i)
        v.push_back(text(i, r));
    return v;
}

bool Kandidatenliste::operator==(const Kandidatenliste &o) const
{
    // Entries past anzahl_, including the spare slot addWenn writes, are never compared.
    if (anzahl_ != o.anzahl_)
        return false;
    for (int i = 0; i < anzahl_; ++i)
        if (!(eintraege_[i] == o.eintraege_[i]))
            return false;
    return true;
}

} // namespace quenlar
