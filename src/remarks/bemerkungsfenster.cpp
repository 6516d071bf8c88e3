// The remarks window: three remarks of the current pupil on three pages.
#include "bemerkungsfenster.h"

#include "base/gestaltung.h"
#include "base/zeichenwache.h"
#include "remarks/bemerkungstext.h"
#include "base/dialoge.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

namespace quenlar {

namespace {
const QColor memofarbe(0xFF, 0xFF, 0xC6);
const QColor fensterfarbe(0xD1, 0xC4, 0xBA);
const QString zuVielGetippt = QStringLiteral("Bitte nicht mehr als 1000 Zeichen.");
const QString gekuerzt = QStringLiteral("Text wird auf 1000 Zeichen gekürzt.");

// Sets only the Base colour, the one edit widgets paint their typing area with; the rest of the
// palette stays.
void setBasis(QWidget *w, const QColor &farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, farbe);
    w->setPalette(p);
}
} // namespace

Bemerkungsmemo::Bemerkungsmemo(int nummer, QWidget *eltern)
    : QPlainTextEdit(eltern), nummer_(nummer)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as everywhere else in the program.
    setTabChangesFocus(true);
    // textChanged fires for the program's own setPlainText as well as for typing; textGeaendert
    // tells them apart through zeigt_.
    connect(this, &QPlainTextEdit::textChanged, this, &Bemerkungsmemo::textGeaendert);
}

QString Bemerkungsmemo::satztext() const
{
    return alsSatztext(toPlainText());
}

void Bemerkungsmemo::zeigeSatztext(const QString &satz)
{
    // Skipping an unchanged text keeps the caret and the undo history, which setPlainText would
    // reset.
    const QString anzeige = alsAnzeigetext(satz);
    if (toPlainText() == anzeige)
        return;
    // textChanged runs textGeaendert synchronously inside setPlainText, so zeigt_ must be set
    // around it to keep bearbeitet from firing.
    zeigt_ = true;
    setPlainText(anzeige);
    zeigt_ = false;
}

qsizetype Bemerkungsmemo::laengeOhneAuswahl() const
{
    // The selection is subtracted because typed or pasted text replaces it: 990 stored with 20
    // selected leaves room as for 970.
    return satzlaenge(toPlainText()) - satzlaenge(textCursor().selectedText());
}

void Bemerkungsmemo::keyPressEvent(QKeyEvent *e)
{
    const bool umbruch = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const QString t = e->text();
    const bool zeichen = umbruch || (!t.isEmpty() && t.at(0).isPrint());
    // Example: stored length 999 without selection; Return needs 2, giving 1001 > Max, and is
    // refused, while a letter counting 1 gives 1000 and passes. Arrows, Backspace and other keys
    // without printable text never count as zeichen and always pass.
    if (zeichen && !isReadOnly() && laengeOhneAuswahl() + (umbruch ? 2 : satzlaenge(t)) > Max) {
        e->accept();
        // One notice for a burst of refused keys (a held key repeats): a box per key would have
        // the teacher click away dozens.
        if (!gemeldet_)
            emit zuLang(zuVielGetippt);
        gemeldet_ = true;
        return;
    }
    // Any key that gets through ends the burst, so the next refusal is announced again.
    gemeldet_ = false;
    QPlainTextEdit::keyPressEvent(e);
}

void Bemerkungsmemo::insertFromMimeData(const QMimeData *quelle)
{
    if (!quelle || !quelle->hasText() || isReadOnly())
        return;
    // Converted first so the pasted line breaks are measured as the memo will store them.
    QString t = alsAnzeigetext(quelle->text());
    const qsizetype platz = Max - laengeOhneAuswahl();
    const bool zuViel = satzlaenge(t) > platz;
    if (zuViel)
        t = satzAnfang(t, qMax<qsizetype>(platz, 0));
    QTextCursor c = textCursor();
    // The cursor insert replaces the current selection, matching what laengeOhneAuswahl left out
    // of the count.
    c.insertText(t);
    setTextCursor(c);
    ensureCursorVisible();
    if (zuViel)
        emit zuLang(gekuerzt);
}

void Bemerkungsmemo::textGeaendert()
{
    // Any change of text ends a burst of refused keys as well.
    gemeldet_ = false;
    if (zeigt_)
        return;
    // Input that came past the key and paste checks (an input method, a drop) is cut here, so
    // the memo never shows more than the record keeps.
    const qsizetype behalten = satzAnfang(toPlainText(), Max).size();
    if (behalten < toPlainText().size()) {
        zeigt_ = true;
        QTextCursor rest(document());
        // Everything from the last position that fits to the end is removed; zeigt_ keeps the
        // textChanged this raises from cutting and reporting a second time, and the outer call
        // then reports the cut text once.
        rest.setPosition(int(behalten));
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        rest.removeSelectedText();
        zeigt_ = false;
    }
    emit bearbeitet(nummer_, satztext());
}

Breitenregler::Breitenregler(QWidget *eltern)
    : QWidget(eltern)
{
    const std::array<QString, 2> namen{QStringLiteral("Fenster schmaler"), QStringLiteral("Fenster breiter")};
    for (int i = 0; i < 2; ++i) {
        auto *k = new QToolButton(this);
        k->setObjectName(i == 0 ? QStringLiteral("UpDownSchmaler") : QStringLiteral("UpDownBreiter"));
        k->setArrowType(i == 0 ? Qt::LeftArrow : Qt::RightArrow);
        k->setAccessibleName(namen[i]);
        k->setToolTip(namen[i]);
        k->setAutoRepeat(true);
        k->setFocusPolicy(Qt::StrongFocus);
        const int schritt = i == 0 ? -Schritt : Schritt;
        // Clamping makes the ends hard stops: at 350 a click on the wider arrow yields 350 again
        // and emits nothing. Auto repeat turns a held arrow into repeated clicks.
        connect(k, &QToolButton::clicked, this, [this, schritt] {
            const int p = qBound(Min, position_ + schritt, Max);
            if (p == position_)
                return;
            position_ = p;
            emit geklickt(p);
        });
        pfeile_[i] = k;
    }
    setAccessibleName(QStringLiteral("Fensterbreite"));
}

void Breitenregler::setPosition(int p)
{
    // Clamps silently and emits nothing, so breiteAendern can call it without a signal loop.
    position_ = qBound(Min, p, Max);
}

Bemerkungsfenster::Bemerkungsfenster(Dialoge *dialoge, QWidget *eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint), dialoge_(dialoge)
{
    setObjectName(QStringLiteral("BemPF"));
    setWindowTitle(QStringLiteral("Bemerkungen"));
    setAccessibleName(QStringLiteral("Bemerkungen"));
    setAutoFillBackground(true);
    setHintergrund(this, fensterfarbe);

    using Art = Steuerzeile::Art;
    // Called for each row of Tabelle, with k as the page number for per-page rows; what it returns
    // is placed on the given parent.
    const auto erzeuge = [this](const Steuerzeile &s, int k, QWidget *seite) -> QWidget * {
        switch (s.art) {
        case Art::Seiten:
            return nullptr;
        case Art::Feld: {
            auto *e = new QLineEdit(seite);
            setBasis(e, QColor(192, 192, 192));
            // The settings keep 50 characters of a name.
            e->setMaxLength(50);
            e->setAccessibleName(QStringLiteral("Name der Bemerkung %1").arg(k));
            connect(e, &QLineEdit::textEdited, this, [this, k](const QString &t) { emit umbenannt(k, t); });
            zeichenWachen(e, dialoge_);
            // Kept per page so setNamen and name(k) reach the field of page k.
            return namen_[k - 1] = e;
        }
        case Art::Memo: {
            auto *m = new Bemerkungsmemo(k, seite);
            setBasis(m, memofarbe);
            m->setAccessibleName(QStringLiteral("Bemerkung %1").arg(k));
            connect(m, &Bemerkungsmemo::bearbeitet, this, &Bemerkungsfenster::geaendert);
            zeichenWachen(m, dialoge_);
            connect(m, &Bemerkungsmemo::zuLang, this, [this](const QString &t) {
                if (dialoge_)
                    dialoge_->meldung(Dialoge::Art::Einfach, t);
            });
            return memos_[k - 1] = m;
        }
        case Art::Knopf: {
            auto *b = new QPushButton(fuerSeite(s.text, k), seite);
            // The two button rows are told apart by their row name: "Strich#" inserts a separator,
            // the other hides the window.
            const bool strich = QByteArray(s.name).startsWith("Strich");
            b->setAccessibleName(strich ? QStringLiteral("Trennstrich in Bemerkung %1 einfügen").arg(k)
                                        : QStringLiteral("Bemerkungsfenster schließen"));
            if (strich)
                connect(b, &QPushButton::clicked, this, [this, k] { strichEinfuegen(k); });
            else
                connect(b, &QPushButton::clicked, this, &QWidget::hide);
            return b;
        }
        case Art::Eigen:
            upDown_ = new Breitenregler(seite);
            connect(upDown_, &Breitenregler::geklickt, this, &Bemerkungsfenster::breiteAendern);
            return upDown_;
        // The remaining row kind is the status label showing the width.
        default:
            pfb_ = new QLabel(QString::fromUtf8(s.text), seite);
            pfb_->setFrameShape(QFrame::Panel);
            pfb_->setFrameShadow(QFrame::Sunken);
            pfb_->setAlignment(Qt::AlignCenter);
            pfb_->setAutoFillBackground(true);
            setHintergrund(pfb_, memofarbe);
            return pfb_;
        }
    };
    seiten_ = qobject_cast<QTabWidget *>(baueSteuerelemente(this, {Tabelle, erzeuge, "Tab_Bem#"}).front());
    seiten_->setAccessibleName(QStringLiteral("Bemerkungen"));
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::hide);
    // The arrows split the up-down between them.
    const QRect r = Tabelle[5].ort;
    upDown_->schmaler()->setGeometry(0, 0, r.width() / 2, r.height());
    upDown_->breiter()->setGeometry(r.width() / 2, 0, r.width() - r.width() / 2, r.height());
    seiten_->setCurrentIndex(0);
    // Empty names show as "Bemerkung 1" to "Bemerkung 3" until the real names are set.
    setNamen({});
    // Applies the start width to every memo, field, the pages and the window, which the table
    // alone sizes for position 100.
    breiteAendern(StartPosition);
}

void Bemerkungsfenster::setNamen(const std::array<QString, Seiten> &namen)
{
    for (int k = 1; k <= Seiten; ++k)
        namen_[k - 1]->setText(namen[k - 1].isEmpty() ? QStringLiteral("Bemerkung %1").arg(k) : namen[k - 1]);
}

void Bemerkungsfenster::zeigen(const std::array<QString, Seiten> &bemerkungen, const QString &titel)
{
    for (int k = 1; k <= Seiten; ++k)
        memos_[k - 1]->zeigeSatztext(bemerkungen[k - 1]);
    if (!titel.isEmpty())
        setWindowTitle(titel);
}

void Bemerkungsfenster::breiteAendern(int position)
{
    upDown_->setPosition(position);
    // The offset from position 100, at which the table sizes hold. Position 0 gives a = -100:
    // memos 375 wide, the label "Fensterbreite: 375" and a window of 412 by 232; position 350
    // gives memos 725 wide and a window 762 wide.
    const int a = upDown_->position() - 100;
    for (int k = 1; k <= Seiten; ++k) {
        memos_[k - 1]->resize(Tabelle[2].ort.width() + a, memos_[k - 1]->height());
        namen_[k - 1]->resize(Tabelle[1].ort.width() + a, namen_[k - 1]->height());
    }
    seiten_->resize(Tabelle[0].ort.width() + a, seiten_->height());
    const QString breite = QStringLiteral("Fensterbreite: %1").arg(Tabelle[2].ort.width() + a);
    pfb_->setText(breite);
    pfb_->setAccessibleName(breite);
    // A fixed size leaves the arrows as the only way to change the width.
    setFixedSize(Breite + a, Hoehe);
}

void Bemerkungsfenster::strichEinfuegen(int k)
{
    Bemerkungsmemo *m = memo(k);
    QTextCursor c = m->textCursor();
    // With the caret at the very beginning the line goes to the end of the text.
    if (c.selectionStart() == 0)
        c.movePosition(QTextCursor::End);
    QString neu = m->toPlainText();
    // A separator stands on a line of its own, never glued to the text around it.
    QString linie = Strich;
    const QString vor = neu.left(c.selectionStart()), nach = neu.mid(c.selectionEnd());
    // Example: with the caret inside "abc|def" the line becomes a break, 47 dashes and a break, so
    // the result is three lines.
    if (!vor.isEmpty() && !vor.endsWith(u'\n'))
        linie.prepend(u'\n');
    if (!nach.isEmpty() && !nach.startsWith(u'\n'))
        linie.append(u'\n');
    // neu is the would-be text, built first to learn how much of it fits before the document is
    // touched.
    neu.replace(c.selectionStart(), c.selectionEnd() - c.selectionStart(), linie);
    const qsizetype behalten = satzAnfang(neu, Bemerkungsmemo::Max).size();
    // One edit block: the record is written once, and one undo takes the line out again.
    c.beginEditBlock();
    c.insertText(linie);
    // The cut happens in the same block, and may take part of the separator itself when it lands
    // at the end.
    if (behalten < neu.size()) {
        QTextCursor rest(m->document());
        rest.setPosition(int(behalten));
        rest.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        rest.removeSelectedText();
    }
    c.endEditBlock();
    m->setTextCursor(c);
    if (behalten < neu.size() && dialoge_)
        dialoge_->meldung(Dialoge::Art::Einfach, gekuerzt);
    m->setFocus(Qt::OtherFocusReason);
}

void Bemerkungsfenster::einfuegen(int k)
{
    seiten_->setCurrentIndex(k - 1);
    // paste() goes through insertFromMimeData, so the length limit and its message apply as for a
    // paste by hand.
    memo(k)->paste();
}

} // namespace quenlar
