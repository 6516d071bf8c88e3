// Decision engine: the worked examples of each rule family, one table each.

#include "engine/entscheider.h"
#include "fall.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace quenlar;
using Texte = std::vector<std::string>;

namespace {

Texte texte(const TEntscheidung &e, int liste) { return e.liste(liste).texte(); }

const Texte leer{};

} // namespace

TEST(Auswerten, ZaehltJeGruppeUndFuelltDieListen)
{
    Fall f{.klasse = 7, .noten = {{Physik, '5'}, {Deutsch, '2'}}};
    Notensatz ns = f.satz();
    ns.gruppe[Mathematik] = Gruppe1;
    Entscheider e;
    e.Auswerten(ns, modusAusText("versa"));
    const auto &z = e.zaehlung();
    EXPECT_EQ(z.anz12FG1, 1);
    EXPECT_EQ(z.anz123FG1, 1);
    EXPECT_EQ(z.anz4FG1, 2);
    EXPECT_EQ(z.anz5FG2, 1);
    EXPECT_EQ(z.anz4FG2, 13);
    EXPECT_EQ(e.letzteFuenf(), int(Physik));
    EXPECT_EQ(texte(e.ergebnis(), 1), leer);
    EXPECT_EQ(texte(e.ergebnis(), 2), Texte{" Physik"});
    EXPECT_EQ(texte(e.ergebnis(), 5), (Texte{"Mathematik", "Englisch"}));
    EXPECT_EQ(texte(e.ergebnis(), 6),
              (Texte{"Religion", "Geschichte", "Erdkunde", "Biologie", " Physik", "Chemie", "WPU", "Technik",
                     "Wirtschaft", "Hauswirtschaft", "Musik", "Kunst", "Textilgestaltung", "Sport"}));
}

TEST(Auswerten, Randfaelle)
{
    Entscheider e;
    // Class 10 Typ B from 2006/2007: Englisch counts but never enters a list.
    Fall f{.klasse = Klasse10B, .noten = {{Englisch, '5'}}, .schuljahr = 2};
    Notensatz ns = f.satz();
    ns.gruppe[Englisch] = Gruppe1;
    for (auto modus : {"versa", "VERSB", "q10b", "QV"}) {
        e.Auswerten(ns, modusAusText(modus));
        EXPECT_EQ(e.zaehlung().anz5FG1, 1) << modus;
        for (int l = 1; l <= 6; ++l)
            for (const auto &t : texte(e.ergebnis(), l))
                EXPECT_EQ(t.find("Englisch"), std::string::npos) << modus;
    }

    // An excluded subject is neither counted nor listed.
    Fall rot{.klasse = 7, .noten = {{Physik, '5'}}};
    ns = rot.satz();
    ns.rot[Physik] = true;
    e.Auswerten(ns, Modus::versa);
    EXPECT_EQ(e.zaehlung().anz5FG2, 0);
    EXPECT_TRUE(e.ergebnis().liste(2).empty());

    // "0" sorts below "3": counted as a good grade; the empty text counts nothing.
    Fall null{.klasse = 7, .noten = {{Deutsch, '0'}, {Mathematik, '\0'}}};
    e.Auswerten(null.satz(), Modus::versa);
    EXPECT_EQ(e.zaehlung().anz12FG1, 1);
    EXPECT_EQ(e.zaehlung().anz123FG1, 1);
    EXPECT_EQ(e.zaehlung().anz4FG1, 1);   // Englisch only; Mathematik is empty
}

TEST(Kandidatenliste, FilternUndLeeren)
{
    Kandidatenliste l;
    l.add(Physik, true);
    l.add(Musik, false);
    l.add(Kunst, true);
    Kandidatenliste markiert = l;
    markiert.filtern(2);
    EXPECT_EQ(markiert.texte(), (Texte{" Physik", " Kunst"}));
    l.filtern(1);
    EXPECT_EQ(l.texte(), Texte{"Musik"});
    Kandidatenliste leerL;
    leerL.filtern(1);
    EXPECT_TRUE(leerL.empty());

    Entscheider e;
    e.Auswerten(Fall{.klasse = 7, .noten = {{Physik, '5'}}}.satz(), Modus::versa);
    e.ListenLeeren(3, 2);   // a > b: nothing
    EXPECT_FALSE(e.ergebnis().liste(6).empty());
    e.ListenLeeren(5, 6);
    EXPECT_TRUE(e.ergebnis().liste(6).empty());
    EXPECT_FALSE(e.ergebnis().liste(2).empty());
}

TEST(Englischbefreiung, NurEineFuenfMitMutterspracheEinsZweiOderZwoelf)
{
    const struct { const char *mutter; char englisch; bool befreit; } faelle[] = {
        {"1", '5', true}, {"2", '5', true}, {"12", '5', true}, {"3", '5', false},
        {"21", '5', false}, {"", '5', false}, {"1", '4', false}, {"1", '6', false},
    };
    for (const auto &c : faelle) {
        Notensatz ns = Fall{.klasse = Klasse10A, .noten = {{Englisch, c.englisch}}, .mutter = c.mutter}.satz();
        Englischbefreiung(ns);
        EXPECT_EQ(ns.gruppe[Englisch] == NichtGezaehlt, c.befreit) << c.mutter << " " << c.englisch;
    }
}

// Column A: classes 6, 7, 8, 9 and 10 Typ A.
TEST(RegelnA, Beispiele)
{
    const struct {
        Fall fall;
        const char *key;
        bool versA, NPRa;
        Texte l1, l2;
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
         "HS_03", false, true, {" Deutsch"}, {" Englisch", " Religion"}},
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "1"},
         "HS_02", true, false, {}, {}},
        // Class 9: "Vers. 10A" counts Englisch, "HSA  9" exempts it.
        {{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "1"},
         "HS_03", false, true, {" Deutsch"}, {" Englisch", " Religion"}},
        {{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}, .mutter = "1", .hsa9 = true},
         "HS_02", true, false, {}, {}},
    };
    for (const auto &c : faelle) {
        Notensatz ns = c.fall.satz();
        Entscheider e;
        e.EntscheidClick(ns);
        const auto &r = e.ergebnis();
        SCOPED_TRACE(c.key);
        if (c.fall.klasse != 9) {
            EXPECT_EQ(r.Fallanzeige, c.key);
        }
        EXPECT_EQ(r.versA, c.versA);
        EXPECT_EQ(r.NPRa, c.NPRa);
        EXPECT_EQ(texte(r, 1), c.l1);
        EXPECT_EQ(texte(r, 2), c.l2);
    }
}

TEST(RegelnA, KlasseNeunSetztDanachEinenEigenenSchluessel)
{
    Notensatz ns = Fall{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Englisch, '5'}}}.satz();
    Entscheider e;
    e.EntscheidClick(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "HS_04");
    EXPECT_TRUE(e.ergebnis().labelErw);
}

// Class 9, track B.
TEST(Klasse9B, Beispiele)
{
    constexpr auto E = TKurs::E;
    const struct {
        Fall fall;
        const char *key;
        bool versB, NPRb;
        Texte l3, l4;
        bool labelErw = false;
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
         "npq10B1", false, true, {"Deutsch", "Mathematik", "Englisch"}, {}},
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
        e.EntscheidClick(ns);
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
    }
}

TEST(Klasse9B, OhneBSchrittBeiEnglischSechs)
{
    Notensatz ns = Fall{.klasse = 9, .noten = {{Englisch, '6'}}}.satz();
    Entscheider e;
    e.EntscheidClick(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "HS_02");   // the A key: a 6 in group II alone promotes
    EXPECT_FALSE(e.ergebnis().labelErw);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_TRUE(e.ergebnis().liste(3).empty());
}

TEST(Klasse9B, RegelFuenfNenntJedesFachNurEinmal)
{
    Notensatz ns = Fall{.klasse = 9,
                        .noten = {{Deutsch, '4'}, {Mathematik, '3'}, {Englisch, '4'}, {Religion, '2'}, {Geschichte, '2'},
                                  {Erdkunde, '2'}, {Biologie, '2'}},
                        .kursM = TKurs::E, .kursE = TKurs::E}
                       .satz();
    // anz123FG1 = 1 (Mathematik), anz4FG1 = 2: second branch; (b) names Deutsch, Englisch; (c) Englisch, Mathematik.
    Entscheider e;
    e.EntscheidClick(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "npq10B1");
    EXPECT_EQ(texte(e.ergebnis(), 3), (Texte{"Deutsch", "Englisch", "Mathematik"}));

    // (a) and (c) both name Mathematik.
    ns = Fall{.klasse = 9,
              .noten = {{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '3'}, {Religion, '2'}, {Geschichte, '2'},
                        {Erdkunde, '2'}, {Biologie, '2'}},
              .kursM = TKurs::E, .kursE = TKurs::E}
             .satz();
    e.EntscheidClick(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, "npq10B1");
    EXPECT_EQ(texte(e.ergebnis(), 3), (Texte{"Deutsch", "Mathematik", "Englisch"}));
}

// Class 10 Typ B, certificate B: the step's own key, before the Qualifikationsvermerk sets its key.
TEST(AbschlussB, Beispiele)
{
    const struct {
        std::map<int, char> noten;
        const char *key;
        bool versB, NPRb;
        Texte l3, l4;
    } faelle[] = {
        {{{Deutsch, '6'}}, "neu_01", false, false, {}, {}},
        {{{Deutsch, '5'}, {Mathematik, '5'}, {Englisch, '3'}}, "neu_02", false, true, {" Deutsch", " Mathematik"}, {}},
        {{{Deutsch, '5'}, {Mathematik, '5'}}, "neu_02", false, false, {}, {}},
        {{{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}, {Mathematik, '3'}}, "neu_04", false, true, {" Deutsch"}, {" Physik", " Musik"}},
        {{{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}, {Kunst, '3'}}, "neu_04", false, true, {" Deutsch"}, {}},
        {{{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}}, "neu_04", false, false, {}, {}},
        {{{Physik, '5'}, {Musik, '5'}}, "neu_05", false, true, {}, {" Physik", " Musik"}},
        {{{Physik, '6'}, {Musik, '5'}}, "neu_05", false, true, {}, {" Musik"}},
        {{{Physik, '5'}, {Musik, '5'}, {Kunst, '3'}}, "neu_06", true, false, {}, {}},
        {{{Deutsch, '5'}, {Musik, '5'}}, "neu_07", false, true, {" Deutsch"}, {}},
        {{{Deutsch, '5'}, {Musik, '5'}, {Mathematik, '3'}}, "neu_08", true, false, {}, {}},
        {{{Deutsch, '5'}}, "neu_09", false, true, {" Deutsch"}, {}},
        {{{Deutsch, '5'}, {Englisch, '2'}}, "neu_10", true, false, {}, {}},
        {{{Musik, '5'}}, "neu_000", true, false, {}, {}},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.key);
        Notensatz ns = Fall{.klasse = Klasse10B, .noten = c.noten}.satz();
        Entscheider schritte;
        schritte.Auswerten(ns, Modus::versa);
        schritte.RegelnA();
        schritte.AbschlussB(ns);
        EXPECT_EQ(schritte.ergebnis().Fallanzeige, c.key);

        // The whole decision keeps what this step set in column B.
        Notensatz ganz = Fall{.klasse = Klasse10B, .noten = c.noten}.satz();
        Entscheider e;
        e.EntscheidClick(ganz);
        const auto &r = e.ergebnis();
        EXPECT_EQ(r.Fallanzeige.substr(0, 5), "neu_1");
        EXPECT_EQ(r.versB, c.versB);
        EXPECT_EQ(r.NPRb, c.NPRb);
        EXPECT_EQ(texte(r, 3), c.l3);
        EXPECT_EQ(texte(r, 4), c.l4);
        EXPECT_EQ(r.label10a, !c.versB);
    }
}

TEST(AbschlussB, SchuljahrUndEnglischbefreiung)
{
    Entscheider e;
    Notensatz ns = Fall{.klasse = Klasse10B, .noten = {{Deutsch, '5'}, {Mathematik, '5'}, {Englisch, '3'}}, .schuljahr = 2}.satz();
    e.EntscheidClick(ns);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_FALSE(e.ergebnis().NPRb);   // rule 2 said "ja", but nobody is left to be examined
    EXPECT_TRUE(e.ergebnis().liste(3).empty());

    ns = Fall{.klasse = Klasse10B, .noten = {{Englisch, '5'}}, .mutter = "1"}.satz();
    e.EntscheidClick(ns);
    EXPECT_TRUE(e.ergebnis().versB);
    EXPECT_FALSE(e.ergebnis().label10a);
    EXPECT_EQ(ns.gruppe[Englisch], Gruppe2);   // given back after the decision
}

// Class 10 Typ B, Qualifikationsvermerk; all other grades "3".
TEST(Qualifikationsvermerk, Beispiele)
{
    const struct {
        std::map<int, char> noten;
        const char *key;
        bool quali, QPR;
        Texte l5, l6;
        int schuljahr = 1;
    } faelle[] = {
        {{{Deutsch, '2'}, {Mathematik, '2'}}, "neu_101", true, false, {}, {}},
        {{{Physik, '6'}}, "neu_100", false, false, {}, {}},
        {{{Physik, '4'}, {Musik, '4'}, {Kunst, '4'}, {Sport, '4'}, {Religion, '4'}}, "neu_100", false, false, {}, {}},
        {{{Physik, '5'}, {Musik, '5'}, {Kunst, '4'}, {Sport, '4'}}, "neu_123", false, false, {}, {}},
        {{{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '2'}, {Religion, '2'}, {Physik, '5'}, {Musik, '5'}},
         "neu_122", false, true, {}, {" Physik", " Musik"}},
        {{{Deutsch, '4'}, {Physik, '4'}, {Religion, '2'}, {Geschichte, '2'}}, "neu_116", false, true, {"Deutsch"}, {}},
        {{{Deutsch, '2'}, {Mathematik, '4'}, {Physik, '4'}, {Musik, '4'}, {Religion, '2'}},
         "neu_117", false, true, {"Mathematik"}, {"Physik", "Musik"}},
        {{{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '2'}, {Physik, '4'}, {Religion, '2'}},
         "neu_119", false, true, {"Deutsch", "Mathematik"}, {}},
        {{{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '2'}, {Physik, '4'}, {Religion, '2'}},
         "neu_119", false, false, {}, {}, 2},
        {{{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '4'}, {Physik, '5'}, {Musik, '5'}, {Kunst, '4'}, {Religion, '2'}},
         "neu_120", false, true, {}, {" Physik", " Musik", "Kunst"}},
        {{{Deutsch, '4'}, {Physik, '4'}, {Musik, '4'}, {Religion, '2'}, {Geschichte, '2'}}, "neu_121", false, true, {"Deutsch"}, {}},
        {{{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '4'}}, "neu_100", false, false, {}, {}},
    };
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.key);
        Notensatz ns = Fall{.klasse = Klasse10B, .noten = c.noten, .rest = '3', .schuljahr = c.schuljahr}.satz();
        Entscheider e;
        e.EntscheidClick(ns);
        const auto &r = e.ergebnis();
        EXPECT_EQ(r.Fallanzeige, c.key);
        EXPECT_EQ(r.quali, c.quali);
        EXPECT_EQ(r.QPR, c.QPR);
        EXPECT_EQ(texte(r, 5), c.l5);
        EXPECT_EQ(texte(r, 6), c.l6);
    }
}

TEST(Entscheidung, LeerlistenkorrekturLaesstSchluesselUndFarbenStehen)
{
    Entscheider e;
    e.SetzeErgebnis("HS_03", false, true, true, true, true, true);
    e.Leerlistenkorrektur();
    const auto &r = e.ergebnis();
    EXPECT_EQ(r.Fallanzeige, "HS_03");
    EXPECT_FALSE(r.NPRa);
    EXPECT_FALSE(r.NPRb);
    EXPECT_FALSE(r.QPR);
    EXPECT_TRUE(r.versB);
    EXPECT_TRUE(r.quali);
}

TEST(Treiber, KlasseZehnBZiehtWPUZurueckUndEntscheidetDannGleich)
{
    // WPU counts in the A step of the first decision only: with WPU "6" and Religion "6" the first
    // A step sees two 6s in group II, the later ones one.
    Notensatz ns = Fall{.klasse = Klasse10B, .noten = {{WPU, '6'}, {Religion, '6'}}}.satz();
    Entscheider e;
    e.EntscheidClick(ns);
    EXPECT_FALSE(e.ergebnis().versA);
    EXPECT_EQ(ns.gruppe[WPU], NichtGezaehlt);
    EXPECT_TRUE(ns.wpuZurueckgezogen);
    e.EntscheidClick(ns);
    EXPECT_TRUE(e.ergebnis().versA);
    const TEntscheidung zweite = e.ergebnis();
    e.EntscheidClick(ns);
    EXPECT_EQ(e.ergebnis().Fallanzeige, zweite.Fallanzeige);
    EXPECT_EQ(e.ergebnis().listen, zweite.listen);
    EXPECT_EQ(e.ergebnis().versA, zweite.versA);
}

TEST(Treiber, Warnungen)
{
    Entscheider e;
    Notensatz ns = Fall{.klasse = 9, .rest = '1'}.satz();
    e.EntscheidClick(ns);
    EXPECT_TRUE(e.ergebnis().versA);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_TRUE(e.ergebnis().labelErw);

    ns = Fall{.klasse = 9, .noten = {{Englisch, '6'}}, .rest = '1'}.satz();
    e.EntscheidClick(ns);
    EXPECT_FALSE(e.ergebnis().labelErw);

    ns = Fall{.klasse = Klasse10B, .noten = {{Deutsch, '6'}}}.satz();
    e.EntscheidClick(ns);
    EXPECT_FALSE(e.ergebnis().versB);
    EXPECT_TRUE(e.ergebnis().label10a);

    ns = Fall{.klasse = 8, .noten = {{Deutsch, '6'}}}.satz();
    e.EntscheidClick(ns);
    EXPECT_FALSE(e.ergebnis().label10a);
    EXPECT_FALSE(e.ergebnis().labelErw);
}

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
