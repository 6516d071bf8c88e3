// The explanation: it names the rule the engine set and the subjects the engine counted, and says
// why a subject is or is not offered for a re-examination.

#include "engine/begruendung.h"
#include "engine/protokoll.h"
#include "engine/wasfehlt.h"
#include "fall.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <vector>

using namespace quenlar;

namespace {

using Zeilen = std::vector<std::string>;

// The text in blocks: the heading, then one block per shown column (A, B, QV order).
std::vector<Zeilen> bloecke(const std::string &text)
{
    // Block 0 collects the lines before the first empty line, which is the heading. Each empty
    // line starts a new block, so two empty lines in a row give an empty block.
    std::vector<Zeilen> b(1);
    std::istringstream in(text);
    for (std::string z; std::getline(in, z);) {
        if (z.empty())
            b.emplace_back();
        else
            b.back().push_back(z);
    }
    return b;
}

Zeilen spaltenBlock(const Notensatz &ns, Spalte s)
{
    // Block i is the i-th column that spalteGezeigt shows for the class, counted in alleSpalten
    // order. For class 7, which shows column A only, A is block 1.
    const auto b = bloecke(begruendung(ns));
    int i = 1;
    for (Spalte t : alleSpalten) {
        if (!spalteGezeigt(ns.jahrgang, t))
            continue;
        // A column that is shown but has no block in the text gives an empty block, so checks on
        // it fail rather than read past the end.
        if (t == s)
            return i < int(b.size()) ? b[i] : Zeilen{};
        ++i;
    }
    // A column the class does not show gives an empty block.
    return {};
}

bool enthaelt(const Zeilen &zeilen, const std::string &teil)
{
    // True if any line of the block contains teil as a substring.
    for (const auto &z : zeilen)
        if (z.find(teil) != std::string::npos)
            return true;
    return false;
}

// "Fächergruppe I: 2 × mangelhaft (Deutsch, Mathematik), 1 × ausreichend (Englisch)": every named
// subject, checking that each count matches its names.
std::set<std::string> gezaehlteNamen(const Zeilen &block, const std::string &kopf)
{
    std::set<std::string> namen;
    for (const auto &z : block) {
        // rfind(kopf, 0) matches only at position 0, so only lines that begin with kopf are read.
        if (z.rfind(kopf, 0) != 0)
            continue;
        std::size_t pos = kopf.size();
        while ((pos = z.find(" × ", pos)) != std::string::npos) {
            // The count is the word just before " × ". For "2 × mangelhaft (Deutsch, Mathematik)"
            // it reads 2, then takes the names in the parentheses after it.
            const std::size_t zahlAnfang = z.rfind(' ', pos - 1) + 1;
            const int anzahl = std::stoi(z.substr(zahlAnfang, pos - zahlAnfang));
            const std::size_t auf = z.find('(', pos), zu = z.find(')', auf);
            std::istringstream liste(z.substr(auf + 1, zu - auf - 1));
            int gefunden = 0;
            for (std::string n; std::getline(liste, n, ',');) {
                // Each name after a comma begins with a space, which is dropped, so "Deutsch,
                // Mathematik" gives Deutsch and Mathematik.
                namen.insert(n[0] == ' ' ? n.substr(1) : n);
                ++gefunden;
            }
            // A count that does not match the names in its parentheses fails the calling test at
            // this point.
            EXPECT_EQ(gefunden, anzahl) << z;
            // Searching goes on after the closing parenthesis, so the next " × " on the same line
            // is found.
            pos = zu;
        }
    }
    return namen;
}

const Protokollschritt *schrittDerSpalte(const Entscheidungsprotokoll &p, const Notensatz &ns, Spalte s)
{
    switch (s) {
    case Spalte::A: return p.schritt(Modus::versa);
    // In class 9, column B is decided by the Q10B step; in the other classes by versb.
    case Spalte::B: return p.schritt(ns.jahrgang == 9 ? Modus::Q10B : Modus::versb);
    case Spalte::QV: return p.schritt(Modus::QV);
    }
    // Reached only for a Spalte value outside the three cases.
    return nullptr;
}

// A rule key, the column whose protocol step must carry that key, and a case that reaches it.
struct Regelfall {
    std::string key;
    Spalte spalte;
    Fall fall;
};

std::vector<Regelfall> regelfaelle()
{
    using enum Spalte;
    constexpr Kurs E = Kurs::E;
    // Each case reaches its key in the named column; HS_04 has two cases, one with no grades and
    // one with grades and the E course in Mathematik.
    constexpr int K10B = Klasse10B;
    return {
        {"HS_01", A, {.klasse = 8, .noten = {{Deutsch, '6'}}}},
        {"HS_02", A, {.klasse = 7, .noten = {{Physik, '5'}, {Deutsch, '2'}}}},
        {"HS_03", A, {.klasse = 8, .noten = {{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}}}},
        {"HS_04", B, {.klasse = 9}},
        {"HS_04", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '3'}, {Religion, '2'},
                                             {Geschichte, '2'}, {Erdkunde, '1'}, {Biologie, '2'}}, .kursM = E}},
        {"npq10B3", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '4'}, {Religion, '2'},
                                               {Geschichte, '2'}, {Erdkunde, '2'}, {Biologie, '3'}}, .kursM = E}},
        {"npq10B4", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '2'}, {Religion, '2'},
                                               {Biologie, '3'}}, .kursM = E}},
        {"npq10B1", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '4'}, {Englisch, '3'}, {Religion, '2'},
                                               {Geschichte, '2'}}, .kursM = E}},
        {"npq10B2", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '3'}, {Religion, '2'},
                                               {Geschichte, '3'}}, .kursM = E}},
        {"npqh321", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '2'}, {Religion, '3'},
                                               {Geschichte, '3'}}, .kursM = E}},
        {"npqh32", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '2'}, {Englisch, '2'}, {Religion, '3'}},
                       .kursM = E}},
        {"eine_5", B, {.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '2'}, {Englisch, '2'}, {Religion, '2'},
                                              {Geschichte, '2'}, {Physik, '5'}}, .kursM = E}},
        {"neu_000", B, {.klasse = K10B, .noten = {{Musik, '5'}}}},
        {"neu_01", B, {.klasse = K10B, .noten = {{Deutsch, '6'}}}},
        {"neu_02", B, {.klasse = K10B, .noten = {{Deutsch, '5'}, {Mathematik, '5'}, {Englisch, '3'}}}},
        {"neu_04", B, {.klasse = K10B, .noten = {{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}, {Mathematik, '3'}}}},
        {"neu_05", B, {.klasse = K10B, .noten = {{Physik, '5'}, {Musik, '5'}}}},
        {"neu_06", B, {.klasse = K10B, .noten = {{Physik, '5'}, {Musik, '5'}, {Kunst, '3'}}}},
        {"neu_07", B, {.klasse = K10B, .noten = {{Deutsch, '5'}, {Musik, '5'}}}},
        {"neu_08", B, {.klasse = K10B, .noten = {{Deutsch, '5'}, {Musik, '5'}, {Mathematik, '3'}}}},
        {"neu_09", B, {.klasse = K10B, .noten = {{Deutsch, '5'}}}},
        {"neu_10", B, {.klasse = K10B, .noten = {{Deutsch, '5'}, {Englisch, '2'}}}},
        {"neu_100", QV, {.klasse = K10B, .noten = {{Physik, '6'}}, .rest = '3'}},
        {"neu_101", QV, {.klasse = K10B, .noten = {{Deutsch, '2'}, {Mathematik, '2'}}, .rest = '3'}},
        {"neu_123", QV, {.klasse = K10B, .noten = {{Physik, '5'}, {Musik, '5'}, {Kunst, '4'}, {Sport, '4'}}, .rest = '3'}},
        {"neu_122", QV, {.klasse = K10B, .noten = {{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '2'}, {Religion, '2'},
                                                {Physik, '5'}, {Musik, '5'}}, .rest = '3'}},
        {"neu_116", QV, {.klasse = K10B, .noten = {{Deutsch, '4'}, {Physik, '4'}, {Religion, '2'}, {Geschichte, '2'}},
                         .rest = '3'}},
        {"neu_117", QV, {.klasse = K10B, .noten = {{Deutsch, '2'}, {Mathematik, '4'}, {Physik, '4'}, {Musik, '4'},
                                                {Religion, '2'}}, .rest = '3'}},
        {"neu_119", QV, {.klasse = K10B, .noten = {{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '2'}, {Physik, '4'},
                                                {Religion, '2'}}, .rest = '3'}},
        {"neu_120", QV, {.klasse = K10B, .noten = {{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '4'}, {Physik, '5'},
                                                {Musik, '5'}, {Kunst, '4'}, {Religion, '2'}}, .rest = '3'}},
        {"neu_121", QV, {.klasse = K10B, .noten = {{Deutsch, '4'}, {Physik, '4'}, {Musik, '4'}, {Religion, '2'},
                                                {Geschichte, '2'}}, .rest = '3'}},
    };
}

} // namespace

TEST(Begruendung, NenntDieRegelUndDieGezaehltenFaecherFuerJedenSchluessel)
{
    std::set<std::string> geprueft;
    for (const Regelfall &rf : regelfaelle()) {
        SCOPED_TRACE(rf.key);
        // The engine runs on a copy, because entscheide takes a Notensatz it can change, while ns
        // stays as the input for begruendung and schrittDerSpalte.
        const Notensatz ns = rf.fall.satz();
        Entscheidungsprotokoll p;
        Entscheider e;
        e.setProtokoll(&p);
        Notensatz kopie = ns;
        // ja is the column's yes or no, which selects the rule text to expect.
        const bool ja = spalteJa(e.entscheide(kopie), rf.spalte);
        const Protokollschritt *s = schrittDerSpalte(p, ns, rf.spalte);
        ASSERT_NE(s, nullptr);
        // The case list is only useful if each case really reaches its key, so a wrong key stops
        // this case.
        ASSERT_EQ(s->key, rf.key);

        const Zeilen block = spaltenBlock(ns, rf.spalte);
        ASSERT_FALSE(regelText(rf.key, ja).empty());
        // An exclusion names the condition that struck instead of the rule's whole list.
        const bool ausschluss = rf.key == "HS_01" || rf.key == "neu_01";
        EXPECT_EQ(enthaelt(block, "Regel " + rf.key + ": " + std::string(regelText(rf.key, ja))), !ausschluss);
        EXPECT_TRUE(enthaelt(block, "Regel " + rf.key + ": " + (ausschluss ? "Nicht erreicht, keine Nachprüfung: " : "")));
        for (Fachgruppe g : {Gruppe1, Gruppe2}) {
            std::set<std::string> erwartet;
            // The protocol step records each subject's group in gruppe, indexed 1 to FachAnzahl;
            // the names the text counts for a group must be exactly those subjects.
            for (int k = 1; k <= FachAnzahl; ++k)
                if (s->gruppe[k] == g)
                    erwartet.insert(std::string(fachName(k)));
            EXPECT_EQ(gezaehlteNamen(block, g == Gruppe1 ? "Fächergruppe I: " : "Fächergruppe II: "), erwartet);
        }
        geprueft.insert(rf.key);
    }
    const std::set<std::string> alleSchluessel{
        "HS_01", "HS_02", "HS_03", "HS_04", "npq10B1", "npq10B2", "npq10B3", "npq10B4", "npqh321", "npqh32",
        "eine_5", "neu_000", "neu_01", "neu_02", "neu_04", "neu_05", "neu_06", "neu_07", "neu_08", "neu_09",
        "neu_10", "neu_100", "neu_101", "neu_116", "neu_117", "neu_119", "neu_120", "neu_121", "neu_122", "neu_123"};
    // Every key listed here must have been checked by at least one case.
    EXPECT_EQ(geprueft, alleSchluessel);
    // The text for HS_04 depends on the outcome; a key the engine does not know has an empty text.
    EXPECT_NE(regelText("HS_04", true), regelText("HS_04", false));
    EXPECT_TRUE(regelText("gibtsnicht", true).empty());
}

TEST(Begruendung, AusschlussNenntNurDieVerletzteBedingungMitDenZahlenDesSchuelers)
{
    const struct {
        Fall fall;
        const char *grund;
    } faelle[] = {
        {{.klasse = 8, .noten = {{Deutsch, '6'}}}, "eine 6 in Fächergruppe I, erlaubt ist keine"},
        {{.klasse = 6, .noten = {{Religion, '6'}, {Kunst, '6'}}}, "zwei 6 in Fächergruppe II, erlaubt ist höchstens eine"},
        {{.klasse = 7, .noten = {{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}, {Kunst, '5'}}},
         "vier Defizite, erlaubt sind höchstens zwei (drei mit Nachprüfung)"},
        {{.klasse = 7, .noten = {{Deutsch, '5'}, {Mathematik, '5'}, {Englisch, '5'}}},
         "drei 5 in Fächergruppe I, erlaubt sind höchstens zwei"},
        {{.klasse = 8, .noten = {{Physik, '5'}, {Musik, '5'}, {Kunst, '5'}, {Sport, '5'}, {Chemie, '5'}}},
         "fünf 5 in Fächergruppe II, erlaubt sind höchstens drei; fünf Defizite, erlaubt sind höchstens zwei (drei mit "
         "Nachprüfung)"},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '6'}}}, "eine 6 in Fächergruppe I, erlaubt ist keine"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.grund);
        const Notensatz ns = f.fall.satz();
        // Class 10 type B checks the exclusion in column B under neu_01, every other class in
        // column A under HS_01.
        const Spalte s = ns.jahrgang == Klasse10B ? Spalte::B : Spalte::A;
        const std::string key = ns.jahrgang == Klasse10B ? "neu_01" : "HS_01";
        // A case that breaks two conditions gets both, joined by "; ", as in the case with five
        // grades of 5 in group II.
        EXPECT_TRUE(enthaelt(spaltenBlock(ns, s), "Regel " + key + ": Nicht erreicht, keine Nachprüfung: " + f.grund + "."));
    }
}

TEST(Begruendung, Npq10B4NenntDieFaecherDieDieEntscheidungAnbietet)
{
    // The engine offers the group I subject with 3 beside the group II subjects with 3.
    const Notensatz ns = Fall{.klasse = 9,
                              .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '2'}, {Religion, '2'}, {Biologie, '3'}},
                              .kursM = Kurs::E}
                             .satz();
    const Zeilen b = spaltenBlock(ns, Spalte::B);
    EXPECT_TRUE(enthaelt(b, "Nachgeprüft wird das Fach der Fächergruppe I mit 3 oder ein Fach der Fächergruppe II mit 3."));
    EXPECT_TRUE(enthaelt(b, "Nachprüfung möglich in: Deutsch (befriedigend), Biologie (befriedigend)"));
}

TEST(Begruendung, ZaehltJeGruppeUndNenntDieNachpruefungsfaecher)
{
    // Class 7 with 5 in Deutsch and Mathematik: column A only, with the grades named by word.
    const Notensatz ns = Fall{.klasse = 7, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}}.satz();
    const auto b = bloecke(begruendung(ns));
    // One heading block and one block for column A.
    ASSERT_EQ(b.size(), 2u);   // class 7 shows column A only
    EXPECT_EQ(b[0], Zeilen{"Begründung für Klasse 7, Mathematik G-Kurs, Englisch G-Kurs, Schuljahr 2005/2006"});
    EXPECT_EQ(b[1][0], "Versetzung in Klasse 8: nein, Nachprüfung: ja");
    EXPECT_EQ(b[1][1], "Fächergruppe I: 2 × mangelhaft (Deutsch, Mathematik), 1 × ausreichend (Englisch)");
    EXPECT_TRUE(enthaelt(b[1], "Nachprüfung möglich in: Deutsch (mangelhaft), Mathematik (mangelhaft)"));
}

// Why a subject with a deficit is not offered: grade 6, the class 10 school-year rule, the rule.
TEST(Begruendung, SagtWarumEinFachNichtNachgeprueftWird)
{
    // A case, the column to read and lines that must all appear in that column's block.
    struct Fallzeile {
        Fall fall;
        Spalte spalte;
        std::vector<std::string> zeilen;
    };
    const std::vector<Fallzeile> faelle{
        {{.klasse = 6, .noten = {{Religion, '6'}, {Kunst, '5'}, {Deutsch, '5'}}}, Spalte::A,
         {"Nachprüfung möglich in: Deutsch (mangelhaft), Kunst (mangelhaft)",
          "Religion (ungenügend): Fächer mit der Note 6 werden nie zur Nachprüfung angeboten."}},
        {{.klasse = 7, .noten = {{Deutsch, '5'}, {Mathematik, '5'}, {Physik, '5'}}}, Spalte::A,
         {"Physik (mangelhaft): nach Regel HS_03 nicht zur Nachprüfung angeboten."}},
        // The rule allows a re-examination, the school year takes every candidate away.
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}, .schuljahr = 2}, Spalte::A,
         {"Abschluss nach Klasse 10 Typ A: nein, Nachprüfung: nein",
          "Die Regel ließe eine Nachprüfung zu, doch kein Fach kommt dafür in Frage.",
          "Deutsch (mangelhaft): Deutsch, Mathematik und Englisch werden in Klasse 10 ab dem Schuljahr 2006/2007 "
          "nicht nachgeprüft."}},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '4'}, {Mathematik, '4'}, {Englisch, '2'}, {Physik, '4'},
                                         {Religion, '2'}}, .rest = '3', .schuljahr = 2}, Spalte::QV,
         {"Mathematik (ausreichend): Deutsch, Mathematik und Englisch werden in Klasse 10 ab dem Schuljahr "
          "2006/2007 nicht nachgeprüft."}},
        {{.klasse = 9, .noten = {{Englisch, '6'}}, .kursM = Kurs::E}, Spalte::B,
         {"Versetzung in Klasse 10 Typ B: nein, Nachprüfung: nein",
          "Mit der Note 6 in Englisch wird Typ B nicht geprüft: nicht erreicht, keine Nachprüfung."}},
        {{.klasse = 9}, Spalte::B, {"Kein Erweiterungskurs eingetragen: Mathematik und Englisch sind im G-Kurs."}},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '6'}}}, Spalte::B,
         {"Bitte prüfen Sie die Entscheidung für Klasse 10 Typ A."}},
        // Class 9 track B without any rule: the A key stands, the column stays "nein".
        {{.klasse = 9, .kursM = Kurs::E}, Spalte::B,
         {"Keine Regel für Typ B trifft zu: nicht erreicht, keine Nachprüfung."}},
    };
    for (const auto &f : faelle) {
        const Zeilen block = spaltenBlock(f.fall.satz(), f.spalte);
        for (const auto &z : f.zeilen)
            EXPECT_TRUE(enthaelt(block, z)) << z << "\nin:\n" << begruendung(f.fall.satz());
    }
}

TEST(Begruendung, NenntNichtGezaehlteFaecherMitGrund)
{
    Fall f{.klasse = Klasse10A, .noten = {{Englisch, '5'}}, .mutter = "1"};
    Notensatz ns = f.satz();
    // rot marks a subject as excluded from counting.
    ns.rot[Physik] = true;   // excluded, and in class 10 Typ A not counted anyway
    ns.rot[Musik] = true;
    const Zeilen block = spaltenBlock(ns, Spalte::A);
    // With mutter set, the 5 in Englisch is named as exempted rather than counted.
    EXPECT_TRUE(enthaelt(block, "Englisch (5 befreit durch muttersprachlichen Unterricht)"));
    EXPECT_TRUE(enthaelt(block, "Musik (ausgeschlossen)"));
    EXPECT_TRUE(enthaelt(block, "Biologie (zählt in Klasse 10 Typ A nicht)"));
    // A hidden field's grade is no business of the teacher's: class 9 hides Arbeitslehre.
    EXPECT_FALSE(enthaelt(spaltenBlock(Fall{.klasse = 9}.satz(), Spalte::A), "Nicht gezählt"));
    // Exempted and excluded subjects stay out of the group II count; Religion is still counted
    // there.
    const auto gruppe2 = gezaehlteNamen(block, "Fächergruppe II: ");
    EXPECT_EQ(gruppe2.count("Englisch"), 0u);
    EXPECT_EQ(gruppe2.count("Musik"), 0u);
    EXPECT_EQ(gruppe2.count("Religion"), 1u);
}

// The protocol only watches: with it on, every decision comes out as without it.
TEST(Begruendung, ProtokollAendertKeineEntscheidung)
{
    // The fixed seed gives the same 500 cases on every run, so a failure can be repeated.
    std::mt19937 zufall(14);
    std::uniform_int_distribution<int> note(0, 6), klasse(6, 11), sj(1, 3);
    // The index i varies the courses, mutter and the rules (apo2005 for i % 4 of 0 or 1) in fixed
    // patterns, while class, school year and grades are random.
    for (int i = 0; i < 500; ++i) {
        Fall f{.klasse = klasse(zufall), .schuljahr = sj(zufall)};
        f.kursM = i % 2 ? Kurs::E : Kurs::G;
        f.kursE = i % 3 ? Kurs::G : Kurs::E;
        f.mutter = i % 5 ? "" : "2";
        f.regeln = i % 4 < 2 ? Regelwerk::apo2005 : Regelwerk::apo2026;
        for (int k = 1; k <= FachAnzahl; ++k)
            f.noten[k] = note(zufall) ? char('0' + note(zufall)) : '\0';
        // Two equal sets, because entscheide may change the set it is given; their gruppe arrays
        // are compared afterwards.
        Notensatz a = f.satz(), b = f.satz();
        Entscheider ohne, mit;
        Entscheidungsprotokoll p;
        mit.setProtokoll(&p);
        const Entscheidung &x = ohne.entscheide(a), &y = mit.entscheide(b);
        EXPECT_EQ(x.Fallanzeige, y.Fallanzeige);
        // std::tie compares all listed fields of both decisions in one check.
        EXPECT_EQ(std::tie(x.versA, x.NPRa, x.versB, x.NPRb, x.quali, x.QPR, x.labelErw, x.label10a),
                  std::tie(y.versA, y.NPRa, y.versB, y.NPRb, y.quali, y.QPR, y.labelErw, y.label10a));
        // == is used because EXPECT_EQ would have to print listen when they differ.
        EXPECT_TRUE(x.listen == y.listen);
        EXPECT_EQ(a.gruppe, b.gruppe);
    }
}

// ---- Under the rules of 2026 ----

namespace {
Fall nach2026(Fall f)
{
    // Takes a copy, so the case stays under its own rules for the comparison run.
    f.regeln = Regelwerk::apo2026;
    return f;
}
} // namespace

// Every rule the Begründung cites names its paragraphs; the rules of 2005 cite none.
TEST(Begruendung2026, NenntZuJederRegelIhreParagraphen)
{
    std::vector<Regelfall> faelle = regelfaelle();
    // HS_03_K6 and QV_NP6 are added only here; their cases are checked under the rules of 2026.
    faelle.push_back({"HS_03_K6", Spalte::A, {.klasse = 6, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}}});
    faelle.push_back({"QV_NP6", Spalte::QV, {.klasse = Klasse10B, .noten = {{Deutsch, '2'}, {Mathematik, '2'},
                                                                            {Physik, '6'}}, .rest = '3'}});
    for (const Regelfall &rf : faelle) {
        SCOPED_TRACE(rf.key);
        // Under a case's own rules the text cites no § and names the school year 2005/2006 in the
        // heading.
        const std::string alt = begruendung(rf.fall.satz());
        EXPECT_EQ(alt.find("§"), std::string::npos);
        EXPECT_NE(alt.find(", Schuljahr 2005/2006"), std::string::npos);
        const Notensatz ns = nach2026(rf.fall).satz();
        // Under the rules of 2026 the text names no school year at all; the heading ends with the
        // version of the rules instead.
        EXPECT_EQ(begruendung(ns).find("Schuljahr"), std::string::npos);
        EXPECT_TRUE(bloecke(begruendung(ns))[0][0].ends_with(", APO-S I in der Fassung vom 1.8.2026"));
        // Every line of the column's block that starts with "Regel " must carry " (§ ", whatever
        // the key.
        for (const std::string &z : spaltenBlock(ns, rf.spalte)) {
            if (z.starts_with("Regel ")) {
                EXPECT_NE(z.find(" (§ "), std::string::npos) << z;
            }
        }
    }

    // Each entry is the start of the rule line, up to the colon, for one case under the rules of
    // 2026.
    const struct {
        Fall fall;
        Spalte spalte;
        const char *zeile;
    } zitate[] = {
        {{.klasse = 7, .noten = {{Physik, '5'}, {Deutsch, '2'}}}, Spalte::A, "Regel HS_02 (§ 25 (1) Nr. 3): "},
        {{.klasse = 8, .noten = {{Deutsch, '5'}, {Physik, '5'}, {Musik, '5'}}}, Spalte::A,
         "Regel HS_03 (§ 25 (1) und (2), § 23 (1)): "},
        {{.klasse = 6, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}}, Spalte::A, "Regel HS_03_K6 (§ 25 (1), § 23 (1)): "},
        {{.klasse = 9}, Spalte::A, "Regel HS_02 (§ 40 (2) mit § 22 (1) Nr. 1): "},
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}}}, Spalte::A, "Regel HS_02 (§ 41 (1) mit § 25 (1) Nr. 1 und (2)): "},
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Religion, '5'}}}, Spalte::A,
         "Regel HS_02 (§ 41 (1) mit § 25 (1) Nr. 2 und (2)): "},
        {{.klasse = 9, .noten = {{Deutsch, '5'}, {Religion, '5'}, {Musik, '5'}}}, Spalte::A,
         "Regel HS_03 (§ 40 (2) mit § 25 (1) und (2), § 44 (2) Nr. 1): "},
        {{.klasse = 9}, Spalte::B, "Regel HS_04 (§ 25 (3) Satz 2): "},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '4'}, {Religion, '2'}, {Geschichte, '2'},
                                 {Erdkunde, '2'}, {Biologie, '3'}}, .kursM = Kurs::E},
         Spalte::B, "Regel npq10B3 (§ 25 (3), § 44 (2) Nr. 2): "},
        {{.klasse = Klasse10B, .noten = {{Musik, '5'}, {Deutsch, '5'}}}, Spalte::B,
         "Regel neu_07 (§ 42 (1) mit § 26, § 44 (2) Nr. 1): "},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '6'}}}, Spalte::B,
         "Regel neu_01 (§ 42 (1) mit § 26): Nicht erreicht, keine Nachprüfung: eine 6 in Fächergruppe I, erlaubt ist "
         "keine."},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '2'}, {Mathematik, '2'}}, .rest = '3'}, Spalte::QV,
         "Regel neu_101 (§ 43 (1)): "},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '2'}, {Mathematik, '2'}, {Physik, '6'}}, .rest = '3'}, Spalte::QV,
         "Regel QV_NP6 (§ 43 (1), § 44 (2) Nr. 2): "},
    };
    // Only the 2026 version is checked here; the first loop already showed that the own rules cite
    // no paragraphs.
    for (const auto &z : zitate) {
        const Notensatz ns = nach2026(z.fall).satz();
        EXPECT_TRUE(enthaelt(spaltenBlock(ns, z.spalte), z.zeile)) << z.zeile << "\nin:\n" << begruendung(ns);
    }
}

// The readings of 2026 appear where they decide the case, and only under those rules.
TEST(Begruendung2026, NenntDieLesartenUndGruendeMitParagraph)
{
    // Each line is specific to the rules of 2026 and to that case.
    const struct {
        Fall fall;
        Spalte spalte;
        const char *zeile;
    } faelle[] = {
        {{.klasse = 6, .noten = {{Religion, '6'}, {Kunst, '5'}}}, Spalte::A,
         "Lesart: Eine einzelne 6 unter den übrigen Fächern ist eine nicht ausreichende Leistung nach § 25 (1) Nr. 3."},
        {{.klasse = Klasse10A}, Spalte::A,
         "Lesart: Die Gesamtnoten der Lernbereiche nach § 41 (1) Satz 2 sind die Noten in Wirtschaft und Arbeitswelt und "
         "Naturwissenschaften; sie zählen in Fächergruppe I."},
        {{.klasse = Klasse10B}, Spalte::B, "Nicht gezählt: WPU (Wahlpflichtunterricht, § 42 (1) Satz 2)"},
        {{.klasse = Klasse10B, .rest = '3'}, Spalte::QV, "Nicht gezählt: WPU (Wahlpflichtunterricht, § 42 (1) Satz 2)"},
        {{.klasse = 9, .noten = {{Englisch, '5'}}, .mutter = "2"}, Spalte::A,
         "Englisch (5 ersetzt durch die Sprachprüfung, § 5 (3))"},
        {{.klasse = Klasse10A, .noten = {{Deutsch, '5'}, {Mathematik, '5'}}}, Spalte::A,
         "Deutsch (mangelhaft): Deutsch, Mathematik und Englisch sind Fächer der Prüfung am Ende der Klasse 10 und "
         "werden nicht nachgeprüft (§ 44 (3) Nr. 1 mit § 30 (1))."},
        {{.klasse = 7, .noten = {{Religion, '6'}, {Kunst, '5'}, {Deutsch, '5'}}}, Spalte::A,
         "Religion (ungenügend): Fächer mit der Note 6 werden nie zur Nachprüfung angeboten (nur von mangelhaft auf "
         "ausreichend, § 23 (1))."},
        {{.klasse = 9, .noten = {{Mathematik, '2'}, {Deutsch, '3'}, {Englisch, '4'}, {Religion, '2'}, {Geschichte, '2'},
                                 {Erdkunde, '2'}, {Biologie, '3'}}, .kursM = Kurs::E},
         Spalte::B, "Lesart: Die Nachprüfung für Klasse 10 Typ B verbessert eine Note um eine Stufe (§ 44 (2) Nr. 2)"},
        // npq10B1 no longer offers the E course that is good enough already.
        {{.klasse = 9, .noten = {{Englisch, '2'}, {Deutsch, '4'}, {Mathematik, '4'}, {Religion, '2'}, {Geschichte, '2'},
                                 {Erdkunde, '1'}, {Biologie, '2'}}, .kursE = Kurs::E},
         Spalte::B, "Englisch (gut): auch eine Stufe besser reichte es nicht für Typ B (§ 44 (2) Nr. 2)."},
        {{.klasse = Klasse10B, .noten = {{Deutsch, '2'}, {Mathematik, '2'}, {Englisch, '4'}, {Physik, '5'}, {Musik, '5'},
                                         {Kunst, '4'}, {Religion, '2'}}, .rest = '3'},
         Spalte::QV,
         "Zwei 5 in Fächergruppe II: auch wenn eine davon um eine Stufe besser wird, fehlt eine gute Note zum "
         "Ausgleich (§ 43 (1), § 44 (2) Nr. 2); daher keine Nachprüfung."},
        // Any 3 raised to 2 would compensate Mathematik's or Physik's 4: no re-examination for that.
        {{.klasse = Klasse10B, .noten = {{Deutsch, '2'}, {Mathematik, '4'}, {Englisch, '3'}, {Physik, '4'}}, .rest = '3'},
         Spalte::QV,
         "Mit einer 2 statt einer 3 wäre die Berechtigung erreicht in: Englisch, Religion, Geschichte, Erdkunde, Biologie, "
         "Chemie, Technik, Wirtschaft, Hauswirtschaft, Musik, Kunst, Textilgestaltung, Sport. Eine solche 2 diente dem "
         "Notenausgleich, und ein Fach dafür wird nicht nachgeprüft (§ 44 (3) Nr. 2)."},
    };
    for (const auto &f : faelle) {
        const Notensatz neu = nach2026(f.fall).satz();
        EXPECT_TRUE(enthaelt(spaltenBlock(neu, f.spalte), f.zeile)) << f.zeile << "\nin:\n" << begruendung(neu);
        // The same case under its own rules must not show the line.
        EXPECT_FALSE(enthaelt(spaltenBlock(f.fall.satz(), f.spalte), f.zeile)) << f.zeile;
    }
}
