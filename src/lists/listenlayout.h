#pragma once
// The printed lists of a pupil file: which pupils each list names, the cells of their rows, and the
// laid-out pages that the preview, the printer, the PDF and the command line all paint.

#include "engine/fach.h"
#include "report/tabellensatz.h"

namespace quenlar {

class Falltabelle;
class Fallsatz;

// The list kinds; 0..4 are the kinds the heading panel stores.
enum Listenart {
    NamenOhne = 0,
    NamenMit = 1,
    NachpruefungA = 2,
    NachpruefungB = 3,
    NachpruefungQV = 4,
    ZensurenMit = 5,
    ZensurenOhne = 6,
};

// The list's name: window title of the preview, job title, PDF title.
QString listenname(int art, Regelwerk r = Regelwerk::apo2005);

// Whether a Nachprüfung list names this pupil: the class shows the column's Nachprüfung and the
// decision allows one there.
bool nachpruefungMoeglich(const Fallsatz &r, int art);

// The table of list `art`: heading, columns, one row per listed pupil in file order. Without a
// heading the list's name is the heading, and the foot names the file and the day of printing.
// Reads the table only; the records stay as they are.
// `r`: the rules whose names the headings and legends use.
Tabellensatz listensatz(const Falltabelle &tabelle, int art, const QString &ueberschrift,
                        Regelwerk r = Regelwerk::apo2005);

// The pages of list `art`; `mindestRand` are the printer's unprintable borders in mm.
Seitenlayout listenlayout(const Falltabelle &tabelle, int art, const QString &ueberschrift,
                          const QMarginsF &mindestRand = {}, Regelwerk r = Regelwerk::apo2005);

} // namespace quenlar
