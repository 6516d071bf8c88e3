// Transfer between case records and the grade entry model: what zumNotensatz stores, what
// fallZeigen shows, fallLaden, and several pupils decided in one run.

#include "support/hilfe.h"

#include "files/falluebergabe.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// dialoge is declared before m and u because both take its address. t is declared before u, which
// is given m and t.
struct Uebergabe : ::testing::Test {
    SkriptDialoge dialoge;
    Notenmodell m{&dialoge};
    Falltabelle t;
    Falluebergabe u{m, t, &dialoge};

    void faelle(const QList<Fallsatz> &saetze)
    {
        fuellen(t, saetze);
    }
    // fallLaden is set only while fallZeigen runs. This shows the case without storing a new
    // decision back into it.
    void zeigen(int n)
    {
        t.aktuellerFall = n;
        m.fallLaden = true;
        u.fallZeigen(n);
        m.fallLaden = false;
    }
};

// Builds an imported case with the given class. Grades are applied as Latin-1 text and state bytes
// as given.
Fallsatz fall(int klasse, std::initializer_list<std::pair<int, const char *>> noten = {},
               std::initializer_list<std::pair<int, int>> status = {})
{
    Fallsatz r = importfall(QStringLiteral("Schüler"), klasse);
    for (auto [k, n] : noten)
        r.setNote(k, QString::fromLatin1(n));
    for (auto [k, s] : status)
        r.setStatus(k, s);
    return r;
}

// The decision a teacher gets by typing the case into a freshly started program, stored as the
// hand-over stores it.
Fallsatz frischEntschieden(const Fallsatz &r, const std::function<void(Notenmodell &)> &vorDerEntscheidung = {})
{
    // Reference decision: a new model and table with no dialogs. The case is copied to slot 1, its
    // class, courses, grades 1..FachAnzahl and slot 20 are typed in, and then it is decided.
    // Comparing against this result reveals any state left over from earlier cases.
    Notenmodell m;
    Falltabelle t;
    Falluebergabe u(m, t);
    t.fall(1) = r;
    m.klasseWaehlen(r.klasse());
    m.kursWaehlen(Mathematik, r.kursME() ? Kurs::E : Kurs::G);
    m.kursWaehlen(Englisch, r.kursEE() ? Kurs::E : Kurs::G);
    for (int k = 1; k <= FachAnzahl; ++k)
        m.fach[k].note = r.note(k);
    m.mutter = r.note(20);
    // The hook lets a test change the model just before deciding, for example to force subject
    // groups.
    if (vorDerEntscheidung)
        vorDerEntscheidung(m);
    m.entscheide();
    return t.fall(1);
}

// Collects the twelve result cells and then the three Nachprüfung texts, in the order A, QV, B.
QStringList entscheidung(const Fallsatz &r)
{
    QStringList z;
    for (int j = 1; j <= 12; ++j)
        z.append(r.zelle(j));
    z << r.nachpruefung(Fallsatz::SpalteA) << r.nachpruefung(Fallsatz::SpalteQV) << r.nachpruefung(Fallsatz::SpalteB);
    return z;
}

Kandidatenliste liste(std::initializer_list<std::pair<int, bool>> eintraege)
{
    Kandidatenliste l;
    for (auto [slot, markiert] : eintraege)
        l.add(slot, markiert);
    return l;
}

} // namespace

// Marked entries get a leading space, which gives two spaces after a comma. A named WPU becomes
// Wahlpflichtunterricht(name). An unnamed WPU contributes an empty item but keeps the separator
// before it, so Deutsch plus an unnamed WPU gives "Deutsch, ".
TEST(Nachpruefung, FaechertextAusZweiListen)
{
    Kandidatenliste alle;
    for (int k = 1; k <= FachAnzahl; ++k)
        alle.add(k, false);
    // Every slot is in both lists with WPU named, so the limit is reached while still inside the
    // top list.
    const QString langerText = nachpruefFaecher(alle, alle, "Informatik");

    const struct {
        const char *was;
        Kandidatenliste oben, unten;
        const char *wpu, *text;
    } faelle[] = {
        {"leer", {}, {}, "Informatik", ""},
        {"WPU benannt", liste({{Deutsch, false}}), liste({{WPU, false}}), "Informatik", "Deutsch, Wahlpflichtunterricht(Informatik)"},
        {"WPU ohne Bezeichnung", liste({{Deutsch, false}}), liste({{WPU, false}}), "", "Deutsch, "},
        {"nur WPU ohne Bezeichnung", {}, liste({{WPU, false}}), "", ""},
        {"Marke bleibt", liste({{Deutsch, true}, {Mathematik, false}}), liste({{Physik, true}}), "", " Deutsch, Mathematik,  Physik"},
        {"WPU vorn", liste({{WPU, true}}), liste({{Kunst, false}}), "Tanz", " Wahlpflichtunterricht(Tanz), Kunst"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(nachpruefFaecher(f.oben, f.unten, QString::fromLatin1(f.wpu)), QString::fromLatin1(f.text)) << f.was;

    // At the 160-character limit the text is cut, and no real character is taken for a
    // separator that was cut away.
    const QString bisChemie = "Deutsch, Mathematik, Arbeitslehre, Naturwissenschaften, Englisch, Religion, Geschichte, "
                              "Erdkunde, Biologie, Physik, Chemie, ";
    EXPECT_EQ(langerText, bisChemie + "Wahlpflichtunterricht(Informatik), T");
    EXPECT_EQ(langerText.size(), 160);
    // With the WPU unnamed, its empty item leaves two separators in a row ("Chemie, , Technik"),
    // and the cut falls inside Hauswirtschaft.
    EXPECT_EQ(nachpruefFaecher(alle, {}, ""), bisChemie + ", Technik, Wirtschaft, Hauswirtsc");
}

TEST_F(Uebergabe, ZumNotensatzSpeichertWasDasFeldZeigt)
{
    t.fall(1) = importfall("Meier");
    t.fall(1).setWpu("Informatik");
    t.fall(1).setTestmarke(1);
    const Fallsatz vorher = t.fall(1);

    // The result area as the candidate lists of every column would show it.
    m.klasseWaehlen(9);
    m.kursWaehlen(Mathematik, Kurs::E);
    m.fach[Religion].note = "5";
    m.fachUmschalten(Kunst);          // deactivated: grey, no grade
    m.fachAusschliessen(Physik);        // excluded: red
    m.mutter = "2";
    m.ergebnis.liste(1) = liste({{Deutsch, false}});
    m.ergebnis.liste(2) = liste({{WPU, true}});
    m.ergebnis.liste(3) = liste({{Mathematik, false}, {Religion, false}});
    m.ergebnis.liste(4) = {};
    m.ergebnis.liste(5) = liste({{Chemie, false}});
    m.ergebnis.liste(6) = {};
    m.ergebnis.versA = true;
    m.ergebnis.NPRa = false;
    m.ergebnis.versB = false;
    m.ergebnis.NPRb = true;
    m.ergebnis.quali = false;
    m.ergebnis.QPR = false;
    // Marking the state as saved first proves that zumNotensatz itself makes the table unsaved.
    t.standMerken();
    u.zumNotensatz(1);

    const Fallsatz &r = t.fall(1);
    EXPECT_TRUE(t.ungespeichert());
    EXPECT_EQ(r.klasse(), 9);
    EXPECT_TRUE(r.kursME());
    EXPECT_FALSE(r.kursEE());
    EXPECT_EQ(r.note(Religion), "5");
    EXPECT_EQ(r.note(Kunst), "");
    EXPECT_EQ(r.status(Kunst), 0);
    // Stored state bytes: a deactivated subject is 0 and an excluded one is 3.
    EXPECT_EQ(r.status(Physik), 3);
    EXPECT_EQ(r.status(Englisch), 2);
    EXPECT_EQ(r.status(Arbeitslehre), 0);
    EXPECT_EQ(r.note(20), "2");
    // The marked WPU in list 2 yields the double space in column A. Column QV is empty at class 9.
    EXPECT_EQ(entscheidung(r), (QStringList{"ja", "nein", "1", "1", "nein", "ja", "2", "0", "nein", "nein", "1", "0",
                                           "Deutsch,  Wahlpflichtunterricht(Informatik)", "", "Mathematik, Religion"}));
    // Names, remarks, Testmarke, versz and state byte 20 keep their bytes.
    EXPECT_EQ(unberuehrtVerschieden(r, vorher), "");

    // Which columns a class level stores.
    const struct {
        Jahrgang klasse;
        bool a, b, qv;
    } klassen[] = {{6, false, false, false}, {7, true, false, false}, {8, true, false, false},
                   {9, true, true, false},   {10, true, true, false}, {11, true, true, true}};
    for (const auto &k : klassen) {
        // aktuelleKlasse is set directly rather than through klasseWaehlen, which decides. This
        // way only the stored columns change.
        m.aktuelleKlasse = k.klasse;
        u.zumNotensatz(1);
        EXPECT_EQ(!r.nachpruefung(Fallsatz::SpalteA).isEmpty(), k.a) << k.klasse;
        EXPECT_EQ(!r.nachpruefung(Fallsatz::SpalteB).isEmpty(), k.b) << k.klasse;
        // Class 6 stores none of the three columns, 7 and 8 only A, 9 and 10 A and B, and 11 all
        // three. This relies on non-empty lists being set above.
        EXPECT_EQ(!r.nachpruefung(Fallsatz::SpalteQV).isEmpty(), k.qv) << k.klasse;
    }
}

TEST_F(Uebergabe, ZehnAKursiveFaecherUndEntscheidungGehenZumAktuellenFall)
{
    t.fall(1) = importfall("Arbeitsfall");
    t.fall(2) = importfall("Fremd");
    t.fallanzahl = 2;
    const Fallsatz fremd = t.fall(2);
    m.klasseWaehlen(Klasse10A);     // decides: handed to case 1
    // Choosing 10A decides at once and writes the result into case 1, while case 2 stays as
    // imported.
    EXPECT_EQ(t.fall(1).klasse(), 10);
    EXPECT_EQ(t.fall(1).zelle(1), m.ergebnis.versA ? "ja" : "nein");
    for (int k : {Biologie, Physik, Chemie, Technik, Wirtschaft, Hauswirtschaft}) {
        EXPECT_TRUE(t.fall(1).gezeigtNichtGezaehlt(k)) << k;
        EXPECT_EQ(t.fall(1).status(k), 0);
        EXPECT_EQ(t.fall(1).note(k), "4");   // shown, so its grade stays
    }
    EXPECT_FALSE(t.fall(1).gezeigtNichtGezaehlt(Religion));
    EXPECT_EQ(t.fall(1).status(Arbeitslehre), 1);
    // A double click makes Biologie count; the case's state byte follows at once.
    m.fachUmschalten(Biologie);
    // The double click writes the new state 2 into the case immediately and clears the
    // shown-not-counted flag. The message uses the case's name.
    EXPECT_EQ(t.fall(1).status(Biologie), 2);
    EXPECT_FALSE(t.fall(1).gezeigtNichtGezaehlt(Biologie));
    EXPECT_EQ(m.umschaltmeldung, QString::fromUtf8("Biologie für Arbeitsfall aktiviert"));
    EXPECT_EQ(t.fall(2), fremd);

    // fallLaden keeps the decision from the case.
    t.fall(1).setZelle(1, "x");
    // With fallLaden set, entscheide keeps the cell stored in the case instead of overwriting it.
    m.fallLaden = true;
    m.entscheide();
    EXPECT_EQ(t.fall(1).zelle(1), "x");
}

TEST_F(Uebergabe, ZuordnenZeigtDenFallUndLaesstIhnMitFallLadenUnveraendert)
{
    Fallsatz b = fall(11, {{Mathematik, "5"}, {Englisch, "3"}, {Kunst, "2"}}, {{Musik, 0}, {Physik, 3}});
    b.setNote(Musik, "");
    b.setNote(20, "1");
    b.setName("Yilmaz");
    b.setVorname("Ece");
    b.setWpu("Informatik");
    b.setFeld(12, "Feld zwölf");
    b.setBemerkung(2, "Zeile 1\r\nZeile 2");
    Fallsatz neun = fall(9, {{Deutsch, "2"}}, {});
    neun.setKursEE(true);
    Fallsatz zehnA = fall(10, {}, {{Biologie, 0}, {Physik, 0}});
    zehnA.setGezeigtNichtGezaehlt(Biologie, true);
    faelle({fall(7), b, neun, zehnA});

    // Case 2 is shown twice, before and after the others, so anything left over from a previous
    // case would show up. Showing never changes the stored case, and fallnummer reads as the
    // number followed by the count in brackets.
    for (int n : {2, 3, 4, 1, 2}) {
        SCOPED_TRACE(n);
        const Fallsatz vorher = t.fall(n);
        zeigen(n);
        EXPECT_EQ(t.fall(n), vorher);
        EXPECT_EQ(m.aktuelleKlasse, vorher.klasse());
        EXPECT_EQ(m.jahrgang, vorher.klasse());
        EXPECT_EQ(u.daten().fallnummer, QString::number(n) + "[4]");
    }

    zeigen(2);
    // A stored class of 11 is shown with the text "Klasse 10B", while jahrgang stays 11.
    EXPECT_EQ(u.daten().klassentext, "Klasse 10B");
    EXPECT_EQ(u.daten().nachname, "Yilmaz");
    EXPECT_EQ(u.daten().vorname, "Ece");
    EXPECT_EQ(u.daten().wpuText, "Informatik");
    // Free fields and remarks are zero-based, so field 12 is index 11. The CRLF inside the remark
    // is kept as stored.
    EXPECT_EQ(u.daten().freieFelder[11], QString::fromUtf8("Feld zwölf"));
    EXPECT_EQ(u.daten().bemerkungen[1], "Zeile 1\r\nZeile 2");
    EXPECT_EQ(m.fach[Mathematik].note, "5");
    EXPECT_EQ(m.mutter, "1");
    // State byte 0 shows as deactivated (group 0, no grade asked) and 3 as excluded in group 2.
    EXPECT_EQ(m.fach[Musik].wahl, Fachwahl::Abgewaehlt);
    EXPECT_FALSE(m.fach[Musik].noteGefragt);
    EXPECT_EQ(m.fach[Musik].gruppe, 0);
    EXPECT_EQ(m.fach[Physik].wahl, Fachwahl::Ausgeschlossen);
    EXPECT_EQ(m.fach[Physik].gruppe, 2);
    EXPECT_EQ(m.fach[Kunst].wahl, Fachwahl::Gewaehlt);

    zeigen(3);
    EXPECT_EQ(u.daten().klassentext, "Klasse 9");
    EXPECT_EQ(m.kursE, Kurs::E);
    EXPECT_EQ(m.kursM, Kurs::G);
    // The exclusion of case 2 is reset when case 3 is loaded.
    EXPECT_EQ(m.fach[Physik].wahl, Fachwahl::Gewaehlt);   // case 2's exclusion is gone
    EXPECT_EQ(m.fach[Musik].wahl, Fachwahl::Gewaehlt);

    zeigen(4);
    EXPECT_EQ(u.daten().klassentext, "Klasse 10A");
    // Biologie is shown but not counted; Physik without the flag is deactivated.
    EXPECT_EQ(m.fach[Biologie].wahl, Fachwahl::Gewaehlt);
    // Case 4 sets the flag only for Biologie, so Physik is deactivated and Biologie is shown with
    // its grade asked but not counted.
    EXPECT_TRUE(m.fach[Biologie].noteGefragt);
    EXPECT_EQ(m.fach[Biologie].gruppe, 0);
    EXPECT_EQ(m.fach[Physik].wahl, Fachwahl::Abgewaehlt);
    EXPECT_FALSE(m.fach[Physik].noteGefragt);
}

TEST_F(Uebergabe, AusgeschlossenesFachZaehltNachRechtsklickWieder)
{
    faelle({fall(8, {{Religion, "6"}, {Physik, "6"}}, {{Physik, 3}})});
    zeigen(1);
    m.entscheide();
    EXPECT_EQ(m.fach[Physik].wahl, Fachwahl::Ausgeschlossen);
    EXPECT_EQ(t.fall(1).status(Physik), 3);
    const QStringList ohnePhysik = entscheidung(t.fall(1));

    // A right click on an excluded subject brings it back into group 2, stores state 2, and gives
    // the same decision as a fresh run without the exclusion.
    m.fachAusschliessen(Physik);
    EXPECT_EQ(m.fach[Physik].wahl, Fachwahl::Gewaehlt);
    EXPECT_EQ(m.fach[Physik].gruppe, Gruppe2);
    EXPECT_EQ(t.fall(1).status(Physik), 2);
    EXPECT_EQ(entscheidung(t.fall(1)), entscheidung(frischEntschieden(fall(8, {{Religion, "6"}, {Physik, "6"}}))));
    EXPECT_NE(entscheidung(t.fall(1)), ohnePhysik);
}

TEST_F(Uebergabe, MehrereSchuelerInEinemLauf)
{
    // Englisch excluded for the first pupil only: the second and third must count their 6.
    const Fallsatz englischAus = fall(8, {{Englisch, "6"}, {Religion, "6"}}, {{Englisch, 3}});
    const Fallsatz englisch6 = fall(8, {{Englisch, "6"}, {Religion, "6"}});
    // Imported (group I for slots 1..5) and set to class 9: Arbeitslehre and
    // Naturwissenschaften must not count there, whatever grades they carry.
    const Fallsatz neunMitAL = fall(9, {{Arbeitslehre, "6"}, {Naturwissenschaften, "6"}});
    Fallsatz sechsMitWpu = fall(6, {{WPU, "6"}});
    faelle({englischAus, englisch6, neunMitAL, englisch6, sechsMitWpu, englischAus});
    // Decides every case in turn. The Englisch exclusion must stay with the pupils who carry it
    // (cases 1 and 6).
    u.jedenFallEntscheiden();

    EXPECT_EQ(t.fall(1).status(Englisch), 3);
    EXPECT_EQ(t.fall(6).status(Englisch), 3);
    EXPECT_EQ(t.fall(2).status(Englisch), 2);
    EXPECT_EQ(t.fall(4).status(Englisch), 2);
    // At class 9 Arbeitslehre and Naturwissenschaften are stored as 0, and at class 6 the WPU is
    // stored as 0, whatever their grades.
    EXPECT_EQ(t.fall(3).status(Arbeitslehre), 0);
    EXPECT_EQ(t.fall(3).status(Naturwissenschaften), 0);
    EXPECT_EQ(t.fall(5).status(WPU), 0);
    for (int i : {2, 3, 4, 5}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entscheidung(t.fall(i)), entscheidung(frischEntschieden(t.fall(i))));
    }
    // The faults would have shown: the two decisions differ.
    EXPECT_NE(entscheidung(t.fall(1)), entscheidung(t.fall(2)));
    // Forcing both subjects into group 1 changes the decision, so case 3's result really depends
    // on their not counting.
    const Fallsatz mitAL = frischEntschieden(neunMitAL, [](Notenmodell &x) {
        x.fach[Arbeitslehre].gruppe = Gruppe1;
        x.fach[Naturwissenschaften].gruppe = Gruppe1;
    });
    EXPECT_NE(entscheidung(mitAL), entscheidung(t.fall(3)));

    // Deciding again changes nothing: what is stored is what is shown.
    QList<QByteArray> einmal;
    // Byte snapshots of every case, taken to show that deciding a second time rewrites exactly the
    // same bytes.
    for (int i = 1; i <= t.fallanzahl; ++i)
        einmal.append(t.fall(i).bytes());
    u.jedenFallEntscheiden();
    for (int i = 1; i <= t.fallanzahl; ++i)
        EXPECT_EQ(t.fall(i).bytes(), einmal[i - 1]) << i;
    // No pupil got another's data.
    for (int i = 1; i <= t.fallanzahl; ++i)
        EXPECT_EQ(t.fall(i).name(), QString::fromUtf8("Schüler"));

    // Within one pupil a class change keeps the Englisch exclusion.
    zeigen(1);
    m.klasseWaehlen(9);
    EXPECT_EQ(t.fall(1).klasse(), 9);
    EXPECT_EQ(t.fall(1).status(Englisch), 3);
}

TEST_F(Uebergabe, BeschaedigteKlassenUndStatusbytes)
{
    // Class 42 and state bytes 9 and 200 cannot be read. They are shown as class 6 and as chosen
    // subjects in group 2, and are stored back as 6 and 2.
    Fallsatz r = fall(42, {{Religion, "5"}}, {{Religion, 9}, {Musik, 200}});
    faelle({r});
    zeigen(1);
    EXPECT_EQ(m.jahrgang, 6);
    EXPECT_EQ(u.daten().klassentext, "Klasse 6");
    EXPECT_EQ(m.fach[Religion].gruppe, Gruppe2);
    EXPECT_EQ(m.fach[Religion].wahl, Fachwahl::Gewaehlt);
    m.entscheide();
    EXPECT_EQ(t.fall(1).klasse(), 6);
    EXPECT_EQ(t.fall(1).status(Religion), 2);
    EXPECT_EQ(t.fall(1).status(Musik), 2);
}

TEST_F(Uebergabe, Abspeicherbar)
{
    // At class 9 saving is refused with one error message until Englisch has an E course, whose
    // line break is a \r. At class 8 saving is allowed with G courses and no further message.
    m.klasseWaehlen(9);
    EXPECT_FALSE(u.abspeicherbar());
    ASSERT_EQ(dialoge.meldungen, QStringList{"Nicht abspeicherbar, da\rErweiterungskurs fehlt!"});
    EXPECT_EQ(dialoge.arten[0], Dialoge::Art::Fehler);
    m.kursWaehlen(Englisch, Kurs::E);
    EXPECT_TRUE(u.abspeicherbar());
    m.klasseWaehlen(8);
    EXPECT_TRUE(u.abspeicherbar());
    EXPECT_EQ(dialoge.meldungen.size(), 1);
}
