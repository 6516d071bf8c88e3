// The remarks window and the template window in the main window: remarks written into the
// current case as the record keeps them, the 1000-character limit, the separator line, the
// width, the remark names, the template file and the transfer into a remark.

#include "support/hilfe.h"
#include "support/fensterfixture.h"

#include "files/datenpanel.h"
#include "files/schuelerliste.h"
#include "remarks/vorlagenfenster.h"
#include "remarks/bemerkungen.h"
#include "remarks/bemerkungsfenster.h"
#include "base/bytesatz.h"
#include "base/zeichenwache.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace quenlar;
using namespace quenlar::test;

namespace {

constexpr int BemerkungOffset = 1667;
const QString frageUngespeichert = QStringLiteral("Datei oder Fall noch nicht gespeichert!\r         Trotzdem fortfahren? ");

struct Bem : Fenster {
    void SetUp() override
    {
        Fenster::SetUp();
        entscheidungsmodus();
        dialoge.fragen.clear();
    }
    Falltabelle &t() const { return w->tabelle(); }
    Bemerkungen &bem() const { return *w->bemerkungen(); }
    Bemerkungsfenster *pf() const { return bem().bemPF(); }
    Vorlagenfenster *auswahl() const { return bem().bemAuswahl(); }
    Bemerkungsmemo *memo(int k) const { return pf()->memo(k); }
    QString pfad(const QString &name) const { return ordner.filePath(name); }

    // Opens a file of the given cases through the menu and saves it, so that only what follows
    // marks it unsaved.
    void oeffne(const QList<Fallsatz> &faelle)
    {
        ASSERT_TRUE(schreibeDatei(pfad("klasse.hst"), alsDatei(faelle)));
        dialoge.namen.push_back(pfad("klasse.hst"));
        ausloesen(w.get(), "Oeffnen");
        speichern();
    }
    void speichern()
    {
        ausloesen(w.get(), "Speichern");
        ASSERT_FALSE(t().ungespeichert());
    }
    void oeffneDrei()
    {
        QList<Fallsatz> l{importfall("Abel"), importfall("Brandt"), importfall("Celik")};
        l[1].setBemerkung(1, QStringLiteral("Zeile eins\r\nZeile zwei"));
        oeffne(l);
    }
    static void ausloesen(QWidget *fenster, const char *name)
    {
        auto *a = fenster->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
    static void klick(QAbstractButton *b)
    {
        ASSERT_TRUE(b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Remark field k of case n as stored: 1001 bytes.
    QByteArray feld(int n, int k) const { return t().fall(n).bytes().mid(BemerkungOffset + 1001 * (k - 1), 1001); }
    // Puts `text` into memo k as the teacher would: select all, paste.
    void einfuegen(int k, const QString &text)
    {
        memo(k)->selectAll();
        QGuiApplication::clipboard()->setText(text);
        memo(k)->paste();
    }
    void caret(int k, int position)
    {
        QTextCursor c = memo(k)->textCursor();
        c.setPosition(position);
        memo(k)->setTextCursor(c);
    }
};

} // namespace

TEST_F(Bem, FensterEntstehtErstBeimOeffnenUndZeigtDenAktuellenFall)
{
    // Made when first needed, not at program start.
    EXPECT_EQ(bem().bemPFWennDa(), nullptr);
    EXPECT_EQ(bem().bemAuswahlWennDa(), nullptr);
    auto *bemerkungenKnopf = w->datenPanel()->bemerkungenKnopf();
    EXPECT_EQ(bemerkungenKnopf->text(), u"Bemerkungen");
    EXPECT_FALSE(bemerkungenKnopf->isEnabled());

    oeffneDrei();
    klick(bemerkungenKnopf);
    ASSERT_NE(bem().bemPFWennDa(), nullptr);
    EXPECT_TRUE(pf()->isVisible());
    EXPECT_EQ(pf()->windowTitle(), u" Bemerkungen:  Abel, Vorname Abel");
    EXPECT_EQ(memo(1)->toPlainText(), u"keine");

    // Showing the next case shows its remark with its line break and changes nothing.
    const QByteArray vorher = alsDatei({t().fall(1), t().fall(2), t().fall(3)});
    klick(w->datenPanel()->naechsterFallKnopf());
    EXPECT_EQ(pf()->windowTitle(), u" Bemerkungen:  Brandt, Vorname Brandt");
    EXPECT_EQ(memo(1)->toPlainText(), u"Zeile eins\nZeile zwei");
    EXPECT_EQ(memo(1)->document()->blockCount(), 2);
    EXPECT_EQ(alsDatei({t().fall(1), t().fall(2), t().fall(3)}), vorher);
    EXPECT_FALSE(t().ungespeichert());

    // "Schließen" hides the window; its memos still follow the case.
    klick(pf()->findChild<QPushButton *>("Schliessen2"));
    EXPECT_FALSE(pf()->isVisible());
    klick(w->datenPanel()->ersterFallKnopf());
    EXPECT_EQ(memo(1)->toPlainText(), u"keine");
}

TEST_F(Bem, TippenSchreibtMitCrLfInDenFallUndFragtVorDemSchliessen)
{
    oeffneDrei();
    klick(w->datenPanel()->bemerkungenKnopf());
    memo(1)->selectAll();
    QTest::keyClicks(memo(1), "gut");
    QTest::keyClick(memo(1), Qt::Key_Return);
    QTest::keyClicks(memo(1), "mitgearbeitet");
    EXPECT_EQ(t().fall(1).bemerkung(1), u"gut\r\nmitgearbeitet");
    EXPECT_EQ(feld(1, 1).left(19), QByteArray("gut\r\nmitgearbeitet\0", 19));
    EXPECT_EQ(t().fall(2).bemerkung(1), u"Zeile eins\r\nZeile zwei");
    EXPECT_TRUE(t().ungespeichert());

    // Read back from the file: the line break is there again.
    speichern();
    klick(w->datenPanel()->naechsterFallKnopf());
    dialoge.namen.push_back(pfad("klasse.hst"));
    ausloesen(w.get(), "Oeffnen");
    EXPECT_EQ(memo(1)->toPlainText(), u"gut\nmitgearbeitet");

    QTest::keyClicks(memo(1), "x");
    EXPECT_TRUE(t().ungespeichert());
    w->close();
    EXPECT_EQ(dialoge.fragen, QStringList{frageUngespeichert});
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Bem, TausendZeichenPassenGenauMehrNicht)
{
    oeffneDrei();
    const QByteArray bem2 = feld(1, 2);
    const struct {
        int vorher;
        Qt::Key taste;
        bool genommen;
    } faelle[] = {
        {999, Qt::Key_Y, true}, {1000, Qt::Key_Y, false}, {998, Qt::Key_Return, true}, {999, Qt::Key_Return, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.vorher);
        einfuegen(1, QString(f.vorher, u'x'));
        caret(1, f.vorher);
        dialoge.meldungen.clear();
        QTest::keyClick(memo(1), f.taste);
        EXPECT_EQ(dialoge.meldungen, f.genommen ? QStringList() : QStringList{"Bitte nicht mehr als 1000 Zeichen."});
        const int laenge = f.genommen ? 1000 : f.vorher;
        EXPECT_EQ(memo(1)->satztext().size(), laenge);
        EXPECT_EQ(feld(1, 1).indexOf('\0'), laenge);   // text and zero byte within the 1001 bytes
        EXPECT_EQ(feld(1, 2), bem2);                    // the next remark is never touched
    }

    // A burst of refused keys (a held key) gives one notice; the next burst its own.
    einfuegen(1, QString(1000, u'x'));
    dialoge.meldungen.clear();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(memo(1), Qt::Key_Y);
    EXPECT_EQ(dialoge.meldungen.size(), 1);
    QTest::keyClick(memo(1), Qt::Key_Left);
    QTest::keyClick(memo(1), Qt::Key_Y);
    EXPECT_EQ(dialoge.meldungen.size(), 2);

    // Pasted text is cut to fit, with a word to the teacher.
    dialoge.meldungen.clear();
    einfuegen(1, QString(990, u'a'));
    caret(1, 5);
    QGuiApplication::clipboard()->setText(QStringLiteral("0123456789ABCDEF"));
    memo(1)->paste();
    EXPECT_EQ(dialoge.meldungen, QStringList{QString::fromUtf8("Text wird auf 1000 Zeichen gekürzt.")});
    EXPECT_EQ(t().fall(1).bemerkung(1), QString(5, u'a') + QStringLiteral("0123456789") + QString(985, u'a'));
}

TEST_F(Bem, StrichAmAnfangHintenSonstAmCaret)
{
    oeffneDrei();
    const QString strich(47, u'-');
    EXPECT_EQ(Bemerkungsfenster::Strich, strich);
    auto *knopf = pf()->findChild<QPushButton *>("Strich1");
    EXPECT_EQ(knopf->text(), u"&Strich");

    // The line always stands on a line of its own.
    caret(1, 0);
    klick(knopf);
    EXPECT_EQ(t().fall(1).bemerkung(1), QStringLiteral("keine\r\n") + strich);
    caret(1, 0);
    klick(knopf);
    EXPECT_EQ(t().fall(1).bemerkung(1), QStringLiteral("keine\r\n") + strich + QStringLiteral("\r\n") + strich);

    einfuegen(1, QStringLiteral("keine"));
    caret(1, 1);
    klick(knopf);
    EXPECT_EQ(t().fall(1).bemerkung(1), QStringLiteral("k\r\n") + strich + QStringLiteral("\r\neine"));
    EXPECT_EQ(memo(1)->textCursor().position(), 50);

    // A selection that does not begin the text is replaced by the line.
    QTextCursor c = memo(1)->textCursor();
    c.setPosition(1);
    c.setPosition(50, QTextCursor::KeepAnchor);
    memo(1)->setTextCursor(c);
    klick(knopf);
    EXPECT_EQ(t().fall(1).bemerkung(1), QStringLiteral("k\r\n") + strich + QStringLiteral("\r\neine"));

    // Past the limit the text is cut to its first 1000 characters.
    dialoge.meldungen.clear();
    einfuegen(1, QString(980, u'a'));
    caret(1, 10);
    klick(knopf);
    EXPECT_EQ(dialoge.meldungen, QStringList{QString::fromUtf8("Text wird auf 1000 Zeichen gekürzt.")});
    EXPECT_EQ(t().fall(1).bemerkung(1),
              QString(10, u'a') + QStringLiteral("\r\n") + strich + QStringLiteral("\r\n") + QString(939, u'a'));
}

TEST_F(Bem, FensterNachTabelleBreiteUndNamen)
{
    w->setFeldName(9, QStringLiteral("Sozialverhalten"));
    w->setFeldName(10, QString());
    // At width position 100 every control stands where its row puts it.
    pf()->breiteAendern(100);
    for (const Steuerzeile &s : Bemerkungsfenster::Tabelle)
        for (int k = 1; k <= (s.jeSeite ? 3 : 1); ++k) {
            auto *x = pf()->findChild<QWidget *>(fuerSeite(s.name, k));
            ASSERT_NE(x, nullptr) << s.name;
            EXPECT_EQ(x->geometry(), s.ort) << s.name;
            if (auto *b = qobject_cast<QPushButton *>(x)) {
                EXPECT_EQ(b->text(), QString::fromUtf8(s.text));
            }
        }
    EXPECT_EQ(pf()->size(), QSize(512, 232));
    EXPECT_EQ(pf()->name(1)->text(), u"Sozialverhalten");
    EXPECT_EQ(pf()->name(2)->text(), u"Bemerkung 2");
    EXPECT_EQ(pf()->pageControl()->tabText(0), u"Bemerkung 1");

    const struct {
        int position, memo;
    } breiten[] = {{0, 375}, {5, 380}, {350, 725}};
    for (const auto &b : breiten) {
        pf()->breiteAendern(b.position);
        EXPECT_EQ(memo(3)->width(), b.memo);
        EXPECT_EQ(pf()->name(2)->width(), b.memo);
        EXPECT_EQ(pf()->pageControl()->width(), b.memo + 20);
        EXPECT_EQ(pf()->width(), b.memo + 37);
        EXPECT_EQ(pf()->pfb()->text(), QStringLiteral("Fensterbreite: %1").arg(b.memo));
    }
    // The arrows stop at the ends.
    klick(pf()->upDown()->breiter());
    EXPECT_EQ(pf()->pfb()->text(), u"Fensterbreite: 725");
    pf()->breiteAendern(0);
    klick(pf()->upDown()->schmaler());
    klick(pf()->upDown()->breiter());
    EXPECT_EQ(pf()->pfb()->text(), u"Fensterbreite: 380");

    // A renamed remark is kept in the settings.
    pf()->name(3)->selectAll();
    QTest::keyClicks(pf()->name(3), "Arbeitsverhalten");
    neuStarten();
    EXPECT_EQ(w->feldName(11), u"Arbeitsverhalten");
    EXPECT_EQ(w->feldName(9), u"Sozialverhalten");
    EXPECT_EQ(pf()->name(3)->text(), u"Arbeitsverhalten");
}

TEST_F(Bem, JedesSteuerelementHatEinenZugangsnamen)
{
    for (QWidget *fenster : {static_cast<QWidget *>(pf()), static_cast<QWidget *>(auswahl())})
        for (QWidget *x : fenster->findChildren<QWidget *>())
            if (x->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel *>(x) || qobject_cast<QTabWidget *>(x))
                if (!x->objectName().isEmpty() && !x->objectName().startsWith(u"qt_")) {
                    EXPECT_FALSE(x->accessibleName().isEmpty()) << x->objectName().toStdString();
                }
}

TEST_F(Bem, VorlagenSpeichernUndOeffnen)
{
    auto *a = auswahl();
    EXPECT_EQ(a->windowTitle(), u"Auswahl Bemerkungen");
    EXPECT_EQ(a->vorlage(3)->toPlainText(), u"keine");
    EXPECT_EQ(a->pageControl()->currentIndex(), 2);
    EXPECT_FALSE(a->speichern1()->isEnabled());
    EXPECT_EQ(a->vorlagenordner(), w->programmordner());

    a->vorlage(1)->setPlainText(QStringLiteral("Zeile 1\nZeile 2\n\nZeile 4"));
    a->vorlage(2)->clear();
    a->vorlage(3)->setPlainText(QStringLiteral("kurz"));
    QDir(ordner.path()).mkdir("vorlagen");
    const QString bem = ordner.filePath("vorlagen/meine.bem");
    // The file under ".bem" exists: replaced only after "Ja".
    ASSERT_TRUE(schreibeDatei(bem, "alt"));
    dialoge.namen = {ordner.filePath("vorlagen/meine.txt"), ordner.filePath("vorlagen/meine.txt")};
    dialoge.antworten = {false, true};
    ausloesen(a, "VorlagenSpeichernUnter");
    EXPECT_EQ(leseDatei(bem), "alt");
    EXPECT_FALSE(a->speichern1()->isEnabled());
    ausloesen(a, "VorlagenSpeichernUnter");
    EXPECT_EQ(dialoge.fragen, QStringList(2, QString::fromUtf8("Die Datei meine.bem ist schon vorhanden.\rSoll sie ersetzt werden?")));
    EXPECT_EQ(dialoge.filter_, u"Bemerkungsdatei (*.bem)");
    EXPECT_FALSE(QFile::exists(ordner.filePath("vorlagen/meine.txt")));
    const QByteArray datei = leseDatei(bem);
    ASSERT_EQ(datei.size(), 3 * 3001);
    EXPECT_EQ(datei.left(27), QByteArray("Zeile 1\r\nZeile 2\r\n\r\nZeile 4\0", 27));
    EXPECT_EQ(datei.at(3001), '\0');
    EXPECT_EQ(datei.mid(6002, 5), QByteArray("kurz\0", 5));
    EXPECT_TRUE(a->speichern1()->isEnabled());
    EXPECT_EQ(a->vorlagendatei(), QFileInfo(bem).absoluteFilePath());
    EXPECT_EQ(a->vorlagenordner(), QFileInfo(bem).absolutePath());

    // "Speichern" writes the same file again, shortened text without remains.
    a->vorlage(1)->setPlainText(QStringLiteral("neu"));
    ausloesen(a, "VorlagenSpeichern");
    EXPECT_EQ(leseDatei(bem).left(4), QByteArray("neu\0", 4));

    // Unsaved templates are asked about first: "Nein" keeps them and opens nothing.
    for (int k = 1; k <= 3; ++k)
        a->vorlage(k)->setPlainText(QStringLiteral("anders"));
    dialoge.fragen.clear();
    dialoge.dateiTitel.clear();
    dialoge.antworten = {false};
    ausloesen(a, "VorlagenOeffnen");
    EXPECT_EQ(dialoge.fragen,
              QStringList{QStringLiteral("Die Bemerkungsvorlagen (meine.bem) sind noch nicht gespeichert!\rTrotzdem fortfahren?")});
    EXPECT_TRUE(dialoge.dateiTitel.isEmpty());
    EXPECT_EQ(a->vorlage(1)->toPlainText(), u"anders");
    dialoge.antworten = {true};
    dialoge.namen.push_back(bem);
    ausloesen(a, "VorlagenOeffnen");
    EXPECT_EQ(a->vorlage(1)->toPlainText(), u"neu");
    EXPECT_EQ(a->vorlage(2)->toPlainText(), u"");
    EXPECT_EQ(a->vorlage(3)->toPlainText(), u"kurz");
    EXPECT_EQ(a->windowTitle(), u"Auswahl Bemerkungen meine.bem");

    dialoge.namen.push_back(bem);
    a->vorlage(1)->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
    ausloesen(a, "VorlagenSpeichern");
    ausloesen(a, "VorlagenOeffnen");
    EXPECT_EQ(a->vorlage(1)->document()->blockCount(), 2);
    EXPECT_TRUE(dialoge.meldungen.isEmpty());
}

TEST_F(Bem, ZuLangeVorlageUndDefekteDateiAendernNichts)
{
    auto *a = auswahl();
    const QString bem = pfad("v.bem");
    dialoge.namen.push_back(bem);
    ausloesen(a, "VorlagenSpeichernUnter");
    const QByteArray gespeichert = leseDatei(bem);

    // A template over 3000 characters is refused whole, not cut, on both saves.
    a->vorlage(2)->setPlainText(QString(2999, u'a') + u'\n');
    a->pageControl()->setCurrentIndex(0);
    dialoge.dateiTitel.clear();
    ausloesen(a, "VorlagenSpeichernUnter");
    ausloesen(a, "VorlagenSpeichern");
    EXPECT_TRUE(dialoge.dateiTitel.isEmpty());
    ASSERT_EQ(dialoge.meldungen.size(), 2);
    EXPECT_EQ(dialoge.meldungen[0],
              QString::fromUtf8("Die Vorlage für Bemerkung 2 ist 3001 Zeichen lang; eine Vorlage fasst höchstens 3000 "
                                "Zeichen.\rBitte kürzen Sie sie. Die Vorlagen wurden nicht gespeichert."));
    EXPECT_EQ(a->pageControl()->currentIndex(), 1);
    EXPECT_EQ(leseDatei(bem), gespeichert);

    // A file cut short is not read at all.
    a->vorlage(2)->setPlainText(QStringLiteral("bleibt"));
    ASSERT_TRUE(schreibeDatei(pfad("kurz.bem"), QByteArray(2 * 3001, 'z')));
    dialoge.meldungen.clear();
    dialoge.antworten = {true};
    dialoge.namen.push_back(pfad("kurz.bem"));
    ausloesen(a, "VorlagenOeffnen");
    EXPECT_EQ(dialoge.meldungen, QStringList{QStringLiteral("Die Datei kurz.bem ist keine vollständige Bemerkungsdatei.")});
    EXPECT_EQ(a->vorlage(2)->toPlainText(), u"bleibt");
    EXPECT_EQ(a->vorlagendatei(), QFileInfo(bem).absoluteFilePath());
    EXPECT_EQ(a->windowTitle(), u"Auswahl Bemerkungen v.bem");

    // A save that fails leaves the file and the current template file as they were.
    dialoge.namen.push_back(pfad("kein/ordner.bem"));
    ASSERT_TRUE(schreibeDatei(pfad("kein"), "eine Datei, kein Ordner"));
    dialoge.meldungen.clear();
    ausloesen(a, "VorlagenSpeichernUnter");
    EXPECT_EQ(dialoge.meldungen.size(), 1);
    EXPECT_EQ(a->vorlagendatei(), QFileInfo(bem).absoluteFilePath());
}

TEST_F(Bem, UebertragenMitUndOhneAuswahl)
{
    auto *a = auswahl();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(a->ueber(k)->isEnabled());
        EXPECT_EQ(a->ueber(k)->text(), u"Übertragen");
    }
    oeffneDrei();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(a->ueber(k)->isEnabled());
        EXPECT_EQ(a->ueber(k)->text(), u"Übertragen nach Abel, Vorname Abel");
    }

    // With a selection: the selected passage replaces the remark's selection.
    a->vorlage(2)->setPlainText(QStringLiteral("Er hat gut mitgearbeitet."));
    QTextCursor c = a->vorlage(2)->textCursor();
    c.setPosition(7);
    c.setPosition(24, QTextCursor::KeepAnchor);
    a->vorlage(2)->setTextCursor(c);
    memo(2)->selectAll();
    klick(a->ueber(2));
    EXPECT_EQ(t().fall(1).bemerkung(2), u"gut mitgearbeitet");
    EXPECT_TRUE(pf()->isVisible());
    EXPECT_EQ(pf()->pageControl()->currentIndex(), 1);
    EXPECT_TRUE(t().ungespeichert());

    // Without one nothing goes in, whatever the clipboard holds, and the teacher is told why.
    QGuiApplication::clipboard()->setText(QStringLiteral("Zwischen\r\nablage "));
    a->vorlage(3)->moveCursor(QTextCursor::End);
    caret(3, 0);
    dialoge.meldungen.clear();
    klick(a->ueber(3));
    EXPECT_EQ(t().fall(1).bemerkung(3), u"keine");
    EXPECT_EQ(dialoge.meldungen,
              QStringList{QStringLiteral("Bitte erst in der Vorlage den Text markieren, der übertragen werden soll.")});

    // Renaming the pupil renames the buttons; closing the file switches them off.
    auto *name = w->datenPanel()->feld(0);
    name->selectAll();
    QTest::keyClicks(name, "Adler");
    EXPECT_EQ(a->ueber(1)->text(), u"Übertragen nach Adler, Vorname Abel");
    EXPECT_EQ(pf()->windowTitle(), u" Bemerkungen:  Adler, Vorname Abel");
    dialoge.antworten = {true};
    ausloesen(w.get(), "Dateiende");
    EXPECT_FALSE(a->ueber(1)->isEnabled());
}

TEST_F(Bem, ExtrasOrdnenDieDreiFensterUndSchliessenSie)
{
    oeffneDrei();
    ausloesen(w.get(), "BemFenst_aud");
    // Where they go beside the grade fields is the window places' own test (a laptop screen);
    // on this small screen they are at least wholly on it.
    const QRect schirm = w->screen()->availableGeometry();
    for (QWidget *x : std::initializer_list<QWidget *>{auswahl(), pf(), w->listeForm()}) {
        EXPECT_TRUE(x->isVisible()) << x->objectName().toStdString();
        EXPECT_TRUE(schirm.contains(x->frameGeometry())) << x->objectName().toStdString();
    }

    ausloesen(w.get(), "BemFenst_zu");
    EXPECT_FALSE(auswahl()->isVisible());
    EXPECT_FALSE(pf()->isVisible());
    EXPECT_FALSE(w->listeForm()->isVisible());

    ausloesen(w.get(), "VorlagenfensterOeffnen");
    EXPECT_TRUE(auswahl()->isVisible());
    ausloesen(auswahl(), "VorlagenSchliessen");
    EXPECT_FALSE(auswahl()->isVisible());

    // Escape closes a tool window too.
    klick(w->datenPanel()->bemerkungenKnopf());
    pf()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pf()));
    QTest::keyClick(memo(1), Qt::Key_Escape);
    EXPECT_FALSE(pf()->isVisible());
}

// Types any letter, also those beyond Latin-1 that QTest::keyClicks cannot send.
static void tippeZeichen(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QApplication::processEvents();
}

TEST_F(Bem, UngespeicherteVorlagenFragenVorDemEndeUndDemSchliessen)
{
    ausloesen(w.get(), "VorlagenfensterOeffnen");
    auto *a = auswahl();
    ASSERT_TRUE(a->isVisible());
    // Opened and closed untouched: nothing to ask.
    ausloesen(a, "VorlagenSchliessen");
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(dialoge.fragen.isEmpty());

    ausloesen(w.get(), "VorlagenfensterOeffnen");
    a->vorlage(1)->setFocus();
    tippeZeichen(a->vorlage(1), QStringLiteral("Arbeitet sorgfältig."));
    const QString frage = QStringLiteral("Die Bemerkungsvorlagen sind noch nicht gespeichert!\rTrotzdem fortfahren?");

    // "Nein" keeps the program and the window open.
    w->close();
    EXPECT_EQ(dialoge.fragen, QStringList{frage});
    EXPECT_TRUE(w->isVisible());
    ausloesen(a, "VorlagenSchliessen");
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->vorlage(1)->toPlainText(), u"Arbeitet sorgfältig.");

    // "Speichern" asks for a name, saves, and the program ends.
    dialoge.fragen.clear();
    dialoge.speicherAntworten = {Dialoge::Antwort::Speichern};
    dialoge.namen = {pfad("ende")};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(dialoge.fragen, QStringList{frage});
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(leseDatei(pfad("ende.bem")).left(21), QByteArray("Arbeitet sorgf\xe4ltig.\0", 21));
}

TEST_F(Bem, BemerkungsfensterSchliessenSichFuerDenSelbsttestUndKommenWieder)
{
    oeffneDrei();
    klick(w->datenPanel()->bemerkungenKnopf());
    ausloesen(w.get(), "VorlagenfensterOeffnen");
    ASSERT_TRUE(pf()->isVisible());
    ASSERT_TRUE(auswahl()->isVisible());

    klick(w->findChild<QPushButton *>("Notenende"));
    auto *test = w->findChild<QWidget *>("ShapeTest");
    QTest::mousePress(test, Qt::LeftButton, {}, test->rect().center());
    QTest::mouseRelease(test, Qt::LeftButton, {}, test->rect().center());
    QApplication::processEvents();
    ASSERT_TRUE(w->testmodus());
    EXPECT_FALSE(pf()->isVisible());
    EXPECT_FALSE(auswahl()->isVisible());

    // A drawn pupil's remarks are never on screen to be typed into.
    dialoge.namen.push_back(pfad("klasse.hst"));
    klick(w->findChild<QPushButton *>("TestdateiLadenKnopf"));
    w->findChild<QCheckBox *>("versACheck")->setChecked(true);
    w->findChild<QCheckBox *>("xjahr6")->setChecked(true);
    klick(w->findChild<QPushButton *>("Teststart"));
    ASSERT_TRUE(w->findChild<QWidget *>("Antworten")->isVisible());
    EXPECT_FALSE(pf()->isVisible());
    EXPECT_FALSE(auswahl()->isVisible());

    // Back in the decision mode both are there again.
    klick(w->findChild<QPushButton *>("Ende_"));
    klick(w->findChild<QPushButton *>("TestEnde"));
    auto *vers = w->findChild<QWidget *>("ShapeVers");
    QTest::mousePress(vers, Qt::LeftButton, {}, vers->rect().center());
    QTest::mouseRelease(vers, Qt::LeftButton, {}, vers->rect().center());
    QApplication::processEvents();
    ASSERT_FALSE(w->testmodus());
    EXPECT_TRUE(pf()->isVisible());
    EXPECT_TRUE(auswahl()->isVisible());
}

TEST_F(Bem, BuchstabenOhnePlatzInDerDateiStehenSofortAlsFragezeichen)
{
    EXPECT_EQ(nichtSpeicherbar(QStringLiteral("Müller – € „gut“")), QString());
    EXPECT_EQ(nichtSpeicherbar(QStringLiteral("Yılmaz, Şahin, Łukasz, Yılmaz")), QStringLiteral("ıŞŁ"));

    oeffneDrei();
    klick(w->datenPanel()->bemerkungenKnopf());
    memo(1)->selectAll();
    dialoge.meldungen.clear();
    QTest::keyClicks(memo(1), QStringLiteral("Ay"));
    tippeZeichen(memo(1), QStringLiteral("ş"));
    // The memo shows at once what the file holds, and typing goes on behind it.
    EXPECT_EQ(memo(1)->toPlainText(), QStringLiteral("Ay?"));
    tippeZeichen(memo(1), QStringLiteral("e ş"));
    EXPECT_EQ(memo(1)->toPlainText(), QStringLiteral("Ay?e ?"));
    // Said once for the letter, not again for the same letter.
    EXPECT_EQ(dialoge.meldungen, QStringList{QStringLiteral("Das Zeichen „ş“ lässt sich in der Datei nicht speichern; "
                                                            "gespeichert wird stattdessen „?“.")});
    EXPECT_EQ(feld(1, 1).left(7), QByteArray("Ay?e ?\0", 7));
    // Pasted: one message naming every new letter, one "?" also for a letter beyond UTF-16's first plane.
    dialoge.meldungen.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral(" ğı😀ş"));
    memo(1)->paste();
    QApplication::processEvents();
    EXPECT_EQ(memo(1)->toPlainText(), QStringLiteral("Ay?e ? ????"));
    ASSERT_EQ(dialoge.meldungen.size(), 1);
    EXPECT_TRUE(dialoge.meldungen[0].startsWith(QStringLiteral("Die Zeichen „ğ“, „ı“, „😀“ lassen sich in der Datei nicht")))
        << dialoge.meldungen[0].toStdString();

    // The pupil's name: the field, the case and the remarks' caption show the stored name at once.
    dialoge.meldungen.clear();
    auto *name = w->datenPanel()->feld(0);
    name->setFocus();
    name->selectAll();
    tippeZeichen(name, QStringLiteral("Łukasz"));
    EXPECT_EQ(name->text(), QStringLiteral("?ukasz"));
    EXPECT_EQ(t().fall(1).name(), QStringLiteral("?ukasz"));
    EXPECT_TRUE(pf()->windowTitle().contains(QStringLiteral("?ukasz"))) << pf()->windowTitle().toStdString();
    EXPECT_EQ(dialoge.meldungen.size(), 1);
    // A template is watched too.
    ausloesen(w.get(), "VorlagenfensterOeffnen");
    auswahl()->vorlage(2)->setFocus();
    tippeZeichen(auswahl()->vorlage(2), QStringLiteral("Ğ"));
    EXPECT_EQ(auswahl()->vorlage(2)->toPlainText(), QStringLiteral("?"));
    ASSERT_EQ(dialoge.meldungen.size(), 2);
    EXPECT_TRUE(dialoge.meldungen[1].contains(QStringLiteral("„Ğ“")));

    // The file holds question marks where the letters were, and no control byte.
    speichern();
    const QByteArray datei = leseDatei(pfad("klasse.hst"));
    EXPECT_TRUE(datei.contains("?ukasz"));
    EXPECT_TRUE(datei.contains("Ay?e ? ????"));
    EXPECT_FALSE(datei.contains('\x1A'));
}

TEST_F(Bem, BemerkungenKnopfOhneBlaetternErreichbar)
{
    oeffneDrei();
    auto *bemerkungenKnopf = w->datenPanel()->bemerkungenKnopf();
    for (bool gross : {false, true}) {
        SCOPED_TRACE(gross);
        if (w->datenPanel()->gross() != gross)
            klick(w->findChild<QToolButton *>("B_Sp"));
        // Whole inside the panel and not in the scrolled rows: seen and clicked as it stands.
        EXPECT_TRUE(w->datenPanel()->rect().contains(bemerkungenKnopf->geometry()));
        EXPECT_EQ(bemerkungenKnopf->parentWidget(), w->datenPanel());
        EXPECT_EQ(bemerkungenKnopf->visibleRegion().boundingRect(), bemerkungenKnopf->rect());
        klick(bemerkungenKnopf);
        EXPECT_TRUE(pf()->isVisible());
        pf()->hide();
    }
}
