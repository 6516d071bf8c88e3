/*
 * Builds modal dialogs and their controls from tables of rows. baueImportfenster gives the dialog
 * its name, title, fixed size and modality, covers it with a pale yellow panel, then passes the
 * table to baueImportelemente. That function walks the rows in order, finds each row's parent by
 * object name, creates a widget of the row's kind, then names, labels and places it. A row whose
 * parent is a panel must therefore come after that panel's row.
 */
#include "fensterbau.h"

#include "entry/gestaltung.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace quenlar {

QFrame *baueImportfenster(QDialog *fenster, const char *name, const QString &titel, QSize innen,
                          const char *panelName, std::span<const Importelement> tabelle)
{
    fenster->setObjectName(QString::fromLatin1(name));
    fenster->setWindowTitle(titel);
    fenster->setAccessibleName(titel);
    fenster->setFixedSize(innen);
    fenster->setModal(true);
    // The panel takes fenster->rect(), which reflects the fixed size only because setFixedSize
    // runs first.
    QFrame *panel = neuesPanel(fenster, panelName, fenster->rect(), titel);
    setHintergrund(panel, QColor(0xFF, 0xFF, 0xC6));
    baueImportelemente(panel, tabelle);
    return panel;
}

void baueImportelemente(QWidget *panel, std::span<const Importelement> tabelle)
{
    for (const Importelement &s : tabelle) {
        // findChild searches all descendants of the panel, so a nested panel works as a parent.
        // The parent must already exist, and Q_ASSERT checks this only in debug builds.
        QWidget *eltern = s.eltern ? panel->findChild<QWidget *>(QString::fromLatin1(s.eltern)) : panel;
        Q_ASSERT(eltern);
        const QString text = QString::fromUtf8(s.text);
        QWidget *w = nullptr;
        switch (s.art) {
        case Importelement::Label: {
            auto *l = new QLabel(text, eltern);
            // A label wraps only when its row is taller than 20. A height of 30 breaks the text
            // onto two lines, while a 0 x 0 row never wraps.
            l->setWordWrap(s.ort.height() > 20);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case Importelement::Status: {
            auto *l = new QLabel(text, eltern);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = l;
            break;
        }
        case Importelement::Liste:
            w = new QListWidget(eltern);
            break;
        case Importelement::Knopf:
            w = new QPushButton(text, eltern);
            break;
        case Importelement::Panel:
            w = neuesPanel(eltern, s.name, s.ort, QString::fromUtf8(s.zugang));
            break;
        case Importelement::Feld:
            w = new QLineEdit(text, eltern);
            break;
        case Importelement::Radio:
            w = new QRadioButton(text, eltern);
            break;
        }
        w->setObjectName(QString::fromLatin1(s.name));
        w->setAccessibleName(QString::fromUtf8(s.zugang));
        setSchrift(w, 10, s.fett);
        // QRect::isEmpty holds for a zero width or height. Such a row keeps only its top-left
        // corner, and adjustSize then fits the widget to its caption.
        if (s.ort.isEmpty()) {
            w->move(s.ort.topLeft());
            w->adjustSize();
        } else {
            w->setGeometry(s.ort);
        }
    }
}

} // namespace quenlar
