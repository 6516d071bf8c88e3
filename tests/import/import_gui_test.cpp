// The import and linking windows in the real main window: built when first opened, every
// control as its table gives it, and a class list imported with a filter, saved and opened again.

#include "support/hilfe.h"
#include "support/fensterfixture.h"

#include "files/datenpanel.h"
#include "import/importanbindung.h"
#include "import/importfenster.h"
#include "import/verknuepfungsfenster.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Each test here runs the base Fenster setup and then entscheidungsmodus, in that order.
struct ImportFenster : Fenster {
    void SetUp() override
    {
        Fenster::SetUp();
        entscheidungsmodus();
    }
    // Looks the child up by object name and gives null if it is missing; the first test relies on
    // that null check.
    Importanbindung *anbindung() const { return w->findChild<Importanbindung *>(QStringLiteral("Importanbindung")); }
    // Checking isEnabled first keeps a disabled action from passing silently. trigger on a
    // disabled action does nothing.
    void ausloesen(const char *name)
    {
        auto *a = finde<QAction>(name);
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
    // Pupil i gets a two-digit number and is in 9a when i is odd, 10b when even. For example, i =
    // 3 gives "Schüler03;Vorname03;Technik;9a". With 25 pupils, 13 are in 9a.
    QString klassenliste(const char *name, int pupils)
    {
        QByteArray b = "Name;Vorname;WPU;Klasse\r\n";
        for (int i = 1; i <= pupils; ++i)
            b += QStringLiteral("Sch\u00FCler%1;Vorname%1;Technik;%2\r\n").arg(i, 2, 10, QChar(u'0')).arg(i % 2 ? "9a" : "10b").toUtf8();
        // The file is written into ordner under the given name, and its full path is returned for
        // dialoge.namen.
        const QString pfad = ordner.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(schreibeDatei(pfad, b));
        return pfad;
    }
    // Enter on an entry: the activation that a double click also gives.
    void aktiviere(QListWidget *l, int zeile)
    {
        // The list needs focus or the Return key would go to another widget.
        l->setFocus();
        l->setCurrentRow(zeile);
        QTest::keyClick(l, Qt::Key_Return);
        QApplication::processEvents();
    }
    void klick(const char *name)
    {
        // A disabled button ignores mouseClick, so the assertion makes a blocked click fail
        // loudly.
        auto *k = finde<QPushButton>(name);
        ASSERT_TRUE(k->isEnabled()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
        QApplication::processEvents();
    }
    // A new import of a class list of `schueler` pupils, name and first name assigned.
    void importiereNamen(int schueler)
    {
        // dialoge.namen supplies the answer to the file dialog that the action opens.
        dialoge.namen = {klassenliste("klasse.txt", schueler)};
        ausloesen("NeuimportM");
        auto *importListe = finde<QListWidget>("ImportListe");
        aktiviere(importListe, 0);
        // Activating rows 0 and 1 adds the Name and Vorname columns in that order, as the reorder
        // test expects.
        aktiviere(importListe, 1);
        klick("ImportB");
    }
};

// Each table row must match a widget found by object name. Its position is always checked; its
// size only when the row's rectangle is non-empty. Its parent is checked only when eltern is
// given. Text is compared only for buttons and labels whose table text is non-empty; for labels,
// whitespace alone also skips the check.
void pruefeTabelle(QWidget *fenster, std::span<const Steuerzeile> tabelle)
{
    for (const Steuerzeile &s : tabelle) {
        auto *x = fenster->findChild<QWidget *>(QString::fromLatin1(s.name));
        ASSERT_NE(x, nullptr) << s.name;
        EXPECT_EQ(x->pos(), s.ort.topLeft()) << s.name;
        if (!s.ort.isEmpty()) {
            EXPECT_EQ(x->size(), s.ort.size()) << s.name;
        }
        EXPECT_FALSE(x->accessibleName().isEmpty()) << s.name;
        if (s.eltern) {
            EXPECT_EQ(x->parentWidget()->objectName(), QString::fromLatin1(s.eltern)) << s.name;
        }
        const QString text = QString::fromUtf8(s.text);
        if (auto *k = qobject_cast<QAbstractButton *>(x); k && !text.isEmpty()) {
            EXPECT_EQ(k->text(), text) << s.name;
        }
        if (auto *l = qobject_cast<QLabel *>(x); l && !text.trimmed().isEmpty()) {
            EXPECT_EQ(l->text(), text) << s.name;
        }
    }
    // Every control of the window, the panels included, tells a screen reader what it is.
    for (QWidget *x : fenster->findChildren<QWidget *>()) {
        // Unnamed widgets and children named with Qt's internal "qt_" prefix are skipped, so only
        // the window's own controls must have accessible names.
        if (!x->objectName().isEmpty() && !x->objectName().startsWith(u"qt_")) {
            EXPECT_FALSE(x->accessibleName().isEmpty()) << x->objectName().toStdString();
        }
    }
}

TEST_F(ImportFenster, FensterErstBeimOeffnenUndNachTabelle)
{
    ASSERT_NE(anbindung(), nullptr);
    // Neither window exists before its first opening: the main window creates them when asked.
    EXPECT_EQ(w->findChild<Importfenster *>(), nullptr);
    EXPECT_EQ(w->findChild<Verknuepfungsfenster *>(), nullptr);
    // Reordering is off until an import has happened.
    EXPECT_FALSE(finde<QAction>("UmordnenM")->isEnabled());
    EXPECT_EQ(finde<QAction>("NeuimportM")->text(), QStringLiteral("&Neu importieren"));

    dialoge.namen = {klassenliste("liste.txt", 3)};
    ausloesen("NeuimportM");
    auto *form = w->findChild<Importfenster *>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible() && form->isModal());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Importieren"));
    pruefeTabelle(form, Importfenster::steuerelemente());
    // The target list has 11 entries, from Name to Bemerk.
    EXPECT_EQ(liste("FelderBox").size(), 11);
    EXPECT_EQ(liste("FelderBox").first(), QStringLiteral("Name"));
    EXPECT_EQ(liste("FelderBox").last(), QStringLiteral("Bemerk."));
    // Type as large as the main window's lists and pupil data, and each target row whole in view.
    const int haupt = w->ergebnisbereich()->liste(0)->font().pixelSize();
    for (const QWidget *x : form->findChildren<QWidget *>())
        if (!x->isWindow() && x->isVisible() && x->font().pixelSize() > 0) {
            EXPECT_GE(x->font().pixelSize(), haupt) << x->objectName().toStdString();
        }
    auto *ziele = form->findChild<QListWidget *>(QStringLiteral("FelderBox"));
    for (int r = 0; r < ziele->count(); ++r)
        EXPECT_TRUE(ziele->viewport()->rect().contains(ziele->visualItemRect(ziele->item(r)))) << r;
    EXPECT_FALSE(finde<QPushButton>("UmordnenB")->isEnabled());
    EXPECT_TRUE(finde<QLineEdit>("Filter1E")->isReadOnly());
    // The status shows the chosen path after one leading blank.
    EXPECT_EQ(text("ImportStatus"), QStringLiteral(" ") + ordner.filePath("liste.txt"));
    klick("ImpEnde");
    EXPECT_FALSE(form->isVisible());
    // Closing the import window after a file was chosen enables the reorder action.
    EXPECT_TRUE(finde<QAction>("UmordnenM")->isEnabled());

    ausloesen("Verkuepf");
    auto *verk = w->findChild<Verknuepfungsfenster *>();
    ASSERT_NE(verk, nullptr);
    pruefeTabelle(verk, Verknuepfungsfenster::steuerelemente());
    dialoge.namen = {ordner.filePath("liste.txt")};
    klick("Dat1_B");
    EXPECT_EQ(text("ErsteDateiStatus"), QStringLiteral("Datei 1: ") + ordner.filePath("liste.txt"));
    // The list written above has a heading and three pupil lines, and the message reports 4.
    EXPECT_EQ(dialoge.meldungen.last(), QStringLiteral("Die Datei liste.txt enthält 4 Datensätze"));
    klick("VEnde");
    EXPECT_FALSE(verk->isVisible());
}

TEST_F(ImportFenster, KlasseMitFilterImportierenSpeichernUndOeffnen)
{
    dialoge.namen = {klassenliste("klasse.txt", 25)};
    ausloesen("NeuimportM");
    auto *importListe = finde<QListWidget>("ImportListe");
    // The heading has four fields, and the list offers five entries.
    ASSERT_EQ(importListe->count(), 5);
    for (int zeile : {0, 1, 2})
        aktiviere(importListe, zeile);
    EXPECT_EQ(liste("FeldlisteNS"), (QStringList{"Name", "Vorname", "WPU"}));
    // Klasse into free field 2: Leerfeld fills free field 1.
    importListe->setCurrentRow(4);
    klick("hinzuB");
    importListe->setCurrentRow(3);
    klick("hinzuB");
    // Pressing the filter button with Klasse added last gives the button that name and makes the
    // text field editable.
    klick("Filter1P");
    EXPECT_EQ(finde<QPushButton>("Filter1P")->text(), QStringLiteral("Klasse"));
    auto *filterText = finde<QLineEdit>("Filter1E");
    EXPECT_FALSE(filterText->isReadOnly());
    // Typed in upper case, "9A" still selects the 9a pupils with the exact match, 13 of 25.
    QTest::keyClicks(filterText, QStringLiteral("9A"));
    waehle("gleichRB");
    klick("ImportB");

    // The GUI message ends with a blank, unlike the CLI's line.
    EXPECT_EQ(dialoge.meldungen.last(), QStringLiteral("13 Datensätze erfolgreich importiert! "));
    EXPECT_FALSE(finde<QPushButton>("ImportB")->isEnabled());
    EXPECT_TRUE(finde<QPushButton>("UmordnenB")->isEnabled());
    EXPECT_FALSE(finde<QWidget>("FilterP")->isEnabled());
    // Its work done, the window closes itself; the import stays.
    EXPECT_FALSE(w->findChild<Importfenster *>()->isVisible());
    EXPECT_TRUE(w->datenpanel()->isVisible());
    EXPECT_EQ(finde<QLineEdit>("NameE")->text(), QStringLiteral("Sch\u00FCler01"));
    // The imported table has no file path and counts as unsaved until it is stored.
    EXPECT_TRUE(w->tabelle().dateipfad.isEmpty());
    EXPECT_TRUE(w->tabelle().ungespeichert());

    const QString ziel = ordner.filePath("klasse9.hst");
    dialoge.namen = {ziel};
    ausloesen("SpeichernU");
    // Joining the recorded messages shows why a failed save failed.
    ASSERT_FALSE(w->tabelle().ungespeichert()) << dialoge.meldungen.join(" | ").toStdString();
    ausloesen("Dateiende");
    EXPECT_EQ(w->tabelle().fallanzahl, 0);

    dialoge.namen = {ziel};
    ausloesen("Oeffnen");
    ASSERT_EQ(w->tabelle().fallanzahl, 13);
    for (int i = 1; i <= 13; ++i) {
        const Fallsatz &r = w->tabelle().fall(i);
        EXPECT_EQ(r.zelle(1), QStringLiteral("ja")) << i;
        // Only odd pupils are in 9a, so record i is pupil 2i − 1. For example, record 13 is
        // Schüler25.
        EXPECT_EQ(r.name(), QStringLiteral("Sch\u00FCler%1").arg(2 * i - 1, 2, 10, QChar(u'0'))) << i;
        EXPECT_EQ(r.feld(1), QStringLiteral("---------")) << i;
        EXPECT_EQ(r.feld(2), QStringLiteral("9a")) << i;
    }
    // The opened file is no import any more: the reorder button stays off.
    ausloesen("UmordnenM");
    EXPECT_FALSE(finde<QPushButton>("UmordnenB")->isEnabled());
    EXPECT_FALSE(finde<QPushButton>("ImportB")->isEnabled());
}

TEST_F(ImportFenster, UmordnenBehaeltGetippteNoten)
{
    importiereNamen(3);
    ASSERT_FALSE(w->findChild<Importfenster *>()->isVisible());

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // The grade typed into pupil 1's Deutsch field must survive the reordering below.
    feld(Deutsch)->setFocus();
    tippe("5");
    ASSERT_EQ(w->tabelle().fall(1).note(Deutsch), QStringLiteral("5"));

    ausloesen("UmordnenM");
    auto *ns = finde<QListWidget>("FeldlisteNS");
    // Row 1 is Vorname; moving it up swaps it with Name.
    ns->setCurrentRow(1);
    klick("auf");
    EXPECT_EQ(liste("FeldlisteNS"), (QStringList{"Vorname", "Name"}));
    klick("UmordnenB");
    EXPECT_EQ(w->tabelle().fall(1).name(), QStringLiteral("Vorname01"));
    // Reordering changes the name columns but keeps the grade typed after the import.
    EXPECT_EQ(w->tabelle().fall(1).note(Deutsch), QStringLiteral("5"));
    EXPECT_EQ(finde<QLineEdit>("NameE")->text(), QStringLiteral("Vorname01"));
    EXPECT_EQ(feld(Deutsch)->text(), QStringLiteral("5"));
}

TEST_F(ImportFenster, AbbruchLaesstDieOffeneDateiOffen)
{
    // A single record named "Offen" is written and opened, so the open file is easy to recognise
    // later.
    QList<Fallsatz> faelle{importfall(QStringLiteral("Offen"), 8)};
    const QString klasse = ordner.filePath("klasse8.hst");
    ASSERT_TRUE(schreibeDatei(klasse, alsDatei(faelle)));
    dialoge.namen = {klasse};
    ausloesen("Oeffnen");
    ASSERT_EQ(w->tabelle().fallanzahl, 1);
    const QString titel = w->windowTitle();

    // The warning is a question with the title "Warnung"; "Abbruch" then changes nothing.
    dialoge.fragen.clear();
    // Clearing the recorders makes first() below refer to this action's question.
    dialoge.fragArten.clear();
    // Both queued answers are yes, so the warning is accepted and the file dialog returns the
    // list.
    dialoge.antworten = {true, true};
    dialoge.namen = {klassenliste("liste.txt", 3)};
    ausloesen("NeuimportM");
    EXPECT_EQ(dialoge.fragen.first(), QStringLiteral("ACHTUNG! Alle Daten werden gelöscht!\rTrotzdem importieren?"));
    EXPECT_EQ(dialoge.fragArten.first(), Dialoge::Art::Warnung);
    auto *form = w->findChild<Importfenster *>();
    ASSERT_TRUE(form->isVisible());
    klick("ImpEnde");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(w->tabelle().fallanzahl, 1);
    // The stored path is absolute, so it is compared with the absolute form of klasse.
    EXPECT_EQ(w->tabelle().dateipfad, QFileInfo(klasse).absoluteFilePath());
    EXPECT_EQ(w->windowTitle(), titel);
    EXPECT_EQ(finde<QLineEdit>("NameE")->text(), QStringLiteral("Offen"));
    EXPECT_TRUE(finde<QAction>("Speichern")->isEnabled());

    // Opening and saving name the same kind of file.
    dialoge.namen = {ordner.filePath("kopie.hst")};
    ausloesen("SpeichernU");
    // filter_ holds the file-type filter of the latest dialog, so saving and opening can be
    // compared.
    EXPECT_EQ(dialoge.filter_, QStringLiteral("Falldateien (*.hst)"));
    dialoge.namen = {klasse};
    ausloesen("Oeffnen");
    EXPECT_EQ(dialoge.filter_, QStringLiteral("Falldateien (*.hst)"));
}

TEST_F(ImportFenster, ImportierteKlasseMitUmschaltklickAufKlasseNeun)
{
    // Imported: every pupil in class 6, where the layout switches WPU off, and decided there.
    importiereNamen(5);
    ASSERT_EQ(w->tabelle().fallanzahl, 5);
    // After the import, WPU's status for pupil 3 is 0.
    ASSERT_EQ(w->tabelle().fall(3).status(WPU), 0);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Moving down once from the first record makes record 2 current, and the run must return to
    // it.
    QTest::mouseClick(finde<QAbstractButton>("untenB"), Qt::LeftButton);
    ASSERT_EQ(w->tabelle().aktuellerFall, 2);
    dialoge.fragen.clear();

    // The run shows its progress instead of the group II grades, one pupil after the other.
    bool geprueft = false;
    // The timer fires while the run is still processing events, so the lambda sees the run in
    // progress. geprueft proves that it fired before the click returned.
    QTimer::singleShot(100, w.get(), [&] {
        geprueft = true;
        EXPECT_TRUE(finde<QWidget>("AktivP")->isVisible());
        EXPECT_TRUE(text("AktivL").startsWith(u"Klasse 9 für Sch")) << text("AktivL").toStdString();
        EXPECT_FALSE(w->notenpanel()->faechergruppe2()->isVisible());
        EXPECT_TRUE(w->befehle().alleLaeuft);
    });
    dialoge.antworten = {true};
    QRadioButton *neun = w->klassenwahl()->knopf(9);
    // The Shift modifier turns the click into a run over all records, which first asks the
    // question checked below.
    QTest::mouseClick(neun, Qt::LeftButton, Qt::ShiftModifier, QPoint(6, neun->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(geprueft);
    // Exactly one question is asked for the whole run, not one per pupil.
    EXPECT_EQ(dialoge.fragen, QStringList{QStringLiteral("Alle Datensätze auf Klasse 9 setzen?")});
    EXPECT_FALSE(finde<QWidget>("AktivP")->isVisible());
    EXPECT_TRUE(w->notenpanel()->faechergruppe2()->isVisible());
    EXPECT_EQ(w->tabelle().aktuellerFall, 2);
    // NrL shows the current record and, in brackets, the total.
    EXPECT_EQ(text("NrL"), u"2[5]");

    // Every pupil has WPU as class 9 has it, with its grade, and each shown again shows the
    // decision that is stored.
    QTest::mouseClick(finde<QAbstractButton>("anfangB"), Qt::LeftButton);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const Fallsatz &r = w->tabelle().fall(i);
        EXPECT_EQ(r.klasse(), 9);
        EXPECT_EQ(r.status(WPU), 2);
        EXPECT_EQ(r.note(WPU), u"4");
        EXPECT_TRUE(label(WPU)->isEnabled());
        EXPECT_TRUE(feld(WPU)->isVisible());
        // versA and versB show cells 1 and 5 of the record on screen.
        EXPECT_EQ(text("versA"), r.zelle(1));
        EXPECT_EQ(text("versB"), r.zelle(5));
        QTest::mouseClick(finde<QAbstractButton>("untenB"), Qt::LeftButton);
    }
}

} // namespace
