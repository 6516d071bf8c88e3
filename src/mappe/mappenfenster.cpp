#include "mappenfenster.h"

#include "base/dialoge.h"
#include "files/dateibefehle.h"
#include "files/falldatei.h"
#include "files/falltabelle.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quenlar {

namespace {

QPushButton *knopf(const char *name, const QString &text, QWidget *eltern)
{
    auto *k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

} // namespace

Mappenvorschau::Mappenvorschau(QWidget *eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("Mappenvorschau"));
    setWindowTitle(QStringLiteral("Konferenzmappe"));
    setAccessibleName(windowTitle());
    resize(720, 760);
    flaeche_ = new QScrollArea(this);
    flaeche_->setObjectName(QStringLiteral("MappeFlaeche"));
    flaeche_->setAlignment(Qt::AlignHCenter);
    flaeche_->setBackgroundRole(QPalette::Dark);
    bild_ = new QLabel;
    bild_->setObjectName(QStringLiteral("MappeSeite"));
    bild_->setAccessibleName(QStringLiteral("Seite der Konferenzmappe"));
    flaeche_->setWidget(bild_);

    zurueck_ = knopf("MappeZurueckB", QStringLiteral("<"), this);
    zurueck_->setAccessibleName(QStringLiteral("Vorige Seite"));
    vor_ = knopf("MappeVorB", QStringLiteral(">"), this);
    vor_->setAccessibleName(QStringLiteral("Nächste Seite"));
    seiteL_ = new QLabel(this);
    seiteL_->setObjectName(QStringLiteral("MappeSeiteL"));
    seiteL_->setAlignment(Qt::AlignCenter);
    seiteL_->setMinimumWidth(110);
    auto *drucken = knopf("MappeDruckenB", QStringLiteral("&Drucken …"), this);
    auto *pdf = knopf("MappePdfB", QStringLiteral("&PDF speichern …"), this);
    auto *schliessen = knopf("MappeSchliessenB", QStringLiteral("&Schließen"), this);
    connect(zurueck_, &QPushButton::clicked, this, [this] { setSeite(seite_ - 1); });
    connect(vor_, &QPushButton::clicked, this, [this] { setSeite(seite_ + 1); });
    connect(drucken, &QPushButton::clicked, this, &Mappenvorschau::drucken);
    connect(pdf, &QPushButton::clicked, this, &Mappenvorschau::pdfSpeichern);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    for (auto [taste, schritt] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto *a = new QAction(this);
        a->setShortcut(taste);
        connect(a, &QAction::triggered, this, [this, schritt = schritt] { setSeite(seite_ + schritt); });
        addAction(a);
    }

    // Turning the pages above, the output below: narrow enough to open beside the grade fields;
    // smaller than its minimum, a page shows too little to read.
    auto *blaettern = new QHBoxLayout;
    blaettern->addStretch();
    blaettern->addWidget(zurueck_);
    blaettern->addWidget(seiteL_);
    blaettern->addWidget(vor_);
    blaettern->addStretch();
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(pdf);
    knoepfe->addStretch();
    knoepfe->addWidget(drucken);
    knoepfe->addWidget(schliessen);
    auto *l = new QVBoxLayout(this);
    l->addLayout(blaettern);
    l->addWidget(flaeche_, 1);
    l->addLayout(knoepfe);
    setMinimumSize(420, 420);
}

void Mappenvorschau::zeigen(std::unique_ptr<Mappensatz> satz)
{
    satz_ = std::move(satz);
    seite_ = 0;
    malen();
    open();
}

void Mappenvorschau::setSeite(int seite)
{
    if (!satz_ || seite < 0 || seite >= satz_->seitenzahl() || seite == seite_)
        return;
    seite_ = seite;
    malen();
}

void Mappenvorschau::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    malen();
}

void Mappenvorschau::malen()
{
    if (!satz_ || satz_->seitenzahl() == 0)
        return;
    // The whole width of the sheet is in view; a landscape page is as wide as a portrait one.
    const QRectF blatt = Mappensatz::seite(satz_->seiten()[size_t(seite_)].quer);
    const int breite = qMax(200, flaeche_->viewport()->width() - 16);
    const qreal dpr = devicePixelRatioF();
    QImage bild(QSize(breite, qRound(breite * blatt.height() / blatt.width())) * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        satz_->zeichneSeite(p, seite_);
    }
    bild_->setPixmap(QPixmap::fromImage(bild));
    bild_->resize(bild_->pixmap().deviceIndependentSize().toSize());
    seiteL_->setText(QStringLiteral("Seite %1 von %2").arg(seite_ + 1).arg(satz_->seitenzahl()));
    zurueck_->setEnabled(seite_ > 0);
    vor_->setEnabled(seite_ + 1 < satz_->seitenzahl());
}

Mappenoeffner::Mappenoeffner(const Arbeitskontext &kontext, QMenu *datei, QAction *vor)
    : QObject(kontext.fenster), k_(kontext)
{
    setObjectName(QStringLiteral("Mappenoeffner"));
    aktion_ = new QAction(QStringLiteral("&Konferenzmappe …"), datei);
    aktion_->setObjectName(QStringLiteral("Konferenzmappe"));
    aktion_->setEnabled(false);
    datei->insertAction(vor, aktion_);
    connect(aktion_, &QAction::triggered, this, &Mappenoeffner::KonferenzmappeClick);
}

void Mappenoeffner::KonferenzmappeClick()
{
    const Falltabelle &t = k_.tabelle;
    if (t.Fallanzahl < 1 || !alleEntschieden(t, &k_.dialoge))
        return;
    Mappenoptionen o;
    o.datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    o.schuljahr = k_.schuljahr ? k_.schuljahr() : 1;
    for (int k = 0; k < 3; ++k)
        o.bemerkungTitel[size_t(k)] = k_.feldName ? k_.feldName(9 + k) : QString();
    auto satz = std::make_unique<Mappensatz>(mappeninhalt(t, o));
    if (!vorschau_) {
        vorschau_ = new Mappenvorschau(k_.fenster);
        connect(vorschau_, &Mappenvorschau::drucken, this, &Mappenoeffner::drucken);
        connect(vorschau_, &Mappenvorschau::pdfSpeichern, this, &Mappenoeffner::pdfSpeichern);
    }
    vorschau_->zeigen(std::move(satz));
}

void Mappenoeffner::drucken()
{
    if (!vorschau_ || !vorschau_->satz())
        return;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Quenlar – Konferenzmappe"));
    drucker.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&drucker, vorschau_);
    dialog.setWindowTitle(QStringLiteral("Konferenzmappe drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!mappeDrucken(*vorschau_->satz(), drucker))
        k_.dialoge.meldung(Dialoge::Art::Fehler, QStringLiteral("Die Konferenzmappe konnte nicht gedruckt werden."));
}

void Mappenoeffner::pdfSpeichern()
{
    if (!vorschau_ || !vorschau_->satz())
        return;
    const QString vorschlag = QFileInfo(k_.tabelle.Dateiname).completeBaseName() + QStringLiteral("-Konferenzmappe.pdf");
    const QString ziel = speicherZiel(k_.dialoge, QStringLiteral("Konferenzmappe als PDF speichern"),
                                      QStringLiteral("PDF-Dateien (*.pdf)"), k_.befehle.dialogordner, vorschlag,
                                      QStringLiteral(".pdf"), true);
    if (ziel.isEmpty())
        return;
    QString fehler;
    if (!mappeAlsPdf(*vorschau_->satz(), ziel, QStringLiteral("Konferenzmappe"), fehler))
        k_.dialoge.meldung(Dialoge::Art::Fehler, fehler);
}

} // namespace quenlar
