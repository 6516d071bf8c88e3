// The preview window around the preview view, and the one way onto a printer.
#include "vorschaufenster.h"

#include "report/seitenpdf.h"
#include "report/vorschauansicht.h"
#include "base/dialoge.h"
#include "base/qtdialoge.h"

#include <QAction>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace quenlar {

QPrinter *druckerWaehlen(QWidget *eltern, const QString &titel)
{
    // The returned pointer refers to QtDialoge's printer object, not to a new one.
    QPrinter &drucker = QtDialoge::drucker();
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(titel);
    return dialog.exec() == QDialog::Accepted ? &drucker : nullptr;
}

bool dokumentDrucken(const Seitenlayout &dokument, QPagedPaintDevice &geraet, QString &fehler)
{
    const QString titel = auftragstitel(dokument);
    // A PDF file printer returns seitenAlsPdf's result directly and gets no doc name. Other
    // printers and QPdfWriter get the job title. Any other paged device is printed untitled.
    if (auto *drucker = dynamic_cast<QPrinter *>(&geraet)) {
        // Printing to a file: the file is the program's to write, owner-only and in one step.
        if (drucker->outputFormat() == QPrinter::PdfFormat && !drucker->outputFileName().isEmpty())
            return seitenAlsPdf(dokument, drucker->outputFileName(), fehler);
        drucker->setDocName(titel);
    } else if (auto *pdf = dynamic_cast<QPdfWriter *>(&geraet)) {
        pdf->setTitle(titel);
    }
    if (seitenDrucken(dokument, geraet))
        return true;
    // fehler is only written on failure. Without a document title, the message names "Das
    // Dokument".
    fehler = QStringLiteral("%1 konnte nicht gedruckt werden.").arg(dokument.titel.isEmpty() ? QStringLiteral("Das Dokument")
                                                                                        : dokument.titel);
    return false;
}

// dialoge_ may be null; errors are then not shown.
Vorschaufenster::Vorschaufenster(Dialoge *dialoge, QWidget *parent) : QDialog(parent), dialoge_(dialoge)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Namensliste"));
    setModal(true);
    resize(710, 503);
    setMinimumSize(420, 300);
    preview_ = new Vorschauansicht(this);
    preview_->setObjectName(QStringLiteral("Preview"));

    // Buttons are parented to the dialog and named, so they can be found by object name.
    const auto knopf = [this](const char *name, const QString &text) {
        auto *k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        return k;
    };
    auto *pdf = knopf("PdfB", QStringLiteral("&PDF speichern …"));
    zurueck_ = knopf("ZurueckB", QStringLiteral("<"));
    vor_ = knopf("VorB", QStringLiteral(">"));
    seitenanzeige_ = new QLabel(this);
    seitenanzeige_->setObjectName(QStringLiteral("SeiteL"));
    seitenanzeige_->setAlignment(Qt::AlignCenter);
    seitenanzeige_->setMinimumWidth(110);
    auto *drucken = knopf("VorschauDruckenB", QStringLiteral("&Drucken …"));
    auto *abbruch = knopf("VorschauAbbruchB", QStringLiteral("Abbruch"));
    zurueck_->setAccessibleName(QStringLiteral("Vorige Seite"));
    vor_->setAccessibleName(QStringLiteral("Nächste Seite"));
    zurueck_->setFixedWidth(32);
    vor_->setFixedWidth(32);
    connect(pdf, &QPushButton::clicked, this, &Vorschaufenster::pdfSpeichern);
    // setSeite ignores out-of-range pages, so these calls are harmless at the ends; seiteZeigen
    // also disables the buttons there.
    connect(zurueck_, &QPushButton::clicked, this, [this] { preview_->setSeite(preview_->seite() - 1); });
    connect(vor_, &QPushButton::clicked, this, [this] { preview_->setSeite(preview_->seite() + 1); });
    connect(drucken, &QPushButton::clicked, this, &Vorschaufenster::drucken);
    connect(abbruch, &QPushButton::clicked, this, &Vorschaufenster::schliessen);
    // Every page change, including the one zeigeLayout emits, updates the label and the buttons.
    connect(preview_, &Vorschauansicht::seiteGewechselt, this, &Vorschaufenster::seiteZeigen);
    // Keys for what the mouse does: page keys turn the pages, + and - step the zoom.
    const auto taste = [this](QKeySequence k, auto wirkung) {
        auto *a = new QAction(this);
        a->setShortcut(k);
        connect(a, &QAction::triggered, this, wirkung);
        addAction(a);
    };
    taste(Qt::Key_PageDown, [this] { preview_->setSeite(preview_->seite() + 1); });
    taste(Qt::Key_PageUp, [this] { preview_->setSeite(preview_->seite() - 1); });
    taste(Qt::Key_Plus, [this] { preview_->zoomSchritt(true); });
    taste(Qt::Key_Minus, [this] { preview_->zoomSchritt(false); });

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(pdf);
    knoepfe->addStretch();
    knoepfe->addWidget(zurueck_);
    knoepfe->addWidget(seitenanzeige_);
    knoepfe->addWidget(vor_);
    knoepfe->addStretch();
    knoepfe->addWidget(drucken);
    knoepfe->addWidget(abbruch);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(8, 0, 8, 8);
    l->addWidget(preview_, 1);
    l->addLayout(knoepfe);
    // windowTitle() is read when the dialog is asked for, so the printer dialog's title follows
    // the title zeigen set.
    druckerFrage = [this]() -> QPagedPaintDevice * {
        return druckerWaehlen(this, windowTitle() + QStringLiteral(" drucken"));
    };
    // Before any layout the count is 0, so this shows "Seite 1 von 1" with both arrows disabled.
    seiteZeigen(1);
}

void Vorschaufenster::zeigen(Seitenlayout seiten, Neusatz neusatz, const QString &pdfName)
{
    setWindowTitle(seiten.titel.isEmpty() ? QStringLiteral("Namensliste") : seiten.titel);
    // Kept for drucken, which lays the pages out again for the chosen device when neusatz_ is set.
    neusatz_ = std::move(neusatz);
    pdfName_ = pdfName;
    // Open first: the window is placed and sized on showing, and the view fits the page's width to
    // the size it then has.
    open();
    preview_->zeigeLayout(std::move(seiten));
}

void Vorschaufenster::seiteZeigen(int seite)
{
    const int anzahl = preview_->anzahl();
    // qMax keeps an empty layout reading "von 1" rather than "von 0".
    seitenanzeige_->setText(QStringLiteral("Seite %1 von %2").arg(seite).arg(qMax(anzahl, 1)));
    zurueck_->setEnabled(seite > 1);
    vor_->setEnabled(seite < anzahl);
}

void Vorschaufenster::drucken()
{
    // Both an empty druckerFrage and a cancelled dialog end here without printing.
    QPagedPaintDevice *geraet = druckerFrage ? druckerFrage() : nullptr;
    if (!geraet)
        return;
    // Laid out anew inside the chosen printer's printable area; the same pages where it has none.
    const Seitenlayout *dokument = &preview_->layout();
    Seitenlayout neu;
    if (neusatz_) {
        // neu lives until the end of this method, and dokument points at it for the print call.
        neu = neusatz_(druckbarerRand(*geraet));
        dokument = &neu;
    }
    QString fehler;
    // gedruckt is only emitted on success; a failure is reported only when dialoge_ is set.
    if (dokumentDrucken(*dokument, *geraet, fehler))
        emit gedruckt();
    else if (dialoge_)
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
}

void Vorschaufenster::pdfSpeichern()
{
    // The preview's pages are saved as shown and never laid out anew. An empty pdfZiel or an empty
    // answer saves nothing.
    const QString ziel = pdfZiel ? pdfZiel(pdfName_) : QString();
    if (ziel.isEmpty())
        return;
    QString fehler;
    if (!seitenAlsPdf(preview_->layout(), ziel, fehler) && dialoge_)
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
}

void Vorschaufenster::schliessen()
{
    close();
}

} // namespace quenlar
