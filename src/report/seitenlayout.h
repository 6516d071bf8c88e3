#pragma once
// The one page engine. A document is a list of pages, each with its own orientation on A4; a page
// holds items placed in points (1/72 inch, the sheet's top-left corner = 0,0): texts, lines and
// filled areas. Builders (the table and the block builder) place the items; one page frame puts
// the heading and "Seite n von m" on every page; one painter draws a page onto any device, so the
// preview, a printer, the PDF and the command line all break in the same places. Nothing here
// knows pupils.

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace quenlar {

// The font of every printed page at `punkt` points.
QFont seitenSchrift(double punkt, bool fett = false);

// Runs of blanks become one blank, lines lose their leading and trailing blanks; CR LF and CR are
// line breaks. Stored texts print as a teacher reads them.
QString bereinigt(const QString &text);
// A list of subjects as "Mathematik, Musik", whatever blanks and commas it was stored with.
QString faecherliste(const QString &text);

// Measures texts in points and breaks them into lines that fit a width: at blanks, after "/",
// "(" and "-"; a word wider than the whole line is hyphenated where it must be. Nothing is ever
// cut: the lines together hold every letter of the text.
class Textmass {
public:
    explicit Textmass(double punkt, bool fett = false);
    double punkt() const { return punkt_; }
    bool fett() const { return fett_; }
    double breite(const QString &text) const;
    double hoehe() const;
    double zeilenabstand() const;
    // The height of `n` lines.
    double hoehe(qsizetype n) const { return n <= 0 ? 0 : (n - 1) * zeilenabstand() + hoehe(); }
    // "\n" starts a new paragraph; an empty text is one empty line.
    QStringList zeilen(const QString &text, double breite) const;

private:
    double punkt_;
    bool fett_;
    QFont schrift_;
};

// One placed item of a page, in points.
struct Seitenelement {
    enum Art { Text, Linie, Flaeche };
    enum Rolle { Ueberschrift, Spaltenkopf, Zelle, Leerzeile, Seitenzahl, Fusszeile, Inhalt, Rahmen };
    Art art = Text;
    Rolle rolle = Inhalt;
    QRectF rect;            // a text's own box; a line runs from the top-left to the bottom-right corner
    QString text;           // as printed: its lines joined by "\n"
    double punkt = 10;      // font size in points; a line's width
    bool fett = false;
    int ausrichtung = Qt::AlignLeft;   // horizontal alignment of the text's lines
    QColor farbe = Qt::black;
    int zeile = -1;         // the data row of a table cell (0-based), else -1
    int spalte = -1;        // the column of a cell or a column heading, else -1
    bool hochkant = false;  // the text runs upwards; its box is as wide as a line is high
};

// A text item whose box is the text's own, aligned within `platz` (its width; the top is the top).
Seitenelement textElement(const QRectF &platz, const QStringList &zeilen, const Textmass &m, int ausrichtung = Qt::AlignLeft,
                          Seitenelement::Rolle rolle = Seitenelement::Inhalt);
Seitenelement linienElement(QPointF von, QPointF bis, double staerke = 0.5);
Seitenelement flaechenElement(const QRectF &r, const QColor &farbe);

struct Seite {
    QPageLayout::Orientation ausrichtung = QPageLayout::Portrait;
    std::vector<Seitenelement> elemente;
};

class Seitenlayout {
public:
    QString titel;          // the document's name: preview caption, job title, PDF title
    QString kopf;           // the heading at the top of every page
    QString fuss;           // a small line at the foot of every page (file and date); may be empty
    double kopfPunkt = 13;
    double fussPunkt = 9;
    QMarginsF raender{15, 15, 15, 15};   // mm
    std::vector<Seite> seiten;

    int anzahl() const { return int(seiten.size()); }
    // Margins of `mm` on every side, but never less than 5 mm nor within a printer's unprintable
    // borders `mindest` (mm).
    void setRaender(double mm, const QMarginsF &mindest = {});
    QPageLayout papier(int nr) const;
    // The sheet, the area inside the margins, and the part of that below the heading and above
    // the foot where builders place their items: in points.
    QRectF blatt(int nr = 0) const;
    QRectF innen(int nr = 0) const;
    QRectF satzspiegel(QPageLayout::Orientation o) const;

    Seite &neueSeite(QPageLayout::Orientation o);
    // The heading and "Seite n von m" (and the foot line) on every page: once, after the last page.
    void rahmenSetzen();

    // Paints page `nr` (0-based) onto the painter's device: page points are scaled to the device's
    // resolution, on top of any transformation the painter already has (the preview's zoom). The
    // device's origin must be the sheet's top-left corner (full-page mode).
    void zeichneSeite(QPainter &p, int nr) const;

private:
    QRectF innen(QPageLayout::Orientation o) const;
    double kopfhoehe(QPageLayout::Orientation o) const;
    double fusshoehe() const;
};

// Prints every page onto `geraet`, each on its own sheet turned as the page is. False when the
// device cannot be painted on.
bool seitenDrucken(const Seitenlayout &dokument, QPagedPaintDevice &geraet);

// A printer's unprintable borders in mm, the same on every side so that they hold either way round.
QMarginsF druckbarerRand(const QPagedPaintDevice &geraet);

} // namespace quenlar
