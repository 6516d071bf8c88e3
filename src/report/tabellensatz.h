#pragma once
// The table builder: column headings on every page, one row per data row, a row growing to the
// lines its wrapped cells need and never split across pages, a legend under the last row.

#include "report/seitenlayout.h"

namespace quenlar {

struct Tabellenspalte {
    QString titel;
    double breite = 1;                  // relative: a share of the width the fixed columns leave
    int ausrichtung = Qt::AlignLeft;
    bool schattiert = false;            // a grey band under the whole column
    bool trennlinie = false;            // a vertical line at the column's left edge
    bool hochkant = false;              // the heading runs upwards (narrow grade columns)
    double punkte = 0;                  // a fixed width in points (text and both paddings); 0: relative
    bool passend = false;               // as wide as its widest cell and heading word, at most 95 points
};

struct Tabellensatz {
    QString titel;                      // the document's name
    QString ueberschrift;               // printed at the top of every page
    QString fuss;                       // the foot line of every page, may be empty
    std::vector<Tabellenspalte> spalten;
    std::vector<QStringList> zeilen;
    QString leerText;                   // printed in place of rows when there are none
    QStringList legende;                // lines under the table on its last page
    double punkt = 10;                  // cell font
    double zeilenAbstand = 1.3;         // row height as a multiple of the font's height
    int zeilenJeSeite = 0;              // at most this many rows on a page; 0: as many as fit
    QPageLayout::Orientation ausrichtung = QPageLayout::Portrait;
    double randMM = 15;                 // margin on every side, at least 5 mm
    double innenabstand = 2.5;          // points between a cell's text and its column's edges
    bool kopfFett = true;               // column headings in bold

    // The whole document: the table's pages with their frame. `mindestRand` (mm) are a printer's
    // unprintable borders: a margin never lies within them.
    Seitenlayout layouten(const QMarginsF &mindestRand = {}) const;
    // Appends the table's pages to `dokument`, whose margins and heading it takes.
    void setzen(Seitenlayout &dokument) const;
};

} // namespace quenlar
