#include "entscheider.h"
#include "protokoll.h"

#include <array>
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
    const bool pruefungsfaecher = ns.schuljahr >= 2 || ns.regeln == Regelwerk::apo2026;
    return !(klasse10 && pruefungsfaecher && kernfach);
}

void englischBefreien(Notensatz &ns)
{
    const std::string_view m = ns.mutter;
    if (ns.note[Englisch] == '5' && !m.empty() && std::string_view("12").find(m) != std::string_view::npos)
        ns.gruppe[Englisch] = NichtGezaehlt;
}

bool befreiungImASchritt(const Notensatz &ns)
{
    if (ns.abschluss)
        return true;
    // § 40 (2): the promotion into class 10 awards the Erster Schulabschluss; § 41 (1): the A
    // outcome of class 10 Typ B is the Erweiterter Erster Schulabschluss.
    return ns.regeln == Regelwerk::apo2026 && (ns.jahrgang == 9 || ns.jahrgang == Klasse10B);
}

Notenzaehlung eineStufeBesser(Notenzaehlung z, Fachgruppe g, Note n)
{
    if (g != Gruppe1 && g != Gruppe2)
        return z;
    const bool eins = g == Gruppe1;
    int &a12 = eins ? z.anz12FG1 : z.anz12FG2, &a123 = eins ? z.anz123FG1 : z.anz123FG2;
    int &a4 = eins ? z.anz4FG1 : z.anz4FG2, &a5 = eins ? z.anz5FG1 : z.anz5FG2, &a6 = eins ? z.anz6FG1 : z.anz6FG2;
    switch (n) {
    case '6': --a6; ++a5; break;
    case '5': --a5; ++a4; break;
    case '4': --a4; ++a123; break;
    case '3': ++a12; break;
    default: break;
    }
    return z;
}

void Entscheider::listenLeeren(int a, int b)
{
    for (int i = a; i <= b; ++i)
        e_.liste(i).clear();
}

void Entscheider::listeFiltern(int liste, int how)
{
    e_.liste(liste).filtern(how);
}

void Entscheider::auswerten(const Notensatz &ns, Modus modus)
{
    listenLeeren(modus == Modus::versa ? 1 : (modus == Modus::QV ? 5 : 3), 6);

    // Grades are as good as random to the processor, so the loop counts and fills the lists
    // without branching on them; counts by group (index 1 and 2) in locals, which the compiler
    // keeps in registers.
    std::array<int, 3> anz12{}, anz123{}, anz4{}, anz5{}, anz6{};
    int letzteFuenf = letzteFuenf_;
    // The mode is the same for every subject, so branching on it costs nothing.
    const bool versa = modus == Modus::versa, versb = modus == Modus::versb, q10b = modus == Modus::Q10B;
    for (int slot = 1; slot <= FachAnzahl; ++slot) {
        if (!ns.gezaehlt(slot))
            continue;
        const int g = ns.gruppe[slot];
        const Note t = ns.note[slot];
        const bool pruefbar = nachpruefbar(ns, slot);
        const bool fuenf = t == '5', vier = t == '4', drei = t == '3';

        anz5[g] += fuenf;
        anz6[g] += t == '6';
        anz12[g] += t != KeineNote && t < '3';
        anz123[g] += t != KeineNote && t < '4';
        anz4[g] += vier;
        letzteFuenf = fuenf ? slot : letzteFuenf;

        // Lists 5 and 6 take every 5 (marked) and 4; lists 3 and 4 the 5s for certificate B, or the
        // 3s (marked) and 4s for track B of class 9; lists 1 and 2 the 5s for column A.
        e_.liste(4 + g).addWenn(slot, fuenf, pruefbar & (fuenf | vier));
        if (versb || q10b)
            e_.liste(2 + g).addWenn(slot, !vier, pruefbar & (versb ? fuenf : drei | vier));
        if (versa)
            e_.liste(g).addWenn(slot, true, pruefbar & fuenf);
    }
    letzteFuenf_ = letzteFuenf;
    regeln_ = ns.regeln;
    jahrgang_ = ns.jahrgang;
    z_.anz12FG1 = anz12[1], z_.anz12FG2 = anz12[2];
    z_.anz123FG1 = anz123[1], z_.anz123FG2 = anz123[2];
    z_.anz4FG1 = anz4[1], z_.anz4FG2 = anz4[2];
    z_.anz5FG1 = anz5[1], z_.anz5FG2 = anz5[2];
    z_.anz6FG1 = anz6[1], z_.anz6FG2 = anz6[2];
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

void Entscheider::leerlistenKorrigieren()
{
    if (e_.liste(1).empty() && e_.liste(2).empty())
        e_.NPRa = false;
    if (e_.liste(3).empty() && e_.liste(4).empty())
        e_.NPRb = false;
    if (e_.liste(5).empty() && e_.liste(6).empty())
        e_.QPR = false;
}

} // namespace quenlar
