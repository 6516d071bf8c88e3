/*
 * Lays out the grade entry and turns the teacher's keys, clicks and focus changes into operations
 * on a shared Notenmodell. Each Notenfeld and Fachlabel forwards its events to the Notenpanel; the
 * panel calls the model and then emits geaendert, and it never redraws itself after a change:
 * zeigen() copies the model's state back into fields, labels, course buttons and the rule-set
 * labels. The model is held by reference and must outlive the panel. zurueck_ is shared by every
 * field: while a focus return is pending, leaving another field runs no check, so a refused grade
 * cannot set off a chain of checks.
 */
#include "notenpanel.h"

#include "base/gestaltung.h"
#include "base/einstellungen.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>

namespace quenlar {

namespace {
const QString feldHinweis =
    QStringLiteral("Wählen Sie ein Feld durch Mausklick, mit Tab- oder Pfeiltaste aus und geben eine Note ein.");

// Builds the QString from the view's pointer and length, so the UTF-8 text needs no terminating
// null.
QString qtext(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

constexpr int zeile = 24;        // row pitch of the grade rows
constexpr int feldBreite = 24;
constexpr int feldHoehe = 21;

// Qt key of a digit 1..6, main keyboard or keypad.
bool istNotentaste(int qtKey)
{
    // Key_1 to Key_6 are consecutive codes; a keypad digit reports the same key with only the
    // keypad modifier added.
    return qtKey >= Qt::Key_1 && qtKey <= Qt::Key_6;
}
} // namespace

// Maps navigation keys to the model's directions; Page Up and Home both lead to the first field.
// Any other key, Tab included, gets nullopt and is left to the normal key handling.
std::optional<Richtung> feldRichtung(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
    case Qt::Key_Home: return Richtung::Anfang;
    case Qt::Key_PageDown:
    case Qt::Key_End: return Richtung::Ende;
    case Qt::Key_Left: return Richtung::Links;
    case Qt::Key_Up: return Richtung::Hoch;
    case Qt::Key_Right: return Richtung::Rechts;
    case Qt::Key_Down: return Richtung::Runter;
    default: return std::nullopt;
    }
}

// ---- Notenfeld ----

Notenfeld::Notenfeld(Notenpanel *panel, int slot, QWidget *eltern)
    : QLineEdit(eltern), panel_(panel), slot_(slot)
{
    setObjectName(qtext(fachName(slot)));
    setAccessibleName(qtext(fachName(slot)));
    // One character: a grade is a single digit.
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setSchrift(this, 13, true);
    // A field holds a grade or nothing: what it shows is what the decision counts and the case
    // keeps. The validator also refuses a pasted or dropped "7".
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-6]?")), this));
    // textEdited fires only on the user's edits, not on setText, so zeigen() filling the field
    // does not feed back into the model.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &t) { panel_->feldGeaendert(slot_, t); });
}

namespace {
bool mitModifikator(const QKeyEvent *e)
{
    // Shift and the keypad modifier do not count here, so keypad digits still count as grades.
    return e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
}
} // namespace

void Notenfeld::keyPressEvent(QKeyEvent *e)
{
    // Only a grade typed here moves the cursor on its release: not the release of Alt+6, whose
    // press went to a shortcut.
    gedrueckt_ = istNotentaste(e->key()) && !mitModifikator(e) ? e->key() : 0;
    // The menu key or Shift+F10 opens the subject menu at the field's bottom-left corner;
    // returning keeps the key from reaching the line edit.
    if (e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
        QContextMenuEvent c(QContextMenuEvent::Keyboard, rect().bottomLeft(), mapToGlobal(rect().bottomLeft()));
        contextMenuEvent(&c);
        return;
    }
    // Ctrl with Page Up/Down leafs through the pupils (a window shortcut), never through the fields.
    const auto richtung = mitModifikator(e) && (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown)
                              ? std::nullopt
                              : feldRichtung(e->key());
    // Ctrl+Page Up/Down got nullopt above and falls through to the normal handling, where the
    // window shortcut can take it.
    if (richtung) {
        // Navigation keys never edit the field.
        panel_->feldWechseln(slot_, *richtung);
        return;
    }
    // The model receives '\r', which decides the field as it stands; only then does
    // weiterNachEingabe move down.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        panel_->noteEingegeben(slot_, u'\r');
        panel_->weiterNachEingabe(slot_);
        return;
    }
    // The model sees the typed character before the line edit does, so a character the full field
    // then refuses is still judged and reported.
    const QString t = e->text();
    if (!t.isEmpty() && t[0].isPrint())
        panel_->noteEingegeben(slot_, t[0]);
    // The character also reaches the field as usual; a full field without selection refuses it.
    QLineEdit::keyPressEvent(e);
}

// Auto-repeat releases are skipped, so holding a digit moves the cursor once, on the final
// release. gedrueckt_ is cleared first so the same release cannot act twice.
void Notenfeld::keyReleaseEvent(QKeyEvent *e)
{
    if (!e->isAutoRepeat() && e->key() == gedrueckt_ && !mitModifikator(e)) {
        gedrueckt_ = 0;
        panel_->notentasteLosgelassen(slot_, e->key());
    }
    QLineEdit::keyReleaseEvent(e);
}

void Notenfeld::focusOutEvent(QFocusEvent *e)
{
    // The line edit does its own focus-out handling before the model checks the grade.
    QLineEdit::focusOutEvent(e);
    // Opening a menu or another window is not leaving the field.
    if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
        panel_->noteVerlassen(slot_);
}

// A fresh menu per request; WA_DeleteOnClose frees it once closed, and popup() does not block.
void Notenfeld::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *m = panel_->fachMenue(slot_, this);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->popup(e->globalPos());
    e->accept();
}

// ---- Fachlabel ----

Fachlabel::Fachlabel(Notenpanel *panel, int slot, const QString &text, QWidget *eltern)
    : QLabel(text, eltern), panel_(panel), slot_(slot)
{
    setWordWrap(true);
}

void Fachlabel::mousePressEvent(QMouseEvent *e)
{
    // A right press excludes the subject at once, without a menu; the base handler still runs.
    if (e->button() == Qt::RightButton)
        panel_->fachAusschliessen(slot_);
    QLabel::mousePressEvent(e);
}

void Fachlabel::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Only the slots from Religion on switch on and off.
    if (e->button() == Qt::LeftButton && slot_ >= Religion)
        panel_->fachUmschalten(slot_);
    QLabel::mouseDoubleClickEvent(e);
}

void Fachlabel::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    // Reports every release, with its modifiers and still-held buttons, to whoever listens on the
    // panel.
    emit panel_->labelLosgelassen(slot_, e->modifiers(), e->buttons());
}

// ---- Notenpanel ----

namespace {
// Object names of the labels, in slot order.
constexpr std::array<const char *, FachAnzahl + 1> labelNamen{
    "", "Deu", "Mat", "AL", "Nat", "Eng", "REL", "Gesch", "erd", "Bio", "Phy", "Che", "WP",
    "Tec", "wirt", "hw", "Mus", "KUN", "Tex", "Spo"};
} // namespace

Notenpanel::Notenpanel(Notenmodell &modell, QWidget *eltern)
    : QFrame(eltern), modell_(modell)
{
    setObjectName(QStringLiteral("Notenbereich"));
    setAccessibleName(QStringLiteral("Noteneingabe"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setHintergrund(this, panelfarbe());
    setHinweis(this, QString());

    auto *kopf = neuesLabel(this, "NoteneingabeKopf", QStringLiteral("Noteneingabe"), QRect(0, 3, 293, 20), 15, true,
                            QColor(0, 0, 128));
    kopf->setAlignment(Qt::AlignCenter);

    neuesLabel(this, "Gruppe1Kopf", QStringLiteral("Fächergruppe 1"), QRect(10, 24, 200, 17), 12, true);
    auto *panel1 = neuesPanel(this, "Gruppe1", QRect(5, 42, 283, 101), QStringLiteral("Fächergruppe 1"), false,
                              feldHinweis);
    auto *panel7 = neuesPanel(this, "EnglischPanel", QRect(5, 145, 283, 56), QStringLiteral("Englisch"));
    neuesLabel(this, "Gruppe2Kopf", QStringLiteral("Fächergruppe 2"), QRect(10, 204, 200, 17), 12, true);
    faechergruppe2_ = neuesPanel(this, "Gruppe2", QRect(5, 222, 283, 176), QStringLiteral("Fächergruppe 2"), false,
                         feldHinweis);

    // Creates one row: the label at x, the field two pixels right of it. In group I (x 8, width
    // 120) the field starts at 130. Both widgets are stored by slot, which later code indexes
    // directly.
    auto feldUndLabel = [this](int slot, QWidget *eltern, int x, int y, int labelBreite) {
        auto *l = new Fachlabel(this, slot, qtext(fachBeschriftung(slot)), eltern);
        l->setObjectName(QString::fromLatin1(labelNamen[slot]));
        // Soft hyphens removed and whitespace collapsed so a screen reader reads the name as one
        // word.
        l->setAccessibleName(qtext(fachBeschriftung(slot)).remove(QChar::SoftHyphen).simplified());
        l->setGeometry(x, y - 2, labelBreite, zeile);
        // The two longer names get a smaller font.
        setSchrift(l, slot == Geschichte || slot == WPU ? 10 : 12);
        labels_[slot] = l;
        auto *f = new Notenfeld(this, slot, eltern);
        f->setGeometry(x + labelBreite + 2, y, feldBreite, feldHoehe);
        felder_[slot] = f;
    };

    // Row k - 1 of group I: the first subject at y 5, the fourth at y 77.
    for (int k = Deutsch; k <= Naturwissenschaften; ++k)
        feldUndLabel(k, panel1, 8, 5 + (k - 1) * zeile, 120);
    feldUndLabel(Englisch, panel7, 8, 5, 120);
    // Group II runs in two columns of label width 98: Religion to WPU with fields at x 106,
    // Technik to Sport with fields at x 248.
    for (int k = Religion; k <= WPU; ++k)
        feldUndLabel(k, faechergruppe2_, 6, 6 + (k - Religion) * zeile, 98);
    for (int k = Technik; k <= Sport; ++k)
        feldUndLabel(k, faechergruppe2_, 148, 6 + (k - Technik) * zeile, 98);

    auto kursKnopf = [](QWidget *eltern, const char *name, const QString &beschriftung, const QString &zugang,
                        int x, int y) {
        auto *r = new QRadioButton(beschriftung, eltern);
        r->setObjectName(QString::fromLatin1(name));
        r->setAccessibleName(zugang);
        r->setGeometry(x, y, 40, feldHoehe);
        return r;
    };
    // The Mathematik buttons share the second row of group I, beside its field.
    radioMG_ = kursKnopf(panel1, "RadioMG", QStringLiteral("G"), QStringLiteral("Mathematik Grundkurs"), 168, 5 + zeile);
    radioME_ = kursKnopf(panel1, "RadioME", QStringLiteral("E"), QStringLiteral("Mathematik Erweiterungskurs"), 215,
                         5 + zeile);
    radioEG_ = kursKnopf(panel7, "RadioEG", QStringLiteral("G"), QStringLiteral("Englisch Grundkurs"), 168, 5);
    radioEE_ = kursKnopf(panel7, "RadioEE", QStringLiteral("E"), QStringLiteral("Englisch Erweiterungskurs"), 215, 5);
    // Two separate groups, so a choice in Mathematik does not clear the one in Englisch.
    auto *gruppeM = new QButtonGroup(this);
    gruppeM->addButton(radioMG_);
    gruppeM->addButton(radioME_);
    auto *gruppeE = new QButtonGroup(this);
    gruppeE->addButton(radioEG_);
    gruppeE->addButton(radioEE_);
    // toggled fires for the button switched off as well; only the one switched on calls the model,
    // so each choice runs kursWaehlen once.
    auto kurs = [this](QRadioButton *r, bool mathe, Kurs k) {
        connect(r, &QRadioButton::toggled, this, [this, mathe, k](bool an) {
            if (!an)
                return;
            modell_.kursWaehlen(mathe ? Mathematik : Englisch, k);
            emit geaendert();
        });
    };
    kurs(radioMG_, true, Kurs::G);
    kurs(radioME_, true, Kurs::E);
    kurs(radioEG_, false, Kurs::G);
    kurs(radioEE_, false, Kurs::E);

    // Starts with the 2005 name; zeigen() puts in the name of the rules in force when the
    // Arbeitslehre label changes.
    mutter_ = neuesLabel(panel7, "Mutter", qtext(herkunftsspracheName(Regelwerk::apo2005)), QRect(8, 30, 175, 20), 11);
    mutterUnt_ = new QLineEdit(panel7);
    mutterUnt_->setObjectName(QStringLiteral("MutterUnt"));
    mutterUnt_->setAccessibleName(mutter_->text());
    mutterUnt_->setGeometry(186, 29, 40, feldHoehe);
    mutterUnt_->setFocusPolicy(Qt::ClickFocus);
    // Every keystroke goes into the model unchecked; the check runs when the field is left or
    // Enter is pressed.
    connect(mutterUnt_, &QLineEdit::textEdited, this, [this](const QString &t) { modell_.mutter = t; });
    // Every leave runs the check, as in the grade fields; editingFinished would skip an unchanged text.
    mutterUnt_->installEventFilter(this);
    // Enter runs the same check as leaving the field.
    connect(mutterUnt_, &QLineEdit::returnPressed, this, [this] { herkunftsspracheVerlassen(); });

    normieren_ = new QPushButton(QStringLiteral("Normieren"), this);
    normieren_->setObjectName(QStringLiteral("Normieren"));
    normieren_->setAccessibleName(QStringLiteral("Normieren"));
    normieren_->setGeometry(6, 408, 82, 28);
    // Reached by click or Alt+N only, not by Tab.
    normieren_->setFocusPolicy(Qt::ClickFocus);
    normieren_->setProperty("hinweisImmer", QStringLiteral("Alle Noten werden auf 4 gesetzt."));
    normieren_->setToolTip(QStringLiteral("Alle Noten werden auf 4 gesetzt."));
    connect(normieren_, &QPushButton::clicked, this, [this] { notenNormieren(); });
    tasteFuer(normieren_, Qt::ALT | Qt::Key_N);

    auto *panel5 = neuesPanel(this, "Rechtsgrundlage", QRect(92, 400, 196, 44), QStringLiteral("Rechtsgrundlage"), true);
    regelwerk_ = neuesLabel(panel5, "ZIMa", QString(), QRect(2, 2, 192, 15), 10, true, Qt::red);
    regelwerk_->setAlignment(Qt::AlignCenter);
    fassung_ = neuesLabel(panel5, "aender", QString(), QRect(2, 17, 192, 25), 9);
    fassung_->setWordWrap(true);
    fassung_->setAlignment(Qt::AlignCenter);

    // The tab chain needs every widget created; zeigen() then shows the model's initial state.
    tabReihenfolge();
    zeigen();
}

// Chains group I's fields, the Mathematik buttons, Englisch and its buttons, the native-language
// field, then group II in slot order, so Tab runs down the left column and then the right one.
void Notenpanel::tabReihenfolge()
{
    QWidget *kette[] = {felder_[Deutsch], felder_[Mathematik], felder_[Arbeitslehre], felder_[Naturwissenschaften],
                        radioMG_, radioME_, felder_[Englisch], radioEG_, radioEE_, mutterUnt_};
    QWidget *vorher = nullptr;
    for (QWidget *w : kette) {
        if (vorher)
            setTabOrder(vorher, w);
        vorher = w;
    }
    for (int k = Religion; k <= Sport; ++k) {
        setTabOrder(vorher, felder_[k]);
        vorher = felder_[k];
    }
}

// Returns a menu the caller shows and frees. The exclude entry is ticked while the subject is
// excluded; both subject entries are greyed out while the class lacks the subject.
QMenu *Notenpanel::fachMenue(int slot, QWidget *eltern)
{
    auto *m = new QMenu(eltern);
    m->setObjectName(QStringLiteral("FachMenue"));
    const FachZustand &z = modell_.fach[slot];
    QAction *aus = m->addAction(QStringLiteral("Fach ausschließen"), this, [this, slot] { fachAusschliessen(slot); });
    aus->setObjectName(QStringLiteral("FachAusschliessen"));
    aus->setCheckable(true);
    aus->setChecked(z.ausgeschlossen());
    aus->setEnabled(z.inDerKlasse);
    if (slot >= Religion) {
        // The wording follows the group: a subject that counts nothing offers to be chosen.
        QAction *wahl = m->addAction(z.gruppe == NichtGezaehlt ? QStringLiteral("Fach wählen") : QStringLiteral("Fach abwählen"),
                                     this, [this, slot] { fachUmschalten(slot); });
        wahl->setObjectName(QStringLiteral("FachWahl"));
        wahl->setEnabled(z.inDerKlasse);
    }
    // Subjects that are switched off and ask no grade have no field to right-click, so every
    // field's menu lists them, behind one separator added before the first entry.
    bool trenner = false;
    for (int k = Religion; k <= Sport; ++k) {
        const FachZustand &f = modell_.fach[k];
        if (f.noteGefragt || !f.inDerKlasse || !f.abgewaehlt())
            continue;
        if (!trenner)
            m->addSeparator();
        trenner = true;
        QAction *a = m->addAction(qtext(fachBeschriftung(k)).remove(QChar::SoftHyphen).simplified() + QStringLiteral(" wählen"), this,
                                  [this, k] { fachUmschalten(k); });
        a->setObjectName(QStringLiteral("FachWahl") + qtext(fachName(k)));
    }
    // An optional hook may append further entries.
    if (menueErgaenzen)
        menueErgaenzen(m);
    return m;
}

// Redraws everything from the model.
void Notenpanel::zeigen()
{
    for (int k = 1; k <= FachAnzahl; ++k) {
        const FachZustand &z = modell_.fach[k];
        Notenfeld *f = felder_[k];
        // Rewriting an equal text is skipped, so the cursor and selection in the field are left
        // alone.
        if (f->text() != z.note)
            f->setText(z.note);
        f->setVisible(z.noteGefragt);
        QLabel *l = labels_[k];
        l->setEnabled(z.inDerKlasse);
        // Red for excluded, grey for switched off, black otherwise; italic for a subject shown
        // within its Lernbereich.
        const QColor farbe = z.ausgeschlossen() ? QColor(Qt::red)
                             : z.abgewaehlt()   ? farbeAusWert(FarbwertGrau)
                                                : QColor(Qt::black);
        setTextfarbe(l, farbe);
        QFont font = l->font();
        font.setItalic(z.imLernbereich);
        l->setFont(font);
        // What the colour says, for a screen reader, on the label and on its field.
        const QString zustand = z.ausgeschlossen()        ? QStringLiteral("ausgeschlossen")
                              : z.abgewaehlt()            ? QStringLiteral("abgewählt")
                              : z.gruppe == NichtGezaehlt     ? QStringLiteral("nicht gewertet")
                                                              : QString();
        l->setAccessibleDescription(zustand);
        f->setAccessibleDescription(zustand);
    }
    {
        // Blocks toggled while the buttons are set, so showing the model's courses does not run
        // kursWaehlen and geaendert again.
        const QSignalBlocker b1(radioMG_), b2(radioME_), b3(radioEG_), b4(radioEE_);
        (modell_.kursM == Kurs::E ? radioME_ : radioMG_)->setChecked(true);
        (modell_.kursE == Kurs::E ? radioEE_ : radioEG_)->setChecked(true);
    }
    for (QRadioButton *r : {radioMG_, radioME_, radioEG_, radioEE_}) {
        // Enabled only in classes 7 to 9.
        r->setEnabled(modell_.kurseWaehlbar());
        // Only the checked course button is a tab stop.
        r->setFocusPolicy(r->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
    mutter_->setEnabled(modell_.mutterGefragt());
    mutterUnt_->setVisible(modell_.mutterGefragt());
    // A tab stop while shown, behind Englisch and its course.
    mutterUnt_->setFocusPolicy(modell_.mutterGefragt() ? Qt::StrongFocus : Qt::ClickFocus);
    if (mutterUnt_->text() != modell_.mutter)
        mutterUnt_->setText(modell_.mutter);
    // The labels below depend on whether the 2026 rules are in force.
    const Regelwerk regeln = modell_.regelwerk();
    const bool neu = regeln == Regelwerk::apo2026;
    // Arbeitslehre and the native-language field by the names of the rules in force.
    const QString arbeitslehre = qtext(fachBeschriftung(Arbeitslehre, regeln));
    // Both names change with the rule set; the label shows which one is in force.
    if (labels_[Arbeitslehre]->text() != arbeitslehre) {
        labels_[Arbeitslehre]->setText(arbeitslehre);
        labels_[Arbeitslehre]->setAccessibleName(arbeitslehre);
        felder_[Arbeitslehre]->setAccessibleName(arbeitslehre);
        mutter_->setText(qtext(herkunftsspracheName(regeln)));
        mutterUnt_->setAccessibleName(mutter_->text());
        // The fonts go back to their base sizes before any fitting, so switching rule sets back
        // and forth does not keep shrinking them.
        setSchrift(labels_[Arbeitslehre], 12);
        setSchrift(mutter_, 11);
        if (neu) {
            schriftEinpassen(labels_[Arbeitslehre], 12);
            schriftEinpassen(mutter_, 11);
        }
    }
    regelwerk_->setText(neu ? QStringLiteral("APO-S I") : QStringLiteral("     APO-S I     vom 29.4.2005"));
    fassung_->setText(neu ? QStringLiteral("in der Fassung vom 1.8.2026")
                          : QStringLiteral("    einschließlich     Änderungen vom          13.7.2005"));
}

// Colours each field by position: slots before Englisch get gruppe1, Englisch its own, later slots
// gruppe2, each with a text colour chosen from textfarbeAuf for its base.
void Notenpanel::faerben(const QColor &gruppe1, const QColor &gruppe2, const QColor &englisch)
{
    for (int k = 1; k <= FachAnzahl; ++k) {
        const QColor c = k == Englisch ? englisch : k < Englisch ? gruppe1 : gruppe2;
        QPalette p = felder_[k]->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Text, textfarbeAuf(c));
        felder_[k]->setPalette(p);
    }
}

void Notenpanel::setNurLesen(bool an)
{
    // Only the grade fields are made read-only; the course buttons and the native-language field
    // are not touched.
    for (int k = 1; k <= FachAnzahl; ++k)
        felder_[k]->setReadOnly(an);
}

void Notenpanel::feldGeaendert(int slot, const QString &t)
{
    // An emptied field counts nothing from now on, in the decision and in the case.
    if (modell_.noteGeaendert(slot, t))
        emit geaendert();
}

void Notenpanel::noteEingegeben(int slot, QChar c)
{
    // The test mode's refusal opens a message box; the field stays as it is.
    const bool bleibt = !modell_.noteGetippt(slot, c);
    // Any character that is not a grade, Enter aside, gets a hint, except while the case is shown
    // for judging.
    if (!modell_.zurBeurteilung && c != u'\r' && !Notenmodell::istGueltigeNote(QString(c)))
        emit hinweis(QStringLiteral("\u201E%1\u201C ist keine Note: Bitte eine Ziffer von 1 bis 6 eingeben.").arg(c));
    // Emitted whatever the model did with the character.
    emit geaendert();
    if (bleibt)
        fokusZurueck(felder_[slot]);
}

void Notenpanel::feldWechseln(int slot, Richtung r)
{
    // The model returns 0 when the cursor stays, which fokusNach ignores.
    fokusNach(modell_.naechstesFeld(slot, r));
}

void Notenpanel::weiterNachEingabe(int slot)
{
    // Enter has decided (through the key press) and moves on like Down, unless the field holds
    // no grade yet.
    if (Notenmodell::istGueltigeNote(modell_.fach[slot].note))
        fokusNach(modell_.naechstesFeld(slot, Richtung::Runter));
}

void Notenpanel::notentasteLosgelassen(int slot, int key)
{
    // Sport has no key-release handler: the cursor stays there after the last grade.
    if (slot == Sport || !istNotentaste(key))
        return;
    fokusNach(modell_.naechstesFeld(slot, Richtung::Runter));
}

void Notenpanel::fokusNach(int slot)
{
    // Slot 0 and anything beyond the last subject leave the focus where it is.
    if (slot >= 1 && slot <= FachAnzahl)
        felder_[slot]->setFocus(Qt::OtherFocusReason);
}

void Notenpanel::fokusZurueck(QWidget *w)
{
    // Only one return is pending at a time; a second request while one waits is dropped.
    if (zurueck_)
        return;
    zurueck_ = w;
    // The focus is still moving when a field is left; it is put back once the move is done.
    QTimer::singleShot(0, this, [this] {
        QWidget *ziel = zurueck_;
        if (ziel && ziel->isVisible())
            ziel->setFocus(Qt::OtherFocusReason);
        zurueck_ = nullptr;
    });
}

void Notenpanel::noteVerlassen(int slot)
{
    // While a field waits for the focus to come back, the field that took it is not really left.
    if (zurueck_)
        return;
    // The check judges what the field shows at the moment it is left.
    modell_.fach[slot].note = felder_[slot]->text();
    const bool ok = modell_.noteBestaetigen(slot);
    emit geaendert();
    // A hidden field cannot take the focus back.
    if (!ok && felder_[slot]->isVisible())
        fokusZurueck(felder_[slot]);
}

bool Notenpanel::eventFilter(QObject *o, QEvent *e)
{
    // Popup and window-activation focus losses are not leaving the field, as in
    // Notenfeld::focusOutEvent.
    if (o == mutterUnt_ && e->type() == QEvent::FocusOut) {
        const auto grund = static_cast<QFocusEvent *>(e)->reason();
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason)
            herkunftsspracheVerlassen();
    }
    // The event is not consumed, so the line edit still handles its own focus-out.
    return QFrame::eventFilter(o, e);
}

// The same flow as noteVerlassen, for the native-language grade, which may stay empty.
void Notenpanel::herkunftsspracheVerlassen()
{
    if (zurueck_)
        return;
    modell_.mutter = mutterUnt_->text();
    const bool ok = modell_.mutterBestaetigen();
    emit geaendert();
    if (!ok && mutterUnt_->isVisible())
        fokusZurueck(mutterUnt_);
}

void Notenpanel::fachUmschalten(int slot)
{
    // The panel does not redraw here; it emits geaendert after the model has changed.
    modell_.fachUmschalten(slot);
    emit geaendert();
}

void Notenpanel::fachAusschliessen(int slot)
{
    // The same order: model first, then the signal.
    modell_.fachAusschliessen(slot);
    emit geaendert();
}

void Notenpanel::notenNormieren()
{
    // Sets every grade to "4", including those of hidden fields, then reports the change.
    modell_.normieren();
    emit geaendert();
}

} // namespace quenlar
