#pragma once
// A report made from a table: a heading, the column titles on every page, one row per table row
// with a line under it, and the page number at the foot. For windows that print what they show
// in a table; the preview window and the printer take it like any other report.

#include "report/bandbericht.h"

#include <QStringList>

#include <vector>

namespace quenlar {

struct Tabellenspalte {
    QString titel;
    int breite;                       // layout pixels (96 per inch)
    Qt::Alignment ausrichtung = Qt::AlignLeft;
};

class Tabellenbericht {
public:
    Tabellenbericht(const QString &ueberschrift, const std::vector<Tabellenspalte> &spalten,
                    QPageLayout::Orientation orientation = QPageLayout::Portrait);

    TAlReport report;

    // Appends one row; missing cells print empty, surplus ones are dropped.
    void zeile(const QStringList &zellen);
    // Name of the data field of column `spalte` (0-based).
    static QString feldname(int spalte);

private:
    int spalten_;
};

} // namespace quenlar
