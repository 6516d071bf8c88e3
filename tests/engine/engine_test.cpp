// Decision engine: the worked examples of each rule family, one table each, under the rules of 2005
// and again under the rules of 2026; then each change of 2026 with the paragraph that makes it.

#include "engine/entscheider.h"
#include "fall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using namespace quenlar;
using Texte = std::vector<std::string>;

namespace {

// Returns the texts of the candidate list with the given number. The tests use lists 1 to 6 in
// pairs: 1 and 2 go with versA/NPRa, 3 and 4 with versB/NPRb, and 5 and 6 with quali/QPR. The
// lambda `spalte` further down relies on the same pairing.
Texte texte(const Entscheidung &e, int liste) { return e.liste(liste).texte(); }

// Empty expectation, used where a list must hold no entries at all.
const Texte leer{};

// Short names for the two rule sets that every comparison below decides under.
constexpr auto alt = Regelwerk::apo2005;
constexpr auto neu = Regelwerk::apo2026;

// Takes the case by value, so setting the rule set here never changes the caller's Fall. A fresh
// Notensatz and a fresh Entscheider are built on each call. That matters because entscheide
// changes the Notensatz it is given (see the WPU test), so reusing one set would let an earlier
// decision shape a later one.
Entscheidung entscheide(Fall f, Regelwerk r)
{
    f.regeln = r;
    Notensatz ns = f.satz();
    Entscheider e;
    return e.entscheide(ns);
}

// Two decisions count as equal only if the key, the six flags and both labels, and every candidate
// list all match. std::tie compares the flags field by field. The lists are compared whole,
// entries and order included.
bool gleich(const Entscheidung &a, const Entscheidung &b)
{
    return a.Fallanzeige == b.Fallanzeige
        && std::tie(a.versA, a.NPRa, a.versB, a.NPRb, a.quali, a.QPR, a.labelErw, a.label10a)
        == std::tie(b.versA, b.NPRa, b.versB, b.NPRb, b.quali, b.QPR, b.labelErw, b.label10a)
        && a.listen == b.listen;
}

// A worked example decided under the rules of 2026 answers as under 2005, unless the case names the
// paragraph of the change that makes it differ (the change's own test gives the new answer).
void auchNach2026(const Fall &f, const char *anders)
{
    // Passes when the two rule sets agree exactly if no paragraph is named, and differ exactly if
    // one is. The streamed message, with its extra 2026 decision, is evaluated only when the
    // expectation fails, as gtest builds failure messages.
    EXPECT_EQ(gleich(entscheide(f, alt), entscheide(f, neu)), anders == nullptr)
        << "2026: " << (anders ? anders : "wie 2005") << ", Schlüssel " << entscheide(f, neu).Fallanzeige;
}

} // namespace

TEST(Auswertung, ZaehltJeGruppeUndFuelltDieListen)
{
    Fall f{.klasse = 7, .noten = {{Physik, '5'}, {Deutsch, '2'}}};
    Notensatz ns = f.satz();
    // The group is changed on the Notensatz itself before counting, which shows that auswerten
    // takes each subject's group from ns.gruppe.
    ns.gruppe[Mathematik] = Gruppe1;
    Entscheider e;
    e.auswerten(ns, modusAusText("versa"));
    const auto &z = e.zaehlung();
    EXPECT_EQ(z.anz12FG1, 1);
    EXPECT_EQ(z.anz123FG1, 1);
    EXPECT_EQ(z.anz4FG1, 2);
    EXPECT_EQ(z.anz5FG2, 1);
    EXPECT_EQ(z.anz4FG2, 13);
    // letzteFuenf reports the slot number of the 5 that was seen. Here that is Physik, the only
    // one.
    EXPECT_EQ(e.letzteFuenf(), int(Physik));
    EXPECT_EQ(texte(e.ergebnis(), 1), leer);
    // The leading space marks an entry added as flagged; Kandidatenliste.FilternUndLeeren shows
    // the same " Physik" form.
    EXPECT_EQ(texte(e.ergebnis(), 2), Texte{" Physik"});
    EXPECT_EQ(texte(e.ergebnis(), 5), (Texte{"Mathematik", "Englisch"}));
    EXPECT_EQ(texte(e.ergebnis(), 6),
              (Texte{"Religion", "Geschichte", "Erdkunde", "Biologie", " Physik", "Chemie", "WPU", "Technik",
                     "Wirtschaft", "Hauswirtschaft", "Musik", "Kunst", "Textilgestaltung", "Sport"}));
}

// Edge cases of counting: a subject that counts without being listed, an excluded subject, and the
// characters '0' and '\0' as grades.
TEST(Auswertung, Randfaelle)
{
    Entscheider e;
    // Class 10 Typ B from 2006/2007: Englisch counts but never enters a list.
    Fall f{.klasse = Klasse10B, .noten = {{Englisch, '5'}}, .schuljahr = 2};
    Notensatz ns = f.satz();
    ns.gruppe[Englisch] = Gruppe1;
    for (auto modus : {"versa", "VERSB", "q10b", "QV"}) {
        e.auswerten(ns, modusAusText(modus));
        EXPECT_EQ(e.zaehlung().anz5FG1, 1) << modus;
        // Searching with find catches both the flagged " Englisch" and the plain "Englisch".
        for (int l = 1; l <= 6; ++l)
            for (const auto &t : texte(e.ergebnis(), l))
                EXPECT_EQ(t.find("Englisch"), std::string::npos) << modus;
    }

    // An excluded subject is neither counted nor listed.
    Fall rot{.klasse = 7, .noten = {{Physik, '5'}}};
    ns = rot.satz();
    // Setting rot for a subject removes it from both the counts and the lists, even though its
    // grade is a 5.
    ns.rot[Physik] = true;
    e.auswerten(ns, Modus::versa);
    EXPECT_EQ(e.zaehlung().anz5FG2, 0);
    EXPECT_TRUE(e.ergebnis().liste(2).empty());

    // "0" sorts below "3": counted as a good grade; the empty text counts nothing.
    Fall null{.klasse = 7, .noten = {{Deutsch, '0'}, {Mathematik, '\0'}}};
    e.auswerten(null.satz(), Modus::versa);
    EXPECT_EQ(e.zaehlung().anz12FG1, 1);
    EXPECT_EQ(e.zaehlung().anz123FG1, 1);
    EXPECT_EQ(e.zaehlung().anz4FG1, 1);   // Englisch only; Mathematik is empty
}

// Checks filtering on a copy, so the original list still holds all three entries for the second
// filter.
TEST(Kandidatenliste, FilternUndLeeren)
{
    Kandidatenliste l;
    l.add(Physik, true);
    l.add(Musik, false);
    l.add(Kunst, true);
    Kandidatenliste markiert = l;
    // filtern(2) keeps only the entries added with true, which print with a leading space.
    // filtern(1) keeps only those added with false.
    markiert.filtern(2);
    EXPECT_EQ(markiert.texte(), (Texte{" Physik", " Kunst"}));
    l.filtern(1);
    EXPECT_EQ(l.texte(), Texte{"Musik"});
    Kandidatenliste leerL;
    // Filtering an empty list is allowed and leaves it empty.
    leerL.filtern(1);
    EXPECT_TRUE(leerL.empty());

    Entscheider e;
    e.auswerten(Fall{.klasse = 7, .noten = {{Physik, '5'}}}.satz(), Modus::versa);
    // listenLeeren clears lists from a to b inclusive. With a > b it touches nothing, so list 6
    // from the Physik 5 survives. The call (5, 6) then clears list 6 but leaves list 2.
    e.listenLeeren(3, 2);   // a > b: nothing
    EXPECT_FALSE(e.ergebnis().liste(6).empty());
    e.listenLeeren(5, 6);
    EXPECT_TRUE(e.ergebnis().liste(6).empty());
    EXPECT_FALSE(e.ergebnis().liste(2).empty());
}

// The exemption needs an English grade of exactly '5' and a mother-tongue text of "1", "2" or
// "12". "21", "3", the empty text, a 4 or a 6 all leave Englisch in its group.
TEST(Englischbefreiung, NurEineFuenfMitMutterspracheEinsZweiOderZwoelf)
{
    const struct { const char *mutter; char englisch; bool befreit; } faelle[] = {
        {"1", '5', true}, {"2", '5', true}, {"12", '5', true}, {"3", '5', false},
        {"21", '5', false}, {"", '5', false}, {"1", '4', false}, {"1", '6', false},
    };
    for (const auto &c : faelle) {
        Notensatz ns = Fall{.klasse = Klasse10A, .noten = {{Englisch, c.englisch}}, .mutter = c.mutter}.satz();
        englischBefreien(ns);
        // The exemption shows only as Englisch moving to NichtGezaehlt on the Notensatz that
        // englischBefreien was handed.
        EXPECT_EQ(ns.gruppe[Englisch] == NichtGezaehlt, c.befreit) << c.mutter << " " << c.englisch;
    }
}

// Column A: classes 6, 7, 8, 9 and 10 Typ A.
TEST(SpalteA, Beispiele)
{
    // One row per worked example. anders2026 stays null when 2026 must answer exactly as 2005;
    // otherwise it names the paragraph whose own test checks the new answer.
    const struct {
        Fall fall;
        const char *key;
        bool versA, NPRa;
        Texte l1, l2;
        const char *anders2026 = nullptr;
    } faelle[] = {
        {{.klasse = 7, .noten = {{Physik, '5'}, {Deutsch, '2'}}}, "HS_02", true, false, {}, {}},
        {{.klasse = 7, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}}, "HS_03", false, true, {" Deutsch", " Mathematik"}, {}},
        {{.klasse = 8, .noten = {{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}}}, "HS_03", false, true, {" Deutsch"}, {" Physik", " Musik"}},
        {{.klasse = 8, .noten = {{Deutsch, '6'}}}, "HS_01", false, false, {}, {}},
        {{.klasse = 6, .noten = {{Religion, '6'}, {Kunst, '6'}}}, "HS_01", false, false, {}, {}},
        {{.klasse = 6, .noten = {{Religion, '6'}, {Kunst, '5'}}}, "HS_02", true, false, {}, {}},
        {{.klasse = 7, .noten = {{Englisch, '5'}, {Deutsch, '5'}, {Mathematik, '5'}}}, "HS_01", false, false, {}, {}},
        // 2006/2007: Deutsch and Mathematik are no longer offered; the correction turns NPRa to "nein".
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}, .schuljahr = 2}, "HS_03", false, false, {}, {}},
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "3"},
         "HS_03", false, true, {" Deutsch"}, {" Englisch", " Religion"}, "§ 44 (3) Nr. 1"},
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "1"},
         "HS_02", true, false, {}, {}},
        // Class 9: "Vers. 10A" counts Englisch, "HSA  9" exempts it.
        {{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "1"},
         "HS_03", false, true, {" Deutsch"}, {" Englisch", " Religion"}, "§ 5 (3)"},
        {{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "1", .hsa9 = true},
         "HS_02", true, false, {}, {}},
    };
    for (const auto &c : faelle) {
        Notensatz ns = c.fall.satz();
        Entscheider e;
        e.entscheide(ns);
        const auto &r = e.ergebnis();
        SCOPED_TRACE(c.key);
        // The key is not checked for class 9, because the later track B step overwrites it (next
        // test: HS_04). The flags and lists of column A still hold.
        if (c.fall.klasse != 9) {
            EXPECT_EQ(r.Fallanzeige, c.key);
        }
        EXPECT_EQ(r.versA, c.versA);
        EXPECT_EQ(r.NPRa, c.NPRa);
        EXPECT_EQ(texte(r, 1), c.l1);
        EXPECT_EQ(texte(r, 2), c.l2);
        auchNach2026(c.fall, c.anders2026);
    }
}

// For the same class 9 grades, the key of the A step ("HS_03" in the table above) is replaced, and
// the extended label is set.
TEST(SpalteA, KlasseNeunSetztDanachEinenEigenenSchluessel)
{
    Notensatz ns = Fall{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}}.satz();
    Entscheider e;
    e.entscheide(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "HS_04");
    EXPECT_TRUE(e.ergebnis().labelErw);
}

// Class 9, track B.
TEST(Klasse9SpalteB, Beispiele)
{
    // Local alias so the table rows stay short. Courses not given in a row stay at the default
    // course of Fall.
    constexpr auto E = Kurs::E;
    // labelErw defaults to false. Only rows that expect the extended label, such as the all-1 case
    // and the both-G single-5 case, set it to true.
    const struct {
        Fall fall;
        const char *key;
        bool versB, NPRb;
        Texte l3, l4;
        bool labelErw = false;
        const char *anders2026 = nullptr;
    } faelle[] = {
        {{.klasse = 9, .noten = {{Deutsch, '1'}, {Mathematik, '1'}, {Englisch, '1'}, {Religion, '1'}, {Geschichte, '1'}}},
         "HS_04", false, false, {}, {}, true},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '3'}, {Religion, '2'}, {Geschichte, '2'}, {Erdkunde, '1'}, {Biologie, '2'}}, .kursM = E},
         "HS_04", true, false, {}, {}},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '4'}, {Religion, '2'}, {Geschichte, '2'}, {Erdkunde, '2'}, {Biologie, '3'}}, .kursM = E},
         "npq10B3", false, true, {"Englisch"}, {" Biologie"}},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '4'}, {Religion, '2'}, {Geschichte, '2'}, {Erdkunde, '2'}, {Biologie, '3'}}, .kursE = E},
         "npq10B3", false, true, {"Englisch"}, {}},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '2'}, {Religion, '2'}, {Biologie, '3'}}, .kursM = E},
         "npq10B4", false, true, {" Deutsch"}, {" Biologie"}},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '4'}, {Englisch, '3'}, {Religion, '2'}, {Geschichte, '2'}}, .kursM = E},
         "npq10B1", false, true, {"Deutsch"}, {}},
        {{.klasse = 9, .noten = {{Englisch, '2'}, {Deutsch, '4'}, {Mathematik, '4'}, {Religion, '2'}, {Geschichte, '2'}, {Erdkunde, '1'}, {Biologie, '2'}}, .kursE = E},
         "npq10B1", false, true, {"Deutsch", "Mathematik", "Englisch"}, {}, false, "§ 25 (3), § 44 (2) Nr. 2"},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '3'}, {Religion, '2'}, {Geschichte, '3'}}, .kursM = E},
         "npq10B2", false, true, {}, {" Geschichte"}},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '2'}, {Religion, '3'}, {Geschichte, '3'}}, .kursM = E},
         "npqh321", false, true, {" Deutsch"}, {}},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '2'}, {Englisch, '2'}, {Religion, '3'}}, .kursM = E},
         "npqh32", false, true, {},
         {"Geschichte", "Erdkunde", "Biologie", "Physik", "Chemie", "WPU", "Technik", "Wirtschaft", "Hauswirtschaft",
          "Musik", "Kunst", "Textilgestaltung", "Sport"}},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '2'}, {Englisch, '2'}, {Religion, '2'}, {Geschichte, '2'}, {Physik, '5'}}, .kursM = E},
         "eine_5", false, true, {}, {"Physik"}},
        {{.klasse = 9, .noten = {{Physik, '5'}}, .kursM = E}, "eine_5", false, false, {}, {}},
        // Both courses G with exactly one 5: the single-5 rule still runs after rule 1.
        {{.klasse = 9, .noten = {{Physik, '5'}}}, "eine_5", false, false, {}, {}, true},
    };
    for (const auto &c : faelle) {
        Notensatz ns = c.fall.satz();
        Entscheider e;
        e.entscheide(ns);
        const auto &r = e.ergebnis();
        SCOPED_TRACE(c.key);
        EXPECT_EQ(r.Fallanzeige, c.key);
        EXPECT_EQ(r.versB, c.versB);
        EXPECT_EQ(r.NPRb, c.NPRb);
        EXPECT_EQ(texte(r, 3), c.l3);
        EXPECT_EQ(texte(r, 4), c.l4);
        EXPECT_EQ(r.labelErw, c.labelErw);
        EXPECT_FALSE(r.quali);
        EXPECT_FALSE(r.QPR);
        auchNach2026(c.fall, c.anders2026);
    }
}

// With Englisch at 6 in class 9, the decision stops at column A. The key stays the A key, and
// neither versB, labelErw nor list 3 is set.
TEST(Klasse9SpalteB, OhneBSchrittBeiEnglischSechs)
{
    Notensatz ns = Fall{.klasse = 9, .noten = {{Englisch, '6'}}}.satz();
    Entscheider e;
    e.entscheide(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "HS_02");   // the A key: a 6 in group II alone promotes
    EXPECT_FALSE(e.ergebnis().labelErw);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_TRUE(e.ergebnis().liste(3).empty());
}

// Rule 5 gathers subjects from several sub-rules. The expected order shows that a subject already
// named is not added again: it keeps its first place.
TEST(Klasse9SpalteB, RegelFuenfNenntJedesFachNurEinmal)
{
    Notensatz ns = Fall{.klasse = 9,
                        .noten = {{Deutsch, '4'}, {Mathematik, '3'}, {Englisch, '4'}, {Religion, '2'}, {Geschichte, '2'},
                                  {Erdkunde, '2'}, {Biologie, '2'}},
                        .kursM = Kurs::E, .kursE = Kurs::E}
                       .satz();
    // anz123FG1 = 1 (Mathematik), anz4FG1 = 2: second branch; (b) names Deutsch, Englisch; (c) Englisch, Mathematik.
    Entscheider e;
    e.entscheide(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "npq10B1");
    EXPECT_EQ(texte(e.ergebnis(), 3), (Texte{"Deutsch", "Englisch", "Mathematik"}));

    // (a) and (c) both name Mathematik.
    ns = Fall{.klasse = 9,
              .noten = {{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '3'}, {Religion, '2'}, {Geschichte, '2'},
                        {Erdkunde, '2'}, {Biologie, '2'}},
              .kursM = Kurs::E, .kursE = Kurs::E}
             .satz();
    e.entscheide(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "npq10B1");
    // Mathematik comes from (a) first, so it sits before Englisch; the second mention from (c) is
    // dropped.
    EXPECT_EQ(texte(e.ergebnis(), 3), (Texte{"Deutsch", "Mathematik", "Englisch"}));
}

// Class 10 Typ B, certificate B: the step's own key, before the Qualifikationsvermerk sets its key.
TEST(AbschlussSpalteB, Beispiele)
{
    // Each row gives only the grades that differ. Class 10 Typ B is set in the loop, and the
    // expected lists are those of column B (lists 3 and 4).
    const struct {
        std::map<int, char> noten;
        const char *key;
        bool versB, NPRb;
        Texte l3, l4;
        const char *anders2026 = nullptr;
    } faelle[] = {
        {{{Deutsch, '6'}}, "neu_01", false, false, {}, {}},
        {{{Deutsch, '5'}, {Mathematik, '5'}, {Englisch, '3'}}, "neu_02", false, true, {" Deutsch", " Mathematik"}, {}, "§ 44 (3) Nr. 1"},
        // The stored A decision loses its candidates Deutsch and Mathematik.
        {{{Deutsch, '5'}, {Mathematik, '5'}}, "neu_02", false, false, {}, {}, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}, {Mathematik, '3'}}, "neu_04", false, true, {" Deutsch"}, {" Physik", " Musik"}, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}, {Kunst, '3'}}, "neu_04", false, true, {" Deutsch"}, {}, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}}, "neu_04", false, false, {}, {}, "§ 44 (3) Nr. 1"},
        {{{Physik, '5'}, {Musik, '5'}}, "neu_05", false, true, {}, {" Physik", " Musik"}},
        {{{Physik, '6'}, {Musik, '5'}}, "neu_05", false, true, {}, {" Musik"}},
        {{{Physik, '5'}, {Musik, '5'}, {Kunst, '3'}}, "neu_06", true, false, {}, {}},
        {{{Deutsch, '5'}, {Musik, '5'}}, "neu_07", false, true, {" Deutsch"}, {}, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '5'}, {Musik, '5'}, {Mathematik, '3'}}, "neu_08", true, false, {}, {}},
        {{{Deutsch, '5'}}, "neu_09", false, true, {" Deutsch"}, {}, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '5'}, {Englisch, '2'}}, "neu_10", true, false, {}, {}},
        {{{Musik, '5'}}, "neu_000", true, false, {}, {}},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.key);
        Notensatz ns = Fall{.klasse = Klasse10B, .noten = c.noten}.satz();
        // The steps must run in this order. auswerten fills the counts, spalteAEntscheiden stores
        // the A decision that the B step reads, and abschlussSpalteB then sets its own key.
        Entscheider schritte;
        schritte.auswerten(ns, Modus::versa);
        schritte.spalteAEntscheiden();
        schritte.abschlussSpalteB(ns);
        EXPECT_EQ(schritte.ergebnis().Fallanzeige, c.key);

        // The whole decision keeps what this step set in column B.
        Notensatz ganz = Fall{.klasse = Klasse10B, .noten = c.noten}.satz();
        Entscheider e;
        e.entscheide(ganz);
        const auto &r = e.ergebnis();
        // In the full decision the Qualifikationsvermerk step runs last and sets a key starting
        // with "neu_1". So only the flags and lists of column B are compared with the step on its
        // own.
        EXPECT_EQ(r.Fallanzeige.substr(0, 5), "neu_1");
        EXPECT_EQ(r.versB, c.versB);
        EXPECT_EQ(r.NPRb, c.NPRb);
        EXPECT_EQ(texte(r, 3), c.l3);
        EXPECT_EQ(texte(r, 4), c.l4);
        // In every row, label10a is set exactly when certificate B is not awarded.
        EXPECT_EQ(r.label10a, !c.versB);
        auchNach2026(Fall{.klasse = Klasse10B, .noten = c.noten}, c.anders2026);
    }
}

TEST(AbschlussSpalteB, SchuljahrUndEnglischbefreiung)
{
    Entscheider e;
    // From the second school year on, Deutsch and Mathematik are not offered for re-examination.
    // Rule 2 still opens one, but with the list empty the flag ends up false.
    Notensatz ns = Fall{.klasse = Klasse10B, .noten = {{Deutsch, '5'}, {Mathematik, '5'}, {Englisch, '3'}}, .schuljahr = 2}.satz();
    e.entscheide(ns);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_FALSE(e.ergebnis().NPRb);   // rule 2 said "ja", but nobody is left to be examined
    EXPECT_TRUE(e.ergebnis().liste(3).empty());

    // Mother tongue "1" exempts the English 5, so certificate B is awarded. entscheide then puts
    // Englisch back into group II on the caller's Notensatz.
    ns = Fall{.klasse = Klasse10B, .noten = {{Englisch, '5'}}, .mutter = "1"}.satz();
    e.entscheide(ns);
    EXPECT_TRUE(e.ergebnis().versB);
    EXPECT_FALSE(e.ergebnis().label10a);
    EXPECT_EQ(ns.gruppe[Englisch], Gruppe2);   // given back after the decision
}

// Class 10 Typ B, Qualifikationsvermerk; all other grades "3".
TEST(Qualifikationsvermerk, Beispiele)
{
    // Every grade not given is '3' (set in the loop). schuljahr defaults to the first year, and
    // rows that test a later year name it.
    const struct {
        std::map<int, char> noten;
        const char *key;
        bool quali, QPR;
        Texte l5, l6;
        int schuljahr = 1;
        const char *anders2026 = nullptr;
    } faelle[] = {
        {{{Deutsch, '2'}, {Mathematik, '2'}}, "neu_101", true, false, {}, {}},
        {{{Physik, '6'}}, "neu_100", false, false, {}, {}},
        {{{Physik, '4'}, {Musik, '4'}, {Kunst, '4'}, {Sport, '4'}, {Religion, '4'}}, "neu_100", false, false, {}, {}},
        {{{Physik, '5'}, {Musik, '5'}, {Kunst, '4'}, {Sport, '4'}}, "neu_123", false, false, {}, {}},
        {{{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '2'}, {Religion, '2'}, {Physik, '5'}, {Musik, '5'}},
         "neu_122", false, true, {}, {" Physik", " Musik"}},
        {{{Deutsch, '4'}, {Physik, '4'}, {Religion, '2'}, {Geschichte, '2'}}, "neu_116", false, true, {"Deutsch"}, {}, 1,
         "§ 44 (3) Nr. 1"},
        {{{Deutsch, '2'}, {Mathematik, '4'}, {Physik, '4'}, {Musik, '4'}, {Religion, '2'}},
         "neu_117", false, true, {"Mathematik"}, {"Physik", "Musik"}, 1, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '2'}, {Physik, '4'}, {Religion, '2'}},
         "neu_119", false, true, {"Deutsch", "Mathematik"}, {}, 1, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '2'}, {Physik, '4'}, {Religion, '2'}},
         "neu_119", false, false, {}, {}, 2},
        {{{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '4'}, {Physik, '5'}, {Musik, '5'}, {Kunst, '4'}, {Religion, '2'}},
         "neu_120", false, true, {}, {" Physik", " Musik", "Kunst"}, 1, "§ 43 (1), § 44 (2) Nr. 2"},
        {{{Deutsch, '4'}, {Physik, '4'}, {Musik, '4'}, {Religion, '2'}, {Geschichte, '2'}}, "neu_121", false, true, {"Deutsch"}, {},
         1, "§ 44 (3) Nr. 1"},
        {{{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '4'}}, "neu_100", false, false, {}, {}},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.key);
        const Fall fall{.klasse = Klasse10B, .noten = c.noten, .rest = '3', .schuljahr = c.schuljahr};
        // The rule-set comparison runs on its own fresh sets, so it happens before the table's
        // decision without affecting it.
        auchNach2026(fall, c.anders2026);
        Notensatz ns = fall.satz();
        Entscheider e;
        e.entscheide(ns);
        const auto &r = e.ergebnis();
        EXPECT_EQ(r.Fallanzeige, c.key);
        EXPECT_EQ(r.quali, c.quali);
        EXPECT_EQ(r.QPR, c.QPR);
        EXPECT_EQ(texte(r, 5), c.l5);
        EXPECT_EQ(texte(r, 6), c.l6);
    }
}

// With every list empty, the correction clears NPRa, NPRb and QPR, which were passed as set, but
// leaves the key, versB and quali as they were.
TEST(Entscheidung, LeerlistenkorrekturLaesstSchluesselUndFarbenStehen)
{
    Entscheider e;
    e.SetzeErgebnis("HS_03", false, true, true, true, true, true);
    e.leerlistenKorrigieren();
    const auto &r = e.ergebnis();
    EXPECT_EQ(r.Fallanzeige, "HS_03");
    EXPECT_FALSE(r.NPRa);
    EXPECT_FALSE(r.NPRb);
    EXPECT_FALSE(r.QPR);
    EXPECT_TRUE(r.versB);
    EXPECT_TRUE(r.quali);
}

// The first entscheide on a Notensatz still counts WPU, then marks it withdrawn on that same set.
// Every later call sees WPU as NichtGezaehlt and reaches the same answer. So the withdrawal
// happens once, and repeating the decision is stable.
TEST(Treiber, KlasseZehnBZiehtWPUZurueckUndEntscheidetDannGleich)
{
    // WPU counts in the A step of the first decision only: with WPU "6" and Religion "6" the first
    // A step sees two 6s in group II, the later ones one.
    Notensatz ns = Fall{.klasse = Klasse10B, .noten = {{WPU, '6'}, {Religion, '6'}}}.satz();
    Entscheider e;
    e.entscheide(ns);
    EXPECT_FALSE(e.ergebnis().versA);
    EXPECT_EQ(ns.gruppe[WPU], NichtGezaehlt);
    EXPECT_TRUE(ns.wpuZurueckgezogen);
    // Second call on the same set: with WPU no longer counted, only Religion's 6 remains in group
    // II, and versA turns true.
    e.entscheide(ns);
    EXPECT_TRUE(e.ergebnis().versA);
    const Entscheidung zweite = e.ergebnis();
    e.entscheide(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, zweite.Fallanzeige);
    EXPECT_EQ(e.ergebnis().listen, zweite.listen);
    EXPECT_EQ(e.ergebnis().versA, zweite.versA);
}

// Reuses one Entscheider for four unrelated cases. Each case checks flags and labels that the call
// before it set differently, so leftovers from the previous decision would show.
TEST(Treiber, Warnungen)
{
    Entscheider e;
    Notensatz ns = Fall{.klasse = 9, .rest = '1'}.satz();
    e.entscheide(ns);
    EXPECT_TRUE(e.ergebnis().versA);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_TRUE(e.ergebnis().labelErw);

    // Adding an English 6 to the all-1 class 9 case removes the extended label.
    ns = Fall{.klasse = 9, .noten = {{Englisch, '6'}}, .rest = '1'}.satz();
    e.entscheide(ns);
    EXPECT_FALSE(e.ergebnis().labelErw);

    ns = Fall{.klasse = Klasse10B, .noten = {{Deutsch, '6'}}}.satz();
    e.entscheide(ns);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_TRUE(e.ergebnis().label10a);

    ns = Fall{.klasse = 8, .noten = {{Deutsch, '6'}}}.satz();
    e.entscheide(ns);
    EXPECT_FALSE(e.ergebnis().label10a);
    EXPECT_FALSE(e.ergebnis().labelErw);
}

// An unknown subject name maps to slot 0. The class numbers 10 and 11 are written as "10A" and
// "10B".
TEST(Fach, NamenUndKlassen)
{
    EXPECT_EQ(fachName(Geschichte), "Geschichte");
    EXPECT_EQ(fachBeschriftung(Geschichte), "Geschichte/ Politik");
    EXPECT_EQ(slotVonName("Textilgestaltung"), int(Textilgestaltung));
    EXPECT_EQ(slotVonName("Latein"), 0);
    EXPECT_EQ(jahrgangKurztext(10), "10A");
    EXPECT_EQ(jahrgangKurztext(11), "10B");
    EXPECT_EQ(klassenGruppe(Klasse10A, Biologie), NichtGezaehlt);
    EXPECT_EQ(klassenGruppe(Klasse10A, Arbeitslehre), Gruppe1);
}

// ---- The rules of 2026: each change against the rules of 2005 on the same grades ----

// The subjects of the exam at the end of class 10 are never re-examined, whatever the school year.
TEST(Regeln2026, Par44Abs3Nr1_DeutschMathematikEnglischInKlasseZehnNieNachpruefung)
{
    // One row per column: nr is the number of the upper list of the column that decides the case.
    // The lambda `npr` picks that column's re-examination flag.
    const struct {
        Fall fall;
        bool npr2005;
        Texte liste2005;   // the upper list of the column that decides the case
        bool npr2026;
        Texte liste2026;
        int nr;            // number of that list
    } faelle[] = {
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}}, true, {" Deutsch", " Mathematik"}, false, {}, 1},
        // Englisch is in group II in Typ A and goes from list 2 as well; Religion stays.
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "3"},
         true, {" Englisch", " Religion"}, true, {" Religion"}, 2},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '5'}}}, true, {" Deutsch"}, false, {}, 3},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '4'}, {Physik, '4'}, {Religion, '2'}, {Geschichte, '2'}}, .rest = '3'},
         true, {"Deutsch"}, false, {}, 5},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.nr);
        // Both decisions run on copies of the same Fall, which differ only in the rule set.
        const Entscheidung a = entscheide(c.fall, alt), b = entscheide(c.fall, neu);
        const auto npr = [&](const Entscheidung &r) { return c.nr <= 2 ? r.NPRa : c.nr <= 4 ? r.NPRb : r.QPR; };
        EXPECT_EQ(npr(a), c.npr2005);
        EXPECT_EQ(texte(a, c.nr), c.liste2005);
        EXPECT_EQ(npr(b), c.npr2026);
        EXPECT_EQ(texte(b, c.nr), c.liste2026);
        EXPECT_EQ(a.Fallanzeige, b.Fallanzeige);   // the rule is the same, only its candidates go
        // No school-year switch: every school year answers as the first.
        for (int sj = 2; sj <= 6; ++sj) {
            Fall f = c.fall;
            f.schuljahr = sj;
            EXPECT_TRUE(gleich(entscheide(f, neu), b)) << sj;
            EXPECT_TRUE(gleich(entscheide(f, alt), b)) << sj;   // as 2005 from 2006/2007 on
        }
    }
}

// The Sprachprüfung stands for an English 5 wherever a certificate is awarded: class 9 in both
// "Prüfen auf" modes and the stored A decision of class 10 Typ B too, never in classes 6 to 8 or
// for track B, never for a 6.
TEST(Regeln2026, Par5Abs3_SprachpruefungErsetztEnglischFuenfBeiJedemAbschluss)
{
    // Deutsch, Religion and Englisch at 5 each; only the mother-tongue text, class and hsa9 vary
    // between rows.
    const std::map<int, char> dre{{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}};
    const struct {
        Fall fall;
        bool versA2005, versA2026;
    } faelle[] = {
        {{.klasse = 9, .noten = dre, .mutter = "1"}, false, true},
        {{.klasse = 9, .noten = dre, .mutter = "12"}, false, true},
        {{.klasse = Klasse10B, .noten = dre, .mutter = "2"}, false, true},
        {{.klasse = 9, .noten = dre, .mutter = "1", .hsa9 = true}, true, true},
        {{.klasse = Klasse10A, .noten = dre, .mutter = "1"}, true, true},
        {{.klasse = 9, .noten = dre, .mutter = "3"}, false, false},
        {{.klasse = 8, .noten = dre, .mutter = "1"}, false, false},
        {{.klasse = 6, .noten = {{Deutsch, '5'}, {Englisch, '5'}}, .mutter = "1"}, false, false},
        {{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '6'}}, .mutter = "1"}, false, false},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(testing::Message() << "Klasse " << c.fall.klasse << ", Mutter " << c.fall.mutter);
        EXPECT_EQ(entscheide(c.fall, alt).versA, c.versA2005);
        EXPECT_EQ(entscheide(c.fall, neu).versA, c.versA2026);
    }

    // Track B of class 9 counts the English 5 under both rule sets: exactly one 5.
    const Fall b{.klasse = 9,
                 .noten = {{Mathematik, '2'}, {Deutsch, '2'}, {Englisch, '5'}, {Religion, '2'}, {Geschichte, '2'},
                           {Erdkunde, '2'}, {Biologie, '2'}},
                 .kursM = Kurs::E, .mutter = "1"};
    // Track B must not exempt the English 5. Both rule sets count it as the single 5 and name it
    // in list 3.
    const Entscheidung b05 = entscheide(b, alt), b26 = entscheide(b, neu);
    EXPECT_EQ(b26.Fallanzeige, "eine_5");
    EXPECT_TRUE(gleich(b05, b26));
    EXPECT_EQ(texte(b26, 3), Texte{"Englisch"});

    // Class 10 Typ B gives Englisch back its group after the A step too.
    Notensatz ns = Fall{.klasse = Klasse10B, .noten = dre, .mutter = "1", .regeln = neu}.satz();
    Entscheider e;
    e.entscheide(ns);
    EXPECT_EQ(ns.gruppe[Englisch], Gruppe2);
}

TEST(Regeln2026, Par23Abs1_KeineNachpruefungAmEndeDerKlasseSechs)
{
    // Three class 6 cases that open a re-examination under 2005. Under 2026 each gets its own key
    // and no promotion, flag or candidate.
    for (const auto &noten : {std::map<int, char>{{Deutsch, '5'}, {Mathematik, '5'}},
                              std::map<int, char>{{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}},
                              std::map<int, char>{{Religion, '6'}, {Kunst, '5'}, {Musik, '5'}}}) {
        const Fall f{.klasse = 6, .noten = noten};
        const Entscheidung a = entscheide(f, alt), b = entscheide(f, neu);
        EXPECT_EQ(a.Fallanzeige, "HS_03");
        EXPECT_TRUE(a.NPRa);
        EXPECT_EQ(b.Fallanzeige, "HS_03_K6");
        EXPECT_FALSE(b.versA);
        EXPECT_FALSE(b.NPRa);
        EXPECT_TRUE(b.liste(1).empty());
        EXPECT_TRUE(b.liste(2).empty());
        // From class 7 on the re-examination stays.
        Fall sieben = f;
        sieben.klasse = 7;
        EXPECT_TRUE(gleich(entscheide(sieben, alt), entscheide(sieben, neu)));
    }
    // Promoted or refused outright: class 6 answers as in 2005.
    for (const Fall &f : {Fall{.klasse = 6, .noten = {{Religion, '6'}, {Kunst, '5'}}},
                          Fall{.klasse = 6, .noten = {{Deutsch, '6'}}}})
        EXPECT_TRUE(gleich(entscheide(f, alt), entscheide(f, neu)));
}

// One grade step may raise the lone 6 of group II to a 5 when that alone reaches the
// Qualifikationsvermerk; the 6 is offered like a 5.
TEST(Regeln2026, Par44Abs2Nr2_QualifikationsvermerkEineSechsAufFuenf)
{
    // All other grades are '3'. key2026 is "QV_NP6" when the lone 6 may be raised; otherwise the
    // case stays "neu_100" as under 2005.
    const struct {
        std::map<int, char> noten;
        const char *key2026;
        Texte l6;
    } faelle[] = {
        {{{Deutsch, '2'}, {Mathematik, '2'}, {Physik, '6'}}, "QV_NP6", {" Physik"}},
        {{{Deutsch, '2'}, {Englisch, '2'}, {Sport, '6'}, {Kunst, '4'}, {Religion, '2'}}, "QV_NP6", {" Sport"}},
        // A 5 from the 6 would need a "gut" that is not there.
        {{{Physik, '6'}}, "neu_100", {}},
        // Two obstacles: the 6 and a 5, or two 6s, or a 6 in group I.
        {{{Deutsch, '2'}, {Mathematik, '2'}, {Physik, '6'}, {Musik, '5'}}, "neu_100", {}},
        {{{Deutsch, '2'}, {Mathematik, '2'}, {Physik, '6'}, {Musik, '6'}}, "neu_100", {}},
        {{{Deutsch, '6'}, {Mathematik, '2'}, {Englisch, '2'}}, "neu_100", {}},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.key2026);
        const Fall f{.klasse = Klasse10B, .noten = c.noten, .rest = '3'};
        const Entscheidung a = entscheide(f, alt), b = entscheide(f, neu);
        EXPECT_EQ(a.Fallanzeige, "neu_100");
        EXPECT_FALSE(a.QPR);
        EXPECT_EQ(b.Fallanzeige, c.key2026);
        EXPECT_FALSE(b.quali);
        // The re-examination flag is set exactly when list 6 offers the 6, and list 5 always stays
        // empty.
        EXPECT_EQ(b.QPR, !c.l6.empty());
        EXPECT_TRUE(b.liste(5).empty());
        EXPECT_EQ(texte(b, 6), c.l6);
        // The change touches only the Qualifikationsvermerk; column B must answer as under 2005.
        EXPECT_EQ(std::tie(a.versB, a.NPRb), std::tie(b.versB, b.NPRb));
    }
}

// npq10B1 lists only the subjects whose grade, one step better, reaches class 10 Typ B.
TEST(Regeln2026, Par25Abs3_Npq10B1NurFaecherDieEineStufeBesserReichen)
{
    constexpr auto E = Kurs::E;
    const struct {
        Fall fall;
        Texte l3alt, l3neu;
    } faelle[] = {
        // Englisch E "2" helps nobody when raised to "1".
        {{.klasse = 9, .noten = {{Englisch, '2'}, {Deutsch, '4'}, {Mathematik, '4'}, {Religion, '2'}, {Geschichte, '2'},
                                 {Erdkunde, '1'}, {Biologie, '2'}}, .kursE = E},
         {"Deutsch", "Mathematik", "Englisch"}, {"Deutsch", "Mathematik"}},
        {{.klasse = 9, .noten = {{Deutsch, '4'}, {Mathematik, '3'}, {Englisch, '4'}, {Religion, '2'}, {Geschichte, '2'},
                                 {Erdkunde, '2'}, {Biologie, '2'}}, .kursM = E, .kursE = E},
         {"Deutsch", "Englisch", "Mathematik"}, {"Deutsch", "Englisch"}},
        {{.klasse = 9, .noten = {{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '3'}, {Religion, '2'}, {Geschichte, '2'},
                                 {Erdkunde, '2'}, {Biologie, '2'}}, .kursM = E, .kursE = E},
         {"Deutsch", "Mathematik", "Englisch"}, {"Deutsch", "Mathematik"}},
        // The first branch names the 4, which is enough when raised: the same under both.
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '4'}, {Englisch, '3'}, {Religion, '2'}, {Geschichte, '2'}},
          .kursM = E},
         {"Deutsch"}, {"Deutsch"}},
    };
    // Each row is npq10B1 under both rule sets. Only the list of subjects shrinks to those whose
    // one-step-better grade reaches B.
    for (const auto &c : faelle) {
        const Entscheidung a = entscheide(c.fall, alt), b = entscheide(c.fall, neu);
        EXPECT_EQ(a.Fallanzeige, "npq10B1");
        EXPECT_EQ(b.Fallanzeige, "npq10B1");
        EXPECT_EQ(texte(a, 3), c.l3alt);
        EXPECT_EQ(texte(b, 3), c.l3neu);
        EXPECT_TRUE(b.NPRb);
        // Each subject left is one that, one step better, reaches B.
        for (const std::string &fach : texte(b, 3)) {
            Fall besser = c.fall;
            const int slot = slotVonName(fach);
            // Lower digits are better grades, so subtracting one raises the grade a step. Example:
            // Deutsch '4' becomes '3'.
            besser.noten[slot] = char(besser.noten[slot] - 1);
            EXPECT_TRUE(entscheide(besser, neu).versB) << fach;
        }
    }
}

// neu_120 opened a re-examination with two 5s in group II, though either raised leaves one "gut"
// too few for the compensation: refused without a re-examination.
TEST(Regeln2026, Par43Abs1_Neu120MitZweiFuenfenOhneNachpruefung)
{
    // Any grade not listed is '3'. Physik and Musik are the two 5s of group II.
    const Fall f{.klasse = Klasse10B,
                 .noten = {{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '4'}, {Physik, '5'}, {Musik, '5'}, {Kunst, '4'},
                           {Religion, '2'}},
                 .rest = '3'};
    const Entscheidung a = entscheide(f, alt), b = entscheide(f, neu);
    EXPECT_EQ(a.Fallanzeige, "neu_120");
    EXPECT_TRUE(a.QPR);
    EXPECT_EQ(b.Fallanzeige, "neu_100");
    EXPECT_FALSE(b.quali);
    EXPECT_FALSE(b.QPR);
    EXPECT_TRUE(b.liste(5).empty());
    EXPECT_TRUE(b.liste(6).empty());
    // Raising either 5 to a 4 on its own still does not give quali, which is why 2026 offers no
    // re-examination.
    for (int slot : {int(Physik), int(Musik)}) {
        Fall besser = f;
        besser.noten[slot] = '4';
        EXPECT_FALSE(entscheide(besser, neu).quali) << fachName(slot);
    }
}

// Random grade sets: the two rule sets differ only where a change of 2026 applies, and where they
// do, a full decision of the improved grades confirms the new candidates.
TEST(Regelwerke, UnterscheidenSichNurWoEineAenderungGilt)
{
    // A fixed seed makes the 6000 draws the same on every run, so a failing set number can be
    // reproduced.
    std::mt19937 zufall(2026);
    // Index 0 means no grade, and indices 1 to 6 are the grades. The weights add up to 100, so
    // each is a percentage: a 4, for example, is drawn 30 times in 100.
    std::discrete_distribution<int> note{1, 4, 15, 25, 30, 18, 7};   // none, 1..6
    const char *mutterwahl[] = {"", "", "1", "2", "12", "3"};
    // Repeats the exemption rule from Englischbefreiung. English must be '5', not excluded, and
    // the mother-tongue text must be non-empty and contained in "12", which admits "1", "2" and
    // "12" but not "3".
    const auto befreit = [](const Notensatz &ns) {
        const std::string_view m = ns.mutter;
        return ns.note[Englisch] == '5' && !m.empty() && std::string_view("12").find(m) != std::string_view::npos
            && !ns.rot[Englisch];
    };
    // Collects one column: its flag, its re-examination flag and its two lists. erste is 1, 3 or
    // 5.
    const auto spalte = [](const Entscheidung &r, int erste) {
        const bool v = erste == 1 ? r.versA : erste == 3 ? r.versB : r.quali;
        const bool n = erste == 1 ? r.NPRa : erste == 3 ? r.NPRb : r.QPR;
        return std::tuple(v, n, r.liste(erste).texte(), r.liste(erste + 1).texte());
    };
    std::map<std::string, int> anders;
    for (int i = 0; i < 6000; ++i) {
        // The class is drawn from 6 to 11, where 10 and 11 are the two kinds of class 10. The
        // school year is drawn from 1 to 6. The order of draws within a braced initializer is
        // fixed left to right, so the sequence is the same on every compiler.
        Fall f{.klasse = 6 + int(zufall() % 6), .schuljahr = 1 + int(zufall() % 6)};
        f.kursM = zufall() % 2 ? Kurs::E : Kurs::G;
        f.kursE = zufall() % 2 ? Kurs::E : Kurs::G;
        f.mutter = mutterwahl[zufall() % 6];
        f.hsa9 = zufall() % 3 == 0;
        for (int k = 1; k <= FachAnzahl; ++k) {
            const int n = note(zufall);
            // Grades 1 to 6 become the characters '1' to '6'. A draw of 0 leaves the subject with
            // the empty character.
            f.noten[k] = n ? char('0' + n) : '\0';
        }
        // Built only for the befreit check, which reads the grades, the mother-tongue text and rot
        // from the set.
        const Notensatz ns = f.satz();
        const Entscheidung a = entscheide(f, alt), b = entscheide(f, neu);
        SCOPED_TRACE(testing::Message() << "Satz " << i << ", Klasse " << f.klasse << ", 2005 " << a.Fallanzeige
                                        << ", 2026 " << b.Fallanzeige);
        Fall erstesJahr = f;
        erstesJahr.schuljahr = 1;
        // ASSERT stops the whole test at the first set that breaks this, since the checks below
        // compare against b.
        ASSERT_TRUE(gleich(b, entscheide(erstesJahr, neu)));   // the school year plays no part
        if (!gleich(a, b))
            ++anders[std::to_string(f.klasse)];
        // The neu_120 key must never come out under 2026, whatever the grades.
        EXPECT_NE(b.Fallanzeige, "neu_120");

        switch (f.klasse) {
        case 6:
            // In class 6 the only difference allowed is the HS_03 case, which becomes HS_03_K6
            // with column A all false and empty.
            if (a.Fallanzeige == "HS_03") {
                EXPECT_EQ(b.Fallanzeige, "HS_03_K6");
                EXPECT_EQ(spalte(b, 1), std::tuple(false, false, Texte{}, Texte{}));
            } else {
                EXPECT_TRUE(gleich(a, b));
            }
            break;
        case 7:
        case 8:
            EXPECT_TRUE(gleich(a, b));
            break;
        case 9:
            // Column A may differ in class 9 only where the English 5 is newly exempted. With hsa9
            // the exemption held already in 2005, so column A must match there too.
            if (!befreit(ns) || f.hsa9) {
                EXPECT_EQ(spalte(a, 1), spalte(b, 1));
            }
            if (a.Fallanzeige == "npq10B1") {
                // Kept exactly the subjects of 2005 that, one step better, reach B.
                for (const std::string &fach : texte(a, 3)) {
                    Fall besser = f;
                    const int slot = slotVonName(fach);
                    besser.noten[slot] = char(besser.noten[slot] - 1);
                    const Texte l = texte(b, 3);
                    EXPECT_EQ(entscheide(besser, neu).versB, std::find(l.begin(), l.end(), fach) != l.end()) << fach;
                }
            } else {
                EXPECT_EQ(spalte(a, 3), spalte(b, 3));
            }
            break;
        case Klasse10A:
            // In the first school year, 2005 still re-examined Deutsch and Mathematik, so class 10
            // Typ A is compared only from the second year on.
            if (f.schuljahr >= 2) {
                EXPECT_TRUE(gleich(a, b));
            }
            break;
        case Klasse10B:
            // The certificate B step exempted the English 5 in 2005 already.
            if (f.schuljahr >= 2) {
                EXPECT_EQ(spalte(a, 3), spalte(b, 3));
                // The whole decision may still differ through the exempted English 5 in the A step
                // or the two changes to the Qualifikationsvermerk.
                if (!befreit(ns) && a.Fallanzeige != "neu_120" && b.Fallanzeige != "QV_NP6") {
                    EXPECT_TRUE(gleich(a, b));
                }
            }
            if (b.Fallanzeige == "QV_NP6") {
                // QV_NP6 must offer exactly one subject: the lone 6. Raising it to '5' must then
                // give quali.
                ASSERT_EQ(b.liste(6).size(), 1);
                Fall besser = f;
                besser.noten[b.liste(6)[0].slot] = '5';
                EXPECT_TRUE(entscheide(besser, neu).quali);
            }
            break;
        }
        // Class 10 under 2026: no list ever names Deutsch, Mathematik or Englisch.
        if (f.klasse >= Klasse10A) {
            // Checks every list of the 2026 decision, in both kinds of class 10 and every school
            // year.
            for (const Kandidatenliste &l : b.listen)
                for (int k = 0; k < l.size(); ++k) {
                    EXPECT_TRUE(l[k].slot != Deutsch && l[k].slot != Mathematik && l[k].slot != Englisch);
                }
        }
    }
    // The draw must reach the changes, or the comparison proves little.
    for (const char *klasse : {"6", "9", "10", "11"}) {
        EXPECT_GT(anders[klasse], 10) << klasse;
    }
}
