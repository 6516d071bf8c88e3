// The sample Testdatei shipped in data/: made by the program's own code, varied enough to train
// on, and judged by the self-test exactly as the engine decides it.

#include "support/hilfe.h"
#include "selbsttestfixture.h"

#include "selftest/testdatei.h"

#include <set>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Path of the shipped Testdatei, taken from the macro QUENLAR_TESTDATEI.
const QString geliefert = QStringLiteral(QUENLAR_TESTDATEI);

QList<Fallsatz> gelieferteFaelle()
{
    // Reads the file again on every call, so each test gets its own list.
    return gelesen(geliefert);
}

// Compares case by case with Fallsatz ==, so any change in Testdatei::faelle shows up until the
// shipped file is written anew. Failures name the case 1-based.
TEST(Testdatei, IstGenauDasWasDerErzeugerSchreibt)
{
    const QList<Fallsatz> neu = Testdatei::faelle();
    const QList<Fallsatz> f = gelieferteFaelle();
    ASSERT_EQ(f.size(), neu.size());
    for (int i = 0; i < f.size(); ++i)
        EXPECT_TRUE(f[i] == neu[i]) << "case " << i + 1;
}

TEST(Testdatei, DecktKlassenKurseSchalterUndAlleRegelnAb)
{
    const QList<Fallsatz> f = gelieferteFaelle();
    EXPECT_GE(f.size(), 40);
    std::set<int> klassen;
    std::set<QString> schluessel;
    // Counts cases with an E course, with a subject deactivated or excluded, with a MutterNote,
    // and with both names set.
    int eKurs = 0, deaktiviert = 0, ausgeschlossen = 0, mutter = 0, benannt = 0;
    for (const Fallsatz &r : f) {
        klassen.insert(r.klasse());
        eKurs += r.kursME() || r.kursEE();
        mutter += !r.note(Fallsatz::MutterNote).isEmpty();
        benannt += !r.name().isEmpty() && !r.vorname().isEmpty();
        bool aus = false, ab = false;
        for (int k = 1; k <= FachAnzahl; ++k) {
            // Status 3 marks a subject as excluded. From Religion on, status 0 with no grade marks
            // it as deactivated.
            aus |= r.status(k) == 3;
            ab |= k >= Religion && r.status(k) == 0 && r.note(k).isEmpty();
        }
        ausgeschlossen += aus;
        deaktiviert += ab;
        // "x" in the first column would mean the case was never decided.
        EXPECT_NE(r.zelle(1), u"x");   // decided
        // Decided again as the self-test will show it.
        for (const QString &k : Testdatei::schluessel(r))
            schluessel.insert(k);
    }
    EXPECT_EQ(klassen, (std::set<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_GT(eKurs, 0);
    EXPECT_GT(deaktiviert, 0);
    EXPECT_GT(ausgeschlossen, 0);
    EXPECT_GT(mutter, 0);
    EXPECT_EQ(benannt, f.size());
    // Every final key and every certificate-B key must come out of at least one case.
    for (const QString &k : Testdatei::endSchluessel() + Testdatei::abschlussBSchluessel())
        EXPECT_TRUE(schluessel.count(k)) << k.toStdString();
}

struct Durchlauf : ::testing::Test, Testaufbau {
    // Fixed start value 3, with every item and every class chosen, so the draw order repeats on
    // every run.
    Durchlauf() : Testaufbau(3)
    {
        befehle.testdateiPfad = geliefert;
        for (int j = 1; j <= Selbsttest::Punkte; ++j)
            st.setGewaehlt(j, true);
        st.alleKlassenWaehlen(true);
    }
    // Answers every case of the file with `antworte` and judges it.
    template <class F> void allesBeantworten(F &&antworte)
    {
        st.testStarten();
        ASSERT_TRUE(st.laeuft);
        while (true) {
            antworte();
            st.antwortenBewerten();
            // Stops after the case judged last. By then every possible case has been tested
            // exactly once.
            if (!st.naechsterFallMoeglich)
                break;
            st.neuerTestfall();
        }
        EXPECT_EQ(st.anzahlGetestet, st.anzahlMoeglich);
    }
};

TEST_F(Durchlauf, DieLoesungDerEngineIstImmerRichtig)
{
    allesBeantworten([this] {
        for (int j = 1; j <= Selbsttest::Punkte; ++j) {
            if (!st.gefragt[j])
                continue;
            if (!Selbsttest::istFachpunkt(j)) {
                st.setAntwort(j, st.loesungJa(j) ? Antwort::Ja : Antwort::Nein);
                continue;
            }
            // Subject item j answers for column j / 3, whose lists are 2·(j/3 − 1) and the one
            // after: for j = 6 that is column 2 with lists 2 and 3.
            const int erste = 2 * (j / 3 - 1);
            for (int l : {erste, erste + 1})
                for (int i = 0; i < modell.ergebnis.listen[l].size(); ++i)
                    st.fachWaehlen(j / 3, modell.ergebnis.listen[l][i].slot);
        }
    });
    EXPECT_EQ(st.anzahlMoeglich, gelieferteFaelle().size());
    EXPECT_EQ(st.anzahlRichtig, st.anzahlMoeglich);
}

TEST_F(Durchlauf, UeberallJaIstGenauBeiDenJaFaellenRichtig)
{
    // Promotion, certificate B and Qualifikationsvermerk, answered "ja" throughout.
    for (int j : {2, 5, 8})
        st.setGewaehlt(j, false);
    // From the stored decisions: right where every column the case's class shows says "ja".
    int erwartet = 0;
    for (const Fallsatz &r : gelieferteFaelle()) {
        const int k = r.klasse();
        bool richtig = true;
        // Column 1 is asked in every class but Klasse10B. Column 5 is asked in class 9 and
        // Klasse10B, and column 9 in Klasse10B only.
        if (k != Klasse10B)
            richtig &= r.zelle(1) == u"ja";
        if (k == 9 || k == Klasse10B)
            richtig &= r.zelle(5) == u"ja";
        if (k == Klasse10B)
            richtig &= r.zelle(9) == u"ja";
        erwartet += richtig;
    }
    // At least one case must be right with "ja" everywhere, or the count proves nothing.
    ASSERT_GT(erwartet, 0);
    allesBeantworten([this] {
        for (int j : {1, 4, 7})
            st.setAntwort(j, Antwort::Ja);
    });
    EXPECT_EQ(st.anzahlRichtig, erwartet);
    // Some case must want "nein", so answering "ja" throughout cannot be right for all of them.
    EXPECT_LT(st.anzahlRichtig, st.anzahlMoeglich);
}

} // namespace
