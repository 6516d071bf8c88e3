/*
 * Shows the class overview in its own top-level window. A Klassenuebersicht over the open case
 * table is seen through a Uebersichtsfilter in a read-only table view, with a filter choice, a
 * summary line and buttons to copy, print and save as PDF. zeigen and aktualisieren take colours
 * and rules from the settings and rebuild rows. The model's gezaehlt signal then updates the
 * summary, the filter's wording and which columns are hidden. Activating a row emits fallGewaehlt
 * with its case number and brings the main window forward. Copying, printing and the PDF all use
 * the rows as sorted and filtered and the columns as visible.
 */
#include "uebersichtsfenster.h"

#include "base/einstellungen.h"

#include "files/falldatei.h"
#include "report/seitenpdf.h"
#include "report/vorschaufenster.h"
#include "base/qtdialoge.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QShortcut>
#include <QTableView>

namespace quenlar {

Uebersichtsfenster::Uebersichtsfenster(const Falltabelle &tabelle, const Einstellungen &einstellungen,
                                       QWidget *eltern)
    : QWidget(eltern, Qt::Window), daten_(tabelle), einst_(einstellungen)
{
    setObjectName(QStringLiteral("Klassenuebersicht"));
    setWindowTitle(QStringLiteral("Klassenübersicht"));
    setAccessibleName(QStringLiteral("Klassenübersicht"));

    // The model holds a reference to daten_ and rebuilds only when told to. The proxy sorts and
    // filters without touching the model's rows.
    modell_ = new Klassenuebersicht(daten_, this);
    filter_ = new Uebersichtsfilter(this);
    filter_->setSourceModel(modell_);

    auto *wahlL = new QLabel(QStringLiteral("&Anzeigen:"), this);
    filterwahl_ = new QComboBox(this);
    filterwahl_->setObjectName(QStringLiteral("Filter"));
    filterwahl_->setAccessibleName(QStringLiteral("Anzeigen"));
    // The items' order matches Uebersichtsfilter::Filter, which the index is cast to below.
    // zaehlungZeigen rewrites the third item's text.
    filterwahl_->addItems({QStringLiteral("alle"), QStringLiteral("nur mit Nachprüfung"),
                           QStringLiteral("nur nicht versetzt"), QStringLiteral("nur offen")});
    wahlL->setBuddy(filterwahl_);
    connect(filterwahl_, &QComboBox::currentIndexChanged, this,
            [this](int i) { filter_->setFilter(Uebersichtsfilter::Filter(i)); });

    kopieren_ = new QPushButton(QStringLiteral("&Kopieren"), this);
    kopieren_->setObjectName(QStringLiteral("UebersichtKopieren"));
    kopieren_->setToolTip(QStringLiteral("Die angezeigten Zeilen als Tabelle in die Zwischenablage kopieren"));
    connect(kopieren_, &QPushButton::clicked, this, &Uebersichtsfenster::kopieren);
    auto *drucken = new QPushButton(QStringLiteral("&Drucken …"), this);
    drucken->setObjectName(QStringLiteral("UebersichtDrucken"));
    connect(drucken, &QPushButton::clicked, this, &Uebersichtsfenster::drucken);
    auto *pdf = new QPushButton(QStringLiteral("&PDF …"), this);
    pdf->setObjectName(QStringLiteral("PDF"));
    connect(pdf, &QPushButton::clicked, this, &Uebersichtsfenster::pdfSpeichern);
    hinweis_ = new QLabel(this);
    hinweis_->setObjectName(QStringLiteral("Hinweis"));
    auto *schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("UebersichtSchliessen"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window like the Schließen button.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    tabelle_ = new QTableView(this);
    tabelle_->setObjectName(QStringLiteral("Tabelle"));
    tabelle_->setAccessibleName(QStringLiteral("Klassenübersicht"));
    tabelle_->setModel(filter_);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the buttons; the arrows reach every cell.
    tabelle_->setTabKeyNavigation(false);
    tabelle_->setWordWrap(false);
    tabelle_->verticalHeader()->hide();
    // Fixed row height of one text line plus 6 pixels, since rows never wrap.
    tabelle_->verticalHeader()->setDefaultSectionSize(tabelle_->fontMetrics().height() + 6);
    tabelle_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tabelle_->horizontalHeader()->setMinimumSectionSize(24);
    // Ctrl+C copies what "Kopieren" copies, not the one cell the view would take.
    tabelle_->installEventFilter(this);
    tabelle_->setSortingEnabled(true);
    // The first sort is by Nr. ascending, which is file order.
    tabelle_->sortByColumn(Klassenuebersicht::Nr, Qt::AscendingOrder);
    connect(tabelle_, &QTableView::activated, this, [this](const QModelIndex &i) {
        // The view's index belongs to the proxy. The source row plus one is the case number, since
        // model rows follow the file.
        const QModelIndex q = filter_->mapToSource(i);
        if (!q.isValid())
            return;
        emit fallGewaehlt(q.row() + 1);
        // The teacher looks at the case where it is shown.
        if (QWidget *haupt = parentWidget()) {
            haupt->window()->raise();
            haupt->window()->activateWindow();
        }
    });

    zusammenfassung_ = new QLabel(this);
    zusammenfassung_->setObjectName(QStringLiteral("Zusammenfassung"));
    QFont f = zusammenfassung_->font();
    f.setBold(true);
    zusammenfassung_->setFont(f);
    zusammenfassung_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The model's first count ran in its constructor, before this connection. The refresh in
    // zeigen counts again, so the summary is filled before the window shows.
    connect(modell_, &Klassenuebersicht::gezaehlt, this, &Uebersichtsfenster::zaehlungZeigen);

    // Choice and closing above, output below: narrow enough to open beside the grade fields on
    // a laptop screen.
    zusammenfassung_->setWordWrap(true);
    auto *oben = new QHBoxLayout;
    oben->addWidget(wahlL);
    oben->addWidget(filterwahl_);
    oben->addStretch(1);
    oben->addWidget(schliessen);
    auto *unten = new QHBoxLayout;
    unten->addWidget(kopieren_);
    unten->addWidget(drucken);
    unten->addWidget(pdf);
    unten->addWidget(hinweis_, 1);
    auto *rahmen = new QVBoxLayout(this);
    rahmen->addLayout(oben);
    rahmen->addWidget(tabelle_, 1);
    rahmen->addWidget(zusammenfassung_);
    rahmen->addLayout(unten);
    setTabOrder(filterwahl_, tabelle_);
    setTabOrder(tabelle_, kopieren_);
    setTabOrder(kopieren_, drucken);
    setTabOrder(drucken, pdf);
    setTabOrder(pdf, schliessen);
    // Default size; einpassen fits the width to the columns when the window first opens.
    resize(1330, 640);
    // The summary, the buttons and a good part of a class: smaller, it is no overview.
    setMinimumSize(480, 400);
}

bool Uebersichtsfenster::eventFilter(QObject *o, QEvent *e)
{
    // Only the copy shortcut on the table is taken over and consumed; every other event goes on as
    // usual.
    if (o == tabelle_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->matches(QKeySequence::Copy)) {
        kopieren();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void Uebersichtsfenster::zeigen()
{
    hinweis_->clear();
    // Whether the window opens now; a window that is already open is only refreshed and raised.
    const bool neu = !isVisible();
    // A full rebuild, since aktualisieren passes no changes on while the window is hidden.
    auffrischen(0);
    if (neu) {
        // Sized to its columns before it shows, so it opens where a window of that size has room.
        layout()->activate();
        // Column widths first, then the window size, which adds them up.
        spaltenBreiten();
        einpassen();
        show();
        tabelle_->setFocus(Qt::OtherFocusReason);
        // Keyboard navigation starts at the first row's name; NoUpdate leaves it unselected.
        if (!tabelle_->currentIndex().isValid())
            tabelle_->selectionModel()->setCurrentIndex(filter_->index(0, Klassenuebersicht::Name),
                                                        QItemSelectionModel::NoUpdate);
    }
    raise();
    activateWindow();
}

void Uebersichtsfenster::einpassen()
{
    // Uses the main window's screen, so the overview opens where the teacher works; without a
    // screen nothing is resized.
    const QScreen *schirm = parentWidget() ? parentWidget()->screen() : screen();
    if (!schirm)
        return;
    // As wide as the table's columns, at most the screen.
    const QRect frei = schirm->availableGeometry();
    // The width adds the view's frame on both sides, the vertical scroll bar, every shown column,
    // the layout's margins and the window frame. It is held between 640 and the screen width less
    // 16, and the height is cut to the screen height less 48.
    int breite = 2 * tabelle_->frameWidth() + tabelle_->verticalScrollBar()->sizeHint().width();
    for (int s = 0; s < Klassenuebersicht::Spalten; ++s)
        if (!tabelle_->isColumnHidden(s))
            breite += tabelle_->columnWidth(s);
    const QMargins rand = layout()->contentsMargins();
    breite += rand.left() + rand.right() + (frameGeometry().width() - width());
    resize(qBound(640, breite, frei.width() - 16), qMin(height(), frei.height() - 48));
}

void Uebersichtsfenster::aktualisieren(int fall)
{
    // A hidden window ignores changes; zeigen rebuilds everything when it opens.
    if (isVisible())
        auffrischen(fall);
}

void Uebersichtsfenster::auffrischen(int fall)
{
    // "… Zeilen kopiert" told of the table as it was; after a change it would mislead.
    hinweis_->clear();
    // With no cases there is nothing to show, so the window closes.
    if (daten_.fallanzahl <= 0) {
        close();
        return;
    }
    // Colours and rules are taken from the settings on every refresh, before the rows are rebuilt.
    // Each setter returns early when nothing changed.
    modell_->setFarben(einst_.farbe(Einstellungen::Ja), einst_.farbe(Einstellungen::Nein));
    modell_->setRegelwerk(regelwerkImSchuljahr(einst_.schuljahr()));
    const int vorher = modell_->rowCount();
    if (fall > 0)
        modell_->fallGeaendert(fall);
    else
        modell_->tabelleGeaendert();
    // Widths are recomputed only when rows came or went, so a single edit does not make the
    // columns jump.
    if (modell_->rowCount() != vorher)
        spaltenBreiten();
}

void Uebersichtsfenster::spaltenBreiten()
{
    // As wide as the cells and the title's longest line, so a class fits on one screen. Long lists
    // of Nachprüfung subjects are cut; their tooltip shows them whole.
    const QFontMetrics kopf = tabelle_->horizontalHeader()->fontMetrics();
    const QAbstractItemView *ansicht = tabelle_;   // QTableView hides the public hint
    for (int s = 0; s < Klassenuebersicht::Spalten; ++s) {
        int titel = 0;
        // A two-line title is measured by its widest line: "NP-Fächer" and "A" count as
        // "NP-Fächer".
        for (const QString &zeile : modell_->headerData(s, Qt::Horizontal).toString().split(u'\n'))
            titel = qMax(titel, kopf.horizontalAdvance(zeile));
        // Grade titles are one or two letters; the others keep room for the arrow.
        const bool note = s >= Klassenuebersicht::ErsteNote && s <= Klassenuebersicht::MutterNote;
        // Grade titles get 14 pixels of extra room and the others 28; the cells' own hint wins
        // when it is wider.
        int breite = qMax(ansicht->sizeHintForColumn(s), titel + (note ? 14 : 28));
        if (s == Klassenuebersicht::FaecherA || s == Klassenuebersicht::FaecherB || s == Klassenuebersicht::FaecherQV)
            breite = qMin(breite, 160);
        tabelle_->setColumnWidth(s, qMax(breite, 24));
    }
}

void Uebersichtsfenster::zaehlungZeigen()
{
    const Zaehlung &z = modell_->zaehlung();
    zusammenfassung_->setText(zusammenfassungText(z));
    zusammenfassung_->setAccessibleName(zusammenfassung_->text());
    // The filter item is worded by the counted levels: "nur nicht versetzt", "nur ohne Abschluss"
    // or both joined. It is set only when it differs.
    const QString nicht = QStringLiteral("nur ") + nichtErreichtText(z);
    if (filterwahl_->itemText(Uebersichtsfilter::NurNichtErreicht) != nicht)
        filterwahl_->setItemText(Uebersichtsfilter::NurNichtErreicht, nicht);
    // The class levels may have changed with the count, so the column visibility is refreshed.
    spaltenZeigen();
}

void Uebersichtsfenster::spaltenZeigen()
{
    for (int s = 0; s < Klassenuebersicht::Spalten; ++s)
        tabelle_->setColumnHidden(s, !modell_->spalteGenutzt(s));
}

QList<int> Uebersichtsfenster::sichtbareSpalten() const
{
    QList<int> spalten;
    const QHeaderView *kopf = tabelle_->horizontalHeader();
    // Columns come in visual order, so the output follows the header as shown; hidden columns are
    // left out.
    for (int v = 0; v < kopf->count(); ++v) {
        const int s = kopf->logicalIndex(v);
        if (!kopf->isSectionHidden(s))
            spalten.append(s);
    }
    return spalten;
}

void Uebersichtsfenster::kopieren()
{
    // Copies through the proxy: only the rows the filter shows, in their current sort order.
    QGuiApplication::clipboard()->setText(alsTabellentext(*filter_, sichtbareSpalten()));
    const int n = filter_->rowCount();
    hinweis_->setText(n == 1 ? QStringLiteral("1 Zeile in die Zwischenablage kopiert.")
                             : QStringLiteral("%1 Zeilen in die Zwischenablage kopiert.").arg(n));
}

Seitenlayout Uebersichtsfenster::seiten(const QMarginsF &mindestRand) const
{
    const QList<int> spalten = sichtbareSpalten();
    QList<int> breiten;
    for (int s : spalten)
        breiten << tabelle_->columnWidth(s);
    // The summary in the heading counts every case, rows the filter hides included. The widths are
    // the screen's, in the order of `spalten`.
    return alsTabellensatz(*filter_, spalten, breiten,
                           QStringLiteral("Klassenübersicht – ") + zusammenfassungText(modell_->zaehlung()),
                           modell_->regelwerk())
        .layouten(mindestRand);
}

bool Uebersichtsfenster::pdfSchreiben(const QString &ziel, QString &fehler) const
{
    // The same pages the preview gets, written to `ziel`; `fehler` is passed along for the
    // writer's message.
    return seitenAlsPdf(seiten(), ziel, fehler);
}

void Uebersichtsfenster::drucken()
{
    // The preview first, as for every document; it prints and saves the same pages.
    if (!vorschau_) {
        // The preview and its dialogs are made once and reused. dialoge_ must live as long as
        // vorschau_, whose pdfZiel uses it.
        dialoge_ = std::make_unique<QtDialoge>(this);
        vorschau_ = new Vorschaufenster(dialoge_.get(), this);
        vorschau_->setObjectName(QStringLiteral("Uebersichtsvorschau"));
        vorschau_->pdfZiel = [this](const QString &vorschlag) {
            return speicherZiel(*dialoge_, QStringLiteral("Klassenübersicht als PDF speichern"),
                                QStringLiteral("PDF-Dateien (*.pdf)"), QDir::homePath(), vorschlag,
                                QStringLiteral(".pdf"), true);
        };
    }
    // The preview gets the current pages and a way to lay them out again inside a printer's
    // unprintable borders.
    vorschau_->zeigen(seiten(), [this](const QMarginsF &rand) { return seiten(rand); },
                      QStringLiteral("Klassenuebersicht.pdf"));
}

void Uebersichtsfenster::pdfSpeichern()
{
    // The program's own dialogs: ".pdf" is added, and an existing file is replaced only on "Ja".
    QtDialoge dialoge(this);
    const QString ziel = speicherZiel(dialoge, QStringLiteral("Klassenübersicht als PDF speichern"),
                                      QStringLiteral("PDF-Dateien (*.pdf)"), QDir::homePath(),
                                      QStringLiteral("Klassenuebersicht.pdf"), QStringLiteral(".pdf"), true);
    // An empty target: nothing is written.
    if (ziel.isEmpty())
        return;
    QString fehler;
    // Success is reported in the hint line, failure in an error dialog.
    if (pdfSchreiben(ziel, fehler))
        hinweis_->setText(QStringLiteral("Als PDF gespeichert: ") + QDir::toNativeSeparators(ziel));
    else
        dialoge.meldung(Dialoge::Art::Fehler, fehler);
}

} // namespace quenlar
