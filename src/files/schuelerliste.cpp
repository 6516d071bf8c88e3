#include "schuelerliste.h"

#include "base/einstellungen.h"
#include "base/plattform.h"

#include <QListWidget>
#include <QStyle>

namespace quenlar {

Schuelerliste::Schuelerliste(QWidget *eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ListeForm"));
    setWindowTitle(QStringLiteral("Schülerliste"));
    setAccessibleName(QStringLiteral("Schülerliste"));
    listen_ = new QListWidget(this);
    listen_->setObjectName(QStringLiteral("Listen"));
    listen_->setAccessibleName(QStringLiteral("Schülerliste"));
    // The numbers line up in a face of fixed width.
    QFont f(plattform::festschrift());
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(11);
    listen_->setFont(f);
    // Wide enough for the longest line: "100  ", a name and a first name of 20 characters each.
    const int zeichen = 5 + 20 + 2 + 20;
    const int breite = QFontMetrics(f).horizontalAdvance(QString(zeichen, u'W')) + 2 * listen_->frameWidth()
        + listen_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
    setFixedSize(breite + 12, 282);
    listen_->setGeometry(5, 8, breite, 265);
    QPalette p = listen_->palette();
    p.setColor(QPalette::Base, farbeAusWert(14352125));
    listen_->setPalette(p);
    connect(listen_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { emit geklickt(listen_->row(i)); });
    // Enter or space on an entry shows it too, for keyboard users.
    connect(listen_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { emit geklickt(listen_->row(i)); });
}

void Schuelerliste::fuellen(const QStringList &zeilen, int aktuell)
{
    QStringList alt;
    for (int i = 0; i < listen_->count(); ++i)
        alt << listen_->item(i)->text();
    if (alt != zeilen) {
        listen_->clear();
        listen_->addItems(zeilen);
    }
    // The teacher sees which pupil the main window shows.
    if (listen_->currentRow() != aktuell - 1)
        listen_->setCurrentRow(aktuell - 1);
}

} // namespace quenlar
