#pragma once
// The block builder: blocks of items placed one below the other, a block never split; a page
// break comes between blocks. Long texts are blocks of a few lines, their heading kept with the
// first of them; a page that a part begins while it runs on starts with its continuation line.

#include "report/seitenlayout.h"

namespace quenlar {

struct Block {
    double hoehe = 0;
    std::vector<Seitenelement> elemente;   // placed relative to the block's top-left (x from the page's left edge)
};

class Blocksatz {
public:
    Blocksatz(Seitenlayout &dokument, QPageLayout::Orientation ausrichtung);

    double links() const { return spiegel_.left(); }
    double breite() const { return spiegel_.width(); }
    // Room left on the page.
    double rest() const { return spiegel_.bottom() - y_; }

    // While not empty, every page this builder begins starts with this line (bold): "Name, Vorname
    // (Fortsetzung)".
    QString fortsetzung;

    void neueSeite();
    // Places `b` below what the page holds, on a new page when it does not fit.
    void setze(const Block &b);
    // Places `b` only with at least `danach` points left below it for what must follow it.
    void setze(const Block &b, double danach);
    // Free room of `punkte` before the next block, dropped at the top of a page.
    void abstand(double punkte);

    // Lines of `text` as a block at `x`, `b` wide (items relative to the block's top).
    static double zeilen(Block &blk, const QStringList &zeilen, double x, double y, const Textmass &m);
    // A part: `titel` (bold, may be empty) and the lines of `text` indented by `einzug`; the title
    // stays with the first two lines, the rest follows line by line across pages.
    void absatz(const QString &titel, const QString &text, const Textmass &titelMass, const Textmass &textMass,
                double einzug = 0, double danach = 4);

private:
    Seitenlayout &dok_;
    QPageLayout::Orientation ausrichtung_;
    QRectF spiegel_;
    double y_ = 0;
    bool begonnen_ = false;
};

} // namespace quenlar
