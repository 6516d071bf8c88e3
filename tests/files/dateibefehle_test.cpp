// File commands: open, save, close, new file, append, navigation, new and deleted cases, sort,
// pupil list, edits and the changes for all pupils, with scripted answers.

#include "support/befehlsfixture.h"

#include "files/falldatei.h"

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Befehle : Befehlsstapel {
    QStringList titel;

    Befehle()
    {
        b.titel = [this](const QString &s) { titel.append(s); };
    }

    QString datei(const QString &name, const QList<Fallsatz> &faelle)
    {
        const QString pfad = dir.filePath(name);
        EXPECT_TRUE(schreibeDatei(pfad, alsDatei(faelle)));
        return pfad;
    }
    // A file of decided cases, as the program saves them.
    QString entschiedeneDatei(const QString &name, const QList<Fallsatz> &faelle)
    {
        Notenmodell m2;
        Falltabelle t2;
        Falluebergabe u2(m2, t2);
        fuellen(t2, faelle);
        u2.jedenFallEntscheiden();
        t2.dateipfad = dir.filePath(name);
        QString fehler;
        EXPECT_TRUE(t2.speichern(t2.fallanzahl, fehler)) << fehler.toStdString();
        return t2.dateipfad;
    }
    // Opens without the unsaved-changes question, which has its own test.
    void oeffne(const QString &pfad)
    {
        t.standMerken();
        dialoge.antwortName = pfad;
        b.dateiOeffnen();
    }
    QList<Fallsatz> klasse(const QStringList &namen, int k = 7)
    {
        QList<Fallsatz> l;
        for (const auto &n : namen)
            l.append(importfall(n, k));
        return l;
    }
};

} // namespace

TEST_F(Befehle, OeffnenEntscheidetFallEinsUndFragtBeimSchliessen)
{
    // Never decided: opening decides case 1 and stores the decision, a change to save.
    const QString pfad = datei("klasse7.hst", klasse({"Abel", "Brandt", "Celik"}));
    oeffne(pfad);
    EXPECT_EQ(t.fallanzahl, 3);
    EXPECT_EQ(t.aktuellerFall, 1);
    EXPECT_EQ(t.dateiname, "klasse7.hst");
    EXPECT_EQ(titel.last(), "klasse7.hst");
    EXPECT_TRUE(b.moeglich.datenBearbeitbar);
    EXPECT_TRUE(b.moeglich.tabelleBearbeitbar);
    EXPECT_TRUE(b.moeglich.speichernMoeglich);
    EXPECT_TRUE(b.moeglich.fallInAndereDatei);
    EXPECT_EQ(u.daten().nachname, "Abel");
    EXPECT_EQ(u.daten().fallnummer, "1[3]");
    EXPECT_TRUE(t.ungespeichert());

    // Closing asks; "Nein" keeps everything.
    dialoge.antworten = {false};
    b.dateiSchliessen();
    EXPECT_EQ(dialoge.fragen.last(), "Datei oder Fall noch nicht gespeichert!\r         Trotzdem fortfahren? ");
    EXPECT_EQ(t.fallanzahl, 3);
    // In the test mode nobody is asked.
    b.testmodus = true;
    EXPECT_TRUE(b.trotzdemFortfahren());
    EXPECT_EQ(dialoge.fragen.size(), 1);
}

TEST_F(Befehle, SpeichernOhneAenderungSchreibtDieselbenBytes)
{
    const QString pfad = entschiedeneDatei("gleich.hst", klasse({"Abel", "Brandt", "Celik", "Dorn"}, 9));
    const QByteArray vorher = leseDatei(pfad);
    oeffne(pfad);
    b.naechsterFall();
    b.naechsterFall();
    b.letzterFall();
    b.naechsterFall();
    b.vorherigerFall();
    b.ersterFall();
    b.dateiSpeichern();
    EXPECT_EQ(leseDatei(pfad), vorher);
    EXPECT_FALSE(t.ungespeichert());
}

TEST_F(Befehle, NavigationZeigtUndUeberschreibtNichts)
{
    QList<Fallsatz> faelle = klasse({"Abel", "Brandt", "Celik", "Dorn", "Ernst"});
    faelle[3].setKlasse(11);
    faelle[3].setNote(Deutsch, QStringLiteral("6"));
    const QString pfad = datei("nav.hst", faelle);
    oeffne(pfad);
    t.standMerken();
    const Fallsatz vier = t.fall(4);

    const struct { void (Dateibefehle::*knopf)(); int fall; } schritte[] = {
        {&Dateibefehle::vorherigerFall, 1}, {&Dateibefehle::naechsterFall, 2}, {&Dateibefehle::letzterFall, 5},
        {&Dateibefehle::naechsterFall, 5}, {&Dateibefehle::vorherigerFall, 4}, {&Dateibefehle::ersterFall, 1},
    };
    for (const auto &s : schritte) {
        (b.*s.knopf)();
        EXPECT_EQ(t.aktuellerFall, s.fall);
    }
    b.letzterFall();
    b.vorherigerFall();
    EXPECT_EQ(m.jahrgang, Klasse10B);
    EXPECT_TRUE(m.ergebnis.label10a);     // case 4 decided for the eye
    EXPECT_EQ(t.fall(4), vier);           // but not stored
    EXPECT_FALSE(t.ungespeichert());
    EXPECT_EQ(u.daten().klassentext, "Klasse 10B");

    // The pupil list shows the case and decides it into the record.
    b.fallAusListe(1);
    EXPECT_EQ(t.aktuellerFall, 2);
    EXPECT_TRUE(t.ungespeichert());
    EXPECT_EQ(t.fall(2).zelle(1), "ja");
    b.fallAusListe(-1);
    EXPECT_EQ(t.aktuellerFall, 2);
}

TEST_F(Befehle, FehlgeschlagenesOeffnenBehaeltDieOffeneDatei)
{
    const QString gut = datei("gut.hst", klasse({"Abel", "Brandt"}));
    oeffne(gut);
    const Fallsatz eins = t.fall(1);
    QList<Fallsatz> zuviel;
    for (int i = 0; i < 101; ++i)
        zuviel.append(importfall(QStringLiteral("N%1").arg(i)));
    QDir(dir.path()).mkdir("ordner.hst");
    // A file cut off inside its second record would lose that record at the next save.
    const QString angebrochen = dir.filePath("angebrochen.hst");
    ASSERT_TRUE(schreibeDatei(angebrochen, alsDatei(klasse({"Abel", "Brandt"})).left(Fallsatz::Groesse + 100)));
    for (const QString &schlecht : {datei("zuviel.hst", zuviel), dir.filePath("fehlt.hst"), dir.filePath("ordner.hst"),
                                    angebrochen}) {
        const int meldungen = int(dialoge.meldungen.size());
        oeffne(schlecht);
        EXPECT_EQ(dialoge.meldungen.size(), meldungen + 1) << schlecht.toStdString();
        EXPECT_EQ(t.fallanzahl, 2);
        EXPECT_EQ(t.dateiname, "gut.hst");
        EXPECT_EQ(t.fall(1), eins);
    }
    b.dateiSpeichern();
    QList<Fallsatz> gelesen;
    QString fehler;
    ASSERT_TRUE(Falldatei::lesen(gut, 100, gelesen, fehler));
    EXPECT_EQ(gelesen.size(), 2);
    EXPECT_EQ(leseDatei(dir.filePath("zuviel.hst")).size(), 101 * Fallsatz::Groesse);
    EXPECT_EQ(dialoge.meldungen.last(), "Die Datei angebrochen.hst ist keine Falldatei oder ist unvollständig; sie bleibt "
                                        "unverändert.\r(Ihre Länge von 4770 Bytes ist kein Vielfaches der Falllänge von "
                                        "4670 Bytes.)");
}

TEST_F(Befehle, NeuerFallErbtDieKlasseUndDasLimit)
{
    QList<Fallsatz> faelle = klasse({"Abel", "Brandt", "Celik", "Dorn"});
    faelle[3].setKlasse(11);
    oeffne(datei("neu.hst", faelle));
    b.letzterFall();
    b.neuerFall();
    EXPECT_EQ(t.fallanzahl, 5);
    EXPECT_EQ(t.aktuellerFall, 5);
    EXPECT_EQ(t.fall(5).klasse(), 11);
    for (int k : {int(Deutsch), int(Musik), int(Sport)})
        EXPECT_EQ(t.fall(5).note(k), "4");
    EXPECT_EQ(t.fall(5).name(), "----------");
    EXPECT_EQ(t.fall(5).bemerkung(2), "keine");
    EXPECT_EQ(u.daten().fallnummer, "5[5]");
    EXPECT_EQ(b.liste.size(), 5);

    t.fallanzahl = 100;
    b.neuerFall();
    EXPECT_EQ(dialoge.meldungen.last(), "Mehr als 100 Datensätze nicht möglich!");
    EXPECT_EQ(t.fallanzahl, 100);
}

TEST_F(Befehle, LoeschenRuecktNach)
{
    oeffne(datei("fuenf.hst", klasse({"Abel", "Brandt", "Celik", "Dorn", "Ernst"})));
    b.naechsterFall();
    dialoge.antworten = {true};
    b.fallLoeschen();
    EXPECT_EQ(dialoge.fragen.last(), "Nr.2 löschen?");
    EXPECT_EQ(t.fallanzahl, 4);
    QStringList namen;
    for (int i = 1; i <= 4; ++i)
        namen.append(t.fall(i).name());
    EXPECT_EQ(namen, (QStringList{"Abel", "Celik", "Dorn", "Ernst"}));
    EXPECT_EQ(t.aktuellerFall, 1);
    EXPECT_EQ(u.daten().nachname, "Abel");
    EXPECT_EQ(b.liste.first(), "  1  Abel, Vorname Abel");

    // "Nein" keeps the case; the last case cannot go.
    b.fallLoeschen();
    EXPECT_EQ(t.fallanzahl, 4);
    t.fallanzahl = 1;
    dialoge.antworten = {true};
    b.fallLoeschen();
    EXPECT_EQ(dialoge.meldungen.last(), "Satz lässt sich nicht löschen!");
    EXPECT_EQ(t.fallanzahl, 1);
}

TEST_F(Befehle, SortiertWieEinTelefonbuch)
{
    const struct { QStringList namen; QStringList erwartet; } faelle[] = {
        {{"Zander", "Ärmel", "adam", "Adam"}, {"adam", "Adam", "Ärmel", "Zander"}},
        {{"Muller", "Müller", "Mülheim", "Mueller"}, {"Mülheim", "Mueller", "Müller", "Muller"}},
        {{"Zahn", "Özdemir", "Oberle", "Strauß", "Strausberg"}, {"Oberle", "Özdemir", "Strausberg", "Strauß", "Zahn"}},
        {{"B", "B", "A"}, {"A", "B", "B"}},
    };
    for (const auto &c : faelle) {
        QList<Fallsatz> saetze = klasse(c.namen);
        for (int i = 0; i < saetze.size(); ++i)
            saetze[i].setVorname(QString::number(i + 1));
        oeffne(datei("sort.hst", saetze));
        b.nachNamenSortieren();
        QStringList namen;
        for (int i = 1; i <= t.fallanzahl; ++i)
            namen.append(t.fall(i).name());
        EXPECT_EQ(namen, c.erwartet);
        EXPECT_EQ(t.aktuellerFall, 1);
    }
    // The exchange sort moved the first B behind the second.
    EXPECT_EQ(t.fall(2).vorname(), "2");
    EXPECT_EQ(t.fall(3).vorname(), "1");
}

TEST_F(Befehle, NeueDateiUeberschreibtDieAltenPlaetze)
{
    QStringList namen;
    for (int i = 0; i < 30; ++i)
        namen.append(QStringLiteral("Name%1").arg(i));
    oeffne(datei("dreissig.hst", klasse(namen)));
    dialoge.antworten = {true};
    b.neueDateiAnlegen();
    EXPECT_EQ(t.fallanzahl, 1);
    // The old pupils are gone from every slot, not only from the count.
    for (int i = 2; i <= 30; ++i) {
        EXPECT_EQ(t.fall(i).name(), "----------");
        EXPECT_EQ(t.fall(i).note(Deutsch), "4");
    }
    EXPECT_EQ(t.fall(1).name(), "----------");
    EXPECT_EQ(t.fall(1).klasse(), 6);
    // "Datei speichern" stays on: without a name it asks for one.
    EXPECT_TRUE(b.moeglich.speichernMoeglich);
    EXPECT_TRUE(b.moeglich.datenBearbeitbar);
    EXPECT_EQ(titel.last(), "");
    // The unnamed file can only be saved under a name: the old file stays as it was.
    const QByteArray alt = leseDatei(dir.filePath("dreissig.hst"));
    b.dateiSpeichern();
    EXPECT_EQ(leseDatei(dir.filePath("dreissig.hst")), alt);

    dialoge.antwortName = dir.filePath("neu.txt");
    b.dateiSpeichernUnter();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("neu.hst")));
    EXPECT_EQ(t.dateiname, "neu.hst");
    EXPECT_TRUE(b.moeglich.speichernMoeglich);
    EXPECT_FALSE(t.ungespeichert());
    dialoge.antwortName = dir.filePath("ohne");
    b.dateiSpeichernUnter();
    EXPECT_EQ(leseDatei(dir.filePath("ohne.hst")).size(), Fallsatz::Groesse);
}

TEST_F(Befehle, SchliessenSperrtSpeichern)
{
    const QString pfad = datei("zu.hst", klasse({"Abel"}));
    oeffne(pfad);
    const QByteArray alt = leseDatei(pfad);
    dialoge.antworten = {true};
    b.dateiSchliessen();
    EXPECT_EQ(t.fallanzahl, 0);
    EXPECT_FALSE(b.moeglich.tabelleBearbeitbar);
    EXPECT_FALSE(b.moeglich.speichernMoeglich);
    EXPECT_FALSE(b.moeglich.datenBearbeitbar);
    EXPECT_FALSE(t.ungespeichert());
    EXPECT_FALSE(b.moeglich.fallInAndereDatei);
    b.tabelleFreigeben(true);   // whatever switches the commands on again, nothing is open to write to
    b.dateiSpeichern();
    EXPECT_EQ(leseDatei(pfad), alt);
}

TEST_F(Befehle, FallAnEineAndereDateiAnhaengen)
{
    // Into a new file, into a file of 7 and while a file is open: the open file stays as it was.
    oeffne(datei("offen.hst", klasse({"Abel", "Brandt"})));
    const Fallsatz offen = t.fall(1);
    const int offenAnzahl = t.fallanzahl;
    const struct { QString name; int vorher; } faelle[] = {{"neu", 0}, {"sieben.hst", 7}};
    datei("sieben.hst", klasse({"1", "2", "3", "4", "5", "6", "7"}));
    for (const auto &c : faelle) {
        dialoge.antwortName = dir.filePath(c.name);
        b.fallInAndereDatei();
        const QString ziel = mitEndung(dir.filePath(c.name), ".hst");
        EXPECT_EQ(leseDatei(ziel).size(), (c.vorher + 1) * Fallsatz::Groesse);
        EXPECT_EQ(dialoge.meldungen.last(),
                  QStringLiteral("Die Falldatei %1 wurde auf \r%2 Fälle erweitert !").arg(QFileInfo(ziel).fileName()).arg(c.vorher + 1));
    }
    EXPECT_EQ(t.fallanzahl, offenAnzahl);
    EXPECT_EQ(t.dateiname, "offen.hst");
    EXPECT_EQ(t.fall(1).name(), offen.name());

    // A full file and an unreadable one are refused and stay whole.
    QList<Fallsatz> hundert;
    for (int i = 0; i < 100; ++i)
        hundert.append(importfall(QString::number(i)));
    const QString voll = datei("voll.hst", hundert);
    QByteArray kaputt = QByteArray(10, '\x01');
    const QString rest = dir.filePath("kaputt.hst");
    schreibeDatei(rest, kaputt);
    QDir(dir.path()).mkdir("ordner.hst");
    for (const QString &ziel : {voll, dir.filePath("ordner.hst"), rest}) {
        const QByteArray vorher = leseDatei(ziel);
        dialoge.antwortName = ziel;
        const int meldungen = int(dialoge.meldungen.size());
        b.fallInAndereDatei();
        EXPECT_EQ(dialoge.meldungen.size(), meldungen + 1);
        EXPECT_EQ(leseDatei(ziel), vorher);
    }
    EXPECT_EQ(dialoge.meldungen.at(dialoge.meldungen.size() - 3), "Mehr als 100 Datensätze nicht möglich!");
    EXPECT_TRUE(dialoge.meldungen.last().startsWith("Die Datei kaputt.hst ist keine Falldatei oder ist unvollständig"));

    // Class 9 without an E course cannot be stored elsewhere.
    m.klasseWaehlen(9);
    dialoge.antwortName = dir.filePath("neun.hst");
    b.fallInAndereDatei();
    EXPECT_EQ(dialoge.meldungen.last(), "Nicht abspeicherbar, da\rErweiterungskurs fehlt!");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("neun.hst")));
}

TEST_F(Befehle, FachFuerAlleSchueler)
{
    QStringList namen;
    for (int i = 0; i < 20; ++i)
        namen.append(QStringLiteral("S%1").arg(i, 2, 10, QChar(u'0')));
    oeffne(datei("zwanzig.hst", klasse(namen, 8)));
    b.naechsterFall();
    b.naechsterFall();
    int pausen = 0;
    b.zwischendurch = [&] { ++pausen; };

    // Without Shift nothing is asked and nothing changes.
    b.fachFuerAlleUmschalten(Musik, false);
    EXPECT_TRUE(dialoge.fragen.isEmpty());

    dialoge.antworten = {true};
    b.fachFuerAlleUmschalten(Musik, true);
    EXPECT_EQ(dialoge.fragen.last(), "Musik für alle Schüler\rdeaktivieren?");
    EXPECT_EQ(pausen, 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(t.fall(i).status(Musik), 0) << i;
        EXPECT_TRUE(t.fall(i).note(Musik).isEmpty()) << i;
        EXPECT_EQ(t.fall(i).zelle(1), "ja") << i;
    }
    EXPECT_EQ(t.aktuellerFall, 3);
    EXPECT_EQ(m.fach[Musik].wahl, Fachwahl::Abgewaehlt);
    EXPECT_FALSE(m.alleSchueler);
    EXPECT_FALSE(b.alleLaeuft);

    // The menu item "Wirtschaft" is slot 14.
    dialoge.antworten = {true};
    b.fachFuerAlleAusMenue(8);
    EXPECT_EQ(dialoge.fragen.last(), "Wirtschaft für alle Schüler\rdeaktivieren?");
    EXPECT_EQ(t.fall(20).status(Wirtschaft), 0);
}

static QString klassenText(Jahrgang j)
{
    return QString::fromLatin1(jahrgangKurztext(j).data(), qsizetype(jahrgangKurztext(j).size()));
}

// One pupil in each class 6 to 10B as the program stores them, with what a teacher sets by hand:
// Kunst switched off, Sport excluded, both E courses, and grades that decide differently by class.
static QList<Fallsatz> jedeKlasse()
{
    QList<Fallsatz> l;
    const char *noten[] = {"3452432535242453332", "2435234524255323345", "5542333224532243553",
                           "2224332432244233532", "3342523432534242232", "2532332532243322543"};
    for (int i = 0; i < 6; ++i) {
        Fallsatz r = importfall(QStringLiteral("Kind%1").arg(6 + i), 6 + i);
        for (int k = 1; k <= FachAnzahl; ++k)
            r.setNote(k, QString(QChar(u'0' + (noten[i][k - 1] - '0'))));
        r.setStatus(Kunst, NichtGezaehlt);
        r.setNote(Kunst, QString());
        r.setStatus(Sport, 3);
        r.setKursME(true);
        r.setKursEE(true);
        // Class 10A shows these uncounted, as its layout stores them.
        if (6 + i == Klasse10A)
            for (int k : {Biologie, Physik, Chemie, Technik, Wirtschaft, Hauswirtschaft}) {
                r.setStatus(k, NichtGezaehlt);
                r.setGezeigtNichtGezaehlt(k, true);
            }
        l.append(r);
    }
    return l;
}

TEST_F(Befehle, KlasseFuerAlleSchuelerLegtJedenFallNeuAnUndEntscheidetIhn)
{
    const QString pfad = entschiedeneDatei("jede.hst", jedeKlasse());
    const QList<Fallsatz> vorher = gelesen(pfad);
    for (Jahrgang neu = 6; neu <= Klasse10B; ++neu) {
        SCOPED_TRACE(neu);
        oeffne(pfad);
        b.naechsterFall();
        dialoge.fragen.clear();
        int pausen = 0;
        b.zwischendurch = [&] {
            ++pausen;
            EXPECT_TRUE(b.alleLaeuft);
            EXPECT_EQ(m.umschaltmeldung, QStringLiteral("Klasse %1 für Kind%2").arg(klassenText(neu)).arg(5 + pausen));
        };
        b.klasseFuerAlleSetzen(neu, false);
        EXPECT_TRUE(dialoge.fragen.isEmpty());
        EXPECT_EQ(t.fall(4).bytes(), vorher[3].bytes());

        // The shown case is clicked into the class first (a click on the checked button does nothing).
        dialoge.antworten = {true};
        b.vorKlassenwahl();
        if (m.jahrgang != neu)
            m.klasseWaehlen(neu);
        b.klasseFuerAlleSetzen(neu, true);
        EXPECT_EQ(dialoge.fragen.last(), QStringLiteral("Alle Datensätze auf Klasse %1 setzen?").arg(klassenText(neu)));
        EXPECT_EQ(pausen, 6);
        EXPECT_FALSE(b.alleLaeuft);
        EXPECT_EQ(t.aktuellerFall, 2);
        EXPECT_EQ(u.daten().nachname, "Kind7");

        // Shown and decided again, every case stays as stored: its decision is the engine's.
        Notenmodell m2;
        Falltabelle t2;
        Falluebergabe u2(m2, t2);
        for (int i = 1; i <= 6; ++i)
            t2.fall(i) = t.fall(i);
        t2.fallanzahl = 6;
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(i);
            const Fallsatz &r = t.fall(i);
            EXPECT_EQ(r.klasse(), neu);
            t2.aktuellerFall = i;
            m2.fallLaden = true;
            u2.fallZeigen(i);
            m2.fallLaden = false;
            m2.entscheide();
            EXPECT_EQ(t2.fall(i).bytes(), r.bytes());
            EXPECT_NE(r.zelle(1), "x");
            for (int k = 1; k <= FachAnzahl; ++k)
                EXPECT_EQ(r.note(k), vorher[i - 1].note(k)) << k;
            // What the old class's layout decided follows the new class; the teacher's own stays.
            EXPECT_EQ(r.status(WPU), neu == 6 || neu == Klasse10B ? 0 : 2);
            EXPECT_EQ(r.status(Biologie), neu == Klasse10A ? 0 : 2);
            EXPECT_EQ(r.gezeigtNichtGezaehlt(Biologie), neu == Klasse10A);
            EXPECT_EQ(r.status(Kunst), 0);
            EXPECT_EQ(r.status(Sport), 3);
            EXPECT_TRUE(r.kursME());
            EXPECT_TRUE(r.kursEE());
        }
    }
}

TEST_F(Befehle, KlasseFuerAlleAbgelehntAendertNurDenGezeigtenFall)
{
    oeffne(datei("klassen.hst", klasse({"Abel", "Brandt", "Celik"}, 6)));
    const Fallsatz zwei = t.fall(2);
    dialoge.antworten = {false};
    b.vorKlassenwahl();
    m.klasseWaehlen(9);
    b.klasseFuerAlleSetzen(9, true);
    EXPECT_EQ(t.fall(1).klasse(), 9);
    EXPECT_EQ(t.fall(2).bytes(), zwei.bytes());
}

TEST_F(Befehle, EingabenGehenSofortInDenFall)
{
    oeffne(datei("edit.hst", klasse({"Abel", "Brandt"})));
    t.standMerken();
    b.nameGeaendert(QStringLiteral("Ein sehr langer Nachname der nicht passt"));
    EXPECT_EQ(t.fall(1).name(), "Ein sehr langer Nach");
    EXPECT_EQ(b.liste.first(), "  1  Ein sehr langer Nach, Vorname Abel");
    EXPECT_EQ(b.bemerkungenTitel, " Bemerkungen:  Ein sehr langer Nach, Vorname Abel");
    EXPECT_EQ(b.uebertragenTitel, "Übertragen nach Ein sehr langer Nach, Vorname Abel");
    EXPECT_TRUE(t.ungespeichert());
    b.freiesFeldGeaendert(3, QString(90, u'x'));
    EXPECT_EQ(t.fall(1).feld(3), QString(80, u'x'));

    // The WPU designation names the elective in the stored subjects at once.
    for (int k : {int(Deutsch), int(WPU), int(Musik)})
        m.fach[k].note = QStringLiteral("5");
    m.entscheide();
    ASSERT_EQ(m.ergebnis.Fallanzeige, "HS_03");
    b.wpuTextGeaendert(QStringLiteral("Informatik"));
    EXPECT_EQ(t.fall(1).nachpruefung(Fallsatz::SpalteA), " Deutsch,  Wahlpflichtunterricht(Informatik),  Musik");
}

TEST_F(Befehle, ListenzeilenSindRechtsbuendig)
{
    QStringList namen;
    for (int i = 1; i <= 42; ++i)
        namen.append(QStringLiteral("N"));
    oeffne(datei("liste.hst", klasse(namen)));
    EXPECT_TRUE(b.liste[6].startsWith("  7  N, "));
    EXPECT_TRUE(b.liste[41].startsWith(" 42  N, "));
}

// Another school year decides the shown case under its rules and loses nothing of it: the
// entry's fresh layout (courses G, every subject taken, no native-language grade) stays out of
// the case, and the case is shown as stored.
TEST_F(Befehle, SchuljahrwechselLaesstDenGezeigtenFallWieGespeichert)
{
    QList<Fallsatz> faelle = jedeKlasse();
    faelle[3].setNote(Fallsatz::MutterNote, QStringLiteral("2"));
    const QString pfad = entschiedeneDatei("sj.hst", faelle);
    oeffne(pfad);
    for (int i = 0; i < 3; ++i)
        b.naechsterFall();
    const int n = t.aktuellerFall;
    ASSERT_EQ(t.fall(n).klasse(), 9);
    const QByteArray vorher = t.fall(n).bytes();
    for (int schuljahr : {ersteSchuljahrApo2026, 1}) {
        SCOPED_TRACE(schuljahr);
        b.schuljahrWechseln(schuljahr);
        EXPECT_EQ(t.fall(n).bytes(), vorher);
        EXPECT_EQ(m.kursM, Kurs::E);
        EXPECT_TRUE(m.fach[Kunst].abgewaehlt());
        EXPECT_EQ(m.mutter, u"2");
        EXPECT_EQ(m.regelwerk(), regelwerkImSchuljahr(schuljahr));
    }
}
