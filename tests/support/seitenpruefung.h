#pragma once
// The one document checker: reads laid-out pages as a teacher would. Every page has its heading
// and "Seite n von m", margins of at least 5 mm, every item inside them, every text line within its
// box, no text over another, no text shortened, and every table row whole on one page. Serves
// every document: the lists, the class overview's print, the Konferenzmappe.

#include "report/seitenlayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quenlar::test {

// What the checker read, for the checks of a particular document.
struct Gelesen {
    std::vector<QStringList> seitentexte;                 // every text of a page, its lines joined by " "
    std::map<std::pair<int, int>, QString> zellen;        // (row, column) -> the cell as printed
    std::vector<std::pair<int, int>> zeilenJeSeite;       // first and last table row of each page, -1 without
};

// Letters in their order, without blanks, hyphens and line breaks: what wrapping must keep.
inline QString buchstaben(QString t)
{
    t.remove(u' ');
    t.remove(u'-');
    t.remove(u'\n');
    return t;
}

inline bool innerhalb(const QRectF &innen, const QRectF &r)
{
    const double e = 0.01;
    return r.left() >= innen.left() - e && r.right() <= innen.right() + e && r.top() >= innen.top() - e
        && r.bottom() <= innen.bottom() + e;
}

inline Gelesen pruefeDokument(const Seitenlayout &l)
{
    Gelesen g;
    EXPECT_GE(l.anzahl(), 1);
    const double fuenfMm = 5 / 25.4 * 72 - 0.01;
    std::map<int, std::set<int>> seitenDerZeile;
    for (int n = 0; n < l.anzahl(); ++n) {
        SCOPED_TRACE("Seite " + std::to_string(n + 1));
        const QRectF blatt = l.blatt(n), innen = l.innen(n);
        EXPECT_GE(innen.left() - blatt.left(), fuenfMm);
        EXPECT_GE(innen.top() - blatt.top(), fuenfMm);
        EXPECT_GE(blatt.right() - innen.right(), fuenfMm);
        EXPECT_GE(blatt.bottom() - innen.bottom(), fuenfMm);
        std::vector<const Seitenelement *> texte;
        int ueberschriften = 0, seitenzahlen = 0, erste = -1, letzte = -1;
        QStringList gelesen;
        for (const Seitenelement &e : l.seiten[size_t(n)].elemente) {
            if (e.art == Seitenelement::Linie) {
                EXPECT_TRUE(innerhalb(innen, QRectF(e.rect.topLeft(), QSizeF(0, 0))));
                EXPECT_TRUE(innerhalb(innen, QRectF(e.rect.bottomRight(), QSizeF(0, 0))));
                continue;
            }
            EXPECT_TRUE(innerhalb(innen, e.rect)) << e.text.toStdString();
            if (e.art != Seitenelement::Text)
                continue;
            texte.push_back(&e);
            gelesen << QString(e.text).replace(u'\n', u' ');
            EXPECT_FALSE(e.text.contains(u'…')) << e.text.toStdString();
            const Textmass m(e.punkt, e.fett);
            for (const QString &z : e.text.split(u'\n'))
                EXPECT_LE(m.breite(z), (e.hochkant ? e.rect.height() : e.rect.width()) + 0.01) << z.toStdString();
            switch (e.rolle) {
            case Seitenelement::Ueberschrift:
                ++ueberschriften;
                EXPECT_EQ(QString(e.text).replace(u'\n', u' '), bereinigt(l.kopf).replace(u'\n', u' '));
                break;
            case Seitenelement::Seitenzahl:
                ++seitenzahlen;
                EXPECT_EQ(e.text, QStringLiteral("Seite %1 von %2").arg(n + 1).arg(l.anzahl()));
                break;
            case Seitenelement::Zelle:
                seitenDerZeile[e.zeile].insert(n);
                g.zellen[{e.zeile, e.spalte}] = e.text;
                erste = erste < 0 ? e.zeile : std::min(erste, e.zeile);
                letzte = std::max(letzte, e.zeile);
                break;
            default: break;
            }
        }
        EXPECT_EQ(ueberschriften, 1);
        EXPECT_EQ(seitenzahlen, 1);
        for (size_t i = 0; i < texte.size(); ++i)
            for (size_t j = i + 1; j < texte.size(); ++j)
                EXPECT_FALSE(texte[i]->rect.intersected(texte[j]->rect).isValid())
                    << texte[i]->text.toStdString() << " / " << texte[j]->text.toStdString();
        g.seitentexte.push_back(gelesen);
        g.zeilenJeSeite.emplace_back(erste, letzte);
    }
    for (const auto &[zeile, seiten] : seitenDerZeile)
        EXPECT_EQ(seiten.size(), 1u) << "Zeile " << zeile << " ist nicht ganz auf einer Seite";
    return g;
}

// The first page (1-based) holding a text that contains `t`; 0 when none does.
inline int seiteMit(const Gelesen &g, const QString &t)
{
    for (size_t n = 0; n < g.seitentexte.size(); ++n)
        for (const QString &s : g.seitentexte[n])
            if (s.contains(t))
                return int(n) + 1;
    return 0;
}

} // namespace quenlar::test
