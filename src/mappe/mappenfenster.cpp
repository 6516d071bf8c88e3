/*
 * Adds a disabled "Konferenzmappe …" item to the file menu. When it is triggered, the Mappe is
 * built from the open table and shown in a preview window. That window is created on the first
 * call and reused afterwards. The preview gets a first layout without printer borders, plus a
 * function that lays out the same content again for a given border; the suggested PDF name is the
 * file's base name with "-Konferenzmappe.pdf".
 */
#include "mappenfenster.h"

#include "mappe/mappensatz.h"
#include "base/dialoge.h"
#include "files/dateibefehle.h"
#include "files/falldatei.h"
#include "files/falltabelle.h"
#include "report/vorschaufenster.h"

#include <QAction>
#include <QDate>
#include <QFileInfo>
#include <QMenu>

namespace quenlar {

Mappenoeffner::Mappenoeffner(const Arbeitskontext &kontext, QMenu *datei, QAction *vor)
    : QObject(kontext.fenster), k_(kontext)
{
    setObjectName(QStringLiteral("Mappenoeffner"));
    aktion_ = new QAction(QStringLiteral("&Konferenzmappe …"), datei);
    aktion_->setObjectName(QStringLiteral("Konferenzmappe"));
    aktion_->setEnabled(false);
    datei->insertAction(vor, aktion_);
    connect(aktion_, &QAction::triggered, this, &Mappenoeffner::mappeErstellen);
}

void Mappenoeffner::mappeErstellen()
{
    const Falltabelle &t = k_.tabelle;
    // An empty file or a failed all-decided check ends the command before the heading and date
    // dialog opens.
    if (t.fallanzahl < 1 || !alleEntschieden(t, &k_.dialoge))
        return;
    // Heading and date as the command line takes them; today and the file's name are offered.
    const auto angaben = k_.dialoge.mappenangaben(
        {mappenUeberschrift(t), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))});
    if (!angaben)
        return;
    Mappenoptionen o;
    o.ueberschrift = angaben->ueberschrift;
    o.datum = angaben->datum;
    // Without a school-year source the index falls back to 1. The three remark titles come from
    // field names 9, 10 and 11; they stay empty when no name source is set, and mappeninhalt then
    // uses "Bemerkung k".
    o.schuljahr = k_.schuljahr ? k_.schuljahr() : 1;
    for (int k = 0; k < 3; ++k)
        o.bemerkungTitel[size_t(k)] = k_.feldName ? k_.feldName(9 + k) : QString();
    const Mappeninhalt inhalt = mappeninhalt(t, o);
    if (!vorschau_) {
        vorschau_ = new Vorschaufenster(&k_.dialoge, k_.fenster);
        vorschau_->setObjectName(QStringLiteral("Mappenvorschau"));
        // Taller than a list's preview: a section reads best a whole page width at a time.
        vorschau_->resize(720, 760);
        vorschau_->pdfZiel = [this](const QString &vorschlag) {
            return speicherZiel(k_.dialoge, QStringLiteral("Konferenzmappe als PDF speichern"),
                                QStringLiteral("PDF-Dateien (*.pdf)"), k_.befehle.dialogordner, vorschlag,
                                QStringLiteral(".pdf"), true);
        };
    }
    vorschau_->zeigen(mappenlayout(inhalt), [inhalt](const QMarginsF &rand) { return mappenlayout(inhalt, rand); },
                      QFileInfo(t.dateiname).completeBaseName() + QStringLiteral("-Konferenzmappe.pdf"));
}

} // namespace quenlar
