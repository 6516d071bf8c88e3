// The grade entry panel and the result area in the real window: typing with the keyboard, focus
// moves, class layouts, label clicks, colours and accessible names.

#include "support/fensterfixture.h"

#include "base/einstellungen.h"

#include <QClipboard>
#include <QPushButton>
#include <QStatusBar>

using namespace quenlar;
using namespace quenlar::test;

namespace {

const QColor gruppe1 = farbeAusWert(101103);
const QColor gruppe2 = farbeAusWert(9820663);
const QColor jaFarbe = farbeAusWert(32768);
const QColor neinFarbe = farbeAusWert(255);

// Fixture for the entry tests, built on the real window from Fenster. Every test starts in
// decision mode with school year 1 already chosen, so the focus begins on Deutsch.
struct Eingabe : Fenster {
    void SetUp() override
    {
        // The base fixture must finish building the window before the school year and the mode can
        // be set on it.
        Fenster::SetUp();
        // The layout as designed, with the words of the 2005 rules; today's names have their own test.
        w->schuljahrWaehlen(1);
        entscheidungsmodus();
    }
    // Puts the focus on a grade field by hand. Processing events lets the window's focus handlers
    // run before the check. The ASSERT only leaves this helper, so a failed focus move shows up as
    // a failure and the calling test carries on.
    void fokus(int slot)
    {
        feld(slot)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), feld(slot));
    }
    // The Base role is the field's background, which carries the colour of the subject group.
    QColor feldfarbe(int slot) const { return feld(slot)->palette().color(QPalette::Base); }
    // The Active WindowText colour is the label's text colour: grey when the subject is switched
    // off, red when it is marked, black otherwise.
    QColor labelfarbe(int slot) const { return label(slot)->palette().color(QPalette::Active, QPalette::WindowText); }
};

} // namespace

// Each typed digit is stored at once, triggers a decision and moves the focus to the next visible
// field in class 7's order.
TEST_F(Eingabe, ZeugnisPerTastaturEntscheidetNachJederZifferUndRuecktWeiter)
{
    EXPECT_EQ(fokusName(), u"Deutsch");   // after entering the mode
    klasse(7);
    fokus(Deutsch);
    tippe("2");
    EXPECT_EQ(feld(Deutsch)->text(), u"2");
    EXPECT_EQ(fokusName(), u"Mathematik");
    // Typing four more 3s after Religion lands the 5 on Physik. That matches the field order
    // assumed by the checks that follow.
    tippe("3");
    // Arbeitslehre and Naturwissenschaften are hidden in class 7.
    EXPECT_EQ(fokusName(), u"Englisch");
    tippe("4");
    EXPECT_EQ(fokusName(), u"Religion");
    tippe("33335");
    EXPECT_EQ(feld(Physik)->text(), u"5");
    EXPECT_EQ(fokusName(), u"Chemie");
    EXPECT_EQ(text("versA"), u"ja");   // one 5 is decided at once
    tippe("33333");
    EXPECT_EQ(fokusName(), u"Musik");
    // Musik and Kunst get 5, so there are three 5s in group II (Physik, Musik, Kunst). Column A
    // turns to "nein", and only the retake column says "ja".
    tippe("55");
    EXPECT_EQ(text("versA"), u"nein");
    EXPECT_EQ(hintergrund("versA"), neinFarbe);
    EXPECT_EQ(text("NPRa"), u"ja");
    // The engine marks these candidates with a leading blank; the list shows the marker.
    EXPECT_EQ(liste("ListeNachprA2"), (QStringList{QStringLiteral(" Physik"), QStringLiteral(" Musik"),
                                                   QStringLiteral(" Kunst")}));
    EXPECT_EQ(finde<QListWidget>("ListeNachprA2")->palette().color(QPalette::Base), gruppe2);
    EXPECT_TRUE(liste("ListeNachprA1").isEmpty());
    // These two digits fill the field after Kunst and then Sport.
    tippe("33");
    // Sport has no key-release handler: the cursor stays after the last grade.
    EXPECT_EQ(fokusName(), u"Sport");
    EXPECT_EQ(feld(Sport)->text(), u"3");

    // Back to one 5: promoted, the panel turns to the "ja" colour.
    fokus(Kunst);
    feld(Kunst)->selectAll();
    tippe("3");
    fokus(Musik);
    feld(Musik)->selectAll();
    tippe("2");
    // Only Physik is still a 5, so the result matches the single-5 case above.
    EXPECT_EQ(text("versA"), u"ja");
    EXPECT_EQ(hintergrund("versA"), jaFarbe);
    EXPECT_EQ(text("NPRa"), u"nein");
    EXPECT_TRUE(liste("ListeNachprA2").isEmpty());
    EXPECT_EQ(finde<QLabel>("versA")->accessibleName(), u"Versetzung in die Klasse 8: ja");
    EXPECT_EQ(finde<QLabel>("NPRa")->accessibleName(), u"Nachprüfung Versetzung in die Klasse 8: nein");
    EXPECT_EQ(finde<QLabel>("Fallanzeige")->accessibleName(), u"Regel: HS_02");
    // The rule key stays reachable through the accessible name even though the label is hidden in
    // this mode.
    EXPECT_FALSE(finde<QLabel>("Fallanzeige")->isVisible());
}

TEST_F(Eingabe, NotenfeldNimmtNurEinsBisSechsUndZeigtWasZaehlt)
{
    klasse(7);
    fokus(Deutsch);
    // The case key is saved before the refused input, so the paste check can show the case did not
    // change.
    const QString schluessel = text("Fallanzeige");
    auto *status = w->statusBar();

    // Any other key is refused with a hint in the status line, with or without a selection.
    for (bool markiert : {false, true}) {
        // Out-of-range digits, a letter and a blank all go through the same refusal path. The
        // message quotes the refused character.
        for (const char *zeichen : {"7", "0", "a", " "}) {
            SCOPED_TRACE(std::string(zeichen) + (markiert ? " markiert" : ""));
            status->clearMessage();
            if (markiert)
                feld(Deutsch)->selectAll();
            tippe(zeichen);
            EXPECT_EQ(feld(Deutsch)->text(), u"4");
            // Both the field and the model keep the old grade, and the focus stays so the user can
            // type again.
            EXPECT_EQ(w->modell().fach[Deutsch].note, u"4");
            EXPECT_EQ(fokusName(), u"Deutsch");
            EXPECT_EQ(status->currentMessage(),
                      QStringLiteral("„%1“ ist keine Note: Bitte eine Ziffer von 1 bis 6 eingeben.").arg(QLatin1String(zeichen)));
        }
    }
    // Pasted it is refused too.
    feld(Deutsch)->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    // A refused paste changes nothing and opens no dialog; only a status hint may follow.
    feld(Deutsch)->paste();
    EXPECT_EQ(feld(Deutsch)->text(), u"4");
    EXPECT_TRUE(dialoge.meldungen.isEmpty());
    EXPECT_EQ(text("Fallanzeige"), schluessel);

    // Emptied, the field counts nothing at once, in the decision and in the case.
    taste(Qt::Key_Backspace);
    EXPECT_TRUE(feld(Deutsch)->text().isEmpty());
    EXPECT_TRUE(w->modell().fach[Deutsch].note.isEmpty());
    // The emptied grade reaches the model and case 1 of the table at once, not only when the field
    // is left.
    EXPECT_TRUE(w->tabelle().fall(1).note(Deutsch).isEmpty());
    // It cannot be left empty: Tab, Down and a click elsewhere keep the focus, without a message.
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokusName(), u"Deutsch");
    taste(Qt::Key_Down);
    EXPECT_EQ(fokusName(), u"Deutsch");
    QTest::mouseClick(feld(Religion), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(fokusName(), u"Deutsch");
    EXPECT_TRUE(dialoge.meldungen.isEmpty());
    // An empty field still refuses out-of-range digits.
    tippe("7");
    EXPECT_TRUE(feld(Deutsch)->text().isEmpty());

    // A valid digit releases the field: it is stored, the focus moves on and the case is decided
    // again.
    tippe("6");
    EXPECT_EQ(feld(Deutsch)->text(), u"6");
    EXPECT_EQ(w->tabelle().fall(1).note(Deutsch), u"6");
    EXPECT_EQ(fokusName(), u"Mathematik");
    EXPECT_EQ(text("Fallanzeige"), u"HS_01");
}

// Return and the keypad Enter both act like the Down key once the field holds a grade.
TEST_F(Eingabe, EnterEntscheidetUndGehtWieRunterWeiter)
{
    klasse(7);
    fokus(Deutsch);
    feld(Deutsch)->selectAll();
    taste(Qt::Key_Delete);
    taste(Qt::Key_Return);
    // An empty field has no grade, so Enter leaves the focus where it is.
    EXPECT_EQ(fokusName(), u"Deutsch");   // no grade yet: Enter does not move

    // Setting field and model directly skips the typing path, which would move the focus, so
    // Return is pressed while still on Deutsch.
    feld(Deutsch)->setText(QStringLiteral("6"));
    w->modell().fach[Deutsch].note = QStringLiteral("6");
    taste(Qt::Key_Return);
    EXPECT_EQ(text("Fallanzeige"), u"HS_01");
    EXPECT_EQ(fokusName(), u"Mathematik");
    taste(Qt::Key_Enter);
    EXPECT_EQ(fokusName(), u"Englisch");
    fokus(Sport);
    // Sport is the last field, so Return cannot move further.
    taste(Qt::Key_Return);
    EXPECT_EQ(fokusName(), u"Sport");
}

TEST_F(Eingabe, PfeiltastenBildtastenPos1UndEnde)
{
    // Each row names a class, a start field, a key and the expected target field.
    struct Fall {
        int klasse, von;
        Qt::Key key;
        int nach;   // 0: the focus stays
    };
    const Fall faelle[] = {
        {7, Sport, Qt::Key_Down, 0},
        {7, Deutsch, Qt::Key_Up, 0},
        {7, Technik, Qt::Key_Right, 0},
        {7, Religion, Qt::Key_Left, 0},
        {7, Mathematik, Qt::Key_Left, 0},
        {7, Erdkunde, Qt::Key_Left, Deutsch},
        {7, Biologie, Qt::Key_Left, Mathematik},
        {7, Physik, Qt::Key_Left, Mathematik},   // Arbeitslehre is hidden: the search goes back
        {7, Englisch, Qt::Key_Right, WPU},
        {7, Englisch, Qt::Key_Up, Mathematik},
        {7, Mathematik, Qt::Key_Down, Englisch},
        {7, Chemie, Qt::Key_Right, Textilgestaltung},
        {7, Sport, Qt::Key_PageUp, Deutsch},
        {7, Kunst, Qt::Key_Home, Deutsch},
        {7, Deutsch, Qt::Key_PageDown, Sport},
        {7, Religion, Qt::Key_End, Sport},
        {6, Englisch, Qt::Key_Right, Technik},   // no WPU in class 6
        {Klasse10A, Naturwissenschaften, Qt::Key_Right, Chemie},
        {Klasse10A, Naturwissenschaften, Qt::Key_Left, 0},   // target slot -3
    };
    // Switching the class for each row rebuilds the layout that the key's target depends on.
    for (const Fall &f : faelle) {
        klasse(f.klasse);
        fokus(f.von);
        taste(f.key);
        // A target of 0 means the focus should stay on the start field.
        EXPECT_EQ(QApplication::focusWidget(), feld(f.nach ? f.nach : f.von))
            << "class " << f.klasse << " from " << f.von << " key " << f.key;
    }

    // Page Down with Sport deactivated goes to the last visible field before it.
    klasse(7);
    // A double click on Sport switches the subject off and hides its field, so Page Down must skip
    // it.
    doppelklick(Sport);
    ASSERT_FALSE(feld(Sport)->isVisible());
    fokus(Deutsch);
    taste(Qt::Key_PageDown);
    EXPECT_EQ(fokusName(), u"Textilgestaltung");
}

// In class 9 only the checked course button of each pair is a tab stop. Mathematics set to E puts
// RadioME after Mathematik, and English left on G puts RadioEG after Englisch.
TEST_F(Eingabe, TabReihenfolgeUeberFelderUndGewaehlteKursknoepfe)
{
    klasse(9);
    waehle("RadioME");
    EXPECT_EQ(w->modell().kursM, Kurs::E);
    fokus(Deutsch);
    QStringList weg;
    for (int i = 0; i < 7; ++i) {
        taste(Qt::Key_Tab);
        weg << fokusName();
    }
    EXPECT_EQ(weg, (QStringList{QStringLiteral("Mathematik"), QStringLiteral("RadioME"), QStringLiteral("Englisch"),
                                QStringLiteral("RadioEG"), QStringLiteral("MutterUnt"), QStringLiteral("Religion"),
                                QStringLiteral("Geschichte")}));
    // The class buttons and Normieren are no tab stops, nor is a hidden MutterUnt; Alt shortcuts
    // reach the classes.
    QTest::keyClick(w.get(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(w->modell().jahrgang, Klasse10B);
    QTest::keyClick(w.get(), Qt::Key_7, Qt::AltModifier);
    EXPECT_EQ(w->modell().jahrgang, 7);
    EXPECT_TRUE(w->klassenwahl()->knopf(7)->isChecked());
    // No class button from 6 to 11 may take Tab focus.
    for (int j = 6; j <= 11; ++j)
        EXPECT_FALSE(w->klassenwahl()->knopf(j)->focusPolicy() & Qt::TabFocus) << j;
    EXPECT_FALSE(finde<QWidget>("MutterUnt")->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(finde<QWidget>("Normieren")->focusPolicy() & Qt::TabFocus);
}

TEST_F(Eingabe, KlassenwechselLegtPanelUndErgebnisbereichUm)
{
    // One row per class: label texts, which labels are enabled, which panels and fields are
    // visible, and the colour of the Englisch field.
    struct Fall {
        int klasse;
        const char16_t *labelA, *labelB, *klA;
        bool labelAAktiv, labelBAktiv, labelQVAktiv, panelA, panelB, panelQV, npra, wpu, al, mutter, kurse, pruefen;
        QColor englisch;
    };
    // Class 9 gives the Englisch field a third colour, used by no other class in this table.
    const QColor mittel = farbeAusWert(0x004BB273);
    const Fall faelle[] = {
        {6, u"Versetzung  in die", u"Versetzung  in die", u"Klasse 7", true, false, false, true, false, false, false,
         false, false, false, false, false, gruppe1},
        {7, u"Versetzung  in die", u"Versetzung  in die", u"Klasse 8", true, false, false, true, false, false, true, true,
         false, false, true, false, gruppe1},
        {8, u"Versetzung  in die", u"Versetzung  in die", u"Klasse 9", true, false, false, true, false, false, true, true,
         false, false, true, false, gruppe2},
        {9, u"Versetzung   in die", u"Versetzung  in die", u"Klasse 10A", true, true, false, true, true, false, true,
         true, false, true, true, true, mittel},
        {Klasse10A, u" Abschluss    nach", u"Versetzung  in die", u"Klasse 10A", true, false, false, true, false, false,
         true, true, true, true, false, false, gruppe2},
        // The class 10 Typ B decision withdraws WPU.
        {Klasse10B, u"Versetzung  in die", u" Abschluss    nach", u"Klasse 10A", false, true, true, false, true, true,
         true, false, false, true, false, false, gruppe1},
    };
    for (const Fall &f : faelle) {
        klasse(f.klasse);
        SCOPED_TRACE(f.klasse);
        // The label texts are compared with their exact runs of blanks, which the layout uses for
        // spacing.
        EXPECT_EQ(text("LabelA"), QString::fromUtf16(f.labelA));
        EXPECT_EQ(text("LabelB"), QString::fromUtf16(f.labelB));
        EXPECT_EQ(text("KlA"), QString::fromUtf16(f.klA));
        EXPECT_EQ(finde<QLabel>("LabelA")->isEnabled(), f.labelAAktiv);
        EXPECT_EQ(finde<QLabel>("LabelB")->isEnabled(), f.labelBAktiv);
        EXPECT_EQ(finde<QLabel>("LabelQV")->isEnabled(), f.labelQVAktiv);
        EXPECT_EQ(finde<QWidget>("PanelA")->isVisible(), f.panelA);
        EXPECT_EQ(finde<QWidget>("PanelB")->isVisible(), f.panelB);
        EXPECT_EQ(finde<QWidget>("PanelQV")->isVisible(), f.panelQV);
        // The retake parts are checked relative to PanelA, so they count as shown even where the
        // panel itself is hidden.
        EXPECT_EQ(finde<QWidget>("NPRa")->isVisibleTo(finde<QWidget>("PanelA")), f.npra);
        EXPECT_EQ(finde<QWidget>("ListeNachprA1")->isVisibleTo(finde<QWidget>("PanelA")), f.npra);
        EXPECT_EQ(finde<QWidget>("NprAL")->isEnabled(), f.npra);
        EXPECT_EQ(feld(WPU)->isVisible(), f.wpu);
        EXPECT_EQ(label(WPU)->isEnabled(), f.wpu);
        EXPECT_EQ(feld(Arbeitslehre)->isVisible(), f.al);
        EXPECT_EQ(label(Naturwissenschaften)->isEnabled(), f.al);
        EXPECT_EQ(finde<QWidget>("MutterUnt")->isVisible(), f.mutter);
        EXPECT_EQ(finde<QWidget>("Mutter")->isEnabled(), f.mutter);
        EXPECT_EQ(finde<QWidget>("RadioMG")->isEnabled(), f.kurse);
        EXPECT_EQ(finde<QWidget>("RadioEE")->isEnabled(), f.kurse);
        // The maths course is reset to G by every class change, so RadioMG is checked in each row.
        EXPECT_TRUE(finde<QRadioButton>("RadioMG")->isChecked());
        EXPECT_EQ(finde<QWidget>("MutterP")->isVisible(), f.pruefen);
        EXPECT_EQ(feldfarbe(Englisch), f.englisch);
        EXPECT_EQ(feldfarbe(Deutsch), gruppe1);
        EXPECT_EQ(feldfarbe(Religion), gruppe2);
        // Only class 10A sets Biologie's label in italics; the field stays visible in all classes.
        EXPECT_EQ(label(Biologie)->font().italic(), f.klasse == Klasse10A);
        EXPECT_TRUE(feld(Biologie)->isVisible());
        EXPECT_TRUE(w->klassenwahl()->knopf(f.klasse)->isChecked());
    }
    EXPECT_EQ(text("KlB"), u"Klasse 10  B");
    EXPECT_EQ(text("KlQV"), u"Klasse 11");
}

// Changing the course or the leaving-certificate choice triggers a new decision and relabels the
// result heading.
TEST_F(Eingabe, KurseUndPruefenAufEntscheidenNeu)
{
    klasse(9);
    EXPECT_TRUE(finde<QWidget>("LabelErw")->isVisible());   // no E course
    waehle("RadioME");
    EXPECT_FALSE(finde<QWidget>("LabelErw")->isVisible());
    // Going to class 8 and back resets the course to G, which brings the "no E course" label back.
    klasse(8);
    klasse(9);
    EXPECT_TRUE(finde<QRadioButton>("RadioMG")->isChecked());
    EXPECT_TRUE(finde<QWidget>("LabelErw")->isVisible());

    // HS9RB turns column A into the certificate after class 9, and HS10aRB turns it back into
    // promotion to 10A.
    waehle("HS9RB");
    EXPECT_EQ(text("LabelA"), u" Abschluss    nach");
    EXPECT_EQ(text("KlA"), u"Klasse 9");
    waehle("HS10aRB");
    EXPECT_EQ(text("LabelA"), u"Versetzung  in die");
    EXPECT_EQ(text("KlA"), u"Klasse 10A");
    // Another school year keeps the choice, and the heading keeps saying what is decided.
    waehle("HS9RB");
    // Another school year keeps this choice, and the model still treats the case as a certificate
    // case.
    w->schuljahrWaehlen(2);
    EXPECT_TRUE(finde<QRadioButton>("HS9RB")->isChecked());
    EXPECT_TRUE(w->modell().abschluss());
    EXPECT_EQ(text("LabelA"), u" Abschluss    nach");
    EXPECT_EQ(text("KlA"), u"Klasse 9");
    waehle("HS10aRB");

    // Class 6: the course buttons take no clicks.
    klasse(6);
    waehle("RadioME");
    EXPECT_EQ(w->modell().kursM, Kurs::G);
}

TEST_F(Eingabe, DoppelklickUndRechtsklickAufFachlabels)
{
    klasse(7);
    // Four 5s are set directly, and a Return on Sport decides the case as HS_01.
    for (int k : {int(Religion), int(Physik), int(Musik), int(Kunst)}) {
        feld(k)->setText(QStringLiteral("5"));
        w->modell().fach[k].note = QStringLiteral("5");
    }
    fokus(Sport);
    taste(Qt::Key_Return);
    EXPECT_EQ(text("Fallanzeige"), u"HS_01");

    // A double click on a group II label switches the subject off: the field is hidden and
    // emptied, and the label turns grey. Three 5s remain, which gives case HS_03.
    doppelklick(Religion);
    EXPECT_FALSE(feld(Religion)->isVisible());
    EXPECT_TRUE(feld(Religion)->text().isEmpty());
    EXPECT_EQ(labelfarbe(Religion), farbeAusWert(FarbwertGrau));
    EXPECT_EQ(text("Fallanzeige"), u"HS_03");

    // Right click on a grey label, double click on a red one: messages, nothing changes.
    QTest::mouseClick(label(Religion), Qt::RightButton);
    QTest::mouseClick(label(Physik), Qt::RightButton);
    EXPECT_EQ(labelfarbe(Physik), QColor(Qt::red));
    doppelklick(Physik);
    EXPECT_TRUE(feld(Physik)->isVisible());
    EXPECT_EQ(dialoge.meldungen, (QStringList{QStringLiteral("Erst Doppelklick auf Fach."),
                                              QStringLiteral("Erst mit rechter Maustaste Fach anklicken.")}));
    EXPECT_EQ(dialoge.arten.value(0), Dialoge::Art::Einfach);
    // A second right click clears the red mark, so right clicks toggle it.
    QTest::mouseClick(label(Physik), Qt::RightButton);
    EXPECT_EQ(labelfarbe(Physik), QColor(Qt::black));

    // Group I labels have no double click; disabled labels take no clicks.
    doppelklick(Deutsch);
    EXPECT_TRUE(feld(Deutsch)->isVisible());
    // Arbeitslehre's label is disabled in class 7, so the right click leaves the subject chosen.
    QTest::mouseClick(label(Arbeitslehre), Qt::RightButton);
    EXPECT_EQ(w->modell().fach[Arbeitslehre].wahl, Fachwahl::Gewaehlt);

    // Reactivated: shown again, empty, and it cannot be left empty.
    doppelklick(Religion);
    EXPECT_TRUE(feld(Religion)->isVisible());
    EXPECT_EQ(labelfarbe(Religion), QColor(Qt::black));
    fokus(Religion);
    taste(Qt::Key_Down);
    EXPECT_EQ(fokusName(), u"Religion");
}

// The mother-tongue field is checked only when the focus leaves it. An invalid value keeps the
// focus there; a valid one is stored in the model.
TEST_F(Eingabe, MuttersprachlicherUnterrichtWirdBeimVerlassenGeprueft)
{
    klasse(9);
    auto *mu = finde<QLineEdit>("MutterUnt");
    mu->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(mu, QStringLiteral("7"));
    feld(Deutsch)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), mu);

    QTest::keyClick(mu, Qt::Key_Backspace);
    QTest::keyClicks(mu, QStringLiteral("12"));
    feld(Deutsch)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(fokusName(), u"Deutsch");
    EXPECT_EQ(w->modell().mutter, u"12");

    // Class 8 hides the field and clears its value.
    klasse(8);
    EXPECT_FALSE(mu->isVisible());
    EXPECT_TRUE(mu->text().isEmpty());
}

// In 10A Arbeitslehre gets a 2; switching to 10B hides and empties it. Normieren then sets it to 4
// while it stays hidden and outside any counted group.
TEST_F(Eingabe, NormierenSetztAuchVersteckteFelderAufVier)
{
    klasse(Klasse10A);
    feld(Arbeitslehre)->setText(QStringLiteral("2"));
    w->modell().fach[Arbeitslehre].note = QStringLiteral("2");
    klasse(Klasse10B);
    EXPECT_TRUE(feld(Arbeitslehre)->text().isEmpty());
    QTest::mouseClick(finde<QPushButton>("Normieren"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(feld(Arbeitslehre)->text(), u"4");
    EXPECT_FALSE(feld(Arbeitslehre)->isVisible());
    EXPECT_EQ(w->modell().fach[Arbeitslehre].gruppe, NichtGezaehlt);
}

TEST_F(Eingabe, ErgebnisbereichFarbenUndZugangsnamen)
{
    klasse(Klasse10B);
    EXPECT_EQ(finde<QListWidget>("ListeQPR1")->palette().color(QPalette::Base), gruppe1);
    EXPECT_EQ(finde<QListWidget>("ListeQPR2")->palette().color(QPalette::Base), gruppe2);
    EXPECT_EQ(finde<QListWidget>("ListeNachprb2")->accessibleName(), u"Fächer Nachprüfung B, Fächergruppe 2");
    EXPECT_EQ(finde<QListWidget>("ListeQPR1")->accessibleName(), u"Fächer Nachprüfung QV, Fächergruppe 1");
    // The qualification result is read first, because its text decides which background colour is
    // expected.
    const QString quali = text("quali");
    EXPECT_EQ(finde<QLabel>("quali")->accessibleName(), QStringLiteral("Qualifikation für Klasse 11: ") + quali);
    EXPECT_EQ(hintergrund("quali"), quali == u"ja" ? jaFarbe : neinFarbe);
    EXPECT_EQ(finde<QLabel>("versB")->accessibleName(), QStringLiteral("Abschluss nach Klasse 10 B: ") + text("versB"));
    EXPECT_EQ(finde<QLabel>("QPR")->accessibleName(), QStringLiteral("Nachprüfung Qualifikation für Klasse 11: ") + text("QPR"));
    EXPECT_EQ(feld(Deutsch)->accessibleName(), u"Deutsch");
    EXPECT_EQ(finde<QWidget>("MutterUnt")->accessibleName(), u"muttersprachlicher Unterricht");

    // Class 10 Typ B with B refused shows the check hint in column A's place.
    w->notenpanel()->notenNormieren();
    fokus(Religion);
    feld(Religion)->selectAll();
    tippe("6");
    fokus(Geschichte);
    feld(Geschichte)->selectAll();
    tippe("6");
    EXPECT_EQ(text("versB"), u"nein");
    EXPECT_EQ(hintergrund("versB"), neinFarbe);
    EXPECT_TRUE(finde<QWidget>("Typ10APruefen")->isVisible());
}

// School years under the 2026 rules rename the certificates, the course button, the accessible
// names and the Arbeitslehre label.
TEST_F(Eingabe, UnterDenRegelnVon2026HeissenAbschluesseUndFelderWieHeute)
{
    w->schuljahrWaehlen(ersteSchuljahrApo2026);
    klasse(9);
    EXPECT_EQ(text("LabelA"), u"Versetzung   in die");
    EXPECT_EQ(finde<QRadioButton>("HS9RB")->text(), u"ESA  9");
    waehle("HS9RB");
    EXPECT_EQ(finde<QLabel>("versA")->accessibleName(), QStringLiteral("Erster Schulabschluss: ") + text("versA"));
    klasse(Klasse10A);
    EXPECT_EQ(finde<QLabel>("versA")->accessibleName(),
              QStringLiteral("Erweiterter Erster Schulabschluss: ") + text("versA"));
    EXPECT_EQ(label(Arbeitslehre)->text(), u"Wirtschaft und Arbeitswelt");
    klasse(Klasse10B);
    EXPECT_EQ(finde<QLabel>("versB")->accessibleName(),
              QStringLiteral("Mittlerer Schulabschluss (Fachoberschulreife): ") + text("versB"));
    EXPECT_EQ(finde<QLabel>("QPR")->accessibleName(),
              QStringLiteral("Nachprüfung Berechtigung zum Besuch der gymnasialen Oberstufe: ") + text("QPR"));
    EXPECT_EQ(finde<QWidget>("MutterUnt")->accessibleName(), u"Herkunftssprachlicher Unterricht");
    // Every name fits its place, in a smaller type where it must.
    for (const char *name : {"LabelA", "KlA", "LabelB", "KlB", "LabelQV", "KlQV", "Mutter"}) {
        const QLabel *l = finde<QLabel>(name);
        const QRect noetig = l->fontMetrics().boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap,
                                                           l->text());
        EXPECT_LE(noetig.height(), l->contentsRect().height()) << name;
    }

    // Back in a school year of the 2005 rules, the old words return.
    w->schuljahrWaehlen(1);
    EXPECT_EQ(finde<QLabel>("versB")->accessibleName(), QStringLiteral("Abschluss nach Klasse 10 B: ") + text("versB"));
    EXPECT_EQ(label(Arbeitslehre)->text(), u"Arbeitslehre");
    EXPECT_EQ(finde<QLabel>("LabelQV")->font().pixelSize(), 12);
}

TEST_F(Eingabe, ImTestmodusSindDieFelderNurLesbar)
{
    // Decision mode is ended before the self-test starts, and the test mode makes the fields
    // read-only.
    w->noteneingabeBeenden();
    w->selbsttestStarten();
    ASSERT_TRUE(w->testmodus());
    EXPECT_TRUE(feld(Deutsch)->isReadOnly());
    // A key press in test mode gives a message and leaves the grade at 4.
    QTest::keyClick(feld(Deutsch), '5');
    EXPECT_EQ(feld(Deutsch)->text(), u"4");
    EXPECT_EQ(dialoge.meldungen.value(0), u"Während des Tests lassen sich\rkeine Noten eingeben !");
    // Label double clicks do nothing while testing.
    doppelklick(Kunst);
    // The double click is ignored, so Kunst still asks for a grade.
    EXPECT_TRUE(w->modell().fach[Kunst].noteGefragt);

    // After the self-test ends, decision mode must be entered again before the fields accept
    // digits.
    w->selbsttestBeenden();
    entscheidungsmodus();
    EXPECT_FALSE(feld(Deutsch)->isReadOnly());
    fokus(Deutsch);
    feld(Deutsch)->selectAll();
    tippe("5");
    EXPECT_EQ(feld(Deutsch)->text(), u"5");
}
