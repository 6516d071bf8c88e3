// The import commands with scripted answers: the questions before a new import, the assignment
// buttons, the import with its decisions and messages, the repeated import, and linking.

#include "support/befehlsfixture.h"

#include "import/importmodell.h"
#include "import/verknuepfung.h"

using namespace quenlar;
using namespace quenlar::test;

namespace {

QByteArray klassenliste(int schueler)
{
    QByteArray b = "Name;Vorname;WPU;Klasse\r\n";
    for (int i = 1; i <= schueler; ++i)
        b += QStringLiteral("Sch\u00FCler%1;Vorname%1;Technik;%2\r\n").arg(i).arg(i % 2 ? "9a" : "10b").toUtf8();
    return b;
}

struct Import : Befehlsstapel {
    Importmodell im{t, u, b, &dialoge};
    int gezeigt = 0;

    Import()
    {
        im.fensterZeigen = [this] { ++gezeigt; };
    }
    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = dir.filePath(name);
        EXPECT_TRUE(schreibeDatei(pfad, inhalt));
        return pfad;
    }
    void neuImport(const QString &pfad)
    {
        dialoge.antwortName = pfad;
        im.neuimportStarten();
    }
    void ordne(const QStringList &namen)
    {
        for (const QString &n : namen)
            im.feldHinzufuegen(int(im.importListe.indexOf(n)));
    }
    void filter(const QString &spalte, const QString &text, bool gleich = false)
    {
        im.filterWaehlen(int(im.importListe.indexOf(spalte)));
        im.filter.text = text;
        im.filter.gleich = gleich;
    }
};

TEST_F(Import, FragenVorDemNeuenImport)
{
    const QString liste = datei("liste.txt", klassenliste(3));
    fuellen(t, {importfall("Alt1"), importfall("Alt2")});   // not saved

    // "No" to the first question: no dialog, nothing read.
    neuImport(liste);
    EXPECT_EQ(dialoge.fragen, QStringList{"ACHTUNG! Alle Daten werden gelöscht!\rTrotzdem importieren?"});
    EXPECT_TRUE(dialoge.dateiTitel.isEmpty());
    // "Yes", then "No" to the unsaved-changes question.
    dialoge.antworten = {true, false};
    neuImport(liste);
    EXPECT_EQ(dialoge.fragen.last(), QStringLiteral("Datei oder Fall noch nicht gespeichert!\r         Trotzdem fortfahren? "));
    EXPECT_TRUE(dialoge.dateiTitel.isEmpty());
    // Both "Yes", the dialog cancelled: the open table stays.
    dialoge.antworten = {true, true};
    neuImport(QString());
    EXPECT_EQ(dialoge.dateiTitel, QStringList{"Import einer Textdatei"});
    EXPECT_EQ(dialoge.filter_, QStringLiteral("Importdatei (*.txt)"));
    // A binary file: its message, and the table still stays.
    dialoge.antworten = {true, true};
    neuImport(datei("bild.txt", QByteArray("GIF89a\x00\x01", 8)));
    EXPECT_EQ(dialoge.meldungen.last(), QStringLiteral("Die Datei bild.txt ist keine Textdatei und kann nicht gelesen werden."));
    EXPECT_EQ(t.fallanzahl, 2);
    EXPECT_EQ(gezeigt, 0);

    // The window is shown over the open table, which stays until the import brings cases.
    dialoge.antworten = {true, true};
    neuImport(liste);
    EXPECT_EQ(t.fallanzahl, 2);
    EXPECT_EQ(t.fall(1).name(), u"Alt1");
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(im.importListe, (QStringList{"Name", "Vorname", "WPU", "Klasse", "Leerfeld"}));
    EXPECT_TRUE(im.zuordnung.isEmpty());
    EXPECT_TRUE(im.importAktiv && im.filterAktiv && im.umordnenMAktiv && im.frisch);
    EXPECT_FALSE(im.umordnenAktiv() || im.filterBearbeitbar);
    EXPECT_EQ(im.filter.spalte, Importtext::LeereSpalte);

    // A filter that finds nobody changes nothing; the import itself asks nothing more.
    const int fragen = int(dialoge.fragen.size());
    ordne({"Name"});
    filter("Klasse", "7");
    EXPECT_FALSE(im.neuimportAusfuehren());
    EXPECT_EQ(dialoge.meldungen.last(), u"Keinen  Datensatz gefunden!");
    EXPECT_EQ(t.fall(2).name(), u"Alt2");
    filter("Klasse", "");
    im.filter.spalte = 31;
    EXPECT_TRUE(im.neuimportAusfuehren());
    EXPECT_EQ(dialoge.fragen.size(), fragen);
    EXPECT_EQ(t.fallanzahl, 3);
    EXPECT_EQ(t.fall(1).name(), u"Schüler1");
}

TEST_F(Import, AbbruchLaesstDieOffeneDateiUndDerNaechsteImportFragtWieder)
{
    fuellen(t, {importfall("Offen")});
    t.standMerken();
    dialoge.antworten = {true};
    neuImport(datei("liste.txt", klassenliste(2)));
    ASSERT_EQ(gezeigt, 1);
    im.abgebrochen();
    EXPECT_EQ(t.fallanzahl, 1);
    EXPECT_EQ(t.fall(1).name(), u"Offen");

    // "Felder umordnen" shows the window again: importing now asks first, "Nein" keeps the table.
    ordne({"Name"});
    im.umordnenStarten();
    dialoge.fragen.clear();
    EXPECT_FALSE(im.neuimportAusfuehren());
    EXPECT_EQ(dialoge.fragen, QStringList{"ACHTUNG! Alle Daten werden gelöscht!\rTrotzdem importieren?"});
    EXPECT_EQ(t.fall(1).name(), u"Offen");
}

TEST_F(Import, KopfzeileMitMehrFeldernAlsZuzuordnenSind)
{
    // The fields beyond the first 100 are named once; the list is read all the same.
    QByteArray kopf;
    for (int i = 1; i <= 102; ++i)
        kopf += "F" + QByteArray::number(i) + (i < 102 ? ";" : "\r\n");
    neuImport(datei("breit.txt", kopf + "a;b\r\n"));
    EXPECT_EQ(dialoge.meldungen, QStringList{"Maximal 100 Felder importiert!\rNicht zuzuordnen: F101, F102"});
    EXPECT_EQ(im.importListe.size(), 101);
    EXPECT_EQ(im.importListe[99], QStringLiteral("F100"));
    EXPECT_EQ(im.importListe.last(), QStringLiteral("Leerfeld"));

    // 30 or 100 fields lose nothing and say nothing.
    for (const char *weg : {";F101;F102", ";F31;F32;F33"}) {
        dialoge.meldungen.clear();
        kopf = kopf.left(kopf.indexOf(weg)) + "\r\n";
        neuImport(datei("schmal.txt", kopf + "a;b\r\n"));
        EXPECT_TRUE(dialoge.meldungen.isEmpty()) << weg;
    }
    EXPECT_EQ(im.importListe.size(), 31);
}

TEST_F(Import, ZuordnenMitKnoepfen)
{
    neuImport(datei("liste.txt", klassenliste(1)));
    im.feldHinzufuegen(-1);
    EXPECT_EQ(dialoge.meldungen, QStringList{"Erst Feldnamen auswählen!"});
    ordne({"Name", "Vorname", "Klasse", "Name"});
    EXPECT_EQ(im.zuordnung, (QStringList{"Name", "Vorname", "Klasse", "Name"}));
    im.feldEntfernen(-1);
    im.feldEntfernen(3);
    EXPECT_EQ(im.zuordnung, (QStringList{"Name", "Vorname", "Klasse"}));

    im.feldpositionWaehlen(2);
    im.feldNachOben();
    im.feldNachOben();
    im.feldNachOben();   // at the top: stays
    EXPECT_EQ(im.zuordnung, (QStringList{"Klasse", "Name", "Vorname"}));
    EXPECT_EQ(im.position, 0);
    im.feldNachUnten();
    EXPECT_EQ(im.zuordnung, (QStringList{"Name", "Klasse", "Vorname"}));
    im.feldpositionWaehlen(2);
    im.feldNachUnten();   // at the bottom: stays
    EXPECT_EQ(im.position, 2);

    for (int i = 0; i < 8; ++i)
        im.feldHinzufuegen(0);
    EXPECT_EQ(im.zuordnung.size(), 11);
    dialoge.meldungen.clear();
    im.feldHinzufuegen(0);
    EXPECT_EQ(im.zuordnung.size(), 11);
    EXPECT_EQ(dialoge.meldungen, QStringList{"Maximal 9 Felder"});

    im.filterWaehlen(-1);
    EXPECT_FALSE(im.filterBearbeitbar);
    im.filterWaehlen(4);
    EXPECT_EQ(im.filterName, QStringLiteral("Leerfeld"));
    EXPECT_EQ(im.filter.spalte, Importtext::LeereSpalte);
    EXPECT_TRUE(im.filterBearbeitbar);
}

TEST_F(Import, ImportEntscheidetJedenFall)
{
    neuImport(datei("liste.txt", klassenliste(25)));
    im.neuimportAusfuehren();
    EXPECT_EQ(dialoge.meldungen, QStringList{"Erst Feldnamen auswählen!"});
    EXPECT_EQ(t.fallanzahl, 0);

    ordne({"Name", "Vorname", "WPU", "Klasse"});
    filter("Klasse", "9");
    dialoge.meldungen.clear();
    im.neuimportAusfuehren();
    EXPECT_EQ(dialoge.meldungen, QStringList{"13 Datensätze erfolgreich importiert! "});
    ASSERT_EQ(t.fallanzahl, 13);
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(t.fall(i).zelle(1), QStringLiteral("ja")) << i;   // grade 4 everywhere: promoted
        EXPECT_EQ(t.fall(i).feld(1), QStringLiteral("9a")) << i;
    }
    EXPECT_EQ(t.fall(2).name(), QStringLiteral("Sch\u00FCler3"));
    EXPECT_EQ(t.aktuellerFall, 1);
    EXPECT_EQ(u.daten().nachname, QStringLiteral("Sch\u00FCler1"));
    EXPECT_TRUE(t.ungespeichert());
    EXPECT_TRUE(b.moeglich.tabelleBearbeitbar && b.moeglich.datenBearbeitbar);
    EXPECT_TRUE(t.dateipfad.isEmpty());   // "Datei speichern" asks for a name
    EXPECT_EQ(b.liste.size(), 13);
    EXPECT_FALSE(im.importAktiv || im.filterAktiv || im.frisch);
    EXPECT_TRUE(im.umordnenAktiv());

    // Opening, a new file, closing, sorting, deleting or adding a case end the repeated import.
    b.tabelleFreigeben(true);
    EXPECT_FALSE(im.umordnenAktiv());
}

TEST_F(Import, UmordnenBehaeltNotenUndEntscheidetNeu)
{
    neuImport(datei("liste.txt", klassenliste(4)));
    ordne({"Name", "Vorname"});
    im.neuimportAusfuehren();
    ASSERT_EQ(t.fallanzahl, 4);

    // The teacher gives pupil 2 three fives and a note in remark 2.
    b.zeigeFall(2, true);
    for (int slot : {Deutsch, Mathematik, Englisch})
        m.fach[slot].note = QStringLiteral("5");
    m.entscheide();
    b.bemerkungGeaendert(2, QStringLiteral("Elterngespräch"));
    const QString noteVorher = t.fall(2).note(Deutsch);
    ASSERT_EQ(noteVorher, QStringLiteral("5"));
    ASSERT_EQ(t.fall(2).zelle(1), QStringLiteral("nein"));
    t.fall(2).setZelle(1, QStringLiteral("x"));   // shows that the repeated import decides anew

    im.feldEntfernen(0);
    ordne({"Name"});   // now Vorname, Name
    dialoge.meldungen.clear();
    im.umordnenAusfuehren();
    EXPECT_EQ(dialoge.meldungen, QStringList{"4 Datensätze erfolgreich importiert! "});
    const Fallsatz &r = t.fall(2);
    EXPECT_EQ(r.name(), QStringLiteral("Vorname2"));
    EXPECT_EQ(r.vorname(), QStringLiteral("Sch\u00FCler2"));
    EXPECT_EQ(r.note(Deutsch), noteVorher);
    EXPECT_EQ(r.zelle(1), QStringLiteral("nein"));
    EXPECT_EQ(r.bemerkung(2), QStringLiteral("Elterngespräch"));
    EXPECT_EQ(t.fall(1).zelle(1), QStringLiteral("ja"));
}

TEST_F(Import, KeinDatensatzLaesstAllesStehen)
{
    neuImport(datei("liste.txt", klassenliste(4)));
    ordne({"Name"});
    filter("Klasse", "7");
    im.neuimportAusfuehren();
    EXPECT_EQ(dialoge.meldungen, QStringList{"Keinen  Datensatz gefunden!"});
    EXPECT_EQ(t.fallanzahl, 0);
    EXPECT_TRUE(im.importAktiv && im.frisch);
    EXPECT_FALSE(b.moeglich.tabelleBearbeitbar);
}

TEST_F(Import, ZuordnungOhneFeldImportiertNichts)
{
    // Only "Leerfeld": every case would be nameless.
    neuImport(datei("liste.txt", klassenliste(3)));
    ordne({"Leerfeld", "Leerfeld"});
    im.neuimportAusfuehren();
    EXPECT_EQ(dialoge.meldungen, QStringList{"Erst Feldnamen auswählen!"});
    EXPECT_EQ(t.fallanzahl, 0);
    EXPECT_TRUE(im.importAktiv && im.frisch);

    // "Umordnen" after an import, with the assignment emptied: the imported class stays.
    im.feldEntfernen(0);
    im.feldEntfernen(0);
    ordne({"Name"});
    im.neuimportAusfuehren();
    ASSERT_EQ(t.fallanzahl, 3);
    im.feldEntfernen(0);
    dialoge.meldungen.clear();
    im.umordnenAusfuehren();
    EXPECT_EQ(dialoge.meldungen, QStringList{"Erst Feldnamen auswählen!"});
    EXPECT_EQ(t.fallanzahl, 3);
    EXPECT_EQ(t.fall(1).name(), QStringLiteral("Sch\u00FCler1"));
}

TEST_F(Import, ImportNachGeoeffneterDateiFragtErneut)
{
    // The window was left with "Abbruch", a file opened, and the window shown again.
    neuImport(datei("liste.txt", klassenliste(2)));
    ordne({"Name"});
    fuellen(t, {importfall("Offen")});   // not saved
    im.umordnenStarten();
    im.neuimportAusfuehren();
    EXPECT_EQ(t.fall(1).name(), QStringLiteral("Offen"));
    EXPECT_EQ(dialoge.fragen.size(), 1);
    dialoge.antworten = {true, true};
    im.neuimportAusfuehren();
    EXPECT_EQ(t.fallanzahl, 2);
    EXPECT_EQ(t.fall(1).name(), QStringLiteral("Sch\u00FCler1"));
}

TEST_F(Import, LesefehlerBeimImportLaesstTabelle)
{
    const QString pfad = datei("liste.txt", klassenliste(2));
    neuImport(pfad);
    ordne({"Name"});
    im.neuimportAusfuehren();
    ASSERT_EQ(t.fallanzahl, 2);
    ASSERT_TRUE(QFile::remove(pfad));
    im.umordnenAusfuehren();
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(QStringLiteral("Die Datei liste.txt lässt sich nicht öffnen:")));
    EXPECT_EQ(t.fallanzahl, 2);
}

struct Verknuepfen : ::testing::Test {
    QTemporaryDir dir;
    SkriptDialoge dialoge;
    Verknuepfmodell v{&dialoge};

    QString datei(const QString &name, const QByteArray &inhalt)
    {
        const QString pfad = dir.filePath(name);
        EXPECT_TRUE(schreibeDatei(pfad, inhalt));
        return pfad;
    }
    void waehle(int k, const QString &pfad)
    {
        dialoge.antwortName = pfad;
        v.dateiWaehlen(k);
    }
    QByteArray verknuepfe(const QString &ziel)
    {
        dialoge.antwortName = ziel;
        v.verknuepfen();
        return leseDatei(ziel);
    }
};

TEST_F(Verknuepfen, ZeileFuerZeile)
{
    QByteArray a = "Name;Vorname\r\n", b = "Klasse;Religion;\r\n";
    for (int i = 1; i <= 25; ++i) {
        a += "N" + QByteArray::number(i) + ";V" + QByteArray::number(i) + "\r\n";
        b += "9a;ev;" + QByteArray(i == 25 ? "" : "\r\n");   // the last line has no line break
    }
    waehle(1, datei("a.txt", a));
    EXPECT_EQ(dialoge.meldungen.last(), QStringLiteral("Die Datei a.txt enthält 26 Datensätze"));
    EXPECT_EQ(v.datei[0].status, QStringLiteral("Datei 1: ") + dir.filePath("a.txt"));
    waehle(2, datei("b.txt", b));
    EXPECT_EQ(dialoge.meldungen.last(), QStringLiteral("Die Datei b.txt enthält 26 Datensätze"));

    const QString ziel = dir.filePath("ab.txt");
    const QList<QByteArray> zeilen = verknuepfe(ziel).split('\n');
    ASSERT_EQ(zeilen.size(), 27);   // 26 lines and the empty rest after the last CR LF
    EXPECT_EQ(zeilen[0], "Name;Vorname;Klasse;Religion;\r");
    EXPECT_EQ(zeilen[25], "N25;V25;9a;ev;\r");
    EXPECT_EQ(dialoge.meldungen.last(), QStringLiteral("Die verknüpfte Datei finden Sie unter:\r") + ziel);

    // The same file twice joins every line with itself.
    waehle(2, dir.filePath("a.txt"));
    EXPECT_TRUE(verknuepfe(ziel).startsWith("Name;Vorname;Name;Vorname\r\nN1;V1;N1;V1\r\n"));
}

TEST_F(Verknuepfen, VerweigerungenUndVerloreneZeilen)
{
    v.verknuepfen();
    EXPECT_EQ(dialoge.meldungen.last(), QStringLiteral("Erst beide Dateien wählen: \"1. Datei\" und \"2. Datei\"!"));
    EXPECT_TRUE(dialoge.dateiTitel.isEmpty());

    const QString a = datei("a.txt", "K\r\n1\r\n2\r\n");
    waehle(1, a);
    waehle(2, datei("b.txt", "L\r\n1\r\n"));
    dialoge.antwortName = dir.filePath("ab.txt");
    v.verknuepfen();
    EXPECT_EQ(dialoge.meldungen.last(),
              QStringLiteral("Die Dateien können nicht verknüpft werden\rDie Anzahl der Datensätze stimmt nicht überein!"));
    EXPECT_FALSE(QFile::exists(dir.filePath("ab.txt")));

    // File 2 counted with three lines, then cut to one; umlauts of a UTF-8 file stay.
    waehle(2, datei("b.txt", "L\r\n\xC3\xA4\r\nx\r\n"));
    ASSERT_TRUE(schreibeDatei(dir.filePath("b.txt"), "L\r\n"));
    EXPECT_EQ(verknuepfe(dir.filePath("ab.txt")), "K;L\r\n1;\r\n2;\r\n");
    ASSERT_TRUE(schreibeDatei(dir.filePath("b.txt"), "L\r\n\xC3\xA4\r\n\xC4\x9F\r\n"));
    EXPECT_EQ(verknuepfe(dir.filePath("ab.txt")), "\xEF\xBB\xBFK;L\r\n1;\xC3\xA4\r\n2;\xC4\x9F\r\n");

    // A target in a "folder" that is a file: the message, no file.
    const QString kaputt = a + QStringLiteral("/ab.txt");
    dialoge.antwortName = kaputt;
    v.verknuepfen();
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(QStringLiteral("Die Datei ") + kaputt)) << dialoge.meldungen.last().toStdString();
}

} // namespace
