#include "listeform.h"

#include "shell/einstellungen.h"

#include <QListWidget>

namespace quenlar {

TListeForm::TListeForm(QWidget *eltern)
    : QWidget(eltern, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("ListeForm"));
    setWindowTitle(QStringLiteral("Schülerliste"));
    setAccessibleName(QStringLiteral("Schülerliste"));
    setFixedSize(174, 282);
    listen_ = new QListWidget(this);
    listen_->setObjectName(QStringLiteral("Listen"));
    listen_->setAccessibleName(QStringLiteral("Schülerliste"));
    listen_->setGeometry(5, 8, 162, 265);
    // The numbers line up in a face of fixed width.
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(11);
    listen_->setFont(f);
    QPalette p = listen_->palette();
    p.setColor(QPalette::Base, farbeAusWert(14352125));
    listen_->setPalette(p);
    connect(listen_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { emit geklickt(listen_->row(i)); });
    // Enter or space on an entry shows it too, for keyboard users.
    connect(listen_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { emit geklickt(listen_->row(i)); });
}

void TListeForm::fuellen(const QStringList &zeilen, int aktuell)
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
