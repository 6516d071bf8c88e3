// The pupil files in the main window: the "Datei" menu, the pupil data panel, navigation, new and
// deleted cases, the sort, the pupil list, the changes for all pupils and the export, driven with
// QTest and scripted dialog answers.

#include "support/dateienfixture.h"

#include "files/datenpanel.h"
#include "files/falldatei.h"
#include "files/schuelerliste.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

using namespace quenlar;
using namespace quenlar::test;

TEST_F(Dateien, OeffnenZeigtFallEinsEntscheidetIhnUndFragtBeimSchliessen)
{
    // Checked before opening, so the later visibility check shows that opening the file is what
    // brings up the data panel.
    EXPECT_FALSE(w->datenpanel()->isVisible());
    // The form's own caption, until the first file command sets it.
    EXPECT_EQ(finde<QPushButton>("TestfallB")->accessibleName(), u"Fall in eine andere Datei speichern");
    const QString p = datei("klasse7.hst", faelle({"Abel", "Brandt", "Celik"}));
    oeffne(p);

    EXPECT_EQ(t().fallanzahl, 3);
    EXPECT_EQ(w->windowTitle(), u"Quenlar – klasse7.hst – Nr. 1: Abel, Vorname Abel");
    EXPECT_TRUE(w->datenpanel()->isVisible());
    // The label holds the shown case number and then the case count in brackets: case 1 of 3 reads
    // "1[3]".
    EXPECT_EQ(text("NrL"), u"1[3]");
    EXPECT_TRUE(finde<QWidget>("NR")->isVisible());
    EXPECT_EQ(datenfeld("NameE"), u"Abel");
    EXPECT_EQ(datenfeld("VornameE"), u"Vorname Abel");
    EXPECT_EQ(text("JahrgP"), u"Klasse 7");
    EXPECT_TRUE(w->klassenwahl()->knopf(7)->isChecked());
    // Case 1 was decided and the decision handed back to it; the others wait.
    EXPECT_NE(t().fall(1).zelle(1), u"x");
    // The decision shown in versA is the text stored in cell 1 of case 1, while cases 2 and 3
    // still hold the placeholder "x".
    EXPECT_EQ(t().fall(1).zelle(1), text("versA"));
    EXPECT_EQ(t().fall(2).zelle(1), u"x");
    // The table counts as unsaved right after opening, because the decision was written into case
    // 1; this is why closing asks below.
    EXPECT_TRUE(t().ungespeichert());
    for (const char *n : {"Speichern", "SpeichernU", "Dateiende"})
        EXPECT_TRUE(aktion(n)->isEnabled()) << n;
    for (const char *n : {"Sortieren", "ExportV", "aktivieren"})
        EXPECT_TRUE(finde<QMenu>(n)->menuAction()->isEnabled()) << n;
    for (const char *n : {"anfangB", "obenB", "untenB", "endeB", "NeuerDateiFall", "Fallloeschen"})
        EXPECT_TRUE(finde<QWidget>(n)->isEnabled()) << n;
    EXPECT_EQ(finde<QPushButton>("TestfallB")->accessibleName(), u"Fall in eine andere Datei speichern");

    // Closing asks; Nein keeps the window and the file.
    w->close();
    // No answer is queued, so the question is answered Nein and the window stays open.
    EXPECT_EQ(dialoge.fragen, QStringList{frageUngespeichert});
    EXPECT_TRUE(w->isVisible());
    dialoge.antworten = {true};
    w->close();
    EXPECT_FALSE(w->isVisible());
    // After Ja the file still holds exactly the three built cases, so closing this way drops the
    // decision made on opening instead of writing it.
    EXPECT_EQ(leseDatei(p), alsDatei(faelle({"Abel", "Brandt", "Celik"})));
}

TEST_F(Dateien, DateiSchliessenFragtUndRaeumtAuf)
{
    oeffne(datei("klasse.hst", faelle({"Abel", "Brandt"})));
    // The pupil list is filled first, so the count of 0 after closing shows that closing the file
    // also empties the list.
    klick("ListeB");
    aktion("Dateiende")->trigger();   // Nein
    EXPECT_EQ(t().fallanzahl, 2);
    dialoge.antworten = {true};
    aktion("Dateiende")->trigger();
    // Both triggers asked the same question, but only the second one, answered Ja, emptied the
    // table.
    EXPECT_EQ(dialoge.fragen, (QStringList{frageUngespeichert, frageUngespeichert}));
    EXPECT_EQ(t().fallanzahl, 0);
    EXPECT_FALSE(t().ungespeichert());
    EXPECT_FALSE(w->datenpanel()->isVisible());
    // With no file open, the title keeps only the program name and a trailing space.
    EXPECT_EQ(w->windowTitle(), u"Quenlar ");
    EXPECT_EQ(w->listeForm()->listen()->count(), 0);
    // The caption switches from the "andere Datei" wording to the one used when no file is open.
    EXPECT_EQ(finde<QPushButton>("TestfallB")->accessibleName(), u"Fall in eine Datei speichern");
    for (const char *n : {"Speichern", "SpeichernU", "Dateiende"})
        EXPECT_FALSE(aktion(n)->isEnabled()) << n;
    EXPECT_FALSE(finde<QWidget>("NeuerDateiFall")->isEnabled());
    // The free field's name box allows at most 50 characters.
    EXPECT_EQ(finde<QLineEdit>("Feld1N")->maxLength(), 50);
}

TEST_F(Dateien, SelbsttestFragtSchliesstDieDateiUndLaesstNichtsZumUeberschreiben)
{
    const QString p = datei("klasse.hst", faelle({"Abel", "Brandt"}));
    oeffne(p);
    aktion("EndeNoten")->trigger();   // Nein: the file stays open behind the start screen
    EXPECT_EQ(t().fallanzahl, 2);
    // The self-test question also gets Nein here, so test mode stays off; each command asked
    // exactly once.
    aktion("EntTest")->trigger();
    EXPECT_FALSE(w->testmodus());
    EXPECT_EQ(dialoge.fragen.size(), 2);

    dialoge.antworten = {true};
    aktion("EntTest")->trigger();
    // With Ja, entering test mode empties the table, clears the path and hides the data panel.
    EXPECT_TRUE(w->testmodus());
    EXPECT_EQ(t().fallanzahl, 0);
    EXPECT_TRUE(t().dateipfad.isEmpty());
    EXPECT_FALSE(w->datenpanel()->isVisible());
    EXPECT_EQ(finde<QPushButton>("TestfallB")->accessibleName(), u"Fall in eine Datei speichern");

    // Whatever the test leaves in the table, back in the decision mode Ctrl+S writes nothing.
    t().fallanzahl = 2;
    t().dateipfad = p;
    aktion("EndeTest")->trigger();
    aktion("VersE")->trigger();
    speichernMitStrgS();
    // After EndeTest and VersE, Speichern is off and the table is empty, so Ctrl+S had nothing to
    // write and p keeps its two cases.
    EXPECT_FALSE(aktion("Speichern")->isEnabled());
    EXPECT_EQ(t().fallanzahl, 0);
    EXPECT_EQ(leseDatei(p), alsDatei(faelle({"Abel", "Brandt"})));
}

TEST_F(Dateien, JederNavigationsknopfZeigtSeinenFallOhneIhnZuAendern)
{
    // Four classes are used, and 11 shows as "Klasse 10B", so each step can tell the class label
    // and the radio button apart.
    QList<Fallsatz> l{importfall("Anna", 6), importfall("Ben", 7), importfall("Cem", 9), importfall("Dora", 11)};
    oeffne(datei("vier.hst", l));
    // Marks the table as saved after the decision made on opening, so the final unsaved check sees
    // only what navigation changed.
    t().standMerken();
    const struct {
        const char *knopf;
        const char16_t *nr, *name, *klasse;
        int jahrgang;
    } schritte[] = {
        {"untenB", u"2[4]", u"Ben", u"Klasse 7", 7},   {"endeB", u"4[4]", u"Dora", u"Klasse 10B", 11},
        {"untenB", u"4[4]", u"Dora", u"Klasse 10B", 11}, {"obenB", u"3[4]", u"Cem", u"Klasse 9", 9},
        {"anfangB", u"1[4]", u"Anna", u"Klasse 6", 6},   {"obenB", u"1[4]", u"Anna", u"Klasse 6", 6},
    };
    for (const auto &s : schritte) {
        SCOPED_TRACE(s.knopf);
        klick(s.knopf);
        EXPECT_EQ(text("NrL"), QString::fromUtf16(s.nr));
        EXPECT_EQ(datenfeld("NameE"), QString::fromUtf16(s.name));
        EXPECT_EQ(text("JahrgP"), QString::fromUtf16(s.klasse));
        EXPECT_TRUE(w->klassenwahl()->knopf(s.jahrgang)->isChecked());
    }
    // Case 1 is left out because it was decided when the file was opened; cases 2 to 4 must match
    // their imported records exactly.
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(t().fall(i), l[i - 1]) << i;
    EXPECT_FALSE(t().ungespeichert());
}

TEST_F(Dateien, NeuerFallErbtDieKlasseUndHundertIstDieGrenze)
{
    QList<Fallsatz> l = faelle({"A", "B", "C", "D", "E"});
    // Slot 4 gets class 11, so after endeB and obenB the shown case has a class the others lack,
    // and the new case can be seen to copy it.
    l[3] = importfall("D", 11);
    oeffne(datei("fuenf.hst", l));
    klick("endeB");
    klick("obenB");
    ASSERT_EQ(text("JahrgP"), u"Klasse 10B");
    klick("NeuerDateiFall");
    EXPECT_EQ(t().fallanzahl, 6);
    EXPECT_EQ(text("NrL"), u"6[6]");
    // The new case is added as number 6, takes class 11 from the case shown before, and gets the
    // dashed placeholder name.
    EXPECT_EQ(t().fall(6).klasse(), 11);
    EXPECT_EQ(t().fall(6).name(), u"----------");
    EXPECT_EQ(datenfeld("NameE"), u"----------");
    for (int k : {Deutsch, Mathematik, Englisch, Religion})
        EXPECT_EQ(feld(k)->text(), u"4") << k;
    klick("ListeB");
    EXPECT_EQ(schuelerliste().size(), 6);
    // A list line is the number padded with spaces, then the name, a comma and the first name.
    EXPECT_EQ(schuelerliste().last(), u"  6  ----------, ----------");

    oeffne(datei("hundert.hst", nummeriert(100)));
    // A file of exactly 100 cases takes no new case: a message appears and the count stays at 100.
    klick("NeuerDateiFall");
    EXPECT_EQ(t().fallanzahl, 100);
    EXPECT_EQ(dialoge.meldungen.last(), u"Mehr als 100 Datensätze nicht möglich!");
}

TEST_F(Dateien, LoeschenVonFallZweiAusFuenfUndDerLetzteBleibt)
{
    oeffne(datei("fuenf.hst", faelle({"A", "B", "C", "D", "E"})));
    klick("untenB");
    // Nein keeps all five cases; the question names the shown case, number 2.
    dialoge.antworten = {false};
    klick("Fallloeschen");
    EXPECT_EQ(dialoge.fragen.last(), u"Nr.2 löschen?");
    EXPECT_EQ(t().fallanzahl, 5);

    // The state is marked after the refused delete, so the unsaved flag below comes only from the
    // accepted delete.
    t().standMerken();
    dialoge.antworten = {true};
    klick("Fallloeschen");
    EXPECT_EQ(namenDerTabelle(), (QStringList{"A", "C", "D", "E"}));
    // After the delete the display goes back to case 1, not to the case that moved up into slot 2.
    EXPECT_EQ(text("NrL"), u"1[4]");
    EXPECT_EQ(datenfeld("NameE"), u"A");
    EXPECT_EQ(w->listeForm()->listen()->count(), 4);
    EXPECT_TRUE(t().ungespeichert());   // the deleted pupil comes back only by not saving

    oeffne(datei("eins.hst", faelle({"Allein"})));
    dialoge.antworten = {true};
    // A file's only case cannot be deleted, even when the question is answered Ja.
    klick("Fallloeschen");
    EXPECT_EQ(dialoge.meldungen.last(), u"Satz lässt sich nicht löschen!");
    EXPECT_EQ(t().fallanzahl, 1);
}

TEST_F(Dateien, SortierenNachNamenWieImTelefonbuch)
{
    oeffne(datei("vier.hst", faelle({"Zander", "Ärmel", "adam", "Adam"})));
    t().standMerken();
    klick("untenB");
    aktion("NachNamen")->trigger();
    // Upper and lower case and the umlaut do not push a name behind "Zander", as a plain
    // code-point comparison would.
    EXPECT_EQ(namenDerTabelle(), (QStringList{"adam", "Adam", "Ärmel", "Zander"}));
    // Case 2 was shown before sorting, but afterwards the display is back on case 1.
    EXPECT_EQ(text("NrL"), u"1[4]");
    EXPECT_EQ(datenfeld("NameE"), u"adam");
    EXPECT_TRUE(t().ungespeichert());

    // The exchange sort is not stable: the B of former slot 2 comes before that of slot 1.
    QList<Fallsatz> l = faelle({"B", "B", "A"});
    l[0].setVorname(QStringLiteral("eins"));
    l[1].setVorname(QStringLiteral("zwei"));
    oeffne(datei("drei.hst", l));
    aktion("NachNamen")->trigger();
    EXPECT_EQ(namenDerTabelle(), (QStringList{"A", "B", "B"}));
    // Traced: input B(eins), B(zwei), A sorts to A, B(zwei), B(eins), so first names tell the two
    // B's apart.
    EXPECT_EQ(t().fall(2).vorname(), u"zwei");
    EXPECT_EQ(t().fall(3).vorname(), u"eins");
}

TEST_F(Dateien, NeueDateiMitDreissigOffenenFaellen)
{
    const QString p = datei("dreissig.hst", nummeriert(30, 9));
    oeffne(p);
    // Ja discards the unsaved decision of the open file before the new one is made.
    dialoge.antworten = {true};
    aktion("NeueDatei")->trigger();
    EXPECT_EQ(dialoge.fragen.last(), frageUngespeichert);
    EXPECT_EQ(t().fallanzahl, 1);
    // The old pupils are gone from every slot: all hold the new case as it was before class 6.
    for (int i = 2; i <= 30; ++i) {
        // ASSERT stops at the first slot that differs, so one stale record does not flood the
        // output.
        ASSERT_EQ(t().fall(i), t().fall(2)) << i;
        EXPECT_EQ(t().fall(i).name(), u"----------");
    }
    // Only case 1 moves to class 6; slots 2 to 30 keep the state from before that.
    EXPECT_EQ(t().fall(1).klasse(), 6);
    EXPECT_EQ(datenfeld("NameE"), u"----------");
    EXPECT_EQ(text("NrL"), u"1[1]");
    EXPECT_EQ(w->windowTitle(), u"Quenlar – Nr. 1");
    EXPECT_TRUE(w->klassenwahl()->knopf(6)->isChecked());
    EXPECT_TRUE(aktion("SpeichernU")->isEnabled());
    // The new file has no name: Ctrl+S saves under a name, never over the file open before.
    ASSERT_TRUE(aktion("Speichern")->isEnabled());
    dialoge.namen = {pfad("neu.txt")};
    speichernMitStrgS();
    // The dialog title shows that Ctrl+S went through "save as" because the new table has no path.
    EXPECT_EQ(dialoge.dateiTitel.last(), u"Datei speichern unter");
    EXPECT_EQ(leseDatei(p), alsDatei(nummeriert(30, 9)));
    // ".txt" was replaced by ".hst".
    EXPECT_EQ(leseDatei(pfad("neu.hst")).size(), Fallsatz::Groesse);
    EXPECT_EQ(w->windowTitle(), u"Quenlar – neu.hst – Nr. 1");
    // Once it has a name, the file stays a target for Speichern.
    EXPECT_TRUE(aktion("Speichern")->isEnabled());
    EXPECT_FALSE(t().ungespeichert());
}

TEST_F(Dateien, FallInEineDateiSpeichernNeuSiebenUndBeiOffenerDatei)
{
    // Without a file: into a new file, then into a file of 7.
    dialoge.namen = {pfad("neu")};
    klick("TestfallB");
    // With no file open the case goes into a new file of one record, and the message gives the new
    // count, 1.
    EXPECT_EQ(leseDatei(pfad("neu.hst")).size(), Fallsatz::Groesse);
    EXPECT_EQ(dialoge.meldungen.last(), u"Die Falldatei neu.hst wurde auf \r1 Fälle erweitert !");
    const QString sieben = datei("sieben.hst", nummeriert(7));
    dialoge.namen = {sieben};
    klick("TestfallB");
    // An existing file of 7 gets the case appended as record 8; its first 7 records stay byte for
    // byte.
    EXPECT_EQ(leseDatei(sieben).size(), 8 * Fallsatz::Groesse);
    EXPECT_EQ(dialoge.meldungen.last(), u"Die Falldatei sieben.hst wurde auf \r8 Fälle erweitert !");
    EXPECT_EQ(leseDatei(sieben).left(7 * Fallsatz::Groesse), alsDatei(nummeriert(7)));

    // With a file open: the open file keeps its cases, count and name; Ctrl+S writes it.
    const QString offen = datei("offen.hst", faelle({"Abel", "Brandt"}));
    oeffne(offen);
    klick("untenB");
    dialoge.namen = {sieben};
    klick("TestfallB");
    // The file of 8 grows to 9, while the open file keeps its count, shown case and title.
    EXPECT_EQ(leseDatei(sieben).size(), 9 * Fallsatz::Groesse);
    EXPECT_EQ(t().fallanzahl, 2);
    EXPECT_EQ(t().aktuellerFall, 2);
    EXPECT_EQ(w->windowTitle(), u"Quenlar – offen.hst – Nr. 2: Brandt, Vorname Brandt");
    // Ctrl+S writes offen.hst at its 2 records and leaves sieben.hst at 9.
    speichernMitStrgS();
    EXPECT_EQ(leseDatei(offen).size(), 2 * Fallsatz::Groesse);
    EXPECT_EQ(leseDatei(sieben).size(), 9 * Fallsatz::Groesse);
    EXPECT_FALSE(t().ungespeichert());
}

TEST_F(Dateien, SpeichernNachOeffnenUndBlaetternGibtDieselbenBytes)
{
    QList<Fallsatz> l{importfall("Anna", 7), importfall("Ben", 9), importfall("Cem", 11)};
    // A Physik grade and the KursME flag put values other than the defaults into the records, so
    // the byte comparison covers them.
    l[1].setNote(Physik, QStringLiteral("5"));
    l[2].setKursME(true);
    const QString p = datei("klasse.hst", l);
    oeffne(p);
    // Every navigation button is pressed, so any change caused by moving between cases would show
    // up in the saved records.
    for (const char *k : {"untenB", "untenB", "endeB", "obenB", "anfangB"})
        klick(k);
    speichernMitStrgS();
    EXPECT_FALSE(t().ungespeichert());
    EXPECT_EQ(w->windowTitle(), u"Quenlar – klasse.hst – Nr. 1: Anna, Vorname Anna");
    QList<Fallsatz> gelesen;
    QString fehler;
    // The file is read back with the limit of 100 cases, the same limit opening uses.
    ASSERT_TRUE(Falldatei::lesen(p, 100, gelesen, fehler));
    ASSERT_EQ(gelesen.size(), 3);
    // Case 1 was decided on opening: only the decision's fields may differ; the others are as read.
    EXPECT_EQ(unberuehrtVerschieden(gelesen[0], l[0]), QString());
    EXPECT_EQ(gelesen[1], l[1]);
    EXPECT_EQ(gelesen[2], l[2]);
}

TEST_F(Dateien, FehlgeschlageneDateibefehleLassenDateienUndTabelleStehen)
{
    const QList<Fallsatz> gutL = faelle({"Abel", "Brandt"});
    const QString gut = datei("gut.hst", gutL);
    oeffne(gut);
    klick("untenB");
    // A folder named like a case file, so opening it and saving onto it both fail.
    QDir(ordner.path()).mkdir(QStringLiteral("ordner.hst"));
    const QString angebrochen = pfad("angebrochen.hst");
    // The file is the two-case file cut after Fallsatz::Groesse + 1000 bytes, so it does not end
    // on a record boundary.
    ASSERT_TRUE(schreibeDatei(angebrochen, alsDatei(faelle({"X", "Y"})).left(Fallsatz::Groesse + 1000)));
    // 101 cases is one more than the 100 a file may hold.
    const QString zuviel = datei("zuviel.hst", nummeriert(101));
    const struct {
        QString pfad;
        // Only the start of each message is compared; for the folder even the verb is left open.
        const char16_t *anfang;
    } schlecht[] = {
        {zuviel, u"Die Datei zuviel.hst enthält 101 Fälle."},
        {angebrochen, u"Die Datei angebrochen.hst ist keine Falldatei oder ist unvollständig"},
        {pfad("ordner.hst"), u"Die Datei ordner.hst lässt sich nicht"},
        {pfad("fehlt.hst"), u"Die Datei fehlt.hst lässt sich nicht öffnen"},
    };
    for (const auto &s : schlecht) {
        SCOPED_TRACE(s.pfad.toStdString());
        // The bytes are read before opening, so the last check proves a failed open leaves the
        // path on disk as it was.
        const QByteArray vorher = leseDatei(s.pfad);
        oeffne(s.pfad);
        EXPECT_EQ(dialoge.arten.last(), Dialoge::Art::Fehler);
        EXPECT_TRUE(dialoge.meldungen.last().startsWith(QString::fromUtf16(s.anfang))) << dialoge.meldungen.last().toStdString();
        // Each failure must leave gut.hst open on case 2, with its count, path, title and name
        // field.
        EXPECT_EQ(t().fallanzahl, 2);
        EXPECT_EQ(t().aktuellerFall, 2);
        // The stored path is absolute, hence the comparison through QFileInfo.
        EXPECT_EQ(t().dateipfad, QFileInfo(gut).absoluteFilePath());
        EXPECT_EQ(w->windowTitle(), u"Quenlar – gut.hst – Nr. 2: Brandt, Vorname Brandt");
        EXPECT_EQ(datenfeld("NameE"), u"Brandt");
        EXPECT_EQ(leseDatei(s.pfad), vorher);
    }

    // Saving under the name of a folder fails and changes nothing; the open file stays the target.
    dialoge.namen = {pfad("ordner.hst")};
    dialoge.antworten = {true};   // replace what is there
    aktion("SpeichernU")->trigger();
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(u"Die Datei ordner.hst lässt sich nicht speichern"));
    EXPECT_EQ(w->windowTitle(), u"Quenlar – gut.hst – Nr. 2: Brandt, Vorname Brandt");

    // A full disk: the old file stays whole and the changes stay unsaved.
    feld(Deutsch)->setFocus();
    tippe("2");
    ASSERT_TRUE(t().ungespeichert());
    // The skip comes after the earlier checks, so they still count on systems where no size limit
    // can be set.
    if (!Dateigrenze::moeglich)
        GTEST_SKIP() << "Ohne Dateigrenze kein voller Datenträger";
    {
        // The limit lives only in this block, so it is lifted before the checks and before the
        // final save.
        Dateigrenze grenze(1000);
        speichernMitStrgS();
    }
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(u"Die Datei gut.hst lässt sich nicht speichern"));
    // Even after the failed write, gut.hst holds the two original records.
    EXPECT_EQ(leseDatei(gut), alsDatei(gutL));
    EXPECT_TRUE(t().ungespeichert());

    // A target whose folder is a regular file: a failure for root too.
    ASSERT_TRUE(schreibeDatei(pfad("keinordner"), "x"));
    dialoge.namen = {pfad("keinordner/dort.hst")};
    aktion("SpeichernU")->trigger();
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(u"Die Datei dort.hst lässt sich nicht speichern"));
    EXPECT_EQ(w->windowTitle(), u"Quenlar – gut.hst – Nr. 2: Brandt, Vorname Brandt");
    EXPECT_TRUE(t().ungespeichert());

    // With no limit and a valid target, Ctrl+S succeeds and the file keeps its 2 records.
    speichernMitStrgS();
    EXPECT_FALSE(t().ungespeichert());
    EXPECT_EQ(leseDatei(gut).size(), 2 * Fallsatz::Groesse);
}

TEST_F(Dateien, FachUndKlasseFuerAlleZwanzigSchueler)
{
    oeffne(datei("zwanzig.hst", nummeriert(20)));
    klick("untenB");
    klick("untenB");
    ASSERT_EQ(t().aktuellerFall, 3);
    // Kept so the Key_1 typed during the running change can be shown to have had no effect.
    const QString deutschVorher = feld(Deutsch)->text();

    // Without Shift, or with Shift and Ctrl: no question, no change.
    shiftLoslassen(label(Musik), Qt::NoModifier);
    shiftLoslassen(label(Musik), Qt::ShiftModifier | Qt::ControlModifier);
    // Neither release asked anything, so the change for all pupils needs Shift alone.
    EXPECT_TRUE(dialoge.fragen.isEmpty());

    // While the change runs: AktivP instead of Gruppe2 and the lists, and input is refused.
    bool geprueft = false;
    // The timer fires while the change is still running; the click on endeB and the close must
    // both be refused, which the checks after it confirm.
    QTimer::singleShot(500, w.get(), [&] {
        geprueft = true;
        EXPECT_TRUE(finde<QWidget>("AktivP")->isVisible());
        auto *aktivL = finde<QLabel>("AktivL");
        EXPECT_TRUE(aktivL->text().startsWith(u"Musik für Kind")) << aktivL->text().toStdString();
        EXPECT_EQ(aktivL->palette().color(QPalette::WindowText), QColor(Qt::red));   // deactivated: red
        EXPECT_FALSE(w->notenpanel()->faechergruppe2()->isVisible());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w->ergebnisbereich()->liste(i)->height(), 0);
        EXPECT_TRUE(w->befehle().alleLaeuft);
        QTest::keyClick(feld(Deutsch), Qt::Key_1);
        QTest::mouseClick(finde<QToolButton>("endeB"), Qt::LeftButton);
        w->close();
    });
    // The list height is taken before the change, to check that the area is restored afterwards.
    const int hoehe = w->ergebnisbereich()->liste(0)->height();
    dialoge.antworten = {true};
    shiftLoslassen(label(Musik));
    EXPECT_TRUE(geprueft);
    // "\r" breaks the question into two lines.
    EXPECT_EQ(dialoge.fragen.last(), u"Musik für alle Schüler\rdeaktivieren?");
    for (int i = 1; i <= 20; ++i) {
        // Every case of the 20 is left with Musik status 0 and an empty grade.
        EXPECT_EQ(t().fall(i).status(Musik), 0) << i;
        EXPECT_EQ(t().fall(i).note(Musik), QString()) << i;
    }
    EXPECT_EQ(t().aktuellerFall, 3);
    EXPECT_EQ(text("NrL"), u"3[20]");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(feld(Deutsch)->text(), deutschVorher);
    EXPECT_TRUE(w->notenpanel()->faechergruppe2()->isVisible());
    EXPECT_FALSE(finde<QWidget>("AktivP")->isVisible());
    EXPECT_EQ(w->ergebnisbereich()->liste(0)->height(), hoehe);
    // No override cursor is left behind after the change.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The menu item "Wirtschaft" changes slot 14; "Nein" changes nothing.
    w->setPause(0);
    dialoge.antworten = {false};
    finde<QAction>("AlleWirtschaft")->trigger();
    EXPECT_EQ(dialoge.fragen.last(), u"Wirtschaft für alle Schüler\rdeaktivieren?");
    // After Nein, case 20 still has its Wirtschaft status 2.
    EXPECT_EQ(t().fall(20).status(Wirtschaft), 2);
    dialoge.antworten = {true};
    finde<QAction>("AlleWirtschaft")->trigger();
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(t().fall(i).status(Wirtschaft), 0) << i;

    // Shift on a class button: every case gets the class and is decided there.
    dialoge.antworten = {true};
    QRadioButton *b = w->klassenwahl()->knopf(11);
    // The click lands 6 pixels from the left, at half the button's height, with Shift held;
    // processEvents lets the question and the change run.
    QTest::mouseClick(b, Qt::LeftButton, Qt::ShiftModifier, QPoint(6, b->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(dialoge.fragen.last(), u"Alle Datensätze auf Klasse 10B setzen?");
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(t().fall(i).klasse(), 11) << i;
        EXPECT_FALSE(t().fall(i).zelle(5).isEmpty()) << i;   // versB, the column of class 10B
    }
}

TEST_F(Dateien, ExportVerweigertUnentschiedeneFaelleUndTraegtDieBeschriftungen)
{
    oeffne(datei("drei.hst", faelle({"Abel", "Brandt", "Celik"})));
    // Cases 2 and 3 are undecided, so exporting as digits stops with a warning before any file
    // dialog.
    aktion("NotenAlsZiffern")->trigger();
    EXPECT_EQ(dialoge.arten.last(), Dialoge::Art::Warnung);
    EXPECT_EQ(dialoge.meldungen.last(), u"  Sie müssen erst bei allen Schülern die\r  Versetzungsentscheidung prüfen! "
                                        u"Geben Sie\r  bei jedem Schüler mindestens eine Note ein.");
    EXPECT_TRUE(dialoge.dateiTitel.size() == 1);   // only the open dialog, no save dialog

    // Shown from the pupil list, a case is decided and handed back.
    klick("ListeB");
    ASSERT_TRUE(w->listeForm()->isVisible());
    auto *listen = w->listeForm()->listen();
    // Rows 1 and 2 are zero-based, so they show cases 2 and 3; each case shown this way is
    // decided.
    for (int zeile : {1, 2}) {
        QTest::mouseClick(listen->viewport(), Qt::LeftButton, {}, listen->visualItemRect(listen->item(zeile)).center());
        QApplication::processEvents();
    }
    EXPECT_EQ(t().aktuellerFall, 3);
    EXPECT_EQ(listen->currentRow(), 2);   // the list marks the pupil shown
    EXPECT_NE(t().fall(2).zelle(1), u"x");

    // A renamed free field heads its export column and is kept in the settings.
    auto *feld1N = finde<QLineEdit>("Feld1N");
    feld1N->setFocus();
    feld1N->selectAll();
    // The typed name also becomes the accessible name of the matching data field.
    QTest::keyClicks(feld1N, QStringLiteral("Klasse"));
    EXPECT_EQ(finde<QLineEdit>("Feld1E")->accessibleName(), u"Klasse");
    // The name is given without an extension; the export is written as export.txt.
    dialoge.namen = {pfad("export")};
    aktion("NotenAlsText")->trigger();
    const QByteArray aus = leseDatei(pfad("export.txt"));
    const QList<QByteArray> zeilen = aus.split('\n');
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_TRUE(zeilen[0].contains("WPUBez;Klasse;Feld2;"));
    // Case 1's row starts with its number, class 7 and the grade word "ausreichend".
    EXPECT_TRUE(zeilen[1].startsWith("1;7;ausreichend;"));

    dialoge.antworten = {true};
    // The settings are read after closing with Ja, so the renamed field must have reached PEVU.ein
    // by then.
    w->close();
    Einstellungen e;
    ASSERT_TRUE(e.lesen(pfad("PEVU.ein")));
    EXPECT_EQ(e.name(1), u"Klasse");
}

TEST_F(Dateien, DatenfelderSchreibenSofortUndHabenTastenUndNamen)
{
    // With no file open, NeueDatei asks nothing and shows the panel.
    aktion("NeueDatei")->trigger();
    ASSERT_TRUE(w->datenpanel()->isVisible());

    const struct {
        const char *feld;
        const char16_t *name;
        int laenge;
    } zeilen[] = {{"NameE", u"Name", 20},     {"VornameE", u"Vorname", 20}, {"Wpf2E", u"WPU", 20},
                  {"Feld1E", u"Feld1", 80},   {"Feld7E", u"Feld7", 80},     {"Feld8E", u"Feld8", 32767},
                  {"Feld12E", u"Feld12", 32767}};
    for (const auto &z : zeilen) {
        auto *e = finde<QLineEdit>(z.feld);
        EXPECT_EQ(e->accessibleName(), QString::fromUtf16(z.name)) << z.feld;
        EXPECT_EQ(e->maxLength(), z.laenge) << z.feld;
    }
    EXPECT_TRUE(finde<QLineEdit>("Feld8N")->isReadOnly());
    EXPECT_FALSE(finde<QLineEdit>("Feld7N")->isReadOnly());
    const struct {
        const char *knopf;
        const char16_t *name;
    } knoepfe[] = {{"anfangB", u"Erster Fall"},
                   {"obenB", u"Voriger Fall"},
                   {"untenB", u"Nächster Fall"},
                   {"endeB", u"Letzter Fall"},
                   {"B_Sp", u"Datenfeld vergrößern/verkleinern"}};
    for (const auto &k : knoepfe)
        EXPECT_EQ(finde<QWidget>(k.knopf)->accessibleName(), QString::fromUtf16(k.name));
    EXPECT_EQ(w->listeForm()->listen()->accessibleName(), u"Schülerliste");
    EXPECT_EQ(w->listeForm()->windowTitle(), u"Schülerliste");

    // Typing writes into the case at once, cut to the record's length; the list follows.
    auto *name = finde<QLineEdit>("NameE");
    name->setFocus();
    t().standMerken();
    name->selectAll();
    // 31 characters are typed into a box of 20, so the name stops at "Mueller-Luedenscheid".
    QTest::keyClicks(name, QStringLiteral("Mueller-Luedenscheidt-Ostermann"));
    EXPECT_EQ(name->text(), u"Mueller-Luedenscheid");
    EXPECT_EQ(t().fall(1).name(), u"Mueller-Luedenscheid");
    // The list line is rebuilt while typing, with no extra step.
    EXPECT_EQ(w->befehle().liste, QStringList{QStringLiteral("  1  Mueller-Luedenscheid, ----------")});
    auto *feld8 = finde<QLineEdit>("Feld8E");
    feld8->setFocus();
    feld8->selectAll();
    // The box accepts all 90 characters, but the case keeps only the first 80.
    QTest::keyClicks(feld8, QString(90, u'x'));
    EXPECT_EQ(t().fall(1).feld(8), QString(80, u'x'));
    EXPECT_TRUE(t().ungespeichert());

    // Field keys over the fifteen fields.
    name->setFocus();
    const struct {
        Qt::Key taste;
        const char *ziel;
    } tasten[] = {{Qt::Key_Up, "NameE"},       {Qt::Key_Down, "VornameE"}, {Qt::Key_PageDown, "Feld12E"},
                  {Qt::Key_Down, "Feld12E"},   {Qt::Key_Up, "Feld11E"},    {Qt::Key_PageUp, "NameE"}};
    for (const auto &k : tasten) {
        taste(k.taste);
        EXPECT_EQ(fokusName(), QString::fromLatin1(k.ziel));
    }

    // The size button: large over the class box, small again.
    auto *p = w->datenpanel();
    auto *scroll = finde<QScrollArea>("Datenbereich");
    klick("B_Sp");
    // Large, the panel starts at y 215 and is 301 high, with the scroll area at 271; small, it
    // starts at y 443 and is 79 high, with the scroll area at 51.
    EXPECT_EQ(p->geometry(), QRect(346, 215, 299, 301));
    EXPECT_EQ(scroll->height(), 271);   // the remarks button stands beneath the rows
    EXPECT_TRUE(finde<QWidget>("Neu_b")->isVisible());
    EXPECT_TRUE(finde<QWidget>("JahrgP")->isVisible());
    // In the large size Neu_b is visible and adds a case; after shrinking, the new case shows as
    // "2[2]".
    klick("Neu_b");
    EXPECT_EQ(t().fallanzahl, 2);
    klick("B_Sp");
    EXPECT_EQ(p->geometry(), QRect(346, 443, 299, 79));
    EXPECT_EQ(scroll->height(), 51);
    EXPECT_EQ(text("NrL"), u"2[2]");
}
