/*
 * Implements the page engine: fonts at ten device units per point, text measuring and greedy line
 * breaking, builders for text, line and area items, the page areas derived from margins, heading
 * and foot, and painting onto a device. Builders call neueSeite and fill each page's item list
 * first. rahmenSetzen then adds the heading and page numbers once every page exists. zeichneSeite
 * or seitenDrucken turns the items into paint calls. Lengths are points throughout, and are
 * multiplied by Feinheit only inside the font and the painter.
 */
#include "seitenlayout.h"

#include "base/plattform.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quenlar {

namespace {

// Fonts are measured and painted at ten device units per point: pixel sizes are whole numbers,
// and a tenth of a point keeps 9.5 pt and the grade list's 8.7 pt apart.
constexpr double Feinheit = 10;
// 72 points per inch divided by 25.4 mm per inch.
constexpr double MmZuPunkt = 72 / 25.4;

QSizeF a4(QPageLayout::Orientation o)
{
    // A4 is 210 × 297 mm, about 595.3 × 841.9 points upright.
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter) * MmZuPunkt;
    return o == QPageLayout::Landscape ? mm.transposed() : mm;
}

// A piece of a paragraph after which a line may break; `blank`: a blank followed it.
struct Stueck {
    QString text;
    bool blank = false;
};

// Splits a paragraph into break pieces; for example "Müller-Lüdenscheidt (Bonn)" gives "Müller-",
// "Lüdenscheidt" with blank set, "(" and "Bonn)".
std::vector<Stueck> stuecke(const QString &absatz)
{
    std::vector<Stueck> s;
    QString t;
    for (qsizetype i = 0; i < absatz.size(); ++i) {
        const QChar c = absatz[i];
        // A run of blanks, or a blank at the start, pushes no empty piece, so blanks collapse into
        // the flag of the piece before them.
        if (c == u' ') {
            if (!t.isEmpty())
                s.push_back({t, true});
            t.clear();
            continue;
        }
        t += c;
        // After a slash, an opening bracket, or the hyphen of a compound ("Müller-Lüdenscheidt").
        const bool nachWort = t.size() > 1 && t[t.size() - 2].isLetter();
        if (c == u'/' || c == u'(' || (c == u'-' && nachWort)) {
            // No break piece when a blank or the paragraph's end follows, since those already end
            // the piece there.
            if (i + 1 < absatz.size() && absatz[i + 1] != u' ') {
                s.push_back({t, false});
                t.clear();
            }
        }
    }
    if (!t.isEmpty())
        s.push_back({t, false});
    return s;
}

} // namespace

QFont seitenSchrift(double punkt, bool fett)
{
    // "MS Sans Serif" of the old layouts: Arial on Windows, its metric twin Liberation Sans on
    // Linux; the proportional text face stands in where neither is installed.
    static const bool eingerichtet = [] {
        QFont::insertSubstitution(plattform::listenschrift(), plattform::textschrift());
        return true;
    }();
    Q_UNUSED(eingerichtet);
    QFont f(plattform::listenschrift());
    // Pixel size is points times Feinheit, rounded: 9.5 pt gives 95 and 8.7 pt gives 87; it is at
    // least 1 for tiny or zero sizes.
    f.setPixelSize(qMax(1, int(std::lround(punkt * Feinheit))));
    f.setBold(fett);
    // No hinting: the advances must not depend on the size a device paints at; without kerning
    // the width of a line is the sum of its pieces.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

QString bereinigt(const QString &text)
{
    QString t = text;
    // CR LF is replaced first so it becomes one break and not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    // Tabs become blanks before the blank runs collapse, so mixed runs of tabs and blanks end up
    // as one blank.
    t.replace(u'\t', u' ');
    QStringList zeilen = t.split(u'\n');
    static const QRegularExpression blanks(QStringLiteral(" {2,}")), vorKomma(QStringLiteral(" +,"));
    for (QString &z : zeilen) {
        z.replace(blanks, QStringLiteral(" "));
        // Blanks before a comma are dropped: "Mathe , Musik" becomes "Mathe, Musik".
        z.replace(vorKomma, QStringLiteral(","));
        z = z.trimmed();
    }
    return zeilen.join(u'\n');
}

QString faecherliste(const QString &text)
{
    QStringList faecher;
    // Splits at commas and line breaks and drops empty entries: "Mathematik,,\nMusik " gives
    // "Mathematik, Musik".
    for (const QString &f : bereinigt(text).split(QRegularExpression(QStringLiteral("[,\n]"))))
        if (!f.trimmed().isEmpty())
            faecher << f.trimmed();
    return faecher.join(QStringLiteral(", "));
}

Textmass::Textmass(double punkt, bool fett) : punkt_(punkt), fett_(fett), schrift_(seitenSchrift(punkt, fett)) {}

double Textmass::breite(const QString &text) const
{
    // Font metrics are in tenfold pixels, so dividing by Feinheit gives points.
    return QFontMetricsF(schrift_).horizontalAdvance(text) / Feinheit;
}

double Textmass::hoehe() const
{
    return QFontMetricsF(schrift_).height() / Feinheit;
}

double Textmass::zeilenabstand() const
{
    return QFontMetricsF(schrift_).lineSpacing() / Feinheit;
}

// Greedy breaking per paragraph: each piece joins the current line if it fits, blank included, and
// otherwise starts the next line.
QStringList Textmass::zeilen(const QString &text, double max) const
{
    const QFontMetricsF fm(schrift_);
    const auto b = [&](const QString &t) { return fm.horizontalAdvance(t) / Feinheit; };
    const double blank = b(QStringLiteral(" ")), strich = b(QStringLiteral("-"));
    QStringList ergebnis;
    for (const QString &absatz : text.split(u'\n')) {
        QString zeile;
        double breite = 0;
        bool blankDavor = false;
        const auto abschliessen = [&] {
            ergebnis << zeile;
            zeile.clear();
            breite = 0;
        };
        for (Stueck s : stuecke(absatz)) {
            double w = b(s.text);
            // The blank's width counts only when the previous piece ended at a blank; after "/",
            // "(" or a hyphen the next piece follows directly.
            const double luecke = zeile.isEmpty() ? 0 : (blankDavor ? blank : 0);
            // A piece that overflows closes the line; the blank it would need is not carried over,
            // so the new line starts with the piece.
            if (!zeile.isEmpty() && breite + luecke + w > max)
                abschliessen();
            else if (!zeile.isEmpty()) {
                if (blankDavor)
                    zeile += u' ';
                breite += luecke;
            }
            // A piece wider than a whole line: hyphenated where the line is full.
            while (w > max && s.text.size() > 1) {
                qsizetype n = 0;
                double bis = 0;
                // Stops one character short, so the rest never becomes empty and each pass makes
                // progress.
                while (n < s.text.size() - 1) {
                    const double z = b(s.text.at(n));
                    if (bis + z + strich > max)
                        break;
                    bis += z;
                    ++n;
                }
                // Takes at least one character even when one character plus hyphen exceeds max, so
                // the loop still ends.
                n = std::max<qsizetype>(n, 1);
                const QString teil = s.text.left(n);
                // A hyphen is added only after a letter or digit, so a break after a symbol gets
                // none.
                zeile += teil.back().isLetterOrNumber() ? teil + u'-' : teil;
                abschliessen();
                s.text = s.text.mid(n);
                w = b(s.text);
            }
            zeile += s.text;
            breite += w;
            blankDavor = s.blank;
        }
        // Each paragraph gives at least one line; an empty paragraph gives one empty line.
        ergebnis << zeile;
    }
    // Pieces measured apart may add up a little short of the line as the painter sets it.
    for (qsizetype i = 0; i < ergebnis.size(); ++i) {
        QString &z = ergebnis[i];
        // A line still wider than max plus 0.01 pt is split at its last blank; the rest is
        // inserted as the next line and is checked again on the next pass.
        if (b(z) <= max + 0.01)
            continue;
        const qsizetype blankStelle = z.lastIndexOf(u' ');
        if (blankStelle > 0) {
            const QString rest = z.mid(blankStelle + 1);
            z.truncate(blankStelle);
            ergebnis.insert(i + 1, rest);
        }
    }
    return ergebnis;
}

Seitenelement textElement(const QRectF &platz, const QStringList &zeilen, const Textmass &m, int ausrichtung,
                          Seitenelement::Rolle rolle)
{
    double breite = 0;
    for (const QString &z : zeilen)
        breite = std::max(breite, m.breite(z));
    // The box is the widest line, capped at the given width, and then placed inside it by the
    // alignment.
    breite = std::min(breite, platz.width());
    double links = platz.left();
    if (ausrichtung & Qt::AlignRight)
        links = platz.right() - breite;
    else if (ausrichtung & Qt::AlignHCenter)
        links = platz.left() + (platz.width() - breite) / 2;
    Seitenelement e;
    e.art = Seitenelement::Text;
    e.rolle = rolle;
    // Even an empty list gets one line's height.
    e.rect = QRectF(links, platz.top(), breite, m.hoehe(std::max<qsizetype>(1, zeilen.size())));
    e.text = zeilen.join(u'\n');
    e.punkt = m.punkt();
    e.fett = m.fett();
    // Only the horizontal flags are kept; painting adds AlignTop itself.
    e.ausrichtung = ausrichtung & Qt::AlignHorizontal_Mask;
    return e;
}

Seitenelement linienElement(QPointF von, QPointF bis, double staerke)
{
    Seitenelement e;
    e.art = Seitenelement::Linie;
    e.rolle = Seitenelement::Rahmen;
    e.rect = QRectF(von, bis);
    e.punkt = staerke;
    return e;
}

Seitenelement flaechenElement(const QRectF &r, const QColor &farbe)
{
    Seitenelement e;
    e.art = Seitenelement::Flaeche;
    e.rolle = Seitenelement::Rahmen;
    e.rect = r;
    e.farbe = farbe;
    return e;
}

void Seitenlayout::setRaender(double mm, const QMarginsF &mindest)
{
    // Example: mm 3 with mindest left 6 gives left 6 and 5 on the other sides.
    const double r = std::max(mm, 5.0);
    raender = QMarginsF(std::max(r, mindest.left()), std::max(r, mindest.top()), std::max(r, mindest.right()),
                        std::max(r, mindest.bottom()));
}

QPageLayout Seitenlayout::papier(int nr) const
{
    // A number outside the pages falls back to portrait, here and in blatt and innen.
    const auto o = nr >= 0 && nr < anzahl() ? seiten[size_t(nr)].ausrichtung : QPageLayout::Portrait;
    return QPageLayout(QPageSize(QPageSize::A4), o, raender, QPageLayout::Millimeter);
}

QRectF Seitenlayout::blatt(int nr) const
{
    const auto o = nr >= 0 && nr < anzahl() ? seiten[size_t(nr)].ausrichtung : QPageLayout::Portrait;
    return QRectF(QPointF(0, 0), a4(o));
}

QRectF Seitenlayout::innen(QPageLayout::Orientation o) const
{
    return QRectF(QPointF(0, 0), a4(o)).marginsRemoved(raender * MmZuPunkt);
}

QRectF Seitenlayout::innen(int nr) const
{
    return innen(nr >= 0 && nr < anzahl() ? seiten[size_t(nr)].ausrichtung : QPageLayout::Portrait);
}

double Seitenlayout::kopfhoehe(QPageLayout::Orientation o) const
{
    const Textmass m(kopfPunkt, true);
    // The heading is measured as one paragraph at the inner width, exactly as rahmenSetzen breaks
    // it, plus 8 points of room below it.
    return m.hoehe(m.zeilen(bereinigt(kopf).replace(u'\n', u' '), innen(o).width()).size()) + 8;
}

double Seitenlayout::fusshoehe() const
{
    return Textmass(fussPunkt).hoehe() + 6;
}

QRectF Seitenlayout::satzspiegel(QPageLayout::Orientation o) const
{
    const QRectF i = innen(o);
    return QRectF(i.left(), i.top() + kopfhoehe(o), i.width(), i.height() - kopfhoehe(o) - fusshoehe());
}

// The returned reference is valid only until the next page is added, because the vector may
// reallocate.
Seite &Seitenlayout::neueSeite(QPageLayout::Orientation o)
{
    seiten.emplace_back();
    seiten.back().ausrichtung = o;
    return seiten.back();
}

void Seitenlayout::rahmenSetzen()
{
    const Textmass k(kopfPunkt, true), f(fussPunkt);
    // The final count m must be known here, because every page prints "Seite n von m".
    const int m = anzahl();
    for (int n = 0; n < m; ++n) {
        Seite &s = seiten[size_t(n)];
        const QRectF i = innen(n);
        s.elemente.push_back(textElement(QRectF(i.left(), i.top(), i.width(), 0),
                                         k.zeilen(bereinigt(kopf).replace(u'\n', u' '), i.width()), k, Qt::AlignLeft,
                                         Seitenelement::Ueberschrift));
        const QString zahl = QStringLiteral("Seite %1 von %2").arg(n + 1).arg(m);
        // The page number's top sits one foot line above the inner bottom.
        const double unten = i.bottom() - f.hoehe();
        if (fuss.isEmpty()) {
            s.elemente.push_back(textElement(QRectF(i.left(), unten, i.width(), 0), {zahl}, f, Qt::AlignHCenter,
                                             Seitenelement::Seitenzahl));
            continue;
        }
        // The foot line at the left, the page number at the right; a long foot line is shortened
        // nowhere: it has the width the page number leaves.
        const double zahlBreite = f.breite(zahl);
        s.elemente.push_back(textElement(QRectF(i.right() - zahlBreite, unten, zahlBreite, 0), {zahl}, f,
                                         Qt::AlignRight, Seitenelement::Seitenzahl));
        // The foot wraps in the width left of the number, minus a 12-point gap. Its top is the
        // bottom minus its height, so its last line ends on the bottom edge.
        const QStringList zeilen = f.zeilen(bereinigt(fuss).replace(u'\n', u' '), i.width() - zahlBreite - 12);
        const double hoch = f.hoehe(zeilen.size());
        s.elemente.push_back(textElement(QRectF(i.left(), i.bottom() - hoch, i.width() - zahlBreite - 12, 0), zeilen,
                                         f, Qt::AlignLeft, Seitenelement::Fusszeile));
    }
}

void Seitenlayout::zeichneSeite(QPainter &p, int nr) const
{
    if (nr < 0 || nr >= anzahl())
        return;
    p.save();
    // Converts points to device units through the tenfold coordinates. At 600 dpi the scale is
    // 600/72/10, about 0.833, so 100 pt becomes 1000 units and then about 833 device pixels.
    p.scale(p.device()->logicalDpiX() / 72.0 / Feinheit, p.device()->logicalDpiY() / 72.0 / Feinheit);
    const auto fein = [](const QRectF &r) {
        return QRectF(r.left() * Feinheit, r.top() * Feinheit, r.width() * Feinheit, r.height() * Feinheit);
    };
    for (const Seitenelement &e : seiten[size_t(nr)].elemente) {
        switch (e.art) {
        case Seitenelement::Flaeche:
            p.fillRect(fein(e.rect), e.farbe);
            break;
        case Seitenelement::Linie: {
            QPen stift(e.farbe, e.punkt * Feinheit);
            // Flat caps make a line end exactly at its end points and not half its width beyond
            // them.
            stift.setCapStyle(Qt::FlatCap);
            p.setPen(stift);
            const QRectF r = fein(e.rect);
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case Seitenelement::Text: {
            p.setFont(seitenSchrift(e.punkt, e.fett));
            p.setPen(e.farbe);
            const QRectF r = fein(e.rect);
            // The box is the text's own, lines already broken; nothing is clipped.
            if (e.hochkant) {
                p.save();
                // Rotating by -90 degrees about the box's bottom-left corner makes the text run
                // upwards; the drawing box swaps width and height to match.
                p.translate(r.bottomLeft());
                p.rotate(-90);
                p.drawText(QRectF(0, 0, r.height(), r.width()), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.text);
                p.restore();
            } else {
                p.drawText(r, e.ausrichtung | Qt::AlignTop | Qt::TextDontClip, e.text);
            }
            break;
        }
        }
    }
    p.restore();
}

bool seitenDrucken(const Seitenlayout &dokument, QPagedPaintDevice &geraet)
{
    QPainter p;
    for (int i = 0; i < dokument.anzahl(); ++i) {
        // The items carry their own margins; the device paints the whole sheet.
        QPageLayout blatt(QPageSize(QPageSize::A4), dokument.seiten[size_t(i)].ausrichtung, QMarginsF());
        blatt.setMode(QPageLayout::FullPageMode);
        // Set before begin or newPage, so each sheet takes its own page's orientation.
        geraet.setPageLayout(blatt);
        if (i == 0 ? !p.begin(&geraet) : !geraet.newPage())
            return false;
        dokument.zeichneSeite(p, i);
    }
    // With no pages the painter never began, so there is nothing to end.
    return dokument.anzahl() == 0 || p.end();
}

QMarginsF druckbarerRand(const QPagedPaintDevice &geraet)
{
    QPageLayout l = geraet.pageLayout();
    l.setUnits(QPageLayout::Millimeter);
    const QMarginsF m = l.minimumMargins();
    // Taking the largest side for all four sides keeps the margins valid whichever way the paper
    // is turned.
    const double r = std::max({m.left(), m.top(), m.right(), m.bottom()});
    return QMarginsF(r, r, r, r);
}

} // namespace quenlar
