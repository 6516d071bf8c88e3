/*
 * Turns a table of control rows into widgets on a parent. Each row becomes a label, line edit or
 * push button with its UTF-8 caption, object name and geometry, and the widgets are returned in
 * the table's row order.
 */
#include "steuerzeilen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quenlar {

std::vector<QWidget *> baueSteuerelemente(QWidget *eltern, std::span<const Steuerzeile> zeilen)
{
    std::vector<QWidget *> w;
    for (const Steuerzeile &z : zeilen) {
        const QString text = QString::fromUtf8(z.caption);
        QWidget *x = nullptr;
        switch (z.art) {
        case Steuerart::Label: x = new QLabel(text, eltern); break;
        case Steuerart::Edit: x = new QLineEdit(text, eltern); break;
        case Steuerart::Knopf: x = new QPushButton(text, eltern); break;
        }
        x->setObjectName(QString::fromLatin1(z.name));
        x->setGeometry(z.ort);
        w.push_back(x);
    }
    return w;
}

} // namespace quenlar
