// A teacher's daily use of the real window: the keyboard's way to every command, what a screen
// reader hears, the window on a small screen, the pupil list beside it, and starting with a file.

#include "support/fensterfixture.h"

#include "support/hilfe.h"
#include "base/einstellungen.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>

#include "files/datenpanel.h"
#include "files/schuelerliste.h"

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Fixture for the everyday tests. It builds on Fenster's setup and then calls
// entscheidungsmodus(), so each test starts from the same mode with the grade fields shown.
struct Alltag : Fenster {
    void SetUp() override
    {
        // The base setup runs first because the mode change needs the window it creates; the Start
        // fixture below skips it and has to build its own window.
        Fenster::SetUp();
        entscheidungsmodus();
    }
    // Gives a widget keyboard focus and processes pending events, then checks that the application
    // reports that widget as focused. The ASSERT ends only this helper, not the calling test, so a
    // caller carries on even after a failed focus.
    void fokus(QWidget *x)
    {
        x->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), x);
    }
    // Opens the context menu of a grade field by the keyboard and returns it.
    QMenu *fachMenue(int slot, bool shiftF10 = false)
    {
        fokus(feld(slot));
        // Shift+F10 and the Menu key are the two usual keyboard routes to a context menu; the flag
        // lets a test use either one.
        if (shiftF10)
            QTest::keyClick(feld(slot), Qt::Key_F10, Qt::ShiftModifier);
        else
            QTest::keyClick(feld(slot), Qt::Key_Menu);
        QApplication::processEvents();
        // activePopupWidget is null when no menu opened. EXPECT rather than ASSERT still lets the
        // helper return, so in that case the caller gets nullptr.
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_NE(m, nullptr);
        return m;
    }
    // Triggers the named entry of an open menu and closes the menu, as a chosen entry does.
    static void waehleEintrag(QMenu *m, const char *name)
    {
        // Entries are found by object name, not by their shown text, so a change in wording does
        // not break the lookup.
        auto *a = m->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        // The menu is closed before the action fires, as with a real choice, so the slot runs with
        // no popup open.
        m->close();
        a->trigger();
        QApplication::processEvents();
    }
    // Collects the captions of a menu in order, skipping separators and entries with no text;
    // tests compare a prefix with mid() or check for membership.
    static QStringList texte(QMenu *m)
    {
        QStringList t;
        for (QAction *a : m->actions())
            if (!a->isSeparator() && !a->text().isEmpty())
                t << a->text();
        return t;
    }
    QString pfad(const QString &name) const { return ordner.filePath(name); }
    // Opens a class file of these pupils through "Datei öffnen".
    void oeffne(const QString &name, const QList<Fallsatz> &faelle)
    {
        // The file is written first, and its path is queued in dialoge.namen for the file dialog
        // that Oeffnen raises.
        ASSERT_TRUE(schreibeDatei(pfad(name), alsDatei(faelle)));
        dialoge.namen.push_back(pfad(name));
        auto *oeffnen = w->findChild<QAction *>(QStringLiteral("Oeffnen"));
        // Triggering a disabled QAction does nothing, so this check stops the helper from silently
        // opening nothing.
        ASSERT_TRUE(oeffnen->isEnabled());
        oeffnen->trigger();
        QApplication::processEvents();
    }
};

} // namespace

// In class 9 the Tab chain runs RadioEG, MutterUnt, Religion, and the "2" typed into MutterUnt
// must reach modell().mutter.
TEST_F(Alltag, MutterspracheIstMitTabErreichbarWennSieGezeigtWird)
{
    klasse(9);
    fokus(feld(Englisch));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusName(), u"RadioEG");
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusName(), u"MutterUnt");
    tippe("2");
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusName(), u"Religion");
    EXPECT_EQ(w->modell().mutter, u"2");

    klasse(7);   // hidden: the chain goes past it
    fokus(finde<QWidget>("RadioEG"));
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusName(), u"Religion");
}

TEST_F(Alltag, KontextmenueTasteSchliesstAusUndWaehltAbWieDieMaus)
{
    // Checks that the keyboard menu offers what the mouse offers: its first two entries, in this
    // order, are exclude and deselect.
    klasse(7);
    QMenu *m = fachMenue(Religion);
    EXPECT_EQ(texte(m).mid(0, 2), (QStringList{"Fach ausschließen", "Fach abwählen"}));
    waehleEintrag(m, "FachWahl");   // as the double click: field gone, label grey
    EXPECT_FALSE(feld(Religion)->isVisible());
    EXPECT_EQ(w->modell().fach[Religion].gruppe, NichtGezaehlt);
    EXPECT_EQ(label(Religion)->accessibleDescription(), u"abgewählt");

    // Its field is hidden, so any other field offers it back.
    m = fachMenue(Deutsch, true);
    // Once a subject's field is hidden, another field's menu offers it back as FachWahl plus the
    // subject's name; choosing it puts Religion into Gruppe2 and clears the label's description.
    EXPECT_TRUE(texte(m).contains(u"Religion wählen"));
    EXPECT_EQ(m->findChild<QAction *>("FachWahl"), nullptr);   // group I has no double click
    waehleEintrag(m, "FachWahlReligion");
    EXPECT_TRUE(feld(Religion)->isVisible());
    EXPECT_EQ(w->modell().fach[Religion].gruppe, Gruppe2);
    EXPECT_TRUE(label(Religion)->accessibleDescription().isEmpty());

    // As the right click: red, described, and back.
    m = fachMenue(Deutsch);
    // The exclude entry is checkable and its check mark shows Fachwahl::Ausgeschlossen; triggering
    // it twice therefore returns Deutsch to Gewaehlt.
    EXPECT_FALSE(m->findChild<QAction *>("FachAusschliessen")->isChecked());
    waehleEintrag(m, "FachAusschliessen");
    EXPECT_EQ(w->modell().fach[Deutsch].wahl, Fachwahl::Ausgeschlossen);
    EXPECT_EQ(feld(Deutsch)->accessibleDescription(), u"ausgeschlossen");
    m = fachMenue(Deutsch);
    EXPECT_TRUE(m->findChild<QAction *>("FachAusschliessen")->isChecked());
    waehleEintrag(m, "FachAusschliessen");
    EXPECT_EQ(w->modell().fach[Deutsch].wahl, Fachwahl::Gewaehlt);

    // An excluded subject must be taken back first, with the same message as the double click.
    m = fachMenue(Physik);
    waehleEintrag(m, "FachAusschliessen");
    m = fachMenue(Physik);
    // Deselecting an excluded subject is refused: the message is recorded in dialoge.meldungen and
    // the field stays visible.
    waehleEintrag(m, "FachWahl");
    EXPECT_EQ(dialoge.meldungen.last(), u"Erst mit rechter Maustaste Fach anklicken.");
    EXPECT_TRUE(feld(Physik)->isVisible());
}

TEST_F(Alltag, Klasse10AKursiveFaecherHeissenNichtGewertet)
{
    // For Klasse10A Biologie's label is described as not counted while Deutsch's has no
    // description; choosing "Fach wählen" removes Biologie's description.
    klasse(Klasse10A);
    EXPECT_EQ(label(Biologie)->accessibleDescription(), u"nicht gewertet");
    EXPECT_TRUE(label(Deutsch)->accessibleDescription().isEmpty());
    QMenu *m = fachMenue(Biologie);
    EXPECT_EQ(m->findChild<QAction *>("FachWahl")->text(), u"Fach wählen");
    waehleEintrag(m, "FachWahl");
    EXPECT_TRUE(label(Biologie)->accessibleDescription().isEmpty());
}

TEST_F(Alltag, HinweisSchliesstMitEscapeEnterUndLeertaste)
{
    // The same round is run once per key, and << k names the key that failed. Each time the hint
    // panel opens with focus in HinweisText, and the key must close it and hand focus back to
    // Mathematik.
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        fokus(feld(Mathematik));
        ASSERT_TRUE(finde<QAction>("Hinweis")->isEnabled());
        finde<QAction>("Hinweis")->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(finde<QWidget>("HinweisP")->isVisible());
        EXPECT_EQ(fokusName(), u"HinweisText");
        taste(k);
        EXPECT_FALSE(finde<QWidget>("HinweisP")->isVisible()) << k;
        EXPECT_EQ(fokusName(), u"Mathematik") << k;
    }
}

TEST_F(Alltag, NormierenUndNoteneingabeBeendenHabenTasten)
{
    fokus(feld(Deutsch));
    tippe("2");
    // The keys go to the window, not to the field, so Alt+N and Alt+T must work as window-wide
    // shortcuts. After a "2" is typed in Deutsch, Alt+N is expected to leave "4" there.
    QTest::keyClick(w.get(), Qt::Key_N, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(w->modell().fach[Deutsch].note, u"4");

    QTest::keyClick(w.get(), Qt::Key_T, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(finde<QWidget>("StartPanel")->isVisible());
}

TEST_F(Alltag, ErgebnisseHeissenWieIhreUeberschrift)
{
    // A label's accessible name is its caption followed by its shown text; the caption changes
    // both with waehle("HS9RB") and with the class.
    w->schuljahrWaehlen(1);
    klasse(9);
    EXPECT_TRUE(finde<QLabel>("versA")->accessibleName().startsWith(u"Versetzung in die Klasse 10A: "));
    waehle("HS9RB");
    EXPECT_EQ(finde<QLabel>("versA")->accessibleName(), QStringLiteral("Abschluss nach Klasse 9: ") + text("versA"));
    EXPECT_EQ(finde<QLabel>("NPRa")->accessibleName(),
              QStringLiteral("Nachprüfung Abschluss nach Klasse 9: ") + text("NPRa"));
    klasse(Klasse10A);
    EXPECT_EQ(finde<QLabel>("versA")->accessibleName(), QStringLiteral("Abschluss nach Klasse 10A: ") + text("versA"));
}

TEST_F(Alltag, FensternameFolgtDemTitelUndDerDatenbereichHatKeinenNamenlosenHalt)
{
    w->dateititelSetzen(QStringLiteral("7b.hst"));
    // The window's accessible name is "Quenlar", a blank and the title set here.
    EXPECT_EQ(w->accessibleName(), u"Quenlar 7b.hst");

    ASSERT_TRUE(finde<QAction>("NeueDatei")->isEnabled());
    // A queued true answer lets the new file be created without waiting at a question.
    dialoge.antworten.push_back(true);
    finde<QAction>("NeueDatei")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(w->datenpanel()->isVisible());
    // The scroll area itself must not be a Tab stop. Every visible child that Tab can reach must
    // have a non-empty accessible name, so a screen reader never lands on a nameless stop.
    EXPECT_FALSE(w->findChild<QScrollArea *>("Datenbereich")->focusPolicy() & Qt::TabFocus);
    for (QWidget *x : w->datenpanel()->findChildren<QWidget *>()) {
        if (x->isVisibleTo(w->datenpanel()) && (x->focusPolicy() & Qt::TabFocus)) {
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(x)->text(QAccessible::Name).isEmpty())
                << x->objectName().toStdString();
        }
    }
}

TEST_F(Alltag, LangeNachpruefungslistenGanzLesbar)
{
    // Class 9, Mathematik E: every candidate subject of column B, more than the box shows.
    klasse(9);
    waehle("RadioME");
    // First every grade is set to 4, then Deutsch, Mathematik and Englisch to 2 and Religion to 3.
    // entscheide() then fills the result lists with many candidates.
    for (int k = 1; k <= FachAnzahl; ++k)
        w->modell().fach[k].note = QStringLiteral("4");
    for (int k : {Deutsch, Mathematik, Englisch})
        w->modell().fach[k].note = QStringLiteral("2");
    w->modell().fach[Religion].note = QStringLiteral("3");
    w->modell().entscheide();
    w->zeigeModell();

    // Every subject a list can name is shown whole beside the scroll bar, with the marker blank:
    // a long one on two lines, broken where a reader expects it.
    for (int i = 0; i < 6; ++i) {
        // Six lists are checked, liste(0) to liste(5). The room is the contents width minus the
        // scroll bar, minus the focus-frame margin on both sides, minus 2 more pixels.
        QListWidget *l = w->ergebnisbereich()->liste(i);
        // The room beside the scroll bar.
        const int platz = l->contentsRect().width() - l->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                        - 2 * l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 2;
        // Each name gets a leading blank, as list entries have. Every line from fachZeilen must
        // fit in the room, and removing each "-\n" must give back the name, so a break only adds a
        // hyphen and a newline. Example: " Textil-\ngestaltung" becomes " Textilgestaltung" again.
        for (int k = 1; k <= FachAnzahl; ++k) {
            // fachName gives UTF-8 data and a size, so the conversion uses that explicit length.
            const QString fach = QStringLiteral(" ") + QString::fromUtf8(fachName(k).data(), qsizetype(fachName(k).size()));
            const QString zeilen = fachZeilen(fach, l->fontMetrics(), platz);
            for (const QString &z : zeilen.split(u'\n'))
                EXPECT_LE(l->fontMetrics().horizontalAdvance(z), platz) << z.toStdString();
            EXPECT_EQ(QString(zeilen).remove(QStringLiteral("-\n")), fach);
        }
        EXPECT_EQ(fachZeilen(QStringLiteral(" Textilgestaltung"), l->fontMetrics(), platz), u" Textil-\ngestaltung");
    }
    {
        // In the list itself the long name takes two rows' height.
        QListWidget *l = w->ergebnisbereich()->liste(1);
        // List 1 is refilled for a moment with four entries to force a scroll bar. The long entry
        // must be at least twice a short row's height, with 2 pixels of slack; zeigeModell() then
        // puts the real entries back.
        l->clear();
        l->addItems({QStringLiteral(" Kunst"), QStringLiteral(" Musik"), QStringLiteral(" Sport"),
                     QStringLiteral(" Textilgestaltung")});
        QApplication::processEvents();
        ASSERT_TRUE(l->verticalScrollBar()->isVisible());
        EXPECT_GE(l->visualItemRect(l->item(3)).height(), 2 * l->visualItemRect(l->item(0)).height() - 2);
        w->zeigeModell();
    }

    QListWidget *laengste = nullptr;
    // The strict comparison keeps the earlier list on a tie. The list chosen needs at least 6
    // entries, more than the box shows.
    for (int i = 0; i < 6; ++i)
        if (!laengste || w->ergebnisbereich()->liste(i)->count() > laengste->count())
            laengste = w->ergebnisbereich()->liste(i);
    ASSERT_GE(laengste->count(), 6);
    QStringList eintraege;
    for (int r = 0; r < laengste->count(); ++r)
        eintraege << laengste->item(r)->text();
    // The tooltip is every entry joined by newlines; the description only has to contain each
    // entry without its leading blank.
    EXPECT_EQ(laengste->toolTip(), eintraege.join(u'\n'));
    for (const QString &e : eintraege)
        EXPECT_TRUE(laengste->accessibleDescription().contains(e.trimmed())) << e.toStdString();

    // A click opens it whole.
    QTest::mouseClick(laengste->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(m, nullptr);
    QStringList imMenue = texte(m);
    for (const QString &e : eintraege)
        EXPECT_TRUE(imMenue.contains(e.trimmed())) << e.toStdString();
    m->close();

    // And from the keyboard, through the context menu of a grade field.
    m = fachMenue(Deutsch);
    imMenue = texte(m);
    for (const QString &e : eintraege)
        EXPECT_TRUE(imMenue.contains(e.trimmed())) << e.toStdString();
    m->close();
}

TEST_F(Alltag, NummerUndNameDesGezeigtenSchuelersSindImmerZuSehen)
{
    QList<Fallsatz> l{importfall(QStringLiteral("Abel"), 8), importfall(QStringLiteral("Brandt"), 8),
                       importfall(QStringLiteral("Müller"), 8)};
    // Case 3 gets a real first name and case 2 only dashes; the title checks at the end tell the
    // two apart.
    l[2].setVorname(QStringLiteral("Anna"));
    l[1].setVorname(QStringLiteral("----------"));
    oeffne(QStringLiteral("klasse8.hst"), l);
    EXPECT_EQ(w->windowTitle(), u"Quenlar – klasse8.hst – Nr. 1: Abel, Vorname Abel");

    auto *scroll = w->datenPanel()->findChild<QScrollArea *>(QStringLiteral("Datenbereich"));
    ASSERT_NE(scroll, nullptr);
    auto *naechster = w->datenPanel()->findChild<QAbstractButton *>(QStringLiteral("untenB"));
    for (int nr : {2, 3}) {
        SCOPED_TRACE(nr);
        // Down to Feld3, as Tab takes the teacher there: name and first name scroll out of view.
        fokus(w->datenPanel()->feld(4));
        QTest::keyClick(w->datenPanel()->feld(4), Qt::Key_Down);
        QApplication::processEvents();
        // This check makes sure the view really scrolled; without it the reset to 0 checked below
        // could pass without anything moving.
        ASSERT_GT(scroll->verticalScrollBar()->value(), 0);
        QTest::mouseClick(naechster, Qt::LeftButton);
        QApplication::processEvents();
        // aktuellerFall counts from 1, so the two clicks lead to cases 2 and 3.
        ASSERT_EQ(w->tabelle().aktuellerFall, nr);
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
        for (int zeile : {0, 1})
            EXPECT_FALSE(w->datenPanel()->feld(zeile)->visibleRegion().isEmpty()) << zeile;
    }
    EXPECT_EQ(w->windowTitle(), u"Quenlar – klasse8.hst – Nr. 3: Müller, Anna");
    // The caption follows the name as it is typed; a new case's dashes name nobody.
    fokus(w->datenPanel()->feld(1));
    // selectAll() makes the typed text replace the first name. The title is checked straight after
    // typing, with no processEvents(), so it must follow each keystroke.
    w->datenPanel()->feld(1)->selectAll();
    QTest::keyClicks(w->datenPanel()->feld(1), QStringLiteral("Anne"));
    EXPECT_EQ(w->windowTitle(), u"Quenlar – klasse8.hst – Nr. 3: Müller, Anne");
    // The upper button steps back one case, to case 2, whose first name is only dashes and so
    // leaves the title with the surname alone.
    QTest::mouseClick(w->datenPanel()->findChild<QAbstractButton *>(QStringLiteral("obenB")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), u"Quenlar – klasse8.hst – Nr. 2: Brandt");
}

TEST_F(Alltag, StrgBildAbUndAufBlaetternAusJedemNotenfeld)
{
    oeffne(QStringLiteral("drei.hst"), {importfall(QStringLiteral("Abel"), 7), importfall(QStringLiteral("Brandt"), 7),
                                        importfall(QStringLiteral("Celik"), 7)});
    // Each step pairs a key with the expected case. The third PageDown stays on 3 and the third
    // PageUp stays on 1, so leafing stops at both ends of the file.
    const struct {
        Qt::Key taste;
        int fall;
    } schritte[] = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2},
                    {Qt::Key_PageUp, 1}, {Qt::Key_PageUp, 1}};
    // The table is run from two different grade fields; focus stays on the same field for each new
    // pupil and its text stays "4".
    for (int slot : {int(Deutsch), int(Sport)}) {
        fokus(feld(slot));
        for (const auto &s : schritte) {
            SCOPED_TRACE(std::to_string(slot) + " " + std::to_string(s.fall));
            QTest::keyClick(feld(slot), s.taste, Qt::ControlModifier);
            QApplication::processEvents();
            EXPECT_EQ(w->tabelle().aktuellerFall, s.fall);
            // The same subject for the next pupil; leafing changes no grade.
            EXPECT_EQ(QApplication::focusWidget(), feld(slot));
            EXPECT_EQ(feld(slot)->text(), u"4");
        }
    }
    for (const char *knopf : {"untenB", "obenB"}) {
        const QString tipp = w->datenPanel()->findChild<QAbstractButton *>(QString::fromLatin1(knopf))->toolTip();
        // Comparing knopf with a std::string compares text, not pointers, so each button's tooltip
        // is checked for its own shortcut.
        EXPECT_TRUE(tipp.contains(knopf == std::string("untenB") ? u"Strg+Bild ab" : u"Strg+Bild auf")) << tipp.toStdString();
    }
}

TEST_F(Alltag, TexteOhneTrennstricheAlterZeilenumbruecheUndGanzLesbar)
{
    // "Prü- fungsordnung": a hyphen, a blank, and the word goes on ("Ausbildungs- und" is German).
    const QRegularExpression alterUmbruch(QStringLiteral("\\p{Ll}-\\s+(?!und\\b|oder\\b)\\p{Ll}"));
    const auto pruefen = [&](const char *wo) {
        SCOPED_TRACE(wo);
        for (const QLabel *l : w->findChildren<QLabel *>()) {
            EXPECT_FALSE(alterUmbruch.match(l->text()).hasMatch()) << l->objectName().toStdString() << ": "
                                                                    << l->text().toStdString();
            // A wrapped label shown has the height its lines need.
            if (l->isVisibleTo(w.get()) && l->wordWrap() && !l->text().isEmpty() && l->textFormat() != Qt::RichText) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
            }
        }
    };
    // pruefen runs twice: on the start screen, and in class 9 with no extension course, where
    // LabelErw appears.
    w->noteneingabeBeenden();
    QApplication::processEvents();
    pruefen("Startbildschirm");
    entscheidungsmodus();
    klasse(9);
    ASSERT_TRUE(finde<QLabel>("LabelErw")->isVisible());
    pruefen("Klasse 9 ohne Erweiterungskurs");
    EXPECT_EQ(finde<QLabel>("LabelErw")->accessibleName(), u"ACHTUNG !! Kein Erweiterungskurs eingetragen!");
    EXPECT_EQ(label(WPU)->accessibleName(), u"Wahlpflichtunterricht");
}

TEST_F(Alltag, FensterLiegtGanzAufDemBildschirm)
{
    // frameGeometry includes the window frame, so the whole window must lie within the available
    // area at the top, bottom and left edges.
    const QRect verfuegbar = w->screen()->availableGeometry();
    const QRect r = w->frameGeometry();
    EXPECT_GE(r.top(), verfuegbar.top());
    EXPECT_LE(r.bottom(), verfuegbar.bottom());
    EXPECT_GE(r.left(), verfuegbar.left());
    EXPECT_EQ(w->size(), QSize(818, 569));   // moved, never shrunk
}

TEST_F(Alltag, SchuelerlisteZeigtLangeNamenGanzUndGehtMitDerDatei)
{
    Fallsatz lang = importfall(QStringLiteral("Hoffmann-Wüstenhagen"), 7);
    lang.setVorname(QStringLiteral("Ömer Björn Alexander"));
    // One pupil whose long surname and first name must fit the list.
    ASSERT_TRUE(schreibeDatei(pfad("lang.hst"), alsDatei({lang})));
    dialoge.antworten.push_back(true);
    dialoge.namen.push_back(pfad("lang.hst"));
    ASSERT_TRUE(finde<QAction>("Oeffnen")->isEnabled());
    finde<QAction>("Oeffnen")->trigger();
    QApplication::processEvents();
    QTest::mouseClick(finde<QPushButton>("ListeB"), Qt::LeftButton);
    QApplication::processEvents();
    QListWidget *l = w->listeForm()->listen();
    ASSERT_TRUE(w->listeForm()->isVisible());
    ASSERT_EQ(l->count(), 1);
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->item(0)->text()), l->viewport()->width());
    // Any name the record can hold fits: 20 characters each, the widest letter.
    const QString breiteste = QStringLiteral("100  ") + QString(20, u'W') + QStringLiteral(", ") + QString(20, u'W');
    EXPECT_LE(l->fontMetrics().horizontalAdvance(breiteste), l->viewport()->width());

    dialoge.antworten.push_back(true);
    ASSERT_TRUE(finde<QAction>("Dateiende")->isEnabled());
    // Dateiende closes the file after the queued confirmation, and the pupil list must close with
    // it.
    finde<QAction>("Dateiende")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->listeForm()->isVisible());

    // Leaving the mode takes it along too, even when the file stays open behind the start screen.
    dialoge.namen.push_back(pfad("lang.hst"));
    finde<QAction>("Oeffnen")->trigger();
    QTest::mouseClick(finde<QPushButton>("ListeB"), Qt::LeftButton);
    ASSERT_TRUE(w->listeForm()->isVisible());
    // The false answers the question raised by Notenende; the start screen must appear and the
    // list must close even though the file stays open.
    dialoge.antworten.push_back(false);
    QTest::mouseClick(finde<QPushButton>("Notenende"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(finde<QWidget>("StartPanel")->isVisible());
    EXPECT_FALSE(w->listeForm()->isVisible());
}

TEST_F(Alltag, HilfeNenntJedenMenuebefehlUndJedeTaste)
{
    QFile f(QStringLiteral(QUENLAR_HILFE));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Line breaks and runs of blanks in the HTML (and in captions such as "Versetzung  A") are one blank.
    const QString hilfe = QString::fromUtf8(f.readAll()).simplified();
    QList<QAction *> offen = w->menuBar()->actions();
    // The queue walks the whole menu tree: takeFirst removes an action and its submenu's actions
    // are added at the end, so every level is visited.
    while (!offen.isEmpty()) {
        QAction *a = offen.takeFirst();
        if (a->menu())
            offen += a->menu()->actions();
        // The & that marks a menu shortcut is removed, so the text compared is the one the help
        // shows.
        const QString text = a->text().remove(u'&').simplified();
        // The school years grow with the calendar; the help names the first two and the rule.
        const bool spaeteresSchuljahr = QRegularExpression(QStringLiteral("^N20\\d\\d$")).match(a->objectName()).hasMatch()
                                        && a->objectName() > u"N2006";
        if (!a->isSeparator() && !text.isEmpty() && !spaeteresSchuljahr) {
            EXPECT_TRUE(hilfe.contains(text)) << text.toStdString();
        }
    }
    // Each key named here must appear in the help under this exact spelling.
    for (const char *t : {"Alt+N", "Alt+T", "Umschalt+F10", "Kontextmenü-Taste", "Strg+S", "Alt+6", "Bild auf",
                          "Pos1", "Escape"})
        EXPECT_TRUE(hilfe.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(hilfe.contains(u"Dateibefehle noch abgeschaltet"));
}

TEST_F(Alltag, BemerkungsnamenStehenNachEinemLaufInDenEinstellungen)
{
    // After a restart, PEVU.ein in the folder must name comment entries 9 to 11 "Bemerkung 1" to
    // "Bemerkung 3".
    neuStarten();   // the fixture started without a settings file
    Einstellungen e;
    ASSERT_TRUE(e.lesen(ordner.filePath("PEVU.ein")));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(e.name(8 + n), QStringLiteral("Bemerkung %1").arg(n));
}

// ---- Starting with a class file ----

struct Start : Fenster {
    // No window is built here; each test makes its own, so the start file can be passed to it.
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
    void mitDatei(const QString &pfad)
    {
        // The window is shown and given the start file, then activated; the wait makes sure it is
        // the active window before any checks.
        w = std::make_unique<Hauptfenster>(ordner.path(), &dialoge);
        w->zeigen();
        w->startdateiOeffnen(pfad);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
};

// A class file opened at start skips the start screen. The model takes class 9 from case 1, both
// cases are loaded, and no message appears.
TEST_F(Start, KlassendateiOeffnetImEntscheidungsmodus)
{
    QList<Fallsatz> faelle{importfall(QStringLiteral("Adam"), 9), importfall(QStringLiteral("Berg"), 9)};
    ASSERT_TRUE(schreibeDatei(ordner.filePath("9a.hst"), alsDatei(faelle)));
    mitDatei(ordner.filePath("9a.hst"));
    EXPECT_FALSE(finde<QWidget>("StartPanel")->isVisible());
    EXPECT_TRUE(w->dateiMenue()->menuAction()->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Quenlar – 9a.hst – Nr. 1: Adam, Vorname Adam");
    EXPECT_EQ(w->tabelle().fallanzahl, 2);
    EXPECT_EQ(w->modell().jahrgang, 9);   // case 1, not the fresh start's class 6
    EXPECT_EQ(w->tabelle().fall(1).klasse(), 9);
    EXPECT_TRUE(w->datenpanel()->isVisible());
    EXPECT_TRUE(dialoge.meldungen.isEmpty());
}

TEST_F(Start, KlassendateiHeisstImTitelSchonWaehrendDerErstenFrage)
{
    // A first start (no settings yet) asks about colours on the mode entry: the caption already
    // names the file the teacher double-clicked.
    struct TitelDialoge : SkriptDialoge {
        QWidget *fenster = nullptr;
        QStringList titel;
        bool frage(const QString &text, Art art) override
        {
            // fenster is only set after the window is built, so a question asked while building it
            // records an empty title.
            titel << (fenster ? fenster->windowTitle() : QString());
            return SkriptDialoge::frage(text, art);
        }
    } fragen;
    QList<Fallsatz> faelle{importfall(QStringLiteral("Adam"), 9)};
    ASSERT_TRUE(schreibeDatei(ordner.filePath("9b.hst"), alsDatei(faelle)));
    w = std::make_unique<Hauptfenster>(ordner.path(), &fragen);
    fragen.fenster = w.get();
    w->zeigen();
    w->startdateiOeffnen(ordner.filePath("9b.hst"));
    ASSERT_TRUE(w->erststart());
    // Exactly one question is expected, and by then the caption must already name the file and its
    // first pupil.
    EXPECT_EQ(fragen.titel, QStringList{QStringLiteral("Quenlar – 9b.hst – Nr. 1: Adam, Vorname Adam")});
    EXPECT_EQ(w->windowTitle(), u"Quenlar – 9b.hst – Nr. 1: Adam, Vorname Adam");
    // The window is destroyed while fragen, a local of this test that it was given, still exists.
    w.reset();
}

TEST_F(Start, SchlechteDateiLaesstDenStartbildschirmMitMeldung)
{
    // A file of 100 'x' bytes and a path that does not exist must each leave the start screen up,
    // load zero cases and give exactly one message that begins with the file name.
    ASSERT_TRUE(schreibeDatei(ordner.filePath("kaputt.hst"), QByteArray(100, 'x')));
    for (const QString &p : {ordner.filePath("kaputt.hst"), ordner.filePath("fehlt.hst")}) {
        dialoge.meldungen.clear();
        mitDatei(p);
        EXPECT_TRUE(finde<QWidget>("StartPanel")->isVisible());
        EXPECT_EQ(w->tabelle().fallanzahl, 0);
        ASSERT_EQ(dialoge.meldungen.size(), 1);
        EXPECT_TRUE(dialoge.meldungen[0].startsWith(QStringLiteral("Die Datei ") + QFileInfo(p).fileName()));
        w.reset();
    }
    // The messages are cleared on each pass, so meldungen[0] here is the missing file's message.
    EXPECT_TRUE(dialoge.meldungen[0].contains(u"Die Datei gibt es nicht."));
}

TEST_F(Start, EinstellungenImBenutzerordnerWennDerProgrammordnerNichtBeschreibbarIst)
{
    // Qt's test mode sends GenericConfigLocation to a test folder, and the old file is removed
    // first, so the size check only sees what this run writes.
    QStandardPaths::setTestModeEnabled(true);
    const QString eigen =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quenlar/PEVU.ein");
    QFile::remove(eigen);
    // A program folder that cannot be written: here one that does not exist.
    w = std::make_unique<Hauptfenster>(ordner.filePath("installiert/bin"), &dialoge);
    w->zeigen();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->close();
    // Closing and destroying the window writes the settings, which must be Einstellungen::Groesse
    // bytes and must be absent from the program folder.
    w.reset();
    EXPECT_EQ(QFileInfo(eigen).size(), Einstellungen::Groesse);
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("installiert/bin/PEVU.ein")));
    // Read back from there: the stored school year survives.
    Einstellungen e;
    ASSERT_TRUE(e.lesen(eigen));
    e.setSchuljahr(4);
    QString fehler;
    ASSERT_TRUE(e.schreiben(eigen, &fehler));
    // A new window built with the same folder must read school year 4 back from the user folder.
    w = std::make_unique<Hauptfenster>(ordner.filePath("installiert/bin"), &dialoge);
    EXPECT_EQ(w->modell().schuljahr, 4);
    w.reset();
    QFile::remove(eigen);
    QStandardPaths::setTestModeEnabled(false);
}
