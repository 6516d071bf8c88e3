/*
 * Lays out a table as page items in the page engine. Column widths are worked out first, from
 * fitted content, fixed points or shares of the rest. Then the headings are broken, and rows are
 * added page by page, each page repeating the headings. Shadings and column lines are closed off
 * at the end of each page, and an optional legend follows the last row. layouten builds the
 * document, sets margins and type sizes, and adds the page frame last.
 */
#include "tabellensatz.h"

#include <QRegularExpression>

#include <algorithm>

namespace quenlar {

Seitenlayout Tabellensatz::layouten(const QMarginsF &mindestRand) const
{
    Seitenlayout l;
    l.titel = titel;
    l.kopf = ueberschrift;
    l.fuss = fuss;
    // The heading is three points larger than the cells and the foot one point smaller.
    l.kopfPunkt = punkt + 3;
    l.fussPunkt = punkt - 1;
    l.setRaender(randMM, mindestRand);
    setzen(l);
    // Called after setzen, since the page count must be final for "Seite n von m".
    l.rahmenSetzen();
    return l;
}

void Tabellensatz::setzen(Seitenlayout &l) const
{
    const QRectF spiegel = l.satzspiegel(ausrichtung);
    const Textmass zelle(punkt, false), kopf(punkt, kopfFett), klein(punkt - 1, false);
    // Example: a cell height of 12 with zeilenAbstand 1.5 gives rows of 18 with 3 points of room
    // above and below the text.
    const double zeilenhoehe = zelle.hoehe() * zeilenAbstand;
    const double luft = (zeilenhoehe - zelle.hoehe()) / 2;

    // Column edges across the width inside the margins.
    // A fitting column takes what its cells and heading words need, longer texts wrap.
    std::vector<Tabellenspalte> sp = spalten;
    for (size_t k = 0; k < sp.size(); ++k) {
        if (!sp[k].passend)
            continue;
        // An upright heading needs only one line's height across the column.
        double w = sp[k].hochkant ? kopf.hoehe() : 0;
        if (!sp[k].hochkant)
            for (const QString &wort : bereinigt(sp[k].titel).split(QRegularExpression(QStringLiteral("\\s+|(?<=/)"))))
                w = std::max(w, kopf.breite(wort));
        for (const QStringList &z : zeilen)
            w = std::max(w, zelle.breite(bereinigt(z.value(qsizetype(k))).replace(u'\n', u' ')));
        // Text width is capped at 95 points, so longer cells wrap; padding on both sides and half
        // a point are added.
        sp[k].punkte = std::min(w, 95.0) + 2 * innenabstand + 0.5;
    }
    // Fixed columns first; the relative ones share the rest (all shrink alike if nothing is left).
    double summe = 0, fest = 0;
    for (const Tabellenspalte &s : sp)
        (s.punkte > 0 ? fest : summe) += s.punkte > 0 ? s.punkte : s.breite;
    const double frei = spiegel.width() - fest;
    // Fixed columns are scaled when they overflow, or when no shared column is left. Example: a
    // width of 500 with 600 fixed gives 0.833, so they fill 500 exactly and shared columns get
    // nothing; 400 fixed alone gives 1.25.
    const double festMass = frei < 0 || (summe <= 0 && fest > 0) ? spiegel.width() / fest : 1;
    std::vector<double> x{spiegel.left()};
    for (const Tabellenspalte &s : sp)
        x.push_back(x.back() + (s.punkte > 0 ? s.punkte * festMass : std::max(frei, 0.0) * s.breite / (summe > 0 ? summe : 1)));
    const auto zellbreite = [&](size_t k) { return x[k + 1] - x[k] - 2 * innenabstand; };

    // Column headings wrap as cells do; an upright heading is as high as it is long.
    std::vector<QStringList> koepfe;
    double kopfhoehe = zelle.hoehe();
    for (size_t k = 0; k < spalten.size(); ++k) {
        if (spalten[k].hochkant) {
            koepfe.push_back({bereinigt(spalten[k].titel).replace(u'\n', u' ')});
            // An upright heading's length sets the heading row's height.
            kopfhoehe = std::max(kopfhoehe, kopf.breite(koepfe.back().first()));
        } else {
            koepfe.push_back(kopf.zeilen(bereinigt(spalten[k].titel), zellbreite(k)));
            kopfhoehe = std::max(kopfhoehe, kopf.hoehe(koepfe.back().size()));
        }
    }
    kopfhoehe += 2 * luft;
    const double unten = spiegel.bottom();

    double y = 0, tabelleOben = 0;
    int zeilenAufSeite = 0;
    const auto seiteBeginnen = [&] {
        auto &el = l.neueSeite(ausrichtung).elemente;
        tabelleOben = spiegel.top();
        for (size_t k = 0; k < spalten.size(); ++k) {
            Seitenelement t;
            if (spalten[k].hochkant) {
                const double w = kopf.breite(koepfe[k].first());
                const double mitte = (x[k] + x[k + 1]) / 2;
                t = textElement(QRectF(0, 0, w, 0), koepfe[k], kopf, Qt::AlignLeft, Seitenelement::Spaltenkopf);
                // The box is one line wide and the text's length high, centred on the column, its
                // bottom resting one luft above the heading rule.
                t.rect = QRectF(mitte - kopf.hoehe() / 2, tabelleOben + kopfhoehe - luft - w, kopf.hoehe(), w);
                t.hochkant = true;
            } else {
                t = textElement(QRectF(x[k] + innenabstand, tabelleOben + luft, zellbreite(k), 0), koepfe[k], kopf,
                                spalten[k].ausrichtung, Seitenelement::Spaltenkopf);
            }
            t.spalte = int(k);
            el.push_back(t);
        }
        y = tabelleOben + kopfhoehe;
        // Rows start right under this rule.
        el.push_back(linienElement({spiegel.left(), y}, {spiegel.right(), y}, 0.8));
        zeilenAufSeite = 0;
    };
    // Shadings and column lines run from the headings to the last row; shadings go under the texts.
    const auto seiteAbschliessen = [&] {
        auto &el = l.seiten.back().elemente;
        std::vector<Seitenelement> unter;
        for (size_t k = 0; k < spalten.size(); ++k) {
            if (spalten[k].schattiert)
                unter.push_back(flaechenElement(QRectF(QPointF(x[k], tabelleOben), QPointF(x[k + 1], y)),
                                                QColor(0xD8, 0xD8, 0xD8)));
            if (spalten[k].trennlinie)
                el.push_back(linienElement({x[k], tabelleOben}, {x[k], y}, 0.5));
        }
        // Shadings go to the front of the item list, so they are painted before, and so under, the
        // texts and lines.
        el.insert(el.begin(), unter.begin(), unter.end());
    };

    seiteBeginnen();
    if (zeilen.empty()) {
        auto &el = l.seiten.back().elemente;
        // With no rows, leerText spans the whole width as one entry.
        const QStringList leer = zelle.zeilen(bereinigt(leerText), spiegel.width() - 2 * innenabstand);
        el.push_back(textElement(QRectF(x[0] + innenabstand, y + luft, spiegel.width() - 2 * innenabstand, 0), leer,
                                 zelle, Qt::AlignLeft, Seitenelement::Leerzeile));
        y += zelle.hoehe(leer.size()) + 2 * luft;
        el.push_back(linienElement({spiegel.left(), y}, {spiegel.right(), y}, 0.4));
    }
    for (size_t z = 0; z < zeilen.size(); ++z) {
        std::vector<QStringList> texte;
        double hoehe = zelle.hoehe();
        for (size_t k = 0; k < spalten.size(); ++k) {
            const QString t = bereinigt(k < size_t(zeilen[z].size()) ? zeilen[z][qsizetype(k)] : QString());
            texte.push_back(zelle.zeilen(QString(t).replace(u'\n', u' '), zellbreite(k)));
            hoehe = std::max(hoehe, zelle.hoehe(texte.back().size()));
        }
        hoehe += 2 * luft;
        const bool voll = zeilenJeSeite > 0 && zeilenAufSeite >= zeilenJeSeite;
        // A page holding no row yet always takes the next row, so a row taller than the free space
        // stays there rather than opening page after page.
        if (zeilenAufSeite > 0 && (voll || y + hoehe > unten)) {
            seiteAbschliessen();
            seiteBeginnen();
        }
        auto &el = l.seiten.back().elemente;
        for (size_t k = 0; k < spalten.size(); ++k) {
            // A cell that breaks to one empty line gets no item.
            if (texte[k].size() == 1 && texte[k].first().isEmpty())
                continue;
            Seitenelement t = textElement(QRectF(x[k] + innenabstand, y + luft, zellbreite(k), 0), texte[k], zelle,
                                          spalten[k].ausrichtung, Seitenelement::Zelle);
            t.zeile = int(z);
            t.spalte = int(k);
            el.push_back(t);
        }
        y += hoehe;
        el.push_back(linienElement({spiegel.left(), y}, {spiegel.right(), y}, 0.4));
        ++zeilenAufSeite;
    }
    seiteAbschliessen();

    // The legend under the last row, on a page of its own when the last one is full.
    if (legende.isEmpty())
        return;
    QStringList zeilenDerLegende;
    for (const QString &t : legende)
        zeilenDerLegende << klein.zeilen(bereinigt(t), spiegel.width());
    const double hoch = klein.hoehe(zeilenDerLegende.size()) + 6;
    // The legend page is a plain page without column headings; y restarts at the top of the text
    // area.
    if (y + hoch > unten) {
        l.neueSeite(ausrichtung);
        y = spiegel.top();
    }
    l.seiten.back().elemente.push_back(
        textElement(QRectF(spiegel.left(), y + 6, spiegel.width(), 0), zeilenDerLegende, klein));
}

} // namespace quenlar
