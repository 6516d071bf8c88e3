/*
 * Sets blocks of text elements one below another onto the pages of a Seitenlayout, in a given
 * orientation. A running y position inside the page's type area decides when a block no longer
 * fits and a new page is started. absatz builds blocks through zeilen and places them through
 * setze, which calls neueSeite when needed.
 */
#include "blocksatz.h"

namespace quenlar {

Blocksatz::Blocksatz(Seitenlayout &dokument, QPageLayout::Orientation ausrichtung)
    : dok_(dokument), ausrichtung_(ausrichtung), spiegel_(dokument.satzspiegel(ausrichtung))
{
}

void Blocksatz::neueSeite()
{
    auto &el = dok_.neueSeite(ausrichtung_).elemente;
    y_ = spiegel_.top();
    begonnen_ = true;
    // With an empty continuation text the page begins at the top of the type area; otherwise that
    // text is set first, with 6 units below it.
    if (fortsetzung.isEmpty())
        return;
    const Textmass m(10, true);
    const QStringList z = m.zeilen(fortsetzung, breite());
    el.push_back(textElement(QRectF(links(), y_, breite(), 0), z, m));
    y_ += m.hoehe(z.size()) + 6;
}

void Blocksatz::setze(const Block &b)
{
    setze(b, 0);
}

void Blocksatz::setze(const Block &b, double danach)
{
    // A block at the top of a page is placed even when it is taller than the page, so it cannot
    // start new pages forever; the first call always opens a page.
    const bool seitenanfang = begonnen_ && y_ <= spiegel_.top() + 0.01;
    if (!begonnen_ || (!seitenanfang && y_ + b.hoehe + danach > spiegel_.bottom()))
        neueSeite();
    auto &el = dok_.seiten.back().elemente;
    for (Seitenelement e : b.elemente) {
        e.rect.translate(0, y_);
        el.push_back(e);
    }
    y_ += b.hoehe;
}

void Blocksatz::abstand(double punkte)
{
    // Space is dropped at the top of a page and is capped at the bottom of the type area.
    if (begonnen_ && y_ > spiegel_.top() + 0.01)
        y_ = std::min(y_ + punkte, spiegel_.bottom());
}

double Blocksatz::zeilen(Block &blk, const QStringList &zeilen, double x, double y, const Textmass &m)
{
    for (const QString &z : zeilen) {
        blk.elemente.push_back(textElement(QRectF(x, y, 0, 0), {z}, m, Qt::AlignLeft));
        blk.elemente.back().rect.setWidth(m.breite(z));
        y += m.zeilenabstand();
    }
    blk.hoehe = std::max(blk.hoehe, y);
    return y;
}

void Blocksatz::absatz(const QString &titel, const QString &text, const Textmass &titelMass, const Textmass &textMass,
                       double einzug, double danach)
{
    const QStringList t = textMass.zeilen(bereinigt(text), breite() - einzug);
    Block kopf;
    double y = 0;
    if (!titel.isEmpty())
        y = zeilen(kopf, titelMass.zeilen(titel, breite()), links(), 0, titelMass);
    // The title and up to two text lines form one block, so a heading never stays alone at the
    // foot of a page; the later lines are placed one by one.
    const qsizetype mit = std::min<qsizetype>(2, t.size());
    y = zeilen(kopf, t.mid(0, mit), links() + einzug, y, textMass);
    kopf.hoehe = y;
    setze(kopf);
    for (qsizetype i = mit; i < t.size(); ++i) {
        Block z;
        zeilen(z, {t[i]}, links() + einzug, 0, textMass);
        z.hoehe = textMass.zeilenabstand();
        setze(z);
    }
    abstand(danach);
}

} // namespace quenlar
