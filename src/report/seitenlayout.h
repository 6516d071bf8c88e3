#pragma once
// Printed lists in two steps: a layout step places every item of every page in points (1/72 inch,
// sheet's top-left corner = 0,0) inside the page's margins, and one painter draws a laid-out page
// onto any device: the preview, a printer, a PDF. Since every device paints the same pages, they
// break in the same places. Tests read the placed items; nothing here knows pupils.
//
// To combine lists into one document, lay each out and hand them together to `seitenDrucken`: the
// device takes each list's paper and orientation before its pages.

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace quenlar {

// One placed item of a page, in points.
struct Seitenelement {
    enum Art { Text, Linie, Flaeche };
    enum Rolle { Ueberschrift, Spaltenkopf, Zelle, Leerzeile, Seitenzahl, Rahmen };
    Art art = Text;
    Rolle rolle = Zelle;
    QRectF rect;            // a line runs from the top-left to the bottom-right corner
    QString text;           // as printed: wrapped lines joined by "\n", shortened with "…"
    double punkt = 10;      // font size in points
    bool fett = false;
    int ausrichtung = Qt::AlignLeft;   // horizontal alignment of the text
    QColor farbe = Qt::black;
    int zeile = -1;         // the data row of a cell (0-based), else -1
    int spalte = -1;        // the column of a cell or a column heading, else -1
};

struct Seite {
    std::vector<Seitenelement> elemente;
};

class Seitenlayout {
public:
    QString titel;          // the list's name: job title and PDF title
    QPageLayout papier;     // sheet, orientation and the margins the items lie within
    std::vector<Seite> seiten;

    int anzahl() const { return int(seiten.size()); }
    // The sheet and the area inside the margins, in points.
    QRectF blatt() const;
    QRectF innen() const;

    // Paints page `nr` (0-based) onto the painter's device: page points are scaled to the device's
    // resolution, on top of any transformation the painter already has (the preview's zoom). The
    // device's origin must be the sheet's top-left corner (full-page mode).
    void zeichneSeite(QPainter &p, int nr) const;
};

// Prints the lists one after the other onto `geraet`, each page on its own sheet. False when the
// device cannot be painted on.
bool seitenDrucken(const std::vector<const Seitenlayout *> &listen, QPagedPaintDevice &geraet);

// A printer's unprintable borders in mm, to lay pages out for it.
QMarginsF druckbarerRand(const QPagedPaintDevice &geraet);

// The font of the printed lists at `punkt` points.
QFont listenSchrift(double punkt, bool fett = false);

// A table for the layout step: heading, column headings, rows. Columns have relative widths and
// fill the width inside the margins.
struct Listenspalte {
    QString titel;
    double breite = 1;                  // relative
    int ausrichtung = Qt::AlignLeft;
    bool umbrechen = false;             // the cell wraps and the row grows; otherwise "…" shortens it
    bool schattiert = false;            // a grey band under the whole column
    bool trennlinie = false;            // a vertical line at the column's left edge
};

struct Listensatz {
    QString titel;                      // the list's name
    QString ueberschrift;               // printed at the top of every page
    std::vector<Listenspalte> spalten;
    std::vector<QStringList> zeilen;
    QString leerText;                   // printed in place of rows when there are none
    double punkt = 10;                  // cell font
    double zeilenAbstand = 1.3;         // line height as a multiple of the font's height
    int zeilenJeSeite = 0;              // at most this many rows on a page; 0: as many as fit
    QPageLayout::Orientation ausrichtung = QPageLayout::Portrait;
    double randMM = 15;                 // margin on every side, at least 5 mm
    double innenabstand = 2.5;          // points between a cell's text and its column's edges
    bool kopfFett = true;               // column headings in bold

    // Lays the table out on A4 in the given orientation. `mindestRand` (mm) are a printer's
    // unprintable borders: a margin never lies within them.
    Seitenlayout layouten(const QMarginsF &mindestRand = {}) const;
};

} // namespace quenlar
