// Grade entry model: class layout, activation and exclusion, keyboard targets, and the decisions
// they set off, in the order the window runs them.

#include "entry/notenmodell.h"
#include "support/skriptdialoge.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quenlar;

namespace {

class MerkFall : public FallAnbindung {
public:
    void zumNotensatz() override { ++uebergaben; }
    void zustandSchreiben(int slot, Fachgruppe g) override { zustaende.push_back({slot, g}); }
    QString name() const override { return QStringLiteral("Meier"); }
    int uebergaben = 0;
    std::vector<std::pair<int, Fachgruppe>> zustaende;
};

// The fixture builds the model with the scripted dialogs, so every message it would show lands in
// dialoge.meldungen. dialoge is declared before m, so it is constructed before the model that
// receives its address.
struct Modell : ::testing::Test {
    test::SkriptDialoge dialoge;
    Notenmodell m{&dialoge};

    // noten writes grade texts straight into the fields without going through noteGetippt, so
    // nothing is decided yet. Each test then runs entscheide or a class change to get a decision
    // from the grades it set.
    void noten(std::initializer_list<std::pair<int, const char *>> n)
    {
        for (auto [slot, t] : n)
            m.fach[slot].note = QString::fromLatin1(t);
    }
};

// texte converts the list's std::string entries into a QStringList, so results can be compared
// with QStringList literals and printed readably when they differ.
QStringList texte(const Kandidatenliste &l)
{
    QStringList t;
    for (const auto &s : l.texte())
        t.append(QString::fromStdString(s));
    return t;
}

} // namespace

// The result area's layout for each class is checked on the window (entry_gui).
TEST_F(Modell, KlassenwechselLegtFaecherKurseUndHerkunftsspracheAn)
{
    // One row per class gives the expected state after a plain class change: which subjects ask
    // for a grade, whether native-language teaching and courses can be chosen, and the groups of
    // Englisch and Biologie. For example, Englisch is in group 1 in classes 6 and 7 and in group 2
    // from class 8 on.
    const struct {
        Jahrgang j;
        bool wpu, arbeitslehre, mutter, kurse;
        Fachgruppe englisch, biologie;
    } faelle[] = {
        {6, false, false, false, false, 1, 2},
        {7, true, false, false, true, 1, 2},
        {8, true, false, false, true, 2, 2},
        {9, true, false, true, true, 2, 2},
        {10, true, true, true, false, 2, 0},
        {11, false, false, true, false, 2, 2},
    };
    // SCOPED_TRACE labels any failure with the class of the row, since every row runs through the
    // same checks.
    for (const auto &c : faelle) {
        SCOPED_TRACE(c.j);
        m.klasseWaehlen(c.j);
        // In class 10 Typ B the decision has withdrawn WPU already.
        EXPECT_EQ(m.fach[WPU].noteGefragt, c.wpu);
        EXPECT_EQ(m.fach[WPU].inDerKlasse, c.wpu);
        EXPECT_EQ(m.fach[Arbeitslehre].noteGefragt, c.arbeitslehre);
        EXPECT_EQ(m.mutterGefragt(), c.mutter);
        EXPECT_EQ(m.kurseWaehlbar(), c.kurse);
        EXPECT_EQ(m.fach[Englisch].gruppe, c.englisch);
        EXPECT_EQ(m.fach[Biologie].gruppe, c.biologie);
        // Only class 10 puts Biologie in the learning area; in every other row it counts as a
        // normal subject.
        EXPECT_EQ(m.fach[Biologie].imLernbereich, c.j == 10);
        EXPECT_TRUE(m.fach[Biologie].noteGefragt);
        // The exam target can be chosen only in class 9, and only class 10 switches on the
        // leaving-certificate view.
        EXPECT_EQ(m.pruefzielWaehlbar(), c.j == 9);
        EXPECT_EQ(m.abschluss(), c.j == 10);
        EXPECT_EQ(m.aktuelleKlasse, c.j);
    }
}

// The grades are set before the class change. The decision run by klasseWaehlen(Klasse10B) still
// counts WPU, but the next explicit entscheide no longer does.
TEST_F(Modell, ErsteEntscheidungInZehnBZaehltWPUNochMit)
{
    noten({{WPU, "6"}, {Religion, "6"}});
    m.klasseWaehlen(Klasse10B);
    EXPECT_FALSE(m.ergebnis.versA);   // two 6s in group II
    m.entscheide();
    EXPECT_TRUE(m.ergebnis.versA);
    // The decision is copied so a further entscheide can be checked against it: once WPU is out,
    // repeating the decision changes nothing.
    const Entscheidung zweite = m.ergebnis;
    m.entscheide();
    EXPECT_EQ(m.ergebnis.Fallanzeige, zweite.Fallanzeige);
    EXPECT_EQ(m.ergebnis.listen, zweite.listen);
    EXPECT_EQ(m.ergebnis.versB, zweite.versB);
    EXPECT_EQ(m.ergebnis.quali, zweite.quali);
}

// After E is chosen in class 9, leaving the class and coming back resets Mathematik to course G
// and switches the extended-course label back on.
TEST_F(Modell, KlassenwechselSetztKurseZurueckUndBehaeltTexte)
{
    m.klasseWaehlen(9);
    m.kursWaehlen(Mathematik, Kurs::E);
    EXPECT_FALSE(m.ergebnis.labelErw);
    m.klasseWaehlen(8);
    m.klasseWaehlen(9);
    EXPECT_EQ(m.kursM, Kurs::G);
    EXPECT_TRUE(m.ergebnis.labelErw);

    // Class 6 offers no courses, so kursWaehlen is ignored and Mathematik stays G.
    m.klasseWaehlen(6);
    m.kursWaehlen(Mathematik, Kurs::E);   // disabled buttons take no click
    EXPECT_EQ(m.kursM, Kurs::G);

    // An Arbeitslehre grade survives classes that do not ask for it, as in class 9, and comes back
    // in 10A. Only the change to 10B clears it.
    m.klasseWaehlen(Klasse10A);
    noten({{Arbeitslehre, "2"}});
    m.klasseWaehlen(9);
    EXPECT_FALSE(m.fach[Arbeitslehre].noteGefragt);
    EXPECT_EQ(m.fach[Arbeitslehre].note, u"2");
    m.klasseWaehlen(Klasse10A);
    EXPECT_EQ(m.fach[Arbeitslehre].gruppe, Gruppe1);
    EXPECT_EQ(m.fach[Arbeitslehre].note, u"2");
    m.klasseWaehlen(Klasse10B);
    EXPECT_TRUE(m.fach[Arbeitslehre].note.isEmpty());
}

TEST_F(Modell, PruefenAufSchaltetSpalteAUm)
{
    m.klasseWaehlen(9);
    noten({{Deutsch, "5"}, {Religion, "5"}, {Englisch, "5"}});
    // A native-language grade of "1" is what exempts Englisch in this case.
    m.mutter = QStringLiteral("1");
    m.pruefenAuf(Pruefziel::Abschluss9);
    EXPECT_TRUE(m.abschluss());
    EXPECT_TRUE(m.ergebnis.versA);   // Englisch exempted
    // With the target Versetzung10A the leaving-certificate view switches off. The three 5s now
    // give no promotion, only a resit (NPRa).
    m.pruefenAuf(Pruefziel::Versetzung10A);
    EXPECT_FALSE(m.abschluss());
    EXPECT_FALSE(m.ergebnis.versA);
    EXPECT_TRUE(m.ergebnis.NPRa);

    // Choosing Abschluss9 again and then leaving and re-entering class 9 resets the target to
    // Versetzung10A.
    m.pruefenAuf(Pruefziel::Abschluss9);
    m.klasseWaehlen(8);
    m.klasseWaehlen(9);
    EXPECT_FALSE(m.abschluss());
    EXPECT_EQ(m.pruefziel, Pruefziel::Versetzung10A);   // the buttons show the mode the class change set
}

TEST_F(Modell, DoppelklickDeaktiviertUndAktiviert)
{
    MerkFall fall;
    // The link has to be set before the first toggle; otherwise zustandSchreiben is not recorded
    // and no pupil name is available for the message.
    m.setAnbindung(&fall);
    m.klasseWaehlen(7);
    noten({{Religion, "5"}, {Physik, "5"}, {Musik, "5"}, {Kunst, "5"}});
    m.entscheide();
    EXPECT_EQ(m.ergebnis.Fallanzeige, "HS_01");   // four 5s in group II

    // Deactivating Religion clears its grade, stops asking for it and decides again. Four 5s in
    // group II become three, so HS_01 changes to HS_03. It also writes exactly one state, group 0,
    // for the slot.
    m.fachUmschalten(Religion);
    EXPECT_EQ(m.fach[Religion].wahl, Fachwahl::Abgewaehlt);
    EXPECT_FALSE(m.fach[Religion].noteGefragt);
    EXPECT_TRUE(m.fach[Religion].note.isEmpty());
    EXPECT_EQ(m.ergebnis.Fallanzeige, "HS_03");
    EXPECT_EQ(m.umschaltmeldung, u"Religion für Meier deaktiviert");
    EXPECT_TRUE(m.umschaltmeldungAus);
    ASSERT_EQ(fall.zustaende.size(), 1u);
    EXPECT_EQ(fall.zustaende[0], (std::pair<int, Fachgruppe>{Religion, 0}));

    // Reactivating asks for the grade again but leaves the field empty, so confirming it fails and
    // the focus stays there.
    m.fachUmschalten(Religion);
    EXPECT_EQ(m.fach[Religion].wahl, Fachwahl::Gewaehlt);
    EXPECT_TRUE(m.fach[Religion].noteGefragt);
    EXPECT_TRUE(m.fach[Religion].note.isEmpty());
    EXPECT_EQ(m.umschaltmeldung, u"Religion für Meier aktiviert");
    EXPECT_FALSE(m.noteBestaetigen(Religion));   // an empty field keeps the focus

    // A class change brings a deactivated subject back, still empty.
    m.fachUmschalten(Kunst);
    // Class 8 places Kunst in group II again and asks for its grade, even though it was
    // deactivated in class 7.
    m.klasseWaehlen(8);
    EXPECT_EQ(m.fach[Kunst].gruppe, Gruppe2);
    EXPECT_TRUE(m.fach[Kunst].noteGefragt);
    EXPECT_TRUE(m.fach[Kunst].note.isEmpty());
}

TEST_F(Modell, RechtsklickSchliesstAusUndMeldungenBeiFalscherReihenfolge)
{
    m.klasseWaehlen(7);
    noten({{Deutsch, "6"}});
    m.entscheide();
    EXPECT_EQ(m.ergebnis.Fallanzeige, "HS_01");
    // A right click on Deutsch excludes it and a second one brings it back. The decision follows
    // each time: HS_01, then HS_02, then HS_01.
    m.fachAusschliessen(Deutsch);
    EXPECT_EQ(m.fach[Deutsch].wahl, Fachwahl::Ausgeschlossen);
    EXPECT_EQ(m.ergebnis.Fallanzeige, "HS_02");
    m.fachAusschliessen(Deutsch);
    EXPECT_EQ(m.ergebnis.Fallanzeige, "HS_01");

    // A double click on an excluded subject and a right click on a deactivated one each add only
    // one message, in that order. The subject keeps its state.
    m.fachAusschliessen(Physik);
    m.fachUmschalten(Physik);
    EXPECT_EQ(m.fach[Physik].gruppe, Gruppe2);
    m.fachAusschliessen(Physik);
    m.fachUmschalten(Musik);
    m.fachAusschliessen(Musik);
    EXPECT_EQ(m.fach[Musik].wahl, Fachwahl::Abgewaehlt);
    EXPECT_EQ(dialoge.meldungen,
              (QStringList{QStringLiteral("Erst mit rechter Maustaste Fach anklicken."),
                           QStringLiteral("Erst Doppelklick auf Fach.")}));

    // Disabled labels get no mouse input.
    m.klasseWaehlen(6);
    // In class 6, WPU and Arbeitslehre are hidden, so both clicks are ignored and no third message
    // appears.
    m.fachUmschalten(WPU);
    m.fachAusschliessen(Arbeitslehre);
    EXPECT_EQ(m.fach[WPU].gruppe, NichtGezaehlt);
    EXPECT_EQ(m.fach[Arbeitslehre].wahl, Fachwahl::Gewaehlt);
    EXPECT_EQ(dialoge.meldungen.size(), 2);
}

// An Englisch exclusion survives a class change; the Physik exclusion does not.
TEST_F(Modell, EnglischAusschlussUeberstehtKlassenwechsel)
{
    m.klasseWaehlen(7);
    m.fachAusschliessen(Englisch);
    m.fachAusschliessen(Physik);
    m.klasseWaehlen(8);
    EXPECT_EQ(m.fach[Englisch].wahl, Fachwahl::Ausgeschlossen);
    EXPECT_EQ(m.fach[Physik].wahl, Fachwahl::Gewaehlt);
}

// In class 10A, Biologie in the learning area does not count, so Biologie 6 with Religion 6 still
// promotes. A double click moves Biologie into group II, and the two 6s then block promotion.
TEST_F(Modell, KursiveFaecherInZehnAZaehlenErstNachDoppelklick)
{
    m.klasseWaehlen(Klasse10A);
    noten({{Biologie, "6"}, {Religion, "6"}});
    m.entscheide();
    EXPECT_TRUE(m.ergebnis.versA);
    m.fachUmschalten(Biologie);
    EXPECT_EQ(m.fach[Biologie].gruppe, Gruppe2);
    EXPECT_TRUE(m.fach[Biologie].imLernbereich);
    EXPECT_FALSE(m.ergebnis.versA);
}

TEST_F(Modell, Pfeiltasten)
{
    m.klasseWaehlen(7);
    using enum Richtung;
    // A target of 0 means the key leads nowhere from that field. Hidden fields are skipped, as the
    // Mathematik → Englisch row shows.
    const struct { int von; Richtung r; int ziel; } faelle[] = {
        {Physik, Runter, Chemie}, {Sport, Runter, 0}, {Deutsch, Hoch, 0}, {Technik, Rechts, 0},
        {Religion, Links, 0}, {Erdkunde, Links, Deutsch}, {Biologie, Links, Mathematik},
        {Naturwissenschaften, Rechts, Chemie}, {Englisch, Rechts, WPU}, {Mathematik, Rechts, 0},
        {Mathematik, Runter, Englisch},   // Arbeitslehre and Naturwissenschaften are hidden
        {Kunst, Anfang, Deutsch}, {Deutsch, Ende, Sport},
    };
    for (const auto &c : faelle)
        EXPECT_EQ(m.naechstesFeld(c.von, c.r), c.ziel) << c.von << " " << int(c.r);

    // Once Sport is deactivated, End stops at Textilgestaltung, the last field still shown.
    m.fachUmschalten(Sport);
    EXPECT_EQ(m.naechstesFeld(Deutsch, Ende), int(Textilgestaltung));
    m.klasseWaehlen(6);
    EXPECT_EQ(m.naechstesFeld(Englisch, Rechts), int(Technik));   // WPU hidden in class 6
}

TEST_F(Modell, TastenEntscheidenSofort)
{
    MerkFall fall;
    m.setAnbindung(&fall);
    m.klasseWaehlen(7);
    const int vorher = fall.uebergaben;
    // A valid grade typed into a field is stored, decided at once and handed over to the case
    // exactly once, as the baseline vorher shows.
    EXPECT_TRUE(m.noteGetippt(Physik, u'5'));
    EXPECT_EQ(m.fach[Physik].note, u"5");
    EXPECT_EQ(texte(m.ergebnis.liste(6)), QStringList{});   // HS_02 empties the lists
    EXPECT_EQ(fall.uebergaben, vorher + 1);

    // While fallLaden is set, entscheide still runs but nothing is handed over to the case.
    m.fallLaden = true;
    m.entscheide();
    EXPECT_EQ(fall.uebergaben, vorher + 1);   // withheld from the case while it is loaded
    // "7" is no grade: nothing is decided; leaving the field keeps the focus there.
    m.fach[Physik].note = QStringLiteral("7");
    EXPECT_TRUE(m.noteGetippt(Physik, u'7'));
    EXPECT_TRUE(m.fallLaden);
    // Return on the invalid "7" returns false, so the focus stays. Leaving the field also clears
    // fallLaden.
    EXPECT_FALSE(m.noteGetippt(Physik, u'\r'));
    EXPECT_FALSE(m.fallLaden);   // leaving a field switches it off
    EXPECT_EQ(fall.uebergaben, vorher + 1);

    // While a self-test runs (zurBeurteilung), typing keeps the old grade and produces exactly one
    // message.
    m.zurBeurteilung = true;
    m.fach[Physik].note = QStringLiteral("4");
    m.noteGetippt(Physik, u'6');
    EXPECT_EQ(m.fach[Physik].note, u"4");
    EXPECT_EQ(dialoge.meldungen, QStringList{QStringLiteral("Während des Tests lassen sich\rkeine Noten eingeben !")});
}

// normieren sets every grade to "4", including the hidden Arbeitslehre field, without changing any
// group.
TEST_F(Modell, NormierenSetztAuchVerborgeneFelder)
{
    m.klasseWaehlen(7);
    noten({{Arbeitslehre, ""}, {Deutsch, "1"}});
    m.normieren();
    EXPECT_EQ(m.fach[Arbeitslehre].note, u"4");
    EXPECT_EQ(m.fach[Deutsch].note, u"4");
    EXPECT_EQ(m.fach[Arbeitslehre].gruppe, NichtGezaehlt);
}

// "x" is refused and an empty field is accepted. Moving to class 8 clears the native-language
// grade and stops asking for it.
TEST_F(Modell, MuttersprachlicherUnterricht)
{
    m.klasseWaehlen(9);
    m.mutter = QStringLiteral("x");
    EXPECT_FALSE(m.mutterBestaetigen());
    m.mutter.clear();
    EXPECT_TRUE(m.mutterBestaetigen());
    m.mutter = QStringLiteral("2");
    m.klasseWaehlen(8);
    EXPECT_TRUE(m.mutter.isEmpty());
    EXPECT_FALSE(m.mutterGefragt());
}

// School year 2 decides case 3 again with an empty list 1. Going back to year 1 restores "
// Deutsch". A school-year change also resets the course to G.
TEST_F(Modell, SchuljahrEntscheidetNeu)
{
    m.klasseWaehlen(Klasse10A);
    noten({{Deutsch, "5"}, {Religion, "5"}, {Musik, "5"}});
    m.entscheide();
    ASSERT_EQ(m.ergebnis.Fallanzeige, "HS_03");
    EXPECT_EQ(texte(m.ergebnis.liste(1)), QStringList{QStringLiteral(" Deutsch")});

    m.schuljahrWaehlen(2);
    EXPECT_EQ(texte(m.ergebnis.liste(1)), QStringList{});
    m.schuljahrWaehlen(1);
    EXPECT_EQ(texte(m.ergebnis.liste(1)), QStringList{QStringLiteral(" Deutsch")});

    m.klasseWaehlen(9);
    m.kursWaehlen(Mathematik, Kurs::E);
    m.schuljahrWaehlen(3);
    EXPECT_EQ(m.kursM, Kurs::G);
}

// The school year chooses the rule set: class 6 with two 5s in group I has a Nachprüfung under
// the rules of 2005 and none under those of 2026 (§ 23 (1) "Ab Klasse 7").
TEST_F(Modell, SchuljahrWaehltDasRegelwerk)
{
    m.klasseWaehlen(6);
    noten({{Deutsch, "5"}, {Mathematik, "5"}});
    const struct {
        int schuljahr;
        Regelwerk regeln;
        const char *schluessel;
        bool nachpruefung;
    } faelle[] = {
        {1, Regelwerk::apo2005, "HS_03", true},       // 2005/2006
        {21, Regelwerk::apo2005, "HS_03", true},      // 2025/2026
        {22, Regelwerk::apo2026, "HS_03_K6", false},  // 2026/2027
        {23, Regelwerk::apo2026, "HS_03_K6", false},  // 2027/2028
    };
    // The rule set changes between school years 21 and 22. The same grades then give HS_03 with a
    // resit under the 2005 rules and HS_03_K6 without one under the 2026 rules.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.schuljahr);
        m.schuljahrWaehlen(f.schuljahr);
        EXPECT_EQ(m.notensatz().regeln, f.regeln);
        EXPECT_EQ(m.ergebnis.Fallanzeige, f.schluessel);
        EXPECT_EQ(m.ergebnis.NPRa, f.nachpruefung);
        // Lists 1 and 2 together name the two failed subjects when a resit applies, and nothing
        // otherwise.
        EXPECT_EQ(texte(m.ergebnis.liste(1)).size() + texte(m.ergebnis.liste(2)).size(), f.nachpruefung ? 2u : 0u);
    }
}
