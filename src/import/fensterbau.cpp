#include "fensterbau.h"

#include "entry/gestaltung.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace quenlar {

void baueSteuerelemente(QWidget *panel, std::span<const Steuerelement> tabelle)
{
    for (const Steuerelement &s : tabelle) {
        QWidget *eltern = s.eltern ? panel->findChild<QWidget *>(QString::fromLatin1(s.eltern)) : panel;
        Q_ASSERT(eltern);
        const QString text = QString::fromUtf8(s.text);
        QWidget *w = nullptr;
        switch (s.art) {
        case Steuerelement::Label: {
            auto *l = new QLabel(text, eltern);
            l->setWordWrap(s.ort.height() > 20);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case Steuerelement::Status: {
            auto *l = new QLabel(text, eltern);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            w = l;
            break;
        }
        case Steuerelement::Liste:
            w = new QListWidget(eltern);
            break;
        case Steuerelement::Knopf:
            w = new QPushButton(text, eltern);
            break;
        case Steuerelement::Panel:
            w = neuesPanel(eltern, s.name, s.ort, QString::fromUtf8(s.zugang));
            break;
        case Steuerelement::Feld:
            w = new QLineEdit(text, eltern);
            break;
        case Steuerelement::Radio:
            w = new QRadioButton(text, eltern);
            break;
        }
        w->setObjectName(QString::fromLatin1(s.name));
        w->setAccessibleName(QString::fromUtf8(s.zugang));
        setSchrift(w, 10, s.fett);
        if (s.ort.isEmpty()) {
            w->move(s.ort.topLeft());
            w->adjustSize();
        } else {
            w->setGeometry(s.ort);
        }
    }
}

} // namespace quenlar
