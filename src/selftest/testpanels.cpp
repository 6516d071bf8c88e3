/*
 * Builds the self-test widgets and keeps them in step with a Selbsttest. These are a start
 * picture, a settings panel with item and class check boxes, an answer panel laid over it with
 * ja/nein pairs, subject combos and status dots, and coloured marker dots beside every grade
 * field. Each teacher action goes through fuehreAus: the Selbsttest method runs first, then zeigen
 * rewrites every widget from the state and geaendert is emitted. Widgets are therefore never
 * updated by hand in the handlers, and zeigen sets them with signals blocked so a refresh does not
 * feed back into the state. modus switches test mode through aktiv_, which gates the picture, the
 * Datei menu lock and the solution buttons.
 */
#include "testpanels.h"

#include "entry/ergebnisbereich.h"
#include "base/gestaltung.h"
#include "entry/notenpanel.h"
#include "explain/begruendungsfenster.h"
#include "base/bilder.h"
#include "base/einstellungen.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace quenlar {

// The tool tip and status tip that zeigen puts on the Datei menu while a test runs.
QString dateiGesperrt()
{
    return QStringLiteral("Das Menü „Datei“ ist während eines Testfalls gesperrt: "
                          "erst „Zurück zum Teststart“ wählen.");
}

namespace {
QString qtext(std::string_view s)
{
    // Engine subject names are read as UTF-8 here.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Colour of an unjudged status dot, and the background of the grade labels while a drawn case is
// shown.
const QColor silber(192, 192, 192);

// The nine test items as the settings panel and the answer panel show them.
struct Punktzeile {
    const char *check;
    const char *text;       // beside the check box
    const char *gruppe;
    const char *caption;    // of the answer group box
    const char *zugang;     // the item's own name, unique across the columns
};
// Indexed by item number, with entry 0 empty so j indexes directly. Rows come in three groups of
// three (A, B, Qualifikation), and the third of each group is the subject item, whose group box
// has no caption because a label inside names it.
constexpr std::array<Punktzeile, Selbsttest::Punkte + 1> punktzeilen{{
    {},
    {"versACheck", "Versetzung A", "versAGroup", "Versetzung A", "Versetzung A"},
    {"NPACheck", "Nachprüfung A", "NPAGroup", "Nachprüfung", "Nachprüfung A"},
    {"NPaFachCheck", "Fächer für die Nachprüfung", "NPaFachGroup", "", "Fächer für die Nachprüfung A"},
    {"versBCheck", "Versetzung B", "versBGroup", "Versetzung B", "Versetzung B"},
    {"NPBCheck", "Nachprüfung B", "NPBGroup", "Nachprüfung", "Nachprüfung B"},
    {"NPbFachCheck", "Fächer für die Nachprüfung", "NPbFachGroup", "", "Fächer für die Nachprüfung B"},
    {"QVCheck", "Qualifikation", "QVGroup", "Qualifikation", "Qualifikation"},
    {"QVNPCheck", "Nachprüfung", "QVNPGroup", "Nachprüfung", "Nachprüfung Qualifikation"},
    {"NPqvFachCheck", "Fächer für die Nachprüfung", "NPqvFachGroup", "", "Fächer für die Nachprüfung Qualifikation"},
}};

// Per subject item: combo, inner label, colour of combo and markers, the column's name.
struct Fachzeile {
    const char *combo;
    const char *label;
    QRgb farbe;
    const char *spalte;
};
// Indexed by marker k = j / 3, so item 3 uses row 1, item 6 row 2 and item 9 row 3; entry 0 is
// empty.
constexpr std::array<Fachzeile, 4> fachzeilen{{
    {},
    {"NPACombo", "NPALabel", qRgb(0, 255, 255), "Nachprüfung A"},
    {"NPBCombo", "NPBLabel", qRgb(255, 0, 255), "Nachprüfung B"},
    {"NPQVCombo", "NPQVLabel", qRgb(0, 128, 128), "Nachprüfung Qualifikation"},
}};

struct Klassenzeile {
    const char *name;
    const char *text;
};
// Row i stands for class number 6 + i, so the last row is class number 11, shown as Klasse 10 Typ
// B.
constexpr std::array<Klassenzeile, 6> klassenzeilen{{{"xjahr6", "Klasse 6"},
                                                     {"xjahr7", "Klasse 7"},
                                                     {"xjahr8", "Klasse 8"},
                                                     {"xjahr9", "Klasse 9"},
                                                     {"xjahr10", "Klasse 10 Typ A"},
                                                     {"xJahr11", "Klasse 10 Typ B"}}};

// The combo's subjects: "Geschichte" is offered as the label names it.
QString comboText(int slot)
{
    return slot == Geschichte ? QStringLiteral("Gesch./Politik") : qtext(fachName(slot));
}

QPushButton *knopf(QWidget *eltern, const char *name, const QString &text, const QRect &ort)
{
    auto *b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(ort);
    return b;
}

// Colour values of the status dots.
constexpr int FarbwertGruen = 32768;
constexpr int FarbwertRot = 255;

QString statusText(Urteil u)
{
    // Offen, like any other value, reads "offen".
    switch (u) {
    case Urteil::Richtig: return QStringLiteral("richtig");
    case Urteil::Falsch: return QStringLiteral("falsch");
    default: return QStringLiteral("offen");
    }
}

QColor statusFarbe(Urteil u)
{
    // The same cases as statusText, so the dot's colour and its spoken text agree.
    switch (u) {
    case Urteil::Richtig: return farbeAusWert(FarbwertGruen);
    case Urteil::Falsch: return farbeAusWert(FarbwertRot);
    default: return silber;
    }
}
} // namespace

// ---- Punkt ----

Punkt::Punkt(const QColor &farbe, QWidget *eltern)
    : QWidget(eltern), farbe_(farbe)
{
    // Clicks pass through the dot to the widget beneath it, so a marker beside a grade field does
    // not take a click meant for the field.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Punkt::setFarbe(const QColor &farbe)
{
    // zeigen sets every dot's colour on each refresh; an unchanged colour causes no repaint.
    if (farbe == farbe_)
        return;
    farbe_ = farbe;
    update();
}

void Punkt::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(farbe_);
    // Inset by half a pixel so the antialiased outline stays inside the widget and is not clipped.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// ---- TestPanels ----

TestPanels::TestPanels(Selbsttest &test, QWidget *flaeche, Notenpanel *noten, Ergebnisbereich *ergebnis,
                       const QString &programmordner)
    : QObject(flaeche), test_(test), flaeche_(flaeche), noten_(noten), ergebnis_(ergebnis),
      programmordner_(programmordner)
{
    // The start picture is hidden here; zeigen shows it only in test mode while no test runs.
    bildtafel_ = neuesPanel(flaeche, "TestBildP", QRect(50, 75, 285, 249), QStringLiteral("Entscheiden Sie selbst"));
    auto *bild = new Zierbild(Zierbild::Motiv::Start, bildtafel_);
    bild->setObjectName(QStringLiteral("Testbild"));
    bild->setGeometry(2, 2, 281, 245);
    auto *testKopf = neuesLabel(bildtafel_, "TestbildKopf", QStringLiteral("Entscheiden Sie selbst !"), QRect(10, 10, 265, 24), 16,
                           true, QColor(192, 192, 192));
    testKopf->setAlignment(Qt::AlignCenter);
    QPalette p = testKopf->palette();
    p.setColor(QPalette::WindowText, QColor(90, 90, 90));
    testKopf->setPalette(p);
    bildtafel_->hide();

    // Order matters: baueAntworten places its panel inside testeinstellungen_, which
    // baueEinstellungen creates, and zeigen at the end touches the widgets of all three.
    baueEinstellungen(programmordner);
    baueAntworten();
    baueMarken();

    // The result area's back button also closes the solution view; loesungVerbergen returns at
    // once outside test mode.
    connect(ergebnis_->zurueckKnopf(), &QPushButton::clicked, this, &TestPanels::loesungVerbergen);
    begruendungKnopf_ = knopf(ergebnis_, "BegruendungT", QStringLiteral("Begründung"), QRect(216, 24, 96, 22));
    begruendungKnopf_->setAccessibleName(QStringLiteral("Begründung der Lösung"));
    begruendungKnopf_->hide();
    connect(begruendungKnopf_, &QPushButton::clicked, this, &TestPanels::begruendungZeigen);
    // A released click on a grade label takes that subject's markers away, but only in test mode
    // while a test runs.
    connect(noten_, &Notenpanel::labelLosgelassen, this,
            [this](int slot, Qt::KeyboardModifiers, Qt::MouseButtons) {
                if (aktiv_ && test_.laeuft)
                    fuehreAus([&] { test_.fachmarkenLoeschen(slot); });
            });
    // The settings panel stays hidden outside test mode: zeigen returns before it reaches that
    // panel while aktiv_ is false.
    testeinstellungen_->hide();
    zeigen();
}

void TestPanels::baueEinstellungen(const QString &)
{
    testeinstellungen_ = neuesPanel(flaeche_, "Testeinstellungen", QRect(336, 71, 321, 448), QStringLiteral("Testeinstellungen"));
    auto *kopf = neuesLabel(testeinstellungen_, "TestKopf", QStringLiteral("Entscheiden Sie selbst"), QRect(0, 6, 321, 22), 16,
                            true, QColor(128, 0, 0));
    kopf->setAlignment(Qt::AlignCenter);

    neuesLabel(testeinstellungen_, "TestenAuf", QStringLiteral("Testen auf"), QRect(12, 36, 170, 18), 13, true);
    for (int j = 1; j <= Selbsttest::Punkte; ++j) {
        const Punktzeile &z = punktzeilen[j];
        auto *c = new QCheckBox(QString::fromUtf8(z.text), testeinstellungen_);
        c->setObjectName(QString::fromLatin1(z.check));
        c->setAccessibleName(QStringLiteral("Testen auf ") + QString::fromUtf8(z.zugang));
        const int stufe = (j - 1) % 3;
        // stufe indents the second and third item of a group by 7 pixels each, and rows are 22
        // apart plus 8 per finished group. For item 5, stufe is 1, x is 17, y is 58 + 88 + 8 =
        // 154, and the width is 173.
        c->setGeometry(10 + 7 * stufe, 58 + 22 * (j - 1) + 8 * ((j - 1) / 3), 180 - 7 * stufe, 20);
        setSchrift(c, 10);
        // toggled would also fire on programmatic changes, but zeigen blocks signals while it sets
        // these boxes, so only the teacher's clicks reach setGewaehlt.
        connect(c, &QCheckBox::toggled, this, [this, j](bool an) { fuehreAus([&] { test_.setGewaehlt(j, an); }); });
        checks_[j] = c;
    }

    neuesLabel(testeinstellungen_, "AusgewaehlteKlassen", QStringLiteral("Ausgewählte Klassen"), QRect(192, 36, 128, 18), 10, true);
    for (int i = 0; i < 6; ++i) {
        const Jahrgang k = 6 + i;
        auto *c = new QCheckBox(QString::fromUtf8(klassenzeilen[i].text), testeinstellungen_);
        c->setObjectName(QString::fromLatin1(klassenzeilen[i].name));
        c->setGeometry(196, 58 + 24 * i, 120, 20);
        setSchrift(c, 11);
        // The class boxes are likewise set by zeigen under a signal blocker, so a refresh does not
        // call setKlasse.
        connect(c, &QCheckBox::toggled, this, [this, k](bool an) { fuehreAus([&] { test_.setKlasse(k, an); }); });
        klassen_[k] = c;
    }
    alleKlassen_ = new QCheckBox(QStringLiteral("Alle Klassen"), testeinstellungen_);
    alleKlassen_->setObjectName(QStringLiteral("AlleKlassen"));
    alleKlassen_->setGeometry(196, 58 + 24 * 6 + 6, 120, 20);
    setSchrift(alleKlassen_, 11, true);
    // clicked, not toggled: zeigen sets this box without a blocker, and clicked fires only on a
    // user click, so a refresh does not call alleKlassenWaehlen again.
    connect(alleKlassen_, &QCheckBox::clicked, this,
            [this](bool an) { fuehreAus([&] { test_.alleKlassenWaehlen(an); }); });

    auto *laden = knopf(testeinstellungen_, "TestdateiLadenKnopf", QStringLiteral("Testdatei laden"), QRect(12, 290, 140, 30));
    connect(laden, &QPushButton::clicked, this, &TestPanels::testdateiLaden);
    // zeigen enables it only once a Testdatei is loaded or a Falldatei opened.
    teststart_ = knopf(testeinstellungen_, "Teststart", QStringLiteral("Teststart"), QRect(168, 290, 140, 30));
    setSchrift(teststart_, 13, true);
    connect(teststart_, &QPushButton::clicked, this, &TestPanels::testStarten);
    auto *regeln = neuesLabel(testeinstellungen_, "TestRegeln",
                              QStringLiteral("Die Testfälle werden in jedem Schuljahr nach der APO-S I vom 29.4.2005 "
                                             "entschieden."),
                              QRect(12, 336, 297, 34), 10);
    regeln->setWordWrap(true);
    auto *speichern = knopf(testeinstellungen_, "EinstellungenSpeichern", QStringLiteral("Einstellungen speichern"), QRect(12, 410, 170, 28));
    connect(speichern, &QPushButton::clicked, this, [this] { fuehreAus([&] { test_.einstellungenMerken(); }); });
    auto *ende = knopf(testeinstellungen_, "TestEnde", QStringLiteral("Test beenden"), QRect(190, 410, 120, 28));
    connect(ende, &QPushButton::clicked, this, &TestPanels::testBeenden);
}

void TestPanels::baueAntworten()
{
    // Covers the whole settings panel, "Test beenden" included: a test is left by its own button.
    antworten_ = neuesPanel(testeinstellungen_, "Antworten", QRect(2, 30, 317, 416), QStringLiteral("Antworten"), true);

    neuesLabel(antworten_, "KlasseL", QStringLiteral("Klasse "), QRect(8, 6, 50, 20), 12, true);
    fallKlasse_ = neuesLabel(antworten_, "TestKlasse", QStringLiteral("TK"), QRect(58, 6, 40, 20), 12, true);
    neuesLabel(antworten_, "FallNrL", QStringLiteral("Fall Nr.:"), QRect(104, 6, 60, 20), 12, true);
    fortschritt_ = neuesLabel(antworten_, "FallNr", QStringLiteral("0"), QRect(166, 6, 76, 20), 12, true);
    // Where the drawn case stands in the Testdatei, said in words: a bare red number read as a score.
    dateiNr_ = neuesLabel(antworten_, "Nr_echt", QString(), QRect(242, 6, 70, 20), 10, false, QColor(64, 64, 64));
    dateiNr_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dateiNr_->setToolTip(QStringLiteral("Nummer dieses Falls in der Testdatei"));

    for (int j = 1; j <= Selbsttest::Punkte; ++j) {
        const Punktzeile &z = punktzeilen[j];
        // Column (j - 1) / 3 is the group A, B or Qualifikation, and row (j - 1) % 3 is the item
        // inside it. Item 6 lands in column 1, row 2, at x 107, y 140, and is 84 high as a subject
        // item.
        const int spalte = (j - 1) / 3, zeile = (j - 1) % 3;
        const bool fach = Selbsttest::istFachpunkt(j);
        auto *g = new QGroupBox(QString::fromUtf8(z.caption), antworten_);
        g->setObjectName(QString::fromLatin1(z.gruppe));
        g->setAccessibleName(QString::fromUtf8(z.zugang));
        g->setGeometry(4 + 103 * spalte, 32 + 54 * zeile, 101, fach ? 84 : 52);
        setSchrift(g, 11, true);
        gruppen_[j] = g;

        auto *punkt = new Punkt(silber, g);
        punkt->setObjectName(QStringLiteral("Statuspunkt%1").arg(j));
        // In a subject box the dot sits top right beside the label; in a ja/nein box it sits right
        // of the buttons, at the height of their common middle, 31.
        punkt->setGeometry(fach ? 82 : 60, fach ? 10 : 25, 12, 12);
        status_[j] = punkt;

        if (fach) {
            // Marker k = j / 3 gives the combo's colour: 1 for column A, 2 for column B, 3 for the
            // Qualifikation.
            const Fachzeile &f = fachzeilen[j / 3];
            auto *l = neuesLabel(g, f.label, QStringLiteral("Fächer für Nachprüfung"), QRect(4, 6, 76, 32), 11);
            l->setWordWrap(true);
            auto *c = new QComboBox(g);
            c->setObjectName(QString::fromLatin1(f.combo));
            c->setAccessibleName(QString::fromUtf8(z.zugang));
            c->setGeometry(4, 44, 93, 24);
            // "kein Fach" comes first and the subjects follow in slot order, so the entry number
            // equals the subject slot that fachWaehlen receives. Index -1 shows the placeholder.
            c->addItem(QStringLiteral("kein Fach"));
            for (int slot = 1; slot <= FachAnzahl; ++slot)
                c->addItem(comboText(slot));
            c->setPlaceholderText(QStringLiteral("Fach wählen"));
            c->setCurrentIndex(-1);
            c->setMaxVisibleItems(20);
            setSchrift(c, 10);
            const QColor farbe = QColor::fromRgb(f.farbe);
            QPalette p = c->palette();
            p.setColor(QPalette::Button, farbe);
            p.setColor(QPalette::Base, farbe);
            p.setColor(QPalette::ButtonText, textfarbeAuf(farbe));
            p.setColor(QPalette::Text, textfarbeAuf(farbe));
            c->setPalette(p);
            // The opened list keeps the default palette; only the closed combo is coloured.
            c->view()->setPalette(QPalette());
            // The filter stops the wheel and keys from choosing entries of the closed combo; see
            // eventFilter.
            c->installEventFilter(this);
            const int k = j / 3;
            // activated fires on each user choice, even of the same entry again, which toggles
            // that subject. It does not fire on the setCurrentIndex in neuerFallGezeigt, so
            // resetting a combo leaves the markers alone.
            connect(c, &QComboBox::activated, this,
                    [this, k](int eintrag) { fuehreAus([&] { test_.fachWaehlen(k, eintrag); }); });
            combos_[j] = c;
        } else {
            auto radio = [&](const QString &text, int oben, Antwort a) {
                auto *r = new QRadioButton(text, g);
                r->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(z.gruppe), text));
                r->setAccessibleName(QString::fromUtf8(z.zugang) + QStringLiteral(": ") + text);
                r->setGeometry(10, oben, 50, 16);
                setSchrift(r, 11);
                connect(r, &QRadioButton::toggled, this, [this, j, a](bool an) {
                    // Only the button that turns on reports an answer; the one turning off in the
                    // same click is passed over.
                    if (an)
                        fuehreAus([&] { test_.setAntwort(j, a); });
                });
                return r;
            };
            ja_[j] = radio(QStringLiteral("ja"), 15, Antwort::Ja);
            nein_[j] = radio(QStringLiteral("nein"), 31, Antwort::Nein);
        }
    }

    bewerten_ = knopf(antworten_, "EntscheidB", QStringLiteral("Entscheidung"), QRect(8, 250, 140, 30));
    setSchrift(bewerten_, 13, true);
    connect(bewerten_, &QPushButton::clicked, this, &TestPanels::antwortenBewerten);
    loesung_ = knopf(antworten_, "Loesung", QStringLiteral("Lösung"), QRect(168, 250, 140, 30));
    connect(loesung_, &QPushButton::clicked, this, &TestPanels::loesungZeigen);
    // "Test beendet !" lies beneath "Neuer Fall" and shows once that is hidden after the last case.
    testBeendet_ = knopf(antworten_, "TestBeendet", QStringLiteral("Test beendet !"), QRect(8, 290, 140, 30));
    setSchrift(testBeendet_, 13, true);
    setTextfarbe(testBeendet_, Qt::red);
    testBeendet_->setAccessibleName(QStringLiteral("Test beendet, zurück zum Teststart"));
    connect(testBeendet_, &QPushButton::clicked, this, &TestPanels::testAbschliessen);
    // Created after testBeendet_ at the same place, so it lies on top; zeigen shows only one of
    // the two.
    neuerFall_ = knopf(antworten_, "NeuerFall", QStringLiteral("Neuer Fall"), QRect(8, 290, 140, 30));
    connect(neuerFall_, &QPushButton::clicked, this, &TestPanels::neuerTestfall);
    bericht_ = knopf(antworten_, "Bericht", QStringLiteral("Testbericht"), QRect(168, 290, 140, 30));
    connect(bericht_, &QPushButton::clicked, this, &TestPanels::berichtZeigen);
    // This button and "Test beendet !" both end the test through testAbschliessen.
    auto *ende = knopf(antworten_, "Ende_", QStringLiteral("Zurück zum Teststart"), QRect(8, 378, 300, 28));
    connect(ende, &QPushButton::clicked, this, &TestPanels::testAbschliessen);
    antworten_->hide();
}

void TestPanels::baueMarken()
{
    for (int slot = 1; slot <= FachAnzahl; ++slot) {
        // A column of three beside the grade field: the labels start at the panel's edge.
        const QRect feld = noten_->feld(slot)->geometry();
        // The markers become children of the grade field's own parent, so the field's geometry is
        // already in their coordinates.
        QWidget *eltern = noten_->feld(slot)->parentWidget();
        for (int k = 1; k <= 3; ++k) {
            auto *m = new Punkt(QColor::fromRgb(fachzeilen[k].farbe), eltern);
            m->setObjectName(QStringLiteral("Fachmarke%1_%2").arg(k).arg(slot));
            m->setAccessibleName(QString::fromUtf8(fachzeilen[k].spalte) + QStringLiteral(": ")
                                 + qtext(fachName(slot)));
            // Marker k stands 3 pixels right of the field, the markers 7 pixels apart downward: k
            // 1 at the field's top, k 3 14 pixels lower.
            m->setGeometry(feld.right() + 3, feld.top() + 7 * (k - 1), 7, 7);
            m->hide();
            marken_[k][slot] = m;
        }
    }
}

bool TestPanels::eventFilter(QObject *o, QEvent *e)
{
    // Only the subject combos have this filter installed; any other object is passed on unchanged.
    if (!qobject_cast<QComboBox *>(o))
        return QObject::eventFilter(o, e);
    // A closed combo steps through its entries on the wheel and the arrow keys and reports each
    // step as chosen: every step would toggle a marker the teacher never meant. Only an entry
    // chosen from the opened list counts; Alt+arrow, F4 and Space still open it.
    if (e->type() == QEvent::Wheel)
        return true;
    if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Plain Up and Down are swallowed; with Alt they pass through and open the list.
            return !(k->modifiers() & Qt::AltModifier);
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            break;
        }
        // Typing would pick an entry with every letter: typed text is ignored.
        if (!k->text().isEmpty() && k->text()[0].isPrint() && k->key() != Qt::Key_Space)
            return true;
    }
    return QObject::eventFilter(o, e);
}

template <class F> void TestPanels::fuehreAus(F &&f)
{
    // Every teacher action runs through here: first the state change, then a full refresh from the
    // state, then geaendert for listeners.
    f();
    zeigen();
    emit geaendert();
}

void TestPanels::modus(bool test)
{
    // aktiv_ is set before the refresh so zeigen shows or hides the test-mode widgets at once.
    aktiv_ = test;
    test_.modus(test);
    zeigen();
}

void TestPanels::zeigen()
{
    const Selbsttest &t = test_;
    for (int j = 1; j <= Selbsttest::Punkte; ++j) {
        // Blockers keep setChecked from firing toggled, which would call setGewaehlt and fuehreAus
        // again in the middle of a refresh.
        const QSignalBlocker b(checks_[j]);
        checks_[j]->setChecked(t.gewaehlt[j]);
        checks_[j]->setVisible(t.angeboten[j]);
    }
    for (Jahrgang k = 6; k <= Klasse10B; ++k) {
        const QSignalBlocker b(klassen_[k]);
        klassen_[k]->setChecked(t.klasseGewaehlt[k]);
    }
    alleKlassen_->setChecked(t.alleKlassen);
    teststart_->setEnabled(t.testdateiGeladen());

    antworten_->setVisible(t.laeuft);
    fallKlasse_->setText(t.fallKlasse);
    fortschritt_->setText(t.fortschritt);
    // The number in the Testdatei shows only from the first drawn case on; dateiNr 0 leaves the
    // label and its spoken name empty.
    dateiNr_->setText(t.dateiNr > 0 ? QStringLiteral("Datei-Nr. %1").arg(t.dateiNr) : QString());
    dateiNr_->setAccessibleName(t.dateiNr > 0 ? QStringLiteral("Nummer in der Testdatei: %1").arg(t.dateiNr) : QString());
    for (int j = 1; j <= Selbsttest::Punkte; ++j) {
        // A group box appears only for the items asked of the drawn case.
        gruppen_[j]->setVisible(t.gefragt[j]);
        status_[j]->setFarbe(statusFarbe(t.urteil[j]));
        status_[j]->setAccessibleName(QStringLiteral("Ergebnis ") + QString::fromUtf8(punktzeilen[j].zugang)
                                      + QStringLiteral(": ") + statusText(t.urteil[j]));
        if (Selbsttest::istFachpunkt(j)) {
            combos_[j]->setVisible(t.gefragt[j]);
        } else {
            const QSignalBlocker b1(ja_[j]), b2(nein_[j]);
            // Both may be unchecked: exclusivity would keep one.
            ja_[j]->setAutoExclusive(false);
            nein_[j]->setAutoExclusive(false);
            ja_[j]->setChecked(t.antwort[j] == Antwort::Ja);
            nein_[j]->setChecked(t.antwort[j] == Antwort::Nein);
            // Exclusivity comes back after the setting, so a click on one button still clears the
            // other.
            ja_[j]->setAutoExclusive(true);
            nein_[j]->setAutoExclusive(true);
        }
    }
    for (int k = 1; k <= 3; ++k)
        for (int slot = 1; slot <= FachAnzahl; ++slot)
            marken_[k][slot]->setVisible(t.marke[k][slot]);
    // "Entscheidung" judges the drawn case once; "Lösung" shows what it was judged against; the
    // report is there from the first case on.
    bewerten_->setEnabled(t.fallstand == Selbsttest::Fallstand::Offen);
    // "Neuer Fall" and "Test beendet !" share a place, and alleBeurteilt decides which one shows.
    neuerFall_->setVisible(!t.alleBeurteilt);
    neuerFall_->setEnabled(t.naechsterFallMoeglich);
    testBeendet_->setVisible(t.alleBeurteilt);
    loesung_->setEnabled(t.fallstand == Selbsttest::Fallstand::Beurteilt);
    bericht_->setEnabled(t.fallstand != Selbsttest::Fallstand::KeinFall);

    for (int slot = 1; slot <= FachAnzahl; ++slot) {
        QLabel *l = noten_->label(slot);
        QPalette p = l->palette();
        // Silver is always set, but it shows only while autofill is on.
        p.setColor(QPalette::Window, silber);
        l->setPalette(p);
        // Silver while a drawn case is shown: a click on a label takes its markers away.
        l->setAutoFillBackground(aktiv_ && t.fallGezogen);
    }

    // The engine's answer to the drawn case is hidden, not only covered, until the teacher has
    // judged: a screen reader reads out what is covered.
    ergebnis_->setVisible(!aktiv_ || (t.laeuft && t.fallstand != Selbsttest::Fallstand::Offen));
    // Outside test mode, the widgets handled below are left as they are.
    if (!aktiv_)
        return;
    // The start picture fills the space until a test starts and again after it ends.
    bildtafel_->setVisible(!t.laeuft);
    noten_->faechergruppe2()->setVisible(t.laeuft);
    // The Datei menu is locked while a test runs, with the reason in its tips; when no menu is
    // set, this step is skipped.
    if (testdateiMenue_) {
        QAction *datei = testdateiMenue_->menuAction();
        datei->setEnabled(!t.laeuft);
        const QString warum = t.laeuft ? dateiGesperrt() : QString();
        datei->setToolTip(warum);
        datei->setStatusTip(warum);
    }
    // The settings and answers give way while the solution is shown.
    testeinstellungen_->setVisible(!t.loesungGezeigt);
    if (t.loesungGezeigt) {
        // Both in the heading row, left and right of "Entscheidung": lower down they would cover
        // the heading of the column the case does not use, and in class 9 its warnings.
        QPushButton *zurueck = ergebnis_->zurueckKnopf();
        zurueck->setGeometry(4, 1, 96, 20);
        zurueck->show();
        zurueck->raise();
        // Placed from the result area's current width, 100 pixels left of its right edge.
        begruendungKnopf_->setGeometry(ergebnis_->width() - 100, 1, 96, 20);
        begruendungKnopf_->show();
        begruendungKnopf_->raise();
    }
}

void TestPanels::testdateiLaden()
{
    fuehreAus([&] { test_.testdateiLaden(programmordner_); });
}

void TestPanels::neuerFallGezeigt()
{
    // Every drawn case starts with "Fach wählen" in the three combos.
    for (int j : {3, 6, 9})
        combos_[j]->setCurrentIndex(-1);
    // Focus goes to "Entscheidung", the next step after answering.
    bewerten_->setFocus(Qt::OtherFocusReason);
}

void TestPanels::testStarten()
{
    fuehreAus([&] { test_.testStarten(); });
    // Only a successful start resets the combos and moves the focus; a start that fails leaves
    // laeuft false.
    if (test_.laeuft)
        neuerFallGezeigt();
}

void TestPanels::neuerTestfall()
{
    fuehreAus([&] { test_.neuerTestfall(); });
    neuerFallGezeigt();
}

void TestPanels::antwortenBewerten()
{
    fuehreAus([&] { test_.antwortenBewerten(); });
    // The keyboard goes on where the next step is.
    QPushButton *weiter = neuerFall_->isVisible() && neuerFall_->isEnabled() ? neuerFall_ : loesung_;
    weiter->setFocus(Qt::OtherFocusReason);
}

void TestPanels::loesungZeigen()
{
    fuehreAus([&] { test_.loesungZeigen(); });
    ergebnis_->zurueckKnopf()->setFocus(Qt::OtherFocusReason);
    // Emitted after the refresh, so listeners already see the solution state.
    emit loesungAngezeigt();
}

void TestPanels::loesungVerbergen()
{
    // The back button also serves the result area outside test mode; there its click does not
    // concern the self-test.
    if (!aktiv_)
        return;
    fuehreAus([&] { test_.loesungVerbergen(); });
    // zeigen only ever shows these two buttons, so they have to be hidden here.
    ergebnis_->zurueckKnopf()->hide();
    begruendungKnopf_->hide();
    // The explanation belongs to this case's solution only.
    if (begruendungFenster_)
        begruendungFenster_->close();
    loesung_->setFocus(Qt::OtherFocusReason);
    emit loesungGeschlossen();
}

void TestPanels::begruendungZeigen()
{
    // Only one explanation window is open at a time: an earlier one closes before the new one
    // opens.
    if (begruendungFenster_)
        begruendungFenster_->close();
    // The explanation is built from the grades the drawn case shows in the grade entry.
    begruendungFenster_ = zeigeBegruendung(test_.modell().notensatz(), flaeche_->window());
}

void TestPanels::berichtZeigen()
{
    fuehreAus([&] { test_.berichtZeigen(); });
}

void TestPanels::testAbschliessen()
{
    fuehreAus([&] { test_.testAbschliessen(); });
    // The focus returns to "Teststart" in the settings panel that the answers covered.
    teststart_->setFocus(Qt::OtherFocusReason);
}

} // namespace quenlar
