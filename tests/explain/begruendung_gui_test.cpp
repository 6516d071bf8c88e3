// The window "Begründung": opened from Extras and the result area, built on first opening,
// following every decision while shown, copied and printed.

#include "explain/begruendungsfenster.h"
#include "support/fensterfixture.h"

#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Each test starts from the main window in decision mode and the 2005 rules, the rules the
// expected texts are written for.
struct Begruendung : Fenster {
    void SetUp() override
    {
        Fenster::SetUp();
        entscheidungsmodus();
        // The texts below are those of the 2005 rules; from 2026/2027 on each rule names its paragraph.
        finde<QAction>("N2025")->trigger();
    }
    // The window is found by object name, so this returns null until the first opening builds it.
    Begruendungsfenster *fenster() const { return w->findChild<Begruendungsfenster *>(QStringLiteral("Begruendung")); }
    QString begruendungText() const { return fenster()->findChild<QPlainTextEdit *>("BegruendungText")->toPlainText(); }
    QString wasFehltText() const { return fenster()->findChild<QPlainTextEdit *>("WasFehltText")->toPlainText(); }
    // oeffnen fails the test if the action is disabled. After triggering it, oeffnen processes
    // events so the window is shown before anything is checked.
    void oeffnen()
    {
        QAction *a = finde<QAction>("BegruendungM");
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
    }
    // Back to the main window and type one grade into a field.
    void note(int slot, const char *n)
    {
        // The explanation window may hold the focus, so the main window is activated first and the
        // field is focused before typing.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        feld(slot)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        tippe(n);
    }
};

} // namespace

// The same action sits in the Extras menu and in the result area's context menu, and the window
// exists only after it is first triggered.
TEST_F(Begruendung, ErstBeimOeffnenGebautAusExtrasUndErgebnisbereich)
{
    EXPECT_EQ(fenster(), nullptr);
    QAction *a = finde<QAction>("BegruendungM");
    EXPECT_TRUE(finde<QMenu>("ExtrasMenue")->actions().contains(a));
    QWidget *ergebnis = w->findChild<Ergebnisbereich *>();
    EXPECT_TRUE(ergebnis->actions().contains(a));
    EXPECT_EQ(ergebnis->contextMenuPolicy(), Qt::ActionsContextMenu);

    oeffnen();
    ASSERT_NE(fenster(), nullptr);
    EXPECT_TRUE(fenster()->isVisible());
    EXPECT_TRUE(begruendungText().startsWith(u"Begründung für Klasse 6"));
    EXPECT_TRUE(begruendungText().contains(u"Regel HS_02: "));
    EXPECT_EQ(wasFehltText(), u"Nichts: jede gezeigte Spalte sagt ja.");
}

TEST_F(Begruendung, FolgtJederEntscheidungNurSolangeEsOffenIst)
{
    klasse(7);
    oeffnen();
    note(Deutsch, "5");
    note(Mathematik, "5");
    EXPECT_EQ(text("versA"), u"nein");
    EXPECT_TRUE(begruendungText().contains(u"Fächergruppe I: 2 × mangelhaft (Deutsch, Mathematik), 1 × ausreichend (Englisch)"));
    EXPECT_TRUE(begruendungText().contains(u"Regel HS_03: "));
    EXPECT_EQ(wasFehltText(), u"Deutsch 5 → 4: Versetzung A ja\nMathematik 5 → 4: Versetzung A ja");

    // Closed, it follows nothing; opened again, it shows the decision of now.
    fenster()->close();
    note(Deutsch, "4");
    EXPECT_TRUE(begruendungText().contains(u"Regel HS_03: "));
    oeffnen();
    EXPECT_TRUE(begruendungText().contains(u"Regel HS_02: "));
}

TEST_F(Begruendung, KopiertUndDrucktBeideTeile)
{
    klasse(7);
    note(Physik, "6");
    note(Musik, "6");
    oeffnen();
    QTest::mouseClick(fenster()->findChild<QPushButton *>("BegruendungKopieren"), Qt::LeftButton);
    const QString kopiert = QApplication::clipboard()->text();
    // The copied text is the window's whole text, including the "Was fehlt?" part.
    EXPECT_EQ(kopiert, fenster()->text());
    EXPECT_TRUE(kopiert.contains(u"Regel HS_01: "));
    EXPECT_TRUE(kopiert.contains(u"\nWas fehlt?\nPhysik 6 → 5: Versetzung A ja\nMusik 6 → 5: Versetzung A ja"));

    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("begruendung.pdf"));
    {
        QPdfWriter schreiber(pdf);
        fenster()->druckeAuf(&schreiber);
    }
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 1000);
}

TEST(BegruendungAllein, ZeigenFuerAndereFensterUndSchweigenImSelbsttest)
{
    // The self-test's entry: its own window, gone when closed.
    Notensatz ns;
    // This is a class-8 record with every subject in its class group and every grade "4" except
    // Deutsch "6", which makes HS_01.
    ns.jahrgang = 8;
    for (int k = 1; k <= FachAnzahl; ++k) {
        ns.gruppe[k] = klassenGruppe(8, k);
        ns.note[k] = '4';
    }
    ns.note[Deutsch] = '6';
    // QPointer becomes null once the window is deleted, and QTRY_VERIFY waits for that deferred
    // deletion after close.
    QPointer<Begruendungsfenster> f = zeigeBegruendung(ns);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->text().contains(u"Regel HS_01: "));
    EXPECT_TRUE(f->text().contains(u"Deutsch 6 → 5: Versetzung A ja"));
    f->close();
    QTRY_VERIFY(f.isNull());

    // While a self-test runs, the opener gives nothing away and closes a shown window.
    Notenmodell modell;
    QWidget eltern;
    Begruendungsoeffner oeffner(modell, nullptr, nullptr, &eltern);
    // While zurBeurteilung is set, oeffnen builds no window, and aktualisieren hides one that is
    // already shown.
    modell.zurBeurteilung = true;
    oeffner.oeffnen();
    EXPECT_EQ(oeffner.fenster(), nullptr);
    modell.zurBeurteilung = false;
    oeffner.oeffnen();
    ASSERT_NE(oeffner.fenster(), nullptr);
    EXPECT_TRUE(oeffner.fenster()->isVisible());
    modell.zurBeurteilung = true;
    oeffner.aktualisieren();
    EXPECT_FALSE(oeffner.fenster()->isVisible());
}
