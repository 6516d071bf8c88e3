// The preview window around the preview view.
#include "vorschaufenster.h"

#include "report/vorschauansicht.h"
#include "base/fenstertabelle.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace quenlar {

namespace {

// The window's own controls; page navigation and "PDF speichern" use the free room left of
// "Drucken".
const Steuerzeile steuerelemente[] = {
    {Steuerzeile::Art::Knopf, "PdfB", "PDF speichern", QRect(8, 448, 105, 25)},
    {Steuerzeile::Art::Knopf, "ZurueckB", "<", QRect(125, 448, 25, 25)},
    {Steuerzeile::Art::Label, "SeiteL", "", QRect(154, 448, 120, 25)},
    {Steuerzeile::Art::Knopf, "VorB", ">", QRect(278, 448, 25, 25)},
    {Steuerzeile::Art::Knopf, "VorschauDruckenB", "Drucken", QRect(344, 448, 89, 25)},
    {Steuerzeile::Art::Knopf, "VorschauAbbruchB", "Abbruch", QRect(448, 448, 89, 25)},
};

} // namespace

TPreviewForm::TPreviewForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Namensliste"));
    setFixedSize(710, 503);
    setModal(true);
    preview_ = new tAlPreview(this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setGeometry(8, 0, 665, 441);

    const auto w = baueSteuerelemente(this, steuerelemente);
    zurueck_ = static_cast<QPushButton *>(w[1]);
    seiteL_ = static_cast<QLabel *>(w[2]);
    seiteL_->setAlignment(Qt::AlignCenter);
    vor_ = static_cast<QPushButton *>(w[3]);
    zurueck_->setAccessibleName(QStringLiteral("Vorige Seite"));
    vor_->setAccessibleName(QStringLiteral("Nächste Seite"));
    connect(static_cast<QPushButton *>(w[0]), &QPushButton::clicked, this, &TPreviewForm::pdfSpeichern);
    connect(zurueck_, &QPushButton::clicked, this, [this] { preview_->setSeite(preview_->seite() - 1); });
    connect(vor_, &QPushButton::clicked, this, [this] { preview_->setSeite(preview_->seite() + 1); });
    connect(static_cast<QPushButton *>(w[4]), &QPushButton::clicked, this, &TPreviewForm::Button1Click);
    connect(static_cast<QPushButton *>(w[5]), &QPushButton::clicked, this, &TPreviewForm::Button2Click);
    connect(preview_, &tAlPreview::seiteGewechselt, this, &TPreviewForm::seiteZeigen);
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
    seiteZeigen(1);
}

void TPreviewForm::zeigen(Seitenlayout seiten)
{
    setWindowTitle(seiten.titel.isEmpty() ? QStringLiteral("Namensliste") : seiten.titel);
    // Open first: the view knows its width only once the window is laid out.
    open();
    preview_->zeigeLayout(std::move(seiten));
}

void TPreviewForm::seiteZeigen(int seite)
{
    const int anzahl = preview_->anzahl();
    seiteL_->setText(QStringLiteral("Seite %1 von %2").arg(seite).arg(qMax(anzahl, 1)));
    zurueck_->setEnabled(seite > 1);
    vor_->setEnabled(seite < anzahl);
}

void TPreviewForm::Button1Click()
{
    emit drucken();
}

void TPreviewForm::Button2Click()
{
    close();
}

} // namespace quenlar
