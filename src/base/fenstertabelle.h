#pragma once
// Windows built from tables of their controls: one row per control, in tab order, with kind, object
// name, caption, place, font and page. Every window built this way uses this one row type, so a
// test can check each control against the same row that made it.

#include <QRect>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class QWidget;

namespace quenlar {

struct Steuerzeile {
    enum class Art {
        Label,    // a plain caption
        Text,     // a caption that breaks onto more lines when its place is taller than one line
        Status,   // a caption in a sunken frame
        Feld,     // a one-line edit
        Knopf,    // a push button
        Radio,    // a radio button
        Liste,    // a list box
        Memo,     // a multi-line edit
        Panel,    // a raised panel that other rows name as their parent
        Seiten,   // a tab control; rows with `jeSeite` go onto each of its pages
        Eigen,    // made by the window itself
    };
    Art art;
    const char *name;                 // objectName; in a row of each page '#' stands for the page k
    const char *text = "";            // caption, UTF-8; '#' as in the name
    QRect ort{};                      // on its parent; size 0: as large as its caption
    int schrift = 0;                  // font size in pixels; 0 keeps the window's font
    bool fett = false;
    bool jeSeite = false;             // one control on each page of the tab control
    const char *eltern = nullptr;     // a Panel row of the same table; nullptr: the surface
    const char *zugang = nullptr;     // accessible name, UTF-8; nullptr leaves it to the window
};

// `muster` with '#' replaced by k.
QString fuerSeite(const char *muster, int k);

// Makes the control of a row on `eltern` for page k (1 outside a tab control); returns null to
// take the standard control of the row's kind.
using Steuererzeuger = std::function<QWidget *(const Steuerzeile &zeile, int k, QWidget *eltern)>;

struct Steuertabelle {
    std::span<const Steuerzeile> zeilen;
    Steuererzeuger erzeuge = {};
    const char *seitenname = "Seite#";   // object name of the tab control's pages
    int seiten = 3;
};

// Builds every row of `tabelle` on `flaeche`, named, placed and in its font. The result keeps the
// table's order, a row of each page once per page.
std::vector<QWidget *> baueSteuerelemente(QWidget *flaeche, const Steuertabelle &tabelle);
inline std::vector<QWidget *> baueSteuerelemente(QWidget *flaeche, std::span<const Steuerzeile> zeilen)
{
    return baueSteuerelemente(flaeche, Steuertabelle{zeilen});
}

} // namespace quenlar
