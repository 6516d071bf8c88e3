/*
 * Builds the "Begründung" window: two read-only text fields filled from the engine's begruendung
 * and wasFehlt results for a Notensatz, with buttons to copy, print and close. text() joins both
 * fields, and kopieren and druckeAuf both use it, so the clipboard and the printout hold the same
 * text. zeigeBegruendung makes a window of its own that is deleted on closing. Begruendungsoeffner
 * instead keeps one window, built on the first oeffnen, and aktualisieren refreshes it only while
 * it is shown.
 */
#include "begruendungsfenster.h"

#include "base/plattform.h"
#include "engine/begruendung.h"
#include "engine/wasfehlt.h"
#include "entry/notenmodell.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace quenlar {

namespace {

QPlainTextEdit *textfeld(const char *name, const QString &zugang, QWidget *eltern)
{
    auto *t = new QPlainTextEdit(eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(zugang);
    t->setReadOnly(true);
    // Read-only, yet reachable with Tab and the arrow keys, so every line can be read and selected.
    t->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Tab leaves the field instead of inserting a tab character.
    t->setTabChangesFocus(true);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return t;
}

QLabel *ueberschrift(const QString &text, QWidget *buddy, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The buddy makes the heading's & mnemonic (Alt+B, Alt+W) move the focus into its text field.
    l->setBuddy(buddy);
    return l;
}

QPushButton *knopf(const char *name, const QString &text, QWidget *eltern)
{
    auto *k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

} // namespace

Begruendungsfenster::Begruendungsfenster(QWidget *eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Begruendung"));
    setWindowTitle(QStringLiteral("Begründung"));
    setAccessibleName(QStringLiteral("Begründung der Entscheidung"));
    resize(640, 660);

    begruendung_ = textfeld("BegruendungText", QStringLiteral("Begründung"), this);
    wasFehlt_ = textfeld("WasFehltText", QStringLiteral("Was fehlt?"), this);
    // Keeps "Was fehlt?" short; the explanation gets the stretch factor 1 below and takes the rest
    // of the height.
    wasFehlt_->setMaximumHeight(120);

    auto *kopieren = knopf("BegruendungKopieren", QStringLiteral("&Kopieren"), this);
    auto *drucken = knopf("BegruendungDrucken", QStringLiteral("&Drucken …"), this);
    auto *schliessen = knopf("BegruendungSchliessen", QStringLiteral("&Schließen"), this);
    connect(kopieren, &QPushButton::clicked, this, &Begruendungsfenster::kopieren);
    connect(drucken, &QPushButton::clicked, this, &Begruendungsfenster::drucken);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Escape reaches close through an action added to the window.
    auto *esc = new QAction(this);
    esc->setShortcut(Qt::Key_Escape);
    connect(esc, &QAction::triggered, this, &QWidget::close);
    addAction(esc);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(kopieren);
    knoepfe->addWidget(drucken);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto *l = new QVBoxLayout(this);
    l->addWidget(ueberschrift(QStringLiteral("&Begründung"), begruendung_, this));
    l->addWidget(begruendung_, 1);
    l->addWidget(ueberschrift(QStringLiteral("&Was fehlt?"), wasFehlt_, this));
    l->addWidget(wasFehlt_);
    l->addLayout(knoepfe);
}

void Begruendungsfenster::zeige(const Notensatz &ns)
{
    begruendung_->setPlainText(QString::fromStdString(begruendung(ns)));
    // wasFehltText gets both the Notensatz and the result of wasFehlt for it.
    wasFehlt_->setPlainText(QString::fromStdString(wasFehltText(ns, wasFehlt(ns))));
}

QString Begruendungsfenster::text() const
{
    // For the fields "A" and "B" this gives "A\n\nWas fehlt?\nB\n".
    return begruendung_->toPlainText() + QStringLiteral("\n\nWas fehlt?\n") + wasFehlt_->toPlainText() + u'\n';
}

void Begruendungsfenster::kopieren()
{
    QApplication::clipboard()->setText(text());
}

void Begruendungsfenster::drucken()
{
    QPrinter drucker;
    drucker.setDocName(QStringLiteral("Begründung"));
    QPrintDialog dialog(&drucker, this);
    dialog.setWindowTitle(QStringLiteral("Begründung drucken"));
    // Cancelling the dialog prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        druckeAuf(&drucker);
}

void Begruendungsfenster::druckeAuf(QPagedPaintDevice *geraet) const
{
    QTextDocument dokument;
    // QTextDocument::print spreads the plain text over the device's pages in this 11-point font.
    QFont schrift(plattform::textschrift());
    schrift.setPointSize(11);
    dokument.setDefaultFont(schrift);
    dokument.setPlainText(text());
    dokument.print(geraet);
}

Begruendungsfenster *zeigeBegruendung(const Notensatz &ns, QWidget *eltern)
{
    auto *f = new Begruendungsfenster(eltern);
    // Every call makes a new window; the returned pointer must not be used once that window has
    // been closed.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->zeige(ns);
    f->show();
    f->raise();
    return f;
}

Begruendungsoeffner::Begruendungsoeffner(Notenmodell &modell, QMenu *extras, QWidget *ergebnisbereich,
                                         QWidget *eltern)
    : QObject(eltern), modell_(modell), eltern_(eltern)
{
    aktion_ = new QAction(QStringLiteral("&Begründung und Was fehlt?"), this);
    aktion_->setObjectName(QStringLiteral("BegruendungM"));
    aktion_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // Ctrl+B works anywhere in the window that holds the action.
    aktion_->setShortcutContext(Qt::WindowShortcut);
    connect(aktion_, &QAction::triggered, this, &Begruendungsoeffner::oeffnen);
    // A null menu or result area is skipped, so the action can live without either.
    if (extras)
        extras->addAction(aktion_);
    if (ergebnisbereich) {
        ergebnisbereich->addAction(aktion_);
        // Right-clicking the result area shows its actions as a menu, this one among them.
        ergebnisbereich->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void Begruendungsoeffner::oeffnen()
{
    // While zurBeurteilung is set, the window does not open.
    if (modell_.zurBeurteilung)
        return;
    if (!fenster_)
        fenster_ = new Begruendungsfenster(eltern_);
    fenster_->zeige(modell_.notensatz());
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
}

void Begruendungsoeffner::aktualisieren()
{
    if (!fenster_ || !fenster_->isVisible())
        return;
    if (modell_.zurBeurteilung)
        fenster_->close();
    else
        fenster_->zeige(modell_.notensatz());
}

} // namespace quenlar
