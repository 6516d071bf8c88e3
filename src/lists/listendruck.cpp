/*
 * Puts the quick-print lists into the file and test menus. Grade lists are laid out and printed at
 * once. A band list first opens a small panel that asks for a heading, and from there the user
 * prints or previews. Listendruck owns the Schnelldruck that lays out pages, the panel and the
 * preview window. The panel's signals lead to drucken and vorschauZeigen, which copy the heading
 * into schnelldruck_ before any layout. Printing errors are shown only when dialoge_ exists.
 */
#include "listendruck.h"

#include "files/falldatei.h"
#include "report/vorschauansicht.h"
#include "report/vorschaufenster.h"
#include "base/fenstertabelle.h"
#include "base/dialoge.h"
#include "base/qtdialoge.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>

namespace quenlar {

namespace {

// The constructor takes these widgets by position (label, field, then three buttons) and casts
// them, so the order of the rows must stay.
const Steuerzeile panelZeilen[] = {
    {Steuerzeile::Art::Label, "UeberschriftL", "Überschrift", QRect(12, 19, 100, 17)},
    {Steuerzeile::Art::Feld, "UeberE", "", QRect(11, 40, 193, 21)},
    {Steuerzeile::Art::Knopf, "DruckB", "Drucken", QRect(16, 80, 73, 25)},
    {Steuerzeile::Art::Knopf, "VorschB", "Vorschau", QRect(96, 80, 73, 25)},
    {Steuerzeile::Art::Knopf, "DruckAbB", "Abbruch", QRect(176, 80, 73, 25)},
};

// Rows of one submenu must follow each other, because menues opens a new submenu whenever the
// title changes from the row before.
struct Menuezeile {
    const char *untermenue;
    const char *name;
    const char *caption;
    int art;                  // band list kind; -1 grade list with, -2 without decisions
};

const Menuezeile dateiMenue[] = {
    {"Zensurenliste", "mitEntscheidung1", "mit Entscheidung", -1},
    {"Zensurenliste", "ohneEntscheidung1", "ohne Entscheidung", -2},
    {"Namensliste", "mitEntscheidung2", "mit Entscheidung", NamenMit},
    {"Namensliste", "ohneEntscheidung2", "ohne Entscheidung", NamenOhne},
    {"Nachprüfungen", "NP_normal", "Versetzung  A", NachpruefungA},
    {"Nachprüfungen", "NP_10B", "Versetzung  B", NachpruefungB},
    {"Nachprüfungen", "NP_QV", "Qualifikationsvermerk", NachpruefungQV},
};

} // namespace

DruckPanel::DruckPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("druckP"));
    setAccessibleName(QStringLiteral("Überschrift der Liste"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    // The fixed position is on the parent surface, given as flaeche by Listendruck.
    setGeometry(176, 184, 265, 113);
    const auto w = baueSteuerelemente(this, panelZeilen);
    QFont fett = w[0]->font();
    fett.setPointSize(10);
    fett.setBold(true);
    w[0]->setFont(fett);
    ueberschrift_ = static_cast<QLineEdit *>(w[1]);
    ueberschrift_->setAccessibleName(QStringLiteral("Überschrift"));
    static_cast<QLabel *>(w[0])->setBuddy(ueberschrift_);
    connect(static_cast<QPushButton *>(w[2]), &QPushButton::clicked, this, &DruckPanel::drucken);
    connect(static_cast<QPushButton *>(w[3]), &QPushButton::clicked, this, &DruckPanel::vorschauZeigen);
    connect(static_cast<QPushButton *>(w[4]), &QPushButton::clicked, this, &QWidget::hide);
    // Return previews, the safe choice; Escape is "Abbruch".
    connect(ueberschrift_, &QLineEdit::returnPressed, this, &DruckPanel::vorschauZeigen);
    auto *abbruch = new QAction(this);
    abbruch->setShortcut(Qt::Key_Escape);
    // Escape closes the panel only while the focus is in the panel or one of its children.
    abbruch->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(abbruch, &QAction::triggered, this, &QWidget::hide);
    addAction(abbruch);
    // The panel starts hidden; listeWaehlen shows it once a band list is ready.
    hide();
}

Listendruck::Listendruck(Falltabelle &tabelle, Dialoge *dialoge, QWidget *flaeche, QWidget *fenster)
    : QObject(fenster), drucker(&QtDialoge::drucker()), schnelldruck_(tabelle, dialoge), dialoge_(dialoge),
      druckpanel_(new DruckPanel(flaeche)), preview_(new Vorschaufenster(dialoge, fenster))
{
    connect(druckpanel_, &DruckPanel::drucken, this, &Listendruck::drucken);
    connect(druckpanel_, &DruckPanel::vorschauZeigen, this, &Listendruck::vorschauZeigen);
    // A printer set in place of the shared one of QtDialoge is used without asking; otherwise the
    // user chooses one in the preview's printer dialog.
    preview_->druckerFrage = [this]() -> QPagedPaintDevice * {
        if (drucker != &QtDialoge::drucker())
            return drucker;
        return druckerWaehlen(preview_, QStringLiteral("Liste drucken"));
    };
    // Without dialoge_ the target is empty. The folder comes from dialogordner when it is set,
    // else the home folder.
    preview_->pdfZiel = [this](const QString &vorschlag) {
        return dialoge_ ? speicherZiel(*dialoge_, QStringLiteral("Liste als PDF speichern"),
                                       QStringLiteral("PDF-Dateien (*.pdf)"),
                                       dialogordner ? dialogordner() : QDir::homePath(), vorschlag,
                                       QStringLiteral(".pdf"), true)
                        : QString();
    };
}

void Listendruck::menues(QMenu *dateiSchnelldruck, QMenu *testSchnelldruck)
{
    QMenu *unter = nullptr;
    for (const Menuezeile &z : dateiMenue) {
        const QString titel = QString::fromUtf8(z.untermenue);
        if (!unter || unter->title() != titel) {
            unter = dateiSchnelldruck->addMenu(titel);
            // Only "Nachprüfungen" gets an object name without its umlaut; the other submenus are
            // named by their titles.
            unter->setObjectName(titel == u"Nachprüfungen" ? QStringLiteral("Nachpruefungen") : titel);
        }
        QAction *a = unter->addAction(QString::fromUtf8(z.caption));
        a->setObjectName(QString::fromLatin1(z.name));
        // art is captured by value per row: -1 and -2 print the grade lists at once, and any other
        // value is a band list kind for listeWaehlen.
        connect(a, &QAction::triggered, this, [this, art = z.art] {
            if (art == -1)
                testlisteMitEntscheidung();
            else if (art == -2)
                testlisteOhneEntscheidung();
            else
                listeWaehlen(art);
        });
    }
    QAction *mit = testSchnelldruck->addAction(QStringLiteral("mit Entscheidung"));
    mit->setObjectName(QStringLiteral("mEnt"));
    connect(mit, &QAction::triggered, this, &Listendruck::testlisteMitEntscheidung);
    QAction *ohne = testSchnelldruck->addAction(QStringLiteral("ohne Entscheidung"));
    ohne->setObjectName(QStringLiteral("oEnt"));
    connect(ohne, &QAction::triggered, this, &Listendruck::testlisteOhneEntscheidung);
}

void Listendruck::testlisteMitEntscheidung()
{
    // Prints only when schnelldruck_ reports the grade list ready and a printer is set.
    if (schnelldruck_.zensurenlisteBereit() && drucker)
        drucke(schnelldruck_.seiten(drucker, ZensurenMit));
}

void Listendruck::testlisteOhneEntscheidung()
{
    if (schnelldruck_.zensurenlisteBereit() && drucker)
        drucke(schnelldruck_.seiten(drucker, ZensurenOhne));
}

void Listendruck::listeWaehlen(int art)
{
    // When bandliste refuses the kind, the panel stays hidden.
    if (!schnelldruck_.bandliste(art))
        return;
    druckpanel_->show();
    druckpanel_->raise();
    druckpanel_->UeberE()->setFocus();
    // The earlier heading is selected, so typing replaces it.
    druckpanel_->UeberE()->selectAll();
}

void Listendruck::drucken()
{
    // The heading must reach schnelldruck_ before seiten lays out the pages.
    schnelldruck_.ueberschrift = druckpanel_->UeberE()->text();
    druckpanel_->hide();
    drucke(schnelldruck_.seiten(drucker));
}

void Listendruck::vorschauZeigen()
{
    schnelldruck_.ueberschrift = druckpanel_->UeberE()->text();
    druckpanel_->hide();
    // Laid out for the printer's sheet, so that the preview breaks where the printer will; the
    // preview lays it out anew for the printer its "Drucken …" chooses.
    const int art = schnelldruck_.art;
    // The kind is captured when the preview opens. The relayout reads the table, the heading and
    // the rules from schnelldruck_ only when it runs. The PDF name is the list's name with spaces
    // turned into hyphens: "a b" becomes "a-b.pdf".
    preview_->zeigen(schnelldruck_.seiten(drucker), [this, art](const QMarginsF &rand) {
        return listenlayout(schnelldruck_.tabelle(), art, schnelldruck_.ueberschrift, rand, schnelldruck_.regelwerk());
    }, listenname(art).replace(u' ', u'-') + QStringLiteral(".pdf"));
}

void Listendruck::drucke(const Seitenlayout &seiten)
{
    QString fehler;
    // Without a printer nothing happens. A failure is shown only when dialoge_ exists.
    if (drucker && !dokumentDrucken(seiten, *drucker, fehler) && dialoge_)
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
}

} // namespace quenlar
