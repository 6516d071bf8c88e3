#pragma once
// The import and linking windows are built from tables of their controls: kind, name, caption,
// place and accessible name, one row each, so a test can check every control against the row.

#include <QRect>
#include <QWidget>

class QDialog;
class QFrame;

#include <span>

namespace quenlar {

struct Importelement {
    enum Art { Label, Liste, Knopf, Panel, Feld, Radio, Status };
    Art art;
    const char *name;
    const char *text;       // UTF-8
    QRect ort;              // size 0: as large as its text
    const char *eltern;     // nullptr: the window's panel
    const char *zugang;     // accessible name, UTF-8
    bool fett = false;      // bold caption
};

// Builds the controls of `tabelle` on `panel`, each with its name, caption, place and accessible
// name; panels named in the table take the controls placed in them.
void baueImportelemente(QWidget *panel, std::span<const Importelement> tabelle);

// Makes `fenster` a modal window of the fixed inner size `innen`, titled `titel`, filled by a pale
// yellow panel `panelName` that carries the controls of `tabelle`; returns the panel.
QFrame *baueImportfenster(QDialog *fenster, const char *name, const QString &titel, QSize innen,
                          const char *panelName, std::span<const Importelement> tabelle);

} // namespace quenlar
