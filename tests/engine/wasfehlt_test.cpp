// "Was fehlt?": the smallest one-step improvements, checked against a plain search.

#include "engine/wasfehlt.h"
#include "fall.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quenlar;

namespace {

using Saetze = std::vector<std::vector<int>>;   // slots of each set

Saetze slots(const WasFehltSpalte &sp)
{
    Saetze s;
    for (const auto &v : sp.saetze) {
        std::vector<int> z;
        for (int i = 0; i < v.anzahl; ++i) {
            EXPECT_EQ(v.fach[i].nach + 1, v.fach[i].von);
            z.push_back(v.fach[i].slot);
        }
        s.push_back(z);
    }
    return s;
}

// The definition, run the slow way: a fresh engine for every changed copy.
bool ja(Notensatz ns, const std::vector<int> &besser, Spalte s)
{
    for (int slot : besser)
        ns.note[slot] -= 1;
    Entscheider e;
    return spalteJa(e.entscheide(ns), s);
}

std::optional<Saetze> sucheLangsam(const Notensatz &ns, Spalte s)
{
    if (!spalteGezeigt(ns.jahrgang, s) || ja(ns, {}, s))
        return std::nullopt;
    std::vector<int> k;
    for (int slot = 1; slot <= FachAnzahl; ++slot)
        if (ns.note[slot] >= '2' && ns.note[slot] <= '6')
            k.push_back(slot);
    Saetze einzeln, paare;
    for (int a : k)
        if (ja(ns, {a}, s))
            einzeln.push_back({a});
    if (!einzeln.empty())
        return einzeln;
    for (std::size_t i = 0; i < k.size(); ++i)
        for (std::size_t j = i + 1; j < k.size(); ++j)
            if (ja(ns, {k[i], k[j]}, s))
                paare.push_back({k[i], k[j]});
    return paare;
}

} // namespace

TEST(WasFehlt, GleichDerLangsamenSucheAufZufaelligenNotensaetzen)
{
    std::mt19937 zufall(1414);
    // Weighted towards the grades that make columns say "nein" near the edge.
    std::discrete_distribution<int> note{1, 4, 15, 25, 30, 18, 7};   // none, 1..6
    std::uniform_int_distribution<int> klasse(6, 11), sj(1, 3);
    int gefragt = 0, mitPaaren = 0;
    for (int i = 0; i < 400; ++i) {
        Fall f{.klasse = klasse(zufall), .schuljahr = sj(zufall)};
        f.kursM = i % 2 ? Kurs::E : Kurs::G;
        f.kursE = i % 3 ? Kurs::G : Kurs::E;
        f.mutter = i % 5 ? "" : "12";
        f.hsa9 = i % 4 == 0;
        f.regeln = i % 2 ? Regelwerk::apo2026 : Regelwerk::apo2005;   // "Was fehlt?" asks the rules in force
        for (int k = 1; k <= FachAnzahl; ++k) {
            const int n = note(zufall);
            f.noten[k] = n ? char('0' + n) : '\0';
        }
        Notensatz ns = f.satz();
        if (i % 7 == 0)
            ns.rot[1 + i % FachAnzahl] = true;
        const WasFehlt w = wasFehlt(ns);
        for (Spalte s : alleSpalten) {
            SCOPED_TRACE(testing::Message() << "Satz " << i << ", Spalte " << int(s));
            const auto erwartet = sucheLangsam(ns, s);
            ASSERT_EQ(w.spalte(s).gefragt, erwartet.has_value());
            if (!erwartet)
                continue;
            EXPECT_EQ(slots(w.spalte(s)), *erwartet);
            ++gefragt;
            mitPaaren += !erwartet->empty() && erwartet->front().size() == 2;
        }
    }
    // The random sets must reach both kinds of answer, or the comparison proves little.
    EXPECT_GT(gefragt, 100);
    EXPECT_GT(mitPaaren, 10);
}

TEST(WasFehlt, EinzelneVerbesserungenOderPaare)
{
    // Two 5s in group I: either one improved is enough.
    const Notensatz zwei = Fall{.klasse = 7, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}}.satz();
    const WasFehlt w = wasFehlt(zwei);
    EXPECT_EQ(slots(w.spalte(Spalte::A)), (Saetze{{Deutsch}, {Mathematik}}));
    EXPECT_FALSE(w.spalte(Spalte::B).gefragt);   // not shown in class 7
    EXPECT_EQ(wasFehltText(zwei, w), "Deutsch 5 → 4: Versetzung A ja\nMathematik 5 → 4: Versetzung A ja");

    // Four deficits: one step leaves three, every pair of the four 5s is needed.
    const Notensatz vier =
        Fall{.klasse = 8, .noten = {{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}, {Kunst, '5'}}}.satz();
    const WasFehlt v = wasFehlt(vier);
    EXPECT_EQ(slots(v.spalte(Spalte::A)), (Saetze{{Deutsch, Physik}, {Deutsch, Musik}, {Deutsch, Kunst},
                                                   {Physik, Musik}, {Physik, Kunst}, {Musik, Kunst}}));
    const std::string text = wasFehltText(vier, v);
    EXPECT_EQ(text.substr(0, text.find('\n')), "Deutsch 5 → 4 und Physik 5 → 4: Versetzung A ja");

    // A 6 in group I is improved to 5, which is enough on its own.
    const Notensatz sechs = Fall{.klasse = 10, .noten = {{Deutsch, '6'}}}.satz();
    EXPECT_EQ(wasFehltText(sechs, wasFehlt(sechs)), "Deutsch 6 → 5: Abschluss A ja");
}

TEST(WasFehlt, NichtsZuTunOderNichtErreichbar)
{
    const Notensatz gut = Fall{.klasse = 7}.satz();
    const WasFehlt w = wasFehlt(gut);
    for (Spalte s : alleSpalten)
        EXPECT_FALSE(w.spalte(s).gefragt);
    EXPECT_EQ(wasFehltText(gut, w), "Nichts: jede gezeigte Spalte sagt ja.");

    // Three 6s: two steps cannot repair it; grades "1" and empty fields are never touched.
    Notensatz schlecht = Fall{.klasse = 7, .noten = {{Deutsch, '6'}, {Mathematik, '6'}, {Englisch, '6'}},
                              .rest = '1'}.satz();
    schlecht.note[Sport] = KeineNote;
    const WasFehlt s = wasFehlt(schlecht);
    EXPECT_TRUE(s.spalte(Spalte::A).gefragt);
    EXPECT_TRUE(s.spalte(Spalte::A).saetze.empty());
    EXPECT_EQ(wasFehltText(schlecht, s), "Versetzung A: auch mit zwei Verbesserungen um je eine Note nicht erreichbar");
}

// "Was fehlt?" asks the grade set's own rules: where the Sprachprüfung of 2026 stands for the English
// 5, column A of class 9 is reached and nothing is missing.
TEST(WasFehlt, FolgtDemRegelwerkDesNotensatzes)
{
    Fall f{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "1"};
    EXPECT_EQ(slots(wasFehlt(f.satz()).spalte(Spalte::A)), (Saetze{{Deutsch}, {Englisch}, {Religion}}));
    f.regeln = Regelwerk::apo2026;
    EXPECT_FALSE(wasFehlt(f.satz()).spalte(Spalte::A).gefragt);
}
