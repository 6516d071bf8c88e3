#include "entscheider.h"
#include "protokoll.h"

#include <cctype>

namespace quenlar {

Modus modusAusText(std::string_view text)
{
    auto gleich = [&](std::string_view w) {
        if (w.size() != text.size())
            return false;
        for (std::size_t i = 0; i < w.size(); ++i)
            if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(w[i])))
                return false;
        return true;
    };
    if (gleich("versa"))
        return Modus::versa;
    if (gleich("versb"))
        return Modus::versb;
    if (gleich("Q10B"))
        return Modus::Q10B;
    return Modus::QV;
}

bool nachpruefbar(const Notensatz &ns, int slot)
{
    const bool klasse10 = ns.jahrgang == Klasse10A || ns.jahrgang == Klasse10B;
    const bool kernfach = slot == Deutsch || slot == Mathematik || slot == Englisch;
    return !(klasse10 && ns.schuljahr >= 2 && kernfach);
}

void Englischbefreiung(Notensatz &ns)
{
    const std::string_view m = ns.mutter;
    if (ns.note[Englisch] == '5' && !m.empty() && std::string_view("12").find(m) != std::string_view::npos)
        ns.gruppe[Englisch] = NichtGezaehlt;
}

void Entscheider::ListenLeeren(int a, int b)
{
    for (int i = a; i <= b; ++i)
        e_.liste(i).clear();
}

void Entscheider::ListeFiltern(int liste, int how)
{
    e_.liste(liste).filtern(how);
}

void Entscheider::Auswerten(const Notensatz &ns, Modus modus)
{
    ListenLeeren(modus == Modus::versa ? 1 : (modus == Modus::QV ? 5 : 3), 6);
    z_ = {};

    for (int slot = 1; slot <= FachAnzahl; ++slot) {
        if (!ns.gezaehlt(slot))
            continue;
        const int g = ns.gruppe[slot];
        const Note t = ns.note[slot];
        const bool pruefbar = nachpruefbar(ns, slot);

        if (t == '5') {
            (g == 1 ? z_.anz5FG1 : z_.anz5FG2) += 1;
            letzteFuenf_ = slot;
            if (pruefbar) {
                e_.liste(4 + g).add(slot, true);
                if (modus == Modus::versb)
                    e_.liste(2 + g).add(slot, true);
                if (modus == Modus::versa)
                    e_.liste(g).add(slot, true);
            }
        }
        if (t == '6')
            (g == 1 ? z_.anz6FG1 : z_.anz6FG2) += 1;
        if (t != KeineNote && t < '3')
            (g == 1 ? z_.anz12FG1 : z_.anz12FG2) += 1;
        if (t == '3' && modus == Modus::Q10B && pruefbar)
            e_.liste(2 + g).add(slot, true);
        if (t != KeineNote && t < '4')
            (g == 1 ? z_.anz123FG1 : z_.anz123FG2) += 1;
        if (t == '4') {
            (g == 1 ? z_.anz4FG1 : z_.anz4FG2) += 1;
            if (pruefbar) {
                e_.liste(4 + g).add(slot, false);
                if (modus == Modus::Q10B)
                    e_.liste(2 + g).add(slot, false);
            }
        }
    }
    e_.anz5FG1 = z_.anz5FG1;
    if (protokoll_)
        protokoll_->analyse(ns, modus, z_);
}

void Entscheider::SetzeErgebnis(std::string_view key, bool versA, bool NPRa, bool versB, bool NPRb, bool quali, bool QPR)
{
    e_.Fallanzeige = key;
    e_.versA = versA;
    e_.NPRa = NPRa;
    e_.versB = versB;
    e_.NPRb = NPRb;
    e_.quali = quali;
    e_.QPR = QPR;
    if (protokoll_)
        protokoll_->regel(e_);
}

void Entscheider::Leerlistenkorrektur()
{
    if (e_.liste(1).empty() && e_.liste(2).empty())
        e_.NPRa = false;
    if (e_.liste(3).empty() && e_.liste(4).empty())
        e_.NPRb = false;
    if (e_.liste(5).empty() && e_.liste(6).empty())
        e_.QPR = false;
}

} // namespace quenlar
