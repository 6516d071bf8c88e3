/*
 * Three pieces of the half-year work. Halbjahresoeffner adds two menu actions: one creates the
 * Gefaehrdungsfenster on first use, refreshes it and brings it forward; the other opens a new
 * Schulfenster each time, which is deleted when closed. Gefaehrdungsfenster owns the model and an
 * optional comparison table. Choosing or clearing a comparison reruns gefaehrdungen and resets the
 * model, and the model's angekreuzt signal updates the status line and the buttons. The list and
 * letter buttons typeset pages and pass them, with a function that typesets them again for other
 * margins, to a single preview window. Schulfenster edits the letterhead fields and writes them
 * only after its postcode check passes.
 */
#include "halbjahrfenster.h"

#include "base/dialoge.h"
#include "base/programmordner.h"
#include "files/dateibefehle.h"
#include "files/falldatei.h"
#include "files/falltabelle.h"
#include "halbjahr/briefsatz.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace quenlar {

namespace {
// Auto-default is off, so no button in these dialogs becomes the one that Enter presses.
QPushButton *knopf(const char *name, const QString &text, QWidget *eltern)
{
    auto *b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

QString schulangabenDatei(const QString &programmordner)
{
    // The letterhead file sits in the folder of the settings path derived from the program folder.
    return schulangabenPfad(einstellungsPfad(programmordner, true));
}

Schulfenster::Schulfenster(const QString &pfad, Dialoge &dialoge, QWidget *eltern)
    : QDialog(eltern), pfad_(pfad), dialoge_(dialoge)
{
    setObjectName(QStringLiteral("Schulfenster"));
    setWindowTitle(QStringLiteral("Schule"));
    // A failed read is not reported here; the fields then show whatever the record already held.
    angaben_.lesen(pfad_);
    auto *form = new QFormLayout;
    // The order must follow Schulangaben::Feld, because the loop indexes this array with the field
    // number.
    static const char *const namen[] = {"Schulname", "Strasse", "Postleitzahl", "Ort", "Telefon",
                                        "Klassenleitung", "Schulleitung"};
    for (int i = 0; i < Schulangaben::Felder; ++i) {
        const auto f = Schulangaben::Feld(i);
        auto *e = new QLineEdit(angaben_.text(f), this);
        e->setObjectName(QString::fromLatin1(namen[i]));
        // The edit's maximum length equals the record's slot length, so typed text always fits.
        e->setMaxLength(Schulangaben::laenge(f));
        e->setMinimumWidth(f == Schulangaben::Postleitzahl ? 80 : 360);
        if (f == Schulangaben::Postleitzahl)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), e));
        felder_[size_t(i)] = e;
        form->addRow(Schulangaben::feldname(f) + u':', e);
    }
    auto *hinweis = new QLabel(QStringLiteral("Diese Angaben stehen im Briefkopf der Mitteilungen an die Eltern."), this);
    hinweis->setWordWrap(true);
    auto *knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(knopf("SchuleOK", QStringLiteral("OK"), this), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(knopf("SchuleAbbrechen", QStringLiteral("Abbrechen"), this), QDialogButtonBox::RejectRole);
    // The dialog closes only after a successful save; otherwise it stays open with the typed
    // values.
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        if (uebernehmen())
            accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *aussen = new QVBoxLayout(this);
    aussen->addWidget(hinweis);
    aussen->addLayout(form);
    aussen->addWidget(knoepfe);
}

bool Schulfenster::uebernehmen()
{
    const QString plz = feld(Schulangaben::Postleitzahl)->text();
    // An empty postcode is allowed, "12345" passes, and "1234" is refused with the focus put back
    // on the field.
    if (!plz.isEmpty() && plz.size() != 5) {
        dialoge_.meldung(Dialoge::Art::Warnung, QStringLiteral("Die Postleitzahl hat fünf Ziffern."));
        feld(Schulangaben::Postleitzahl)->setFocus();
        return false;
    }
    for (int i = 0; i < Schulangaben::Felder; ++i)
        angaben_.setText(Schulangaben::Feld(i), felder_[size_t(i)]->text().trimmed());
    QString fehler;
    if (!angaben_.schreiben(pfad_, fehler)) {
        dialoge_.meldung(Dialoge::Art::Fehler, QStringLiteral("Die Angaben zur Schule konnten nicht gespeichert werden.\r")
                                                   + QDir::toNativeSeparators(pfad_) + u'\r' + fehler);
        return false;
    }
    return true;
}

Gefaehrdungsfenster::Gefaehrdungsfenster(const Arbeitskontext &kontext, QWidget *eltern)
    : QDialog(eltern), k_(kontext)
{
    setObjectName(QStringLiteral("Gefaehrdungsfenster"));
    setWindowTitle(QStringLiteral("Gefährdete Versetzungen und Abschlüsse"));

    // It is read-only because the path changes only through the two buttons beside it.
    vergleichsdatei_ = new QLineEdit(this);
    vergleichsdatei_->setObjectName(QStringLiteral("Vergleichsdatei"));
    vergleichsdatei_->setReadOnly(true);
    vergleichsdatei_->setPlaceholderText(QStringLiteral("keine: jedes Fach mit 5 oder 6 wird genannt"));
    auto *waehlen = knopf("VergleichWaehlen", QStringLiteral("&Vergleichsdatei …"), this);
    waehlen->setToolTip(QStringLiteral("Die Noten des letzten Zeugnisses: die Briefe nennen dann nur die Fächer, "
                                       "die seither auf 5 oder 6 gefallen sind."));
    auto *ohne = knopf("VergleichOhne", QStringLiteral("&Ohne Vergleich"), this);
    connect(waehlen, &QPushButton::clicked, this, &Gefaehrdungsfenster::vergleichWaehlen);
    // An empty path means that no comparison is used.
    connect(ohne, &QPushButton::clicked, this, [this] { vergleichSetzen({}); });

    // The field is prefilled with today's date in the form that briefoptionen later checks.
    datum_ = new QLineEdit(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), this);
    datum_->setObjectName(QStringLiteral("Briefdatum"));
    datum_->setMaxLength(10);
    datum_->setMaximumWidth(120);
    verweildauer_ = new QCheckBox(folgeText(Folge::Verweildauer), this);
    verweildauer_->setObjectName(QStringLiteral("FolgeVerweildauer"));
    schulform_ = new QCheckBox(folgeText(Folge::Schulformwechsel), this);
    schulform_->setObjectName(QStringLiteral("FolgeSchulformwechsel"));

    tabelle_ = new QTableView(this);
    tabelle_->setObjectName(QStringLiteral("Gefaehrdete"));
    tabelle_->setModel(&modell_);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->verticalHeader()->hide();
    tabelle_->horizontalHeader()->setStretchLastSection(true);
    tabelle_->setWordWrap(true);
    tabelle_->setMinimumHeight(160);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("GefaehrdungsStatus"));
    status_->setWordWrap(true);
    liste_ = knopf("GefaehrdungsListe", QStringLiteral("&Liste …"), this);
    briefe_ = knopf("Elternbriefe", QStringLiteral("&Briefe …"), this);
    auto *schliessen = knopf("GefaehrdungSchliessen", QStringLiteral("Schließen"), this);
    connect(liste_, &QPushButton::clicked, this, &Gefaehrdungsfenster::listeZeigen);
    connect(briefe_, &QPushButton::clicked, this, &Gefaehrdungsfenster::briefeZeigen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    // A new list or a changed tick refreshes the status line and the letter button.
    connect(&modell_, &Gefaehrdungsmodell::angekreuzt, this, &Gefaehrdungsfenster::zaehlen);

    auto *form = new QFormLayout;
    auto *vergleich = new QHBoxLayout;
    vergleich->addWidget(vergleichsdatei_, 1);
    vergleich->addWidget(waehlen);
    vergleich->addWidget(ohne);
    form->addRow(QStringLiteral("Vergleich mit:"), vergleich);
    form->addRow(QStringLiteral("Datum der Briefe:"), datum_);
    auto *folgen = new QVBoxLayout;
    auto *grund = new QLabel(QStringLiteral("Jeder Brief nennt die Wiederholung der Klasse oder den fehlenden Abschluss; "
                                            "dazu auf Wunsch:"), this);
    grund->setWordWrap(true);
    folgen->addWidget(grund);
    folgen->addWidget(verweildauer_);
    folgen->addWidget(schulform_);
    form->addRow(QStringLiteral("Folgen:"), folgen);

    auto *unten = new QHBoxLayout;
    unten->addWidget(status_, 1);
    unten->addWidget(liste_);
    unten->addWidget(briefe_);
    unten->addWidget(schliessen);
    auto *aussen = new QVBoxLayout(this);
    aussen->addLayout(form);
    aussen->addWidget(tabelle_, 1);
    aussen->addLayout(unten);
    resize(760, 480);
}

Gefaehrdungsfenster::~Gefaehrdungsfenster() = default;

void Gefaehrdungsfenster::aktualisieren()
{
    // The school-year source is optional in the context; without it, 1 is used.
    const int schuljahr = k_.schuljahr ? k_.schuljahr() : 1;
    // The pointer is null when no comparison is chosen, and then every deficit is named.
    modell_.setGefaehrdungen(gefaehrdungen(k_.tabelle, schuljahr, vergleich_.get()));
    tabelle_->resizeColumnsToContents();
    tabelle_->resizeRowsToContents();
}

bool Gefaehrdungsfenster::vergleichSetzen(const QString &pfad)
{
    if (pfad.isEmpty()) {
        // Clearing always recomputes, even when no comparison was set.
        vergleich_.reset();
        vergleichPfad_.clear();
        vergleichsdatei_->clear();
        aktualisieren();
        return true;
    }
    auto neu = std::make_unique<Falltabelle>();
    QString fehler;
    // On a read failure the previous comparison stays in force and the list is not recomputed.
    if (!neu->oeffnen(pfad, fehler)) {
        k_.dialoge.meldung(Dialoge::Art::Fehler, QStringLiteral("Die Vergleichsdatei kann nicht gelesen werden.\r") + fehler);
        return false;
    }
    // The comparison is replaced only after the new file has been read in full.
    vergleich_ = std::move(neu);
    vergleichPfad_ = pfad;
    vergleichsdatei_->setText(QDir::toNativeSeparators(pfad));
    aktualisieren();
    return true;
}

void Gefaehrdungsfenster::vergleichWaehlen()
{
    const QString pfad = k_.dialoge.dateiOeffnen(QStringLiteral("Vergleichsdatei öffnen"),
                                                 QStringLiteral("Klassendateien (*.hst)"), k_.befehle.dialogordner);
    if (!pfad.isEmpty())
        vergleichSetzen(pfad);
}

std::optional<Briefoptionen> Gefaehrdungsfenster::briefoptionen()
{
    const QString text = datum_->text().trimmed();
    // The pattern requires a two-digit day and month and a four-digit year, and the day must exist
    // in that month; anything else is refused with the focus back on the field.
    if (!QDate::fromString(text, QStringLiteral("dd.MM.yyyy")).isValid()) {
        k_.dialoge.meldung(Dialoge::Art::Warnung, QStringLiteral("Bitte das Datum der Briefe als TT.MM.JJJJ angeben."));
        datum_->setFocus();
        return std::nullopt;
    }
    Briefoptionen o;
    o.datum = text;
    if (verweildauer_->isChecked())
        o.weitere << Folge::Verweildauer;
    if (schulform_->isChecked())
        o.weitere << Folge::Schulformwechsel;
    return o;
}

void Gefaehrdungsfenster::zaehlen()
{
    const auto &alle = modell_.gefaehrdungen();
    // fuerBriefe copies the ticked entries only to count them here.
    const qsizetype briefe = modell_.fuerBriefe().size();
    if (alle.empty())
        status_->setText(QStringLiteral("Nach den eingegebenen Noten ist niemand gefährdet."));
    else
        status_->setText(QStringLiteral("%1 von %2 gefährdet, %3 Mitteilung(en) angekreuzt.")
                             .arg(alle.size())
                             .arg(k_.tabelle.fallanzahl)
                             .arg(briefe));
    // The list can be printed even when nobody is at risk; letters need at least one tick.
    liste_->setEnabled(true);
    briefe_->setEnabled(briefe > 0);
}

Halbjahresoeffner::Halbjahresoeffner(const Arbeitskontext &kontext, QMenu *datei, QAction *vor, QMenu *einstellungen)
    : QObject(kontext.fenster), k_(kontext)
{
    setObjectName(QStringLiteral("Halbjahresoeffner"));
    gefaehrdungen_ = new QAction(QStringLiteral("&Gefährdungen …"), datei);
    gefaehrdungen_->setObjectName(QStringLiteral("Gefaehrdungen"));
    gefaehrdungen_->setEnabled(false);
    datei->insertAction(vor, gefaehrdungen_);
    connect(gefaehrdungen_, &QAction::triggered, this, &Halbjahresoeffner::gefaehrdungenZeigen);
    auto *schule = new QAction(QStringLiteral("&Schule …"), einstellungen);
    schule->setObjectName(QStringLiteral("Schule"));
    einstellungen->addAction(schule);
    connect(schule, &QAction::triggered, this, &Halbjahresoeffner::schuleBearbeiten);
}

void Gefaehrdungsfenster::vorschau(Seitenlayout seiten, Vorschaufenster::Neusatz neusatz, const QString &pdfName)
{
    // The preview is created once and reused for both the list and the letters.
    if (!vorschau_) {
        vorschau_ = new Vorschaufenster(&k_.dialoge, this);
        vorschau_->setObjectName(QStringLiteral("Halbjahresvorschau"));
        vorschau_->resize(720, 760);
        // When asked for a PDF target, the preview offers a save dialog in the usual folder,
        // proposing the name it is given.
        vorschau_->pdfZiel = [this](const QString &vorschlag) {
            return speicherZiel(k_.dialoge, QStringLiteral("Als PDF speichern"), QStringLiteral("PDF-Dateien (*.pdf)"),
                                k_.befehle.dialogordner, vorschlag, QStringLiteral(".pdf"), true);
        };
    }
    vorschau_->zeigen(std::move(seiten), std::move(neusatz), pdfName);
}

void Gefaehrdungsfenster::listeZeigen()
{
    const QString name = k_.tabelle.dateiname;
    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The list is captured by value, so typesetting again for other margins uses the list as it
    // was when the preview opened.
    const auto liste = modell_.gefaehrdungen();
    vorschau(gefaehrdungslisteSetzen(liste, name, heute),
             [liste, name, heute](const QMarginsF &rand) { return gefaehrdungslisteSetzen(liste, name, heute, rand); },
             QFileInfo(name).completeBaseName() + QStringLiteral("-Gefaehrdungen.pdf"));
}

void Gefaehrdungsfenster::briefeZeigen()
{
    // The date is checked before the ticks are counted, so a wrong date is reported even when no
    // letter is ticked.
    const auto o = briefoptionen();
    const auto briefe = modell_.fuerBriefe();
    if (!o || briefe.empty())
        return;
    Schulangaben schule;
    // The letterhead is read afresh on every call, so changes saved in Schulfenster apply to the
    // next letters.
    schule.lesen(schulangabenDatei(k_.programmordner));
    vorschau(elternbriefeSetzen(briefe, schule, *o),
             [briefe, schule, o](const QMarginsF &rand) { return elternbriefeSetzen(briefe, schule, *o, rand); },
             QFileInfo(k_.tabelle.dateiname).completeBaseName() + QStringLiteral("-Elternbriefe.pdf"));
}

void Halbjahresoeffner::gefaehrdungenZeigen()
{
    // An empty file opens no window.
    if (k_.tabelle.fallanzahl < 1)
        return;
    if (!fenster_)
        fenster_ = new Gefaehrdungsfenster(k_, k_.fenster);
    // The list is recomputed on every call, so grades typed since the last time are taken into
    // account.
    fenster_->aktualisieren();
    fenster_->show();
    fenster_->raise();
    fenster_->activateWindow();
}

void Halbjahresoeffner::schuleBearbeiten()
{
    auto *f = new Schulfenster(schulangabenDatei(k_.programmordner), k_.dialoge, k_.fenster);
    // Each call makes a new dialog that is deleted when it closes; open() shows it window-modal.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->open();
}

} // namespace quenlar
