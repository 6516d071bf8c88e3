#include "seitenlayout.h"

#include "report/bandbericht.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quenlar {

namespace {

// Fonts are measured and painted at ten device units per point: pixel sizes are whole numbers,
// and a tenth of a point keeps 9.5 pt and the grade list's 8.7 pt apart.
constexpr double Feinheit = 10;
const QString Auslassung = QStringLiteral("…");

QFont feinSchrift(double punkt, bool fett)
{
    QFont f = alStandardSchrift();
    f.setPixelSize(qMax(1, int(std::lround(punkt * Feinheit))));
    f.setBold(fett);
    // No hinting: the advances must not depend on the size a device paints at.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// Measures in points.
class Mass {
public:
    Mass(double punkt, bool fett) : fm_(feinSchrift(punkt, fett)) {}
    double breite(const QString &t) const { return fm_.horizontalAdvance(t) / Feinheit; }
    double hoehe() const { return fm_.height() / Feinheit; }
    double zeilenabstand() const { return fm_.lineSpacing() / Feinheit; }
    QString gekuerzt(const QString &t, double breite) const
    {
        if (this->breite(t) <= breite)
            return t;
        // Shorten by whole characters until text and "…" fit; an empty cell is never shortened.
        QString k = t;
        while (!k.isEmpty() && this->breite(k + Auslassung) > breite)
            k.chop(1);
        while (k.endsWith(u' ') || k.endsWith(u','))
            k.chop(1);
        return k + Auslassung;
    }
    // Greedy word wrap; a word wider than the line is broken between characters.
    QStringList umbrochen(const QString &t, double breite) const
    {
        QStringList zeilen;
        QString zeile;
        for (const QString &wort : t.split(u' ', Qt::SkipEmptyParts)) {
            const QString versuch = zeile.isEmpty() ? wort : zeile + u' ' + wort;
            if (this->breite(versuch) <= breite) {
                zeile = versuch;
                continue;
            }
            if (!zeile.isEmpty())
                zeilen << zeile;
            zeile = wort;
            while (this->breite(zeile) > breite && zeile.size() > 1) {
                qsizetype n = zeile.size() - 1;
                while (n > 1 && this->breite(zeile.left(n)) > breite)
                    --n;
                zeilen << zeile.left(n);
                zeile = zeile.mid(n);
            }
        }
        if (!zeile.isEmpty() || zeilen.isEmpty())
            zeilen << zeile;
        return zeilen;
    }

private:
    QFontMetricsF fm_;
};

QString einzeilig(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

// A text item whose rectangle is the text's own box, aligned within the cell.
Seitenelement textIn(const QRectF &zelle, const QStringList &zeilen, const Mass &m, double punkt, bool fett,
                     int ausrichtung, Seitenelement::Rolle rolle)
{
    double breite = 0;
    for (const QString &z : zeilen)
        breite = std::max(breite, m.breite(z));
    breite = std::min(breite, zelle.width());
    double links = zelle.left();
    if (ausrichtung & Qt::AlignRight)
        links = zelle.right() - breite;
    else if (ausrichtung & Qt::AlignHCenter)
        links = zelle.left() + (zelle.width() - breite) / 2;
    Seitenelement e;
    e.art = Seitenelement::Text;
    e.rolle = rolle;
    e.rect = QRectF(links, zelle.top(), breite, (zeilen.size() - 1) * m.zeilenabstand() + m.hoehe());
    e.text = zeilen.join(u'\n');
    e.punkt = punkt;
    e.fett = fett;
    e.ausrichtung = ausrichtung & Qt::AlignHorizontal_Mask;
    return e;
}

Seitenelement linie(QPointF a, QPointF b, double staerke, Seitenelement::Rolle rolle = Seitenelement::Rahmen)
{
    Seitenelement e;
    e.art = Seitenelement::Linie;
    e.rolle = rolle;
    e.rect = QRectF(a, b);
    e.punkt = staerke;
    return e;
}

} // namespace

QFont listenSchrift(double punkt, bool fett)
{
    return feinSchrift(punkt, fett);
}

QRectF Seitenlayout::blatt() const
{
    // From millimetres: Qt's sheet and margins in points are whole points.
    const QSizeF mm = papier.fullRect(QPageLayout::Millimeter).size();
    return QRectF(0, 0, mm.width() * 72 / 25.4, mm.height() * 72 / 25.4);
}

QRectF Seitenlayout::innen() const
{
    const QMarginsF r = papier.margins(QPageLayout::Millimeter) * (72 / 25.4);
    return blatt().marginsRemoved(r);
}

void Seitenlayout::zeichneSeite(QPainter &p, int nr) const
{
    if (nr < 0 || nr >= anzahl())
        return;
    p.save();
    const double sx = p.device()->logicalDpiX() / 72.0 / Feinheit, sy = p.device()->logicalDpiY() / 72.0 / Feinheit;
    p.scale(sx, sy);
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
            stift.setCapStyle(Qt::FlatCap);
            p.setPen(stift);
            const QRectF r = fein(e.rect);
            p.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case Seitenelement::Text: {
            p.setFont(feinSchrift(e.punkt, e.fett));
            p.setPen(e.farbe);
            // The box is the text's own, lines already broken; nothing is clipped.
            p.drawText(fein(e.rect), e.ausrichtung | Qt::AlignTop | Qt::TextDontClip, e.text);
            break;
        }
        }
    }
    p.restore();
}

bool seitenDrucken(const std::vector<const Seitenlayout *> &listen, QPagedPaintDevice &geraet)
{
    QPainter p;
    bool erste = true;
    for (const Seitenlayout *l : listen) {
        // The items carry their own margins; the device paints the whole sheet.
        QPageLayout blatt(l->papier.pageSize(), l->papier.orientation(), QMarginsF());
        blatt.setMode(QPageLayout::FullPageMode);
        for (int i = 0; i < l->anzahl(); ++i) {
            if (erste) {
                geraet.setPageLayout(blatt);
                if (!p.begin(&geraet))
                    return false;
                erste = false;
            } else {
                geraet.setPageLayout(blatt);
                if (!geraet.newPage())
                    return false;
            }
            l->zeichneSeite(p, i);
        }
    }
    return erste || p.end();
}

QMarginsF druckbarerRand(const QPagedPaintDevice &geraet)
{
    QPageLayout l = geraet.pageLayout();
    l.setUnits(QPageLayout::Millimeter);
    // The same on every side, so that it holds in either orientation.
    const QMarginsF m = l.minimumMargins();
    const double r = std::max({m.left(), m.top(), m.right(), m.bottom()});
    return QMarginsF(r, r, r, r);
}

Seitenlayout Listensatz::layouten(const QMarginsF &mindestRand) const
{
    Seitenlayout l;
    l.titel = titel;
    const double rand = std::max(randMM, 5.0);
    const QMarginsF raender(std::max(rand, mindestRand.left()), std::max(rand, mindestRand.top()),
                            std::max(rand, mindestRand.right()), std::max(rand, mindestRand.bottom()));
    l.papier = QPageLayout(QPageSize(QPageSize::A4), ausrichtung, raender, QPageLayout::Millimeter);
    const QRectF innen = l.innen();

    const Mass zelle(punkt, false), kopf(punkt, kopfFett), ueber(punkt + 3, true), fuss(punkt - 1, false);
    const double zeilenhoehe = zelle.hoehe() * zeilenAbstand;
    const double luft = (zeilenhoehe - zelle.hoehe()) / 2;

    // Column edges across the width inside the margins.
    double summe = 0;
    for (const Listenspalte &s : spalten)
        summe += s.breite;
    std::vector<double> x{innen.left()};
    for (const Listenspalte &s : spalten)
        x.push_back(x.back() + innen.width() * s.breite / (summe > 0 ? summe : 1));
    const auto zellbreite = [&](size_t k) { return x[k + 1] - x[k] - 2 * innenabstand; };

    // Column headings wrap rather than shorten: a heading is always whole.
    std::vector<QStringList> koepfe;
    double kopfhoehe = zelle.hoehe();
    for (size_t k = 0; k < spalten.size(); ++k) {
        koepfe.push_back(kopf.umbrochen(spalten[k].titel, zellbreite(k)));
        kopfhoehe = std::max(kopfhoehe, (koepfe.back().size() - 1) * kopf.zeilenabstand() + kopf.hoehe());
    }
    kopfhoehe += 2 * luft;
    const double fusshoehe = fuss.hoehe() + 6;
    const double unten = innen.bottom() - fusshoehe;

    double y = 0, tabelleOben = 0;
    int zeilenAufSeite = 0;
    const auto seiteBeginnen = [&] {
        l.seiten.emplace_back();
        auto &el = l.seiten.back().elemente;
        el.push_back(textIn(QRectF(innen.left(), innen.top(), innen.width(), 0),
                            {ueber.gekuerzt(einzeilig(ueberschrift), innen.width())}, ueber, punkt + 3, true,
                            Qt::AlignLeft, Seitenelement::Ueberschrift));
        tabelleOben = innen.top() + ueber.hoehe() + 8;
        for (size_t k = 0; k < spalten.size(); ++k) {
            Seitenelement t = textIn(QRectF(x[k] + innenabstand, tabelleOben + luft, zellbreite(k), 0), koepfe[k],
                                     kopf, punkt, kopfFett, spalten[k].ausrichtung, Seitenelement::Spaltenkopf);
            t.spalte = int(k);
            el.push_back(t);
        }
        y = tabelleOben + kopfhoehe;
        el.push_back(linie({innen.left(), y}, {innen.right(), y}, 0.8));
        zeilenAufSeite = 0;
    };
    // Shadings and column lines run from the headings to the last row; they go under the texts.
    const auto seiteAbschliessen = [&] {
        auto &el = l.seiten.back().elemente;
        std::vector<Seitenelement> unter;
        for (size_t k = 0; k < spalten.size(); ++k) {
            if (spalten[k].schattiert) {
                Seitenelement f;
                f.art = Seitenelement::Flaeche;
                f.rolle = Seitenelement::Rahmen;
                f.rect = QRectF(QPointF(x[k], tabelleOben), QPointF(x[k + 1], y));
                f.farbe = QColor(0xD8, 0xD8, 0xD8);
                unter.push_back(f);
            }
            if (spalten[k].trennlinie)
                el.push_back(linie({x[k], tabelleOben}, {x[k], y}, 0.5));
        }
        el.insert(el.begin(), unter.begin(), unter.end());
    };

    seiteBeginnen();
    if (zeilen.empty()) {
        l.seiten.back().elemente.push_back(textIn(QRectF(x[0] + innenabstand, y + luft, innen.width() - 2 * innenabstand, 0),
                                                  {zelle.gekuerzt(leerText, innen.width())}, zelle, punkt, false,
                                                  Qt::AlignLeft, Seitenelement::Leerzeile));
        y += zeilenhoehe;
        l.seiten.back().elemente.push_back(linie({innen.left(), y}, {innen.right(), y}, 0.4));
    }
    for (size_t z = 0; z < zeilen.size(); ++z) {
        // A row grows to the lines its wrapped cells need and is never split across pages.
        std::vector<QStringList> texte;
        double hoehe = zelle.hoehe();
        for (size_t k = 0; k < spalten.size(); ++k) {
            const QString t = einzeilig(k < size_t(zeilen[z].size()) ? zeilen[z][qsizetype(k)] : QString());
            texte.push_back(spalten[k].umbrechen ? zelle.umbrochen(t, zellbreite(k))
                                                 : QStringList{zelle.gekuerzt(t, zellbreite(k))});
            hoehe = std::max(hoehe, (texte.back().size() - 1) * zelle.zeilenabstand() + zelle.hoehe());
        }
        hoehe += 2 * luft;
        const bool voll = zeilenJeSeite > 0 && zeilenAufSeite >= zeilenJeSeite;
        if (zeilenAufSeite > 0 && (voll || y + hoehe > unten)) {
            seiteAbschliessen();
            seiteBeginnen();
        }
        auto &el = l.seiten.back().elemente;
        for (size_t k = 0; k < spalten.size(); ++k) {
            if (texte[k].size() == 1 && texte[k].first().isEmpty())
                continue;
            Seitenelement t = textIn(QRectF(x[k] + innenabstand, y + luft, zellbreite(k), 0), texte[k], zelle, punkt,
                                     false, spalten[k].ausrichtung, Seitenelement::Zelle);
            t.zeile = int(z);
            t.spalte = int(k);
            el.push_back(t);
        }
        y += hoehe;
        el.push_back(linie({innen.left(), y}, {innen.right(), y}, 0.4));
        ++zeilenAufSeite;
    }
    seiteAbschliessen();

    const int m = l.anzahl();
    for (int n = 0; n < m; ++n)
        l.seiten[size_t(n)].elemente.push_back(
            textIn(QRectF(innen.left(), innen.bottom() - fuss.hoehe(), innen.width(), 0),
                   {QStringLiteral("Seite %1 von %2").arg(n + 1).arg(m)}, fuss, punkt - 1, false, Qt::AlignHCenter,
                   Seitenelement::Seitenzahl));
    return l;
}

} // namespace quenlar
