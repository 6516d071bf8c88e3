/*
 * The import dialog is built from a static table of control rows, then finds its controls by
 * object name and wires each one to an Importmodell command. Commands run through befehl, which
 * calls the model and then redraws the whole window from it with aktualisieren. The window keeps
 * no state of its own, so lists, selection, filter and button states are always copied back from
 * the model. Importieren and Umordnen also emit geaendert so the main window shows the new table,
 * and they close the dialog on success. Any close reports abgebrochen to the model.
 */
#include "importfenster.h"

#include "base/gestaltung.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace quenlar {

namespace {

using S = Steuerzeile::Art;
using Z = Steuerzeile;
// The constructor looks up controls by these object names, so renaming a row means renaming its
// lookup too. Rows with "FilterP" as parent carry places relative to that panel and come after its
// row.
const Z tabelle[] = {
    {S::Text, "ImportKopf", "Importieren", QRect(119, 20, 0, 0), 11, true, false, nullptr, "Importieren"},
    {S::Text, "ImportdateiL", "   Feldliste Importdatei", QRect(35, 39, 0, 0), 11, true, false, nullptr, "Feldliste Importdatei"},
    // Wider than the space to the window's edge in any face at hand: it breaks onto two lines.
    {S::Text, "NotSL", "        Feldliste Notensatz/Versetzung ", QRect(204, 39, 168, 30), 11, true, false, nullptr, "Feldliste Notensatz/Versetzung"},
    {S::Liste, "ImportListe", "", QRect(12, 74, 122, 193), 11, false, false, nullptr, "Felder der Importdatei"},
    {S::Knopf, "hinzuB", ">", QRect(148, 130, 43, 28), 11, false, false, nullptr, "Feld zuordnen"},
    {S::Knopf, "wegB", "<", QRect(148, 158, 43, 25), 11, false, false, nullptr, "Zuordnung entfernen"},
    {S::Liste, "FeldlisteNS", "", QRect(199, 74, 108, 193), 11, false, false, nullptr, "Zugeordnete Felder"},
    {S::Liste, "FelderBox", "", QRect(308, 74, 64, 193), 11, false, false, nullptr, "Zielfelder des Notensatzes"},
    {S::Knopf, "auf", "\u25B2", QRect(201, 246, 53, 20), 11, false, false, nullptr, "Zuordnung nach oben"},
    {S::Knopf, "ab", "\u25BC", QRect(254, 246, 52, 20), 11, false, false, nullptr, "Zuordnung nach unten"},
    {S::Panel, "FilterP", "", QRect(11, 272, 205, 57), 11, false, false, nullptr, "Filter"},
    {S::Text, "Filter1L", "Filtern nach  ", QRect(8, 10, 0, 0), 11, false, false, "FilterP", "Filtern nach"},
    {S::Knopf, "Filter1P", "", QRect(76, 6, 121, 20), 11, false, false, "FilterP", "Filterspalte"},
    {S::Feld, "Filter1E", "", QRect(76, 29, 121, 21), 11, false, false, "FilterP", "Filtertext"},
    {S::Radio, "enthRB", "enthält", QRect(9, 25, 58, 14), 11, false, false, "FilterP", "Filter: enthält"},
    {S::Radio, "gleichRB", "gleich", QRect(9, 39, 58, 14), 11, false, false, "FilterP", "Filter: gleich"},
    {S::Knopf, "ImportB", "Importieren", QRect(222, 275, 72, 24), 11, false, false, nullptr, "Importieren"},
    {S::Knopf, "UmordnenB", "Umordnen", QRect(294, 275, 78, 24), 11, false, false, nullptr, "Umordnen"},
    {S::Knopf, "ImpEnde", "Abbruch", QRect(222, 299, 150, 24), 11, false, false, nullptr, "Abbruch"},
    {S::Status, "ImportStatus", " ", QRect(6, 332, 369, 16), 11, false, false, nullptr, "Importdatei"},
};

// The list is rebuilt only when its texts differ. An unchanged list keeps its current row, and
// clearing it would report currentRowChanged(-1).
void setzeListe(QListWidget *l, const QStringList &eintraege)
{
    QStringList alt;
    for (int i = 0; i < l->count(); ++i)
        alt << l->item(i)->text();
    if (alt != eintraege) {
        l->clear();
        l->addItems(eintraege);
    }
}

} // namespace

// setFixedSize must precede fenster->rect(), which sizes the panel to the whole inner area.
QFrame *baueImportfenster(QDialog *fenster, const char *name, const QString &titel, QSize innen,
                          const char *panelName, std::span<const Steuerzeile> tabelle)
{
    fenster->setObjectName(QString::fromLatin1(name));
    fenster->setWindowTitle(titel);
    fenster->setAccessibleName(titel);
    fenster->setFixedSize(innen);
    fenster->setModal(true);
    QFrame *panel = neuesPanel(fenster, panelName, fenster->rect(), titel);
    setHintergrund(panel, QColor(0xFF, 0xFF, 0xC6));
    baueSteuerelemente(panel, tabelle);
    return panel;
}

// Returns the static table the constructor builds from.
std::span<const Steuerzeile> Importfenster::steuerelemente()
{
    return tabelle;
}

// findChild searches recursively, so controls inside FilterP are found as well. It returns nullptr
// when no child has that name.
template <class T> T *Importfenster::kind(const char *name) const
{
    return findChild<T *>(QString::fromLatin1(name));
}

Importfenster::Importfenster(Importmodell &modell, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), modell_(modell)
{
    // The given outer size of 392 x 360 less the window frame, taller by two rows of the main
    // window's type so that every target stands whole beside its field.
    baueImportfenster(this, "ImportForm", QStringLiteral("Importieren"), QSize(378, 350), "ImportP", tabelle);

    importListe_ = kind<QListWidget>("ImportListe");
    zuordnung_ = kind<QListWidget>("FeldlisteNS");
    zielfelder_ = kind<QListWidget>("FelderBox");
    filterspalte_ = kind<QPushButton>("Filter1P");
    filtertext_ = kind<QLineEdit>("Filter1E");
    enthaelt_ = kind<QRadioButton>("enthRB");
    gleich_ = kind<QRadioButton>("gleichRB");
    importKnopf_ = kind<QPushButton>("ImportB");
    umordnenKnopf_ = kind<QPushButton>("UmordnenB");
    filtertafel_ = kind<QWidget>("FilterP");
    filtertextLabel_ = kind<QWidget>("Filter1L");
    dateiStatus_ = kind<QLabel>("ImportStatus");

    // The target list is only shown beside the assignment. It takes no focus and has no horizontal
    // bar, so its rows stay level with the assignment's rows.
    zielfelder_->setFocusPolicy(Qt::NoFocus);
    zielfelder_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row j of the assignment stands beside target j: the lists share one face, the main window's
    // size of type.
    for (QListWidget *l : {importListe_, zuordnung_, zielfelder_})
        setSchrift(l, 11);
    QPalette p = zielfelder_->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    zielfelder_->setPalette(p);
    filterspalte_->setToolTip(QStringLiteral("Markiertes Feld der Importliste als Filterspalte übernehmen"));
    // This is the starting choice only; aktualisieren afterwards checks whichever button the
    // model's filter.gleich names.
    enthaelt_->setChecked(true);

    auto *hinzuB = kind<QPushButton>("hinzuB");
    // With nothing selected, gewaehlt gives -1, and the model answers with "Erst Feldnamen
    // auswählen!".
    connect(hinzuB, &QPushButton::clicked, this, [this] { befehl([this] { modell_.feldHinzufuegen(gewaehlt(importListe_)); }); });
    // A double click or Enter on an entry assigns it.
    connect(importListe_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { befehl([this, i] { modell_.feldHinzufuegen(importListe_->row(i)); }); });
    connect(kind<QPushButton>("wegB"), &QPushButton::clicked, this,
            [this] { befehl([this] { modell_.feldEntfernen(gewaehlt(zuordnung_)); }); });
    connect(zuordnung_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { befehl([this, i] { modell_.feldEntfernen(zuordnung_->row(i)); }); });
    // Only negative rows are skipped. -1 arrives when the list is cleared or loses its current
    // item, and the model then keeps its last position.
    connect(zuordnung_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0)
            modell_.feldpositionWaehlen(zeile);
    });
    connect(kind<QPushButton>("auf"), &QPushButton::clicked, this, [this] { befehl([this] { modell_.feldNachOben(); }); });
    connect(kind<QPushButton>("ab"), &QPushButton::clicked, this, [this] { befehl([this] { modell_.feldNachUnten(); }); });
    connect(filterspalte_, &QPushButton::clicked, this,
            [this] { befehl([this] { modell_.filterWaehlen(gewaehlt(importListe_)); }); });
    // textEdited fires only on typing, not on setText in aktualisieren, so redrawing does not
    // write back into the model. gleich_ reports false when enthaelt_ is checked, so this one
    // connection follows both buttons.
    connect(filtertext_, &QLineEdit::textEdited, this, [this](const QString &t) { modell_.filter.text = t; });
    connect(gleich_, &QRadioButton::toggled, this, [this](bool an) { modell_.filter.gleich = an; });
    // After an import the window's work is done: it closes, and the teacher sees the class.
    connect(importKnopf_, &QPushButton::clicked, this, [this] {
        bool fertig = false;
        // fertig is captured by reference and set before the test because befehl runs the command
        // at once. Passing true emits geaendert even when nothing was imported.
        befehl([&] { fertig = modell_.neuimportAusfuehren(); }, true);
        if (fertig)
            close();
    });
    connect(umordnenKnopf_, &QPushButton::clicked, this, [this] {
        bool fertig = false;
        befehl([&] { fertig = modell_.umordnenAusfuehren(); }, true);
        if (fertig)
            close();
    });
    // "Abbruch" changes nothing; leaving the window in any way ends what "Neu importieren" agreed.
    connect(kind<QPushButton>("ImpEnde"), &QPushButton::clicked, this, &QDialog::close);
    // finished fires however the dialog ends, including close() after a successful import, the
    // title-bar button and Escape. So abgebrochen runs every time; after an import the model has
    // already cleared its consent.
    connect(this, &QDialog::finished, this, [this] { modell_.abgebrochen(); });
    // Enter in the filter text must not press a button and import by surprise.
    for (QPushButton *k : findChildren<QPushButton *>())
        k->setAutoDefault(false);
}

int Importfenster::gewaehlt(QListWidget *liste) const
{
    const auto auswahl = liste->selectedItems();
    // Uses the first selected item's row. QListWidget selects one item at a time by default.
    return auswahl.isEmpty() ? -1 : liste->row(auswahl.first());
}

// The window is redrawn after every command, even one the model refused with a message. The table
// signal goes out only when asked for.
template <class F> void Importfenster::befehl(F &&f, bool tabelle)
{
    f();
    aktualisieren();
    if (tabelle)
        emit geaendert();
}

void Importfenster::zeigen()
{
    // The model first rebuilds the target names from the current captions, so the lists copied
    // next show them.
    modell_.aktualisieren();
    aktualisieren();
    show();
    raise();
    activateWindow();
    // Focus starts on the import list, so arrow keys and Enter assign a field at once.
    importListe_->setFocus(Qt::OtherFocusReason);
}

void Importfenster::aktualisieren()
{
    setzeListe(importListe_, modell_.importListe);
    setzeListe(zuordnung_, modell_.zuordnung);
    setzeListe(zielfelder_, modell_.zielfelder);
    // position can point past the assignment, for example 3 after removing an entry from four
    // leaves three, so it is bounds-checked. It is also skipped when already current, which avoids
    // a repeated currentRowChanged.
    if (modell_.position >= 0 && modell_.position < zuordnung_->count() && zuordnung_->currentRow() != modell_.position)
        zuordnung_->setCurrentRow(modell_.position);
    filterspalte_->setText(modell_.filterName);
    filterspalte_->setAccessibleName(QStringLiteral("Filterspalte: ")
                                 + (modell_.filterName.isEmpty() ? QStringLiteral("keine") : modell_.filterName));
    // The text is set only when it differs, so typing is not disturbed by a reset of the cursor.
    if (filtertext_->text() != modell_.filter.text)
        filtertext_->setText(modell_.filter.text);
    filtertext_->setReadOnly(!modell_.filterBearbeitbar);
    (modell_.filter.gleich ? gleich_ : enthaelt_)->setChecked(true);
    filtertafel_->setEnabled(modell_.importBereit);
    filtertextLabel_->setEnabled(modell_.importBereit);
    importKnopf_->setEnabled(modell_.importBereit);
    umordnenKnopf_->setEnabled(modell_.umordnenAktiv());
    // The path shows the platform's separators, such as backslashes on Windows, after a blank like
    // the status row's initial caption " ".
    dateiStatus_->setText(QStringLiteral(" ") + QDir::toNativeSeparators(modell_.pfad));
}

} // namespace quenlar
