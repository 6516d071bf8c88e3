// The self-test's model without a window: the item cascade and stored choices, the test start's
// refusals, drawing by class, judging decision and subject items, and the report.

#include "selbsttestfixture.h"

#include <QTextDocument>

#include "base/einstellungen.h"

#include <QDir>

#include <set>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Lauf : ::testing::Test, Testaufbau {
    QTemporaryDir ordner;

    Lauf() : Testaufbau(7) {}
    // The file becomes the Testdatei; the given items and classes are chosen.
    void testdatei(const QList<Fallsatz> &faelle, std::initializer_list<int> punkte = {1},
                   std::initializer_list<int> klassen = {6, 7, 8, 9, 10, 11})
    {
        befehle.testdateiPfad = schreibe(ordner, QStringLiteral("test.hst"), faelle);
        for (int j : punkte)
            st.setGewaehlt(j, true);
        for (int k : klassen)
            st.setKlasse(k, true);
    }
};

TEST_F(Lauf, KaskadeBietetFolgepunkteNurNachIhremVorgaengerAn)
{
    EXPECT_TRUE(st.angeboten[1] && st.angeboten[4] && st.angeboten[7]);
    EXPECT_FALSE(st.angeboten[2] || st.angeboten[3]);
    st.setGewaehlt(1, true);
    EXPECT_TRUE(st.angeboten[2]);
    EXPECT_FALSE(st.angeboten[3]);
    st.setGewaehlt(2, true);
    st.setGewaehlt(3, true);
    ASSERT_TRUE(st.angeboten[3] && st.gewaehlt[3]);
    // Unchecking the first item takes both followers with it; the other groups stay.
    st.setGewaehlt(4, true);
    st.setGewaehlt(1, false);
    for (int j : {2, 3}) {
        EXPECT_FALSE(st.gewaehlt[j]) << j;
        EXPECT_FALSE(st.angeboten[j]) << j;
    }
    EXPECT_TRUE(st.gewaehlt[4] && st.angeboten[5]);
}

TEST_F(Lauf, GespeicherteWahlenLaufenDurchDieKaskade)
{
    Einstellungen e;
    e.setTestWahl(1, true);   // Nachprüfung A without Versetzung A
    e.setTestWahl(3, true);
    e.setTestWahl(4, true);
    e.setKlassenWahl(3, true);
    st.einstellungenUebernehmen(e);
    EXPECT_FALSE(st.gewaehlt[1] || st.gewaehlt[2]);
    EXPECT_FALSE(st.angeboten[2]);
    EXPECT_TRUE(st.gewaehlt[4] && st.gewaehlt[5] && st.angeboten[6]);
    EXPECT_TRUE(st.klasseGewaehlt[9]);

    // Only "Einstellungen speichern" lets the choices into the record.
    Einstellungen ziel;
    st.einstellungenSichern(ziel);
    EXPECT_EQ(ziel.bytes(), Einstellungen().bytes());
    st.einstellungenMerken();
    EXPECT_EQ(dialoge.meldungen.last(), u"Einstellungen werden abgespeichert.");
    st.einstellungenSichern(ziel);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(ziel.testWahl(i), i == 3 || i == 4) << i;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ziel.klassenWahl(i), i == 3) << i;
}

TEST_F(Lauf, AlleKlassenSetztAlleUndBleibtBeiEinzelnerAenderung)
{
    st.alleKlassenWaehlen(true);
    st.setKlasse(8, false);
    EXPECT_TRUE(st.alleKlassen);
    for (int k = 6; k <= 11; ++k)
        EXPECT_EQ(st.klasseGewaehlt[k], k != 8) << k;
}

TEST_F(Lauf, TeststartVerweigertMitDreiMeldungen)
{
    struct Fall {
        const char *was;
        bool datei, punkt, klasse;
        Dialoge::Art art;
        const char *meldung;
    };
    const Fall faelle[] = {
        {"no file", false, true, true, Dialoge::Art::Warnung, "Erst eine Falldatei laden"},
        {"no item", true, false, true, Dialoge::Art::Warnung, "Worauf wollen Sie denn testen ?"},
        {"no class", true, true, false, Dialoge::Art::Fehler, "Es gibt keinen Testfall !"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        Selbsttest t{modell, tabelle, uebergabe, befehle, &dialoge};
        befehle.testdateiPfad = f.datei ? schreibe(ordner, QStringLiteral("a.hst"), {fall(7)}) : QString();
        t.setGewaehlt(1, f.punkt);
        t.setKlasse(7, f.klasse);
        dialoge.meldungen.clear();
        dialoge.arten.clear();
        t.testStarten();
        EXPECT_EQ(dialoge.meldungen, QStringList{QString::fromUtf8(f.meldung)});
        EXPECT_EQ(dialoge.arten, QList<Dialoge::Art>{f.art});
        EXPECT_FALSE(t.laeuft);
        EXPECT_EQ(t.fallstand, Selbsttest::Fallstand::KeinFall);
    }
    // A Testdatei that cannot be read (its path is a folder) is the first refusal, with no cases.
    befehle.testdateiPfad = ordner.path();
    st.setGewaehlt(1, true);
    st.testStarten();
    EXPECT_EQ(dialoge.meldungen.last(), u"Erst eine Falldatei laden");
    EXPECT_EQ(tabelle.fallanzahl, 0);
}

TEST_F(Lauf, NurGewaehlteKlassenWerdenJeEinmalGezogen)
{
    // Cases 1 and 4 are class 7, cases 2, 3 and 5 class 9; case 5 was saved with its mark set.
    QList<Fallsatz> f{fall(7), fall(9), fall(9), fall(7), fall(9)};
    f[0].setTestmarke(1);
    testdatei(f, {1}, {9});
    st.testStarten();
    ASSERT_TRUE(st.laeuft);
    EXPECT_EQ(st.anzahlMoeglich, 3);
    std::set<int> gezogen;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(st.fortschritt, QStringLiteral("%1 von 3").arg(i));
        EXPECT_EQ(st.fallKlasse, u"9");
        gezogen.insert(st.dateiNr);
        EXPECT_EQ(st.fallstand, Selbsttest::Fallstand::Offen);
        EXPECT_FALSE(st.alleBeurteilt);
        st.antwortenBewerten();
        EXPECT_EQ(st.naechsterFallMoeglich, i < 3);
        if (i < 3)
            st.neuerTestfall();
    }
    EXPECT_EQ(gezogen, (std::set<int>{2, 3, 5}));
    EXPECT_TRUE(st.alleBeurteilt);   // "Test beendet !" shows
    // Drawing more does nothing.
    st.neuerTestfall();
    EXPECT_EQ(st.anzahlGetestet, 3);
}

TEST_F(Lauf, ZiehenIstGleichverteilt)
{
    QList<Fallsatz> f;
    for (int i = 0; i < 4; ++i)
        f.append(fall(8));
    testdatei(f);
    std::map<int, int> ersterFall;
    for (std::uint32_t s = 1; s <= 400; ++s) {
        st.festerStartwert = s;
        st.testStarten();
        ersterFall[st.dateiNr] += 1;
    }
    ASSERT_EQ(ersterFall.size(), 4u);
    for (const auto &[nr, n] : ersterFall)
        EXPECT_NEAR(n, 100, 35) << nr;
}

TEST_F(Lauf, EntscheidungspunkteWerdenAlleGefaerbt)
{
    // Class 7 with one 5: promoted, no re-examination.
    testdatei({fall(7, {{Deutsch, '5'}})}, {1, 2});
    st.testStarten();
    ASSERT_TRUE(modell.ergebnis.versA);
    ASSERT_FALSE(modell.ergebnis.NPRa);
    st.setAntwort(1, Antwort::Ja);
    st.setAntwort(2, Antwort::Ja);
    st.antwortenBewerten();
    EXPECT_EQ(st.urteil[1], Urteil::Richtig);
    EXPECT_EQ(st.urteil[2], Urteil::Falsch);
    EXPECT_EQ(st.anzahlRichtig, 0);
    EXPECT_EQ(st.fallstand, Selbsttest::Fallstand::Beurteilt);
}

TEST_F(Lauf, OhneAntwortIstFalschOhneSichtbarenPunktRichtig)
{
    testdatei({fall(7), fall(7)}, {1, 7});
    st.testStarten();
    // Items 7..9 do not apply to class 7 and are withdrawn.
    EXPECT_TRUE(st.gefragt[1]);
    EXPECT_FALSE(st.gefragt[7]);
    st.antwortenBewerten();
    EXPECT_EQ(st.urteil[1], Urteil::Falsch);
    EXPECT_EQ(st.anzahlRichtig, 0);

    // Only the QV item chosen: nothing to answer, the case counts as right.
    st.setGewaehlt(1, false);
    st.neuerTestfall();
    for (int j = 1; j <= 9; ++j)
        EXPECT_FALSE(st.gefragt[j]) << j;
    st.antwortenBewerten();
    EXPECT_EQ(st.anzahlRichtig, 1);
}

TEST_F(Lauf, FaecherpunktVergleichtMarkenMitDenListen)
{
    // Class 7: Deutsch and Englisch 5 (group I) leave re-examination in both; class 8:
    // Hauswirtschaft among three deficits; class 7 with nothing missing: empty lists.
    testdatei({fall(7, {{Deutsch, '5'}, {Englisch, '5'}}),
               fall(8, {{Deutsch, '5'}, {Musik, '5'}, {Hauswirtschaft, '5'}}), fall(7)},
              {1, 2, 3});
    struct Fall {
        int nr;
        std::vector<int> marken;
        bool richtig;
    };
    const Fall faelle[] = {
        {1, {Deutsch}, false},
        {1, {Deutsch, Englisch, Sport}, false},
        {1, {Deutsch, Englisch}, true},
        {2, {Deutsch, Musik, Wirtschaft}, false},
        {2, {Deutsch, Musik, Hauswirtschaft}, true},
        {3, {}, true},
        {3, {Sport}, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "case " << f.nr << ", " << f.marken.size() << " marks");
        st.testStarten();
        while (st.dateiNr != f.nr)
            st.neuerTestfall();
        for (int slot : f.marken)
            st.fachWaehlen(1, slot);
        EXPECT_EQ(st.faecherRichtig(3), f.richtig);
    }
    // The lists the table relies on.
    st.testStarten();
    while (st.dateiNr != 2)
        st.neuerTestfall();
    const auto &e = modell.ergebnis;
    std::vector<std::string> a = e.listen[0].texte(), b = e.listen[1].texte();
    a.insert(a.end(), b.begin(), b.end());
    // Entries carry the engine's one-blank marker; the search finds the names inside them.
    EXPECT_EQ(a, (std::vector<std::string>{" Deutsch", " Hauswirtschaft", " Musik"}));
}

// The Testdatei's answers are those of 2005 in every school year; leaving the test gives the grade
// entry back to the school year's rules.
TEST_F(Lauf, TestfaelleBleibenBeiDenRegelnVon2005)
{
    modell.schuljahrWaehlen(22);
    testdatei({fall(6, {{Deutsch, '5'}, {Mathematik, '5'}})});
    st.testStarten();
    EXPECT_EQ(modell.ergebnis.Fallanzeige, "HS_03");
    EXPECT_TRUE(modell.ergebnis.NPRa);
    EXPECT_EQ(modell.notensatz().regeln, Regelwerk::apo2005);

    st.modus(false);
    modell.entscheide();
    EXPECT_EQ(modell.ergebnis.Fallanzeige, "HS_03_K6");
}

TEST_F(Lauf, KeinFachLeertNurDieEigenenMarken)
{
    testdatei({fall(9)}, {1, 2, 3});
    st.testStarten();
    for (int k = 1; k <= 3; ++k)
        st.fachWaehlen(k, Deutsch);
    st.fachWaehlen(2, Physik);
    st.fachWaehlen(2, 0);
    EXPECT_TRUE(st.marke[1][Deutsch]);
    EXPECT_TRUE(st.marke[3][Deutsch]);
    EXPECT_FALSE(st.marke[2][Deutsch] || st.marke[2][Physik]);
    // A second pick takes the marker away again; a subject of another class level is not offered.
    st.fachWaehlen(1, Deutsch);
    EXPECT_FALSE(st.marke[1][Deutsch]);
    ASSERT_FALSE(modell.fach[Arbeitslehre].inDerKlasse);
    st.fachWaehlen(1, Arbeitslehre);
    EXPECT_FALSE(st.marke[1][Arbeitslehre]);
    // A click on the subject's label takes all three of its markers away.
    st.fachWaehlen(1, Physik);
    st.fachWaehlen(3, Physik);
    st.fachmarkenLoeschen(Physik);
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(st.marke[k][Physik]) << k;
    EXPECT_TRUE(st.marke[3][Deutsch]);
}

TEST_F(Lauf, BerichtUndNeuerStartSetzenDieZaehlerZurueck)
{
    const QString pfad = schreibe(ordner, QStringLiteral("test.hst"), {fall(7), fall(7)});
    testdatei({fall(7), fall(7)}, {7});   // nothing to answer: every judged case is right
    st.testStarten();
    st.berichtZeigen();
    EXPECT_EQ(dialoge.meldungen.last(),
              QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">"
                             "<tr><td>Anzahl der möglichen Fälle:</td><td align=\"right\">2</td></tr>"
                             "<tr><td>Anzahl der getesteten Fälle:</td><td align=\"right\">1</td></tr>"
                             "<tr><td>Anzahl der richtig entschiedenen Fälle:</td><td align=\"right\">0</td></tr>"
                             "</table>"));
    // Shown as a grid, whatever the font.
    EXPECT_TRUE(Qt::mightBeRichText(dialoge.meldungen.last()));
    st.antwortenBewerten();
    st.neuerTestfall();
    st.antwortenBewerten();
    EXPECT_EQ(st.anzahlRichtig, 2);
    EXPECT_TRUE(st.fallGezogen);
    st.testAbschliessen();
    EXPECT_FALSE(st.laeuft || st.fallGezogen);
    EXPECT_EQ(st.anzahlRichtig, 2);   // kept until the next start

    // The next start reads the file again: it has grown meanwhile.
    schreibe(ordner, QStringLiteral("test.hst"), {fall(7), fall(7), fall(7)});
    st.testStarten();
    EXPECT_EQ(st.anzahlMoeglich, 3);
    EXPECT_EQ(st.anzahlGetestet, 1);
    EXPECT_EQ(st.anzahlRichtig, 0);
    Q_UNUSED(pfad);
}

TEST_F(Lauf, DerTestSchreibtWederDateiNochTabelleUm)
{
    testdatei({fall(10), fall(11), fall(9)}, {1, 4, 7});
    const QByteArray vorher = inhalt(befehle.testdateiPfad);
    st.testStarten();
    tabelle.standMerken();   // the table as the test start left it, Testmarken included
    const QByteArray fall1 = tabelle.fall(1).bytes();
    // Decisions outside the drawing (school year, colours) hand nothing to a case.
    modell.schuljahrWaehlen(4);
    modell.normieren();
    EXPECT_EQ(tabelle.fall(1).bytes(), fall1);
    EXPECT_FALSE(tabelle.ungespeichert());
    for (int i = 0; i < 2; ++i) {
        st.antwortenBewerten();
        st.neuerTestfall();
    }
    st.antwortenBewerten();
    EXPECT_EQ(inhalt(befehle.testdateiPfad), vorher);
    // Leaving the test mode hands decisions to the working case again.
    st.modus(false);
    modell.normieren();
    EXPECT_TRUE(tabelle.ungespeichert());
}

TEST_F(Lauf, TestdateiLadenMerktSieSichGetrenntVomSpeicherpfad)
{
    const QString pfad = schreibe(ordner, QStringLiteral("sieben.hst"), QList<Fallsatz>(7, fall(8)));
    dialoge.namen = {pfad};
    ASSERT_TRUE(st.testdateiLaden(QStringLiteral("/programm")));
    EXPECT_EQ(dialoge.meldungen.last(), u"Testdatei mit 7 Fällen geladen.");
    EXPECT_EQ(tabelle.fallanzahl, 7);
    EXPECT_EQ(tabelle.dateiname, u"sieben.hst");
    EXPECT_TRUE(st.testdateiGeladen());
    // "Datei speichern" has no target of its own: it asks for a name instead of writing the file.
    EXPECT_TRUE(tabelle.dateipfad.isEmpty());
    const QByteArray vorher = inhalt(pfad);
    tabelle.fall(1).setName(QStringLiteral("Geändert"));
    dialoge.namen = {QString()};
    befehle.dateiSpeichern();
    EXPECT_EQ(dialoge.dateiTitel.last(), u"Datei speichern unter");
    EXPECT_EQ(inhalt(pfad), vorher);
    // A cancelled dialog changes nothing.
    dialoge.namen = {QString()};
    EXPECT_FALSE(st.testdateiLaden(QStringLiteral("/programm")));
    EXPECT_EQ(st.testdatei(), QFileInfo(pfad).absoluteFilePath());
}

} // namespace
