// Nothing a teacher types is lost and the unsaved-changes question means what it says: the flows
// of an evening's work on a class file, through the real window.

#include "support/dateienfixture.h"

#include "files/falldatei.h"

#include <QDir>
#include <QPushButton>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Verlust : Dateien {
    QLineEdit *datenEdit(const char *name) const { return finde<QLineEdit>(name); }
    // Types into a pupil data field as a teacher does: click, select all, type.
    void schreibe(const char *name, const char *text)
    {
        QLineEdit *e = datenEdit(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
        QApplication::processEvents();
    }
    // A file whose cases are stored as the program decides them, so opening it changes nothing.
    QString entschiedeneDatei(const QString &name, int n)
    {
        const QString p = datei(name, nummeriert(n));
        oeffne(p);
        speichernMitStrgS();
        EXPECT_FALSE(t().ungespeichert());
        return p;
    }
    bool schliessenFragt()
    {
        const auto vorher = dialoge.fragen.size();
        dialoge.antworten = {false};
        w->close();
        dialoge.antworten.clear();
        return dialoge.fragen.size() > vorher;
    }
};

} // namespace

TEST_F(Verlust, NamenDerSchuelerZweiBisVierFuehrenZurFrage)
{
    const QString p = entschiedeneDatei("klasse.hst", 5);
    klick("anfangB");
    ASSERT_FALSE(t().ungespeichert());
    for (const char *name : {"Yilmaz", "Schulte", "Özdemir"}) {
        klick("untenB");
        schreibe("NameE", name);
    }
    EXPECT_TRUE(t().ungespeichert());
    // Closing asks; "Speichern" saves first and then the window closes.
    dialoge.speicherAntworten = {Dialoge::Antwort::Speichern};
    w->close();
    EXPECT_EQ(dialoge.fragen.last(), frageUngespeichert);
    EXPECT_FALSE(w->isVisible());
    QList<Fallsatz> gelesen;
    QString fehler;
    ASSERT_TRUE(Falldatei::lesen(p, 100, gelesen, fehler)) << fehler.toStdString();
    EXPECT_EQ(gelesen[1].name(), u"Yilmaz");
    EXPECT_EQ(gelesen[3].name(), u"Özdemir");
}

TEST_F(Verlust, JedeAenderungDerTabelleUndNurSie)
{
    entschiedeneDatei("klasse.hst", 4);
    // Showing cases and clicking through grade fields changes nothing.
    klick("endeB");
    klick("anfangB");
    feld(Deutsch)->setFocus();
    for (int i = 0; i < 6; ++i)
        taste(Qt::Key_Tab);
    EXPECT_FALSE(t().ungespeichert());
    EXPECT_TRUE(w->klassendatei().trotzdemFortfahren());
    EXPECT_TRUE(dialoge.fragen.isEmpty());

    // An edit that is taken back leaves nothing to save.
    QLineEdit *name = datenEdit("VornameE");
    const QString vorher = name->text();
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_X);
    EXPECT_TRUE(t().ungespeichert());
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), vorher);
    EXPECT_FALSE(t().ungespeichert());

    // Each of these changes the table.
    const struct {
        const char *was;
        std::function<void()> tun;
    } aenderungen[] = {
        {"Vorname", [&] { schreibe("VornameE", "Lea"); }},
        {"WPU", [&] { schreibe("Wpf2E", "Informatik"); }},
        {"Feld1", [&] { schreibe("Feld1E", "9b"); }},
        {"Löschen", [&] {
             dialoge.antworten = {true};
             klick("Fallloeschen");
         }},
        {"Sortieren", [&] {
             klick("anfangB");
             schreibe("NameE", "Zander");
             speichernMitStrgS();
             ASSERT_FALSE(t().ungespeichert());
             w->klassendatei().nachNamenSortieren();
             EXPECT_EQ(t().fall(1).name(), u"Kind003");
         }},
        {"Note", [&] {
             feld(Deutsch)->setFocus();
             feld(Deutsch)->selectAll();
             tippe("2");
         }},
    };
    for (const auto &a : aenderungen) {
        SCOPED_TRACE(a.was);
        speichernMitStrgS();
        ASSERT_FALSE(t().ungespeichert());
        a.tun();
        EXPECT_TRUE(t().ungespeichert());
        EXPECT_TRUE(schliessenFragt());
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(Verlust, DieFrageHatDreiAntwortenUndSpeichernOhneDateiFragtNachDemNamen)
{
    dialoge.antworten = {};
    aktion("NeueDatei")->trigger();
    // A new file that nothing was typed into closes without a question.
    EXPECT_FALSE(t().ungespeichert());
    schreibe("NameE", "Neumann");
    ASSERT_TRUE(t().ungespeichert());

    // "Nein" (also Escape) goes back: nothing happens.
    dialoge.speicherAntworten = {Dialoge::Antwort::Nein};
    aktion("Dateiende")->trigger();
    EXPECT_EQ(t().fallanzahl, 1);
    EXPECT_EQ(datenfeld("NameE"), u"Neumann");

    // "Speichern" without a file asks for a name; cancelling that keeps everything.
    dialoge.speicherAntworten = {Dialoge::Antwort::Speichern};
    aktion("Dateiende")->trigger();
    EXPECT_EQ(dialoge.dateiTitel.last(), u"Datei speichern unter");
    EXPECT_EQ(t().fallanzahl, 1);
    EXPECT_TRUE(t().ungespeichert());

    // With a name it saves and then goes on closing.
    dialoge.speicherAntworten = {Dialoge::Antwort::Speichern};
    dialoge.namen = {pfad("neu")};
    aktion("Dateiende")->trigger();
    EXPECT_EQ(t().fallanzahl, 0);
    EXPECT_FALSE(w->datenpanel()->isVisible());
    QList<Fallsatz> gelesen;
    QString fehler;
    ASSERT_TRUE(Falldatei::lesen(pfad("neu.hst"), 100, gelesen, fehler));
    EXPECT_EQ(gelesen.value(0).name(), u"Neumann");

    // Without any file the single case is kept by appending it to a file.
    feld(Deutsch)->setFocus();
    feld(Deutsch)->selectAll();
    tippe("1");
    ASSERT_TRUE(t().ungespeichert());
    dialoge.speicherAntworten = {Dialoge::Antwort::Speichern};
    dialoge.namen = {pfad("einzeln")};
    w->close();
    EXPECT_EQ(dialoge.dateiTitel.last(), u"Fall in eine Datei speichern");
    EXPECT_EQ(leseDatei(pfad("einzeln.hst")).size(), Fallsatz::Groesse);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Verlust, OeffnenUndSchliessenOhneAenderungFragtNicht)
{
    const QString p = entschiedeneDatei("klasse.hst", 3);
    const QByteArray inhalt = leseDatei(p);
    aktion("Dateiende")->trigger();
    dialoge.fragen.clear();
    oeffne(p);
    EXPECT_FALSE(t().ungespeichert());
    aktion("Dateiende")->trigger();
    EXPECT_TRUE(dialoge.fragen.isEmpty());
    EXPECT_EQ(leseDatei(p), inhalt);
}

TEST_F(Verlust, LeereDateiBekommtEinenFallDerGespeichertWird)
{
    const QString p = pfad("leer.hst");
    ASSERT_TRUE(schreibeDatei(p, {}));
    oeffne(p);
    EXPECT_EQ(t().fallanzahl, 1);
    EXPECT_EQ(text("NrL"), u"1[1]");
    EXPECT_TRUE(datenEdit("NameE")->isEnabled());
    EXPECT_TRUE(t().ungespeichert());
    schreibe("NameE", "Erste");
    feld(Deutsch)->setFocus();
    feld(Deutsch)->selectAll();
    tippe("3");
    speichernMitStrgS();
    EXPECT_FALSE(t().ungespeichert());
    QList<Fallsatz> gelesen;
    QString fehler;
    ASSERT_TRUE(Falldatei::lesen(p, 100, gelesen, fehler)) << fehler.toStdString();
    ASSERT_EQ(gelesen.size(), 1);
    EXPECT_EQ(gelesen[0].name(), u"Erste");
    EXPECT_EQ(gelesen[0].note(Deutsch), u"3");
}

TEST_F(Verlust, AnhaengenAnDieGeoeffneteDateiWirdAbgelehnt)
{
    const QString p = datei("offen.hst", faelle({"A", "B"}));
    oeffne(p);
    const QByteArray inhalt = leseDatei(p);
    dialoge.namen = {pfad("offen")};
    klick("TestfallB");
    EXPECT_EQ(dialoge.arten.last(), Dialoge::Art::Warnung);
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(u"Die Datei offen.hst ist gerade geöffnet.")) << dialoge.meldungen.last().toStdString();
    EXPECT_EQ(leseDatei(p), inhalt);
    EXPECT_EQ(t().fallanzahl, 2);

    // Another file is appended to without a replace question.
    const QString andere = datei("andere.hst", faelle({"X"}));
    dialoge.fragen.clear();
    dialoge.namen = {andere};
    klick("TestfallB");
    EXPECT_TRUE(dialoge.fragen.isEmpty());
    EXPECT_EQ(leseDatei(andere).size(), 2 * Fallsatz::Groesse);
}

TEST_F(Verlust, SpeicherdialogeFragenNachDerWirklichGeschriebenenDatei)
{
    const QString vorhanden = datei("klasse.hst", faelle({"Alt"}));
    const QByteArray alt = leseDatei(vorhanden);
    ASSERT_TRUE(schreibeDatei(pfad("notiz.txt"), "Notiz"));
    oeffne(datei("neu.hst", faelle({"Neu"})));
    const QString frage = QStringLiteral("Die Datei klasse.hst ist schon vorhanden.\rSoll sie ersetzt werden?");

    // Typed without extension: the question is about klasse.hst; "Nein" writes nothing.
    dialoge.fragen.clear();
    dialoge.namen = {pfad("klasse")};
    dialoge.antworten = {false};
    aktion("SpeichernU")->trigger();
    EXPECT_EQ(dialoge.fragen, QStringList{frage});
    EXPECT_EQ(leseDatei(vorhanden), alt);
    EXPECT_EQ(w->windowTitle(), u"Quenlar – neu.hst – Nr. 1: Neu, Vorname Neu");

    // "notiz.txt" becomes notiz.hst, which does not exist: no question, and the note stays.
    dialoge.fragen.clear();
    dialoge.namen = {pfad("notiz.txt")};
    aktion("SpeichernU")->trigger();
    EXPECT_TRUE(dialoge.fragen.isEmpty());
    EXPECT_EQ(leseDatei(pfad("notiz.txt")), "Notiz");
    EXPECT_EQ(w->windowTitle(), u"Quenlar – notiz.hst – Nr. 1: Neu, Vorname Neu");

    // "Ja" replaces.
    dialoge.namen = {pfad("klasse.txt")};
    dialoge.antworten = {true};
    aktion("SpeichernU")->trigger();
    EXPECT_EQ(dialoge.fragen.last(), frage);
    EXPECT_NE(leseDatei(vorhanden), alt);

    // The export asks about the text file it writes.
    dialoge.fragen.clear();
    dialoge.namen = {pfad("notiz")};
    dialoge.antworten = {false};
    w->exportAlsZiffern();
    EXPECT_EQ(dialoge.fragen, QStringList{QStringLiteral("Die Datei notiz.txt ist schon vorhanden.\rSoll sie ersetzt werden?")});
    EXPECT_EQ(leseDatei(pfad("notiz.txt")), "Notiz");
}

TEST_F(Verlust, FehlgeschlageneSicherungenLassenDateiUndTabelleGanz)
{
    // The file's folder vanishes between opening and saving.
    QDir(ordner.path()).mkdir("weg");
    const QList<Fallsatz> l = faelle({"A", "B"});
    const QString p = pfad("weg/k.hst");
    ASSERT_TRUE(schreibeDatei(p, alsDatei(l)));
    oeffne(p);
    schreibe("NameE", "Neu");
    ASSERT_TRUE(QDir(pfad("weg")).removeRecursively());
    speichernMitStrgS();
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(u"Die Datei k.hst lässt sich nicht speichern")) << dialoge.meldungen.last().toStdString();
    EXPECT_TRUE(t().ungespeichert());
    EXPECT_EQ(t().fall(1).name(), u"Neu");
    EXPECT_EQ(t().fallanzahl, 2);

    // A target that is a folder.
    QDir(ordner.path()).mkdir("ordner.hst");
    dialoge.namen = {pfad("ordner.hst")};
    dialoge.antworten = {true};
    aktion("SpeichernU")->trigger();
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(u"Die Datei ordner.hst lässt sich nicht speichern"));
    EXPECT_TRUE(t().ungespeichert());
    EXPECT_EQ(w->windowTitle(), u"Quenlar – k.hst – Nr. 1: Neu, Vorname A");

    // Saved elsewhere, all is kept.
    dialoge.namen = {pfad("gerettet")};
    aktion("SpeichernU")->trigger();
    EXPECT_FALSE(t().ungespeichert());
    EXPECT_EQ(leseDatei(pfad("gerettet.hst")).size(), 2 * Fallsatz::Groesse);
}

TEST_F(Verlust, FremdeDateiDerRichtigenLaengeWirdAbgelehnt)
{
    const QByteArray zeile = QByteArrayLiteral("4;Schüler3;Vorname3;V;l;;;;;;;;;;;;;;;;;;;;;ja\r\n");
    QByteArray text;
    while (text.size() < 3 * Fallsatz::Groesse)
        text += zeile;
    text.truncate(3 * Fallsatz::Groesse);
    const QString p = pfad("liste.hst");
    ASSERT_TRUE(schreibeDatei(p, text));
    oeffne(p);
    EXPECT_EQ(dialoge.arten.last(), Dialoge::Art::Fehler);
    EXPECT_TRUE(dialoge.meldungen.last().startsWith(u"Die Datei liste.hst ist keine Falldatei oder ist beschädigt (Fall 1: "))
        << dialoge.meldungen.last().toStdString();
    EXPECT_EQ(t().fallanzahl, 0);
    EXPECT_FALSE(w->datenpanel()->isVisible());

    // A cut-off file is refused in a teacher's words, the detail on the second line.
    ASSERT_TRUE(schreibeDatei(p, alsDatei(faelle({"A"})) + "Rest"));
    oeffne(p);
    const QStringList zeilen = dialoge.meldungen.last().split(u'\r');
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_EQ(zeilen[0], u"Die Datei liste.hst ist keine Falldatei oder ist unvollständig; sie bleibt unverändert.");
    EXPECT_TRUE(zeilen[1].contains(u"4674 Bytes"));
}

namespace {
struct Anzeige : Fenster {
    void SetUp() override
    {
        Fenster::SetUp();
        w->entscheidungsmodusStarten();
        QApplication::processEvents();
    }
    void note(int slot, const char *n)
    {
        feld(slot)->setFocus();
        feld(slot)->selectAll();
        tippe(n);
    }
};
} // namespace

TEST_F(Anzeige, EinBlickAufTypBBehaeltDieNotenVonTypA)
{
    klasse(Klasse10A);
    note(Arbeitslehre, "5");
    note(Naturwissenschaften, "5");
    ASSERT_EQ(text("versA"), u"nein");
    klasse(Klasse10B);
    // Class 10 Typ B has no place for them: they are stored empty there.
    EXPECT_EQ(w->tabelle().fall(1).note(Arbeitslehre), u"");
    EXPECT_FALSE(feld(Arbeitslehre)->isVisible());
    klasse(Klasse10A);
    EXPECT_EQ(feld(Arbeitslehre)->text(), u"5");
    EXPECT_EQ(feld(Naturwissenschaften)->text(), u"5");
    EXPECT_EQ(text("versA"), u"nein");
    EXPECT_EQ(w->tabelle().fall(1).note(Naturwissenschaften), u"5");

    // Normieren in Typ B is a change by the teacher: the way back shows it, not the old grades.
    klasse(Klasse10B);
    w->notenpanel()->notenNormieren();
    klasse(Klasse10A);
    EXPECT_EQ(feld(Arbeitslehre)->text(), u"4");
    EXPECT_EQ(text("versA"), u"ja");
}

TEST_F(Anzeige, MutterspracheWirdBeiJedemVerlassenGeprueft)
{
    klasse(9);
    QLineEdit *m = finde<QLineEdit>("MutterUnt");
    ASSERT_TRUE(m->isVisible());
    for (int mal = 1; mal <= 3; ++mal) {
        SCOPED_TRACE(mal);
        if (mal == 1) {
            m->setFocus();
            tippe("7");
        }
        feld(Deutsch)->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fokusName() == u"MutterUnt"; }));
        EXPECT_EQ(m->text(), u"7");
    }
    EXPECT_EQ(w->tabelle().fall(1).note(Fallsatz::MutterNote), u"");
}

TEST_F(Anzeige, StartbildschirmNimmtKeineEingaben)
{
    w->noteneingabeBeenden();
    QApplication::processEvents();
    ASSERT_TRUE(finde<QWidget>("StartPanel")->isVisible());
    const Notensatz vorher = w->modell().notensatz();
    for (int i = 0; i < 4; ++i) {
        taste(Qt::Key_Tab);
        tippe("5");
    }
    QTest::keyClick(w.get(), Qt::Key_7, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(w->modell().jahrgang, 6);
    for (int k = 1; k <= FachAnzahl; ++k)
        EXPECT_EQ(w->modell().fach[k].note, u"4") << k;
    EXPECT_FALSE(w->tabelle().ungespeichert());

    // In the decision mode Alt+7 changes the class, and its release does not move the cursor.
    w->entscheidungsmodusStarten();
    QApplication::processEvents();
    feld(Mathematik)->setFocus();
    QTest::keyPress(feld(Mathematik), Qt::Key_7, Qt::AltModifier);
    QTest::keyRelease(feld(Mathematik), Qt::Key_7, Qt::AltModifier);
    QTest::keyRelease(feld(Mathematik), Qt::Key_Alt);
    QApplication::processEvents();
    EXPECT_EQ(w->modell().jahrgang, 7);
    EXPECT_EQ(fokusName(), u"Mathematik");
    EXPECT_EQ(feld(Mathematik)->text(), u"4");
}
