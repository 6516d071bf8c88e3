#pragma once
// The report layout of the name lists and the Nachprüfung lists: one fixed band layout, and the
// filling of its fields from the case table for each list kind. The grade list is drawn directly.

#include "report/bandbericht.h"

namespace quenlar {

class Falltabelle;

// The list kinds of the band layout, as the menu stores them.
enum Listenart {
    NamenOhne = 0,
    NamenMit = 1,
    NachpruefungA = 2,
    NachpruefungB = 3,
    NachpruefungQV = 4,
};

class TNamenForm {
public:
    TNamenForm();
    TAlReport report;

    // Fills the layout for kind `art` with the heading and the cases of `tabelle` in file order.
    // The decision cells that do not apply to a class print empty; the records stay as they are.
    void fuellen(const Falltabelle &tabelle, int art, const QString &ueberschrift);
};

// The grade list in landscape, drawn page by page (32 cases a page) for a printer of `dpi` dots per
// inch and a printable width of `breite` dots. The cells come from the export row, so the export's
// class rules hold here too.
tPages zensurenliste(Falltabelle &tabelle, bool mitEntscheidung, int dpi, int breite, int hoehe);

// Replays recorded pages onto a paged device (printer or PDF), one sheet each. False when the
// device cannot be painted on.
bool seitenDrucken(const tPages &seiten, QPagedPaintDevice &geraet);

} // namespace quenlar
