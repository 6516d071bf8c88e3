#pragma once
// Reading laid-out pages as a teacher would: every listed pupil and every cell on a page, headings
// and "Seite n von m" on every page, nothing outside the margins, no text over another.

#include "faelle.h"

#include "lists/listenlayout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quenlar::test {

// A class with the hard cases: pupil 1 may take a Nachprüfung in every subject, pupil 2 has a
// 42-character name, every sixth is in class 6 with a stored but hidden Nachprüfung A "ja".
inline QList<TFallSatz> konferenzklasse(int n)
{
    QList<TFallSatz> l;
    for (int i = 1; i <= n; ++i) {
        const int klasse = (i - 1) % 6 == 5 ? 6 : 7 + (i - 1) % 6;   // 7, 8, 9, 10A, 10B, 6, ...
        TFallSatz r = entschieden(QStringLiteral("Kind%1").arg(i), klasse, i % 2 || klasse == 6 ? "ja" : "nein");
        if (i == 1) {
            const QString alle = QStringLiteral("Deutsch, Mathematik, Englisch, Arbeitslehre, Naturwissenschaften, "
                                                "Religion, Geschichte, Erdkunde, Biologie, Physik, Chemie, WPU");
            for (auto s : {TFallSatz::SpalteA, TFallSatz::SpalteB, TFallSatz::SpalteQV})
                r.setNachpruefung(s, alle);
        }
        if (i == 2) {
            r.setName(QStringLiteral("Müller-Lüdenscheidts"));
            r.setVorname(QStringLiteral("Anna-Katharina Sophi"));
        }
        l << r;
    }
    return l;
}

// Width of a text line as the painter sets it, in points.
inline double textbreite(const Seitenelement &e, const QString &zeile)
{
    return QFontMetricsF(listenSchrift(e.punkt, e.fett)).horizontalAdvance(zeile) / 10.0;
}

// The first and last data row of each page.
using Seitenzeilen = std::vector<std::pair<int, int>>;

inline bool innerhalb(const QRectF &innen, const QRectF &r)
{
    const double e = 0.01;
    return r.left() >= innen.left() - e && r.right() <= innen.right() + e && r.top() >= innen.top() - e
        && r.bottom() <= innen.bottom() + e;
}

// Checks every page of `l` against the table it was laid out from; returns the rows per page.
inline Seitenzeilen pruefeSeiten(const Seitenlayout &l, const Listensatz &s)
{
    Seitenzeilen zeilen;
    const QRectF innen = l.innen();
    EXPECT_GE(l.anzahl(), 1);
    // Margins of at least 5 mm on every side.
    EXPECT_GE(innen.left(), 5 / 25.4 * 72 - 0.01);
    EXPECT_GE(innen.top(), 5 / 25.4 * 72 - 0.01);
    EXPECT_LE(innen.right(), l.blatt().right() - 5 / 25.4 * 72 + 0.01);
    EXPECT_LE(innen.bottom(), l.blatt().bottom() - 5 / 25.4 * 72 + 0.01);

    std::map<int, std::set<int>> seitenDerZeile;
    std::map<std::pair<int, int>, QString> gedruckt;
    bool leerGezeigt = false;
    for (int n = 0; n < l.anzahl(); ++n) {
        SCOPED_TRACE("Seite " + std::to_string(n + 1));
        std::vector<const Seitenelement *> texte;
        int ueberschriften = 0, seitenzahlen = 0;
        QStringList koepfe;
        int erste = -1, letzte = -1;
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
            for (const QString &z : e.text.split(u'\n'))
                EXPECT_LE(textbreite(e, z), e.rect.width() + 0.01) << z.toStdString();
            switch (e.rolle) {
            case Seitenelement::Ueberschrift:
                ++ueberschriften;
                EXPECT_EQ(e.text, s.ueberschrift);
                break;
            // A heading may wrap, even inside a word, but is printed whole.
            case Seitenelement::Spaltenkopf: koepfe << e.text.split(u'\n').join(QString()).remove(u' '); break;
            case Seitenelement::Seitenzahl:
                ++seitenzahlen;
                EXPECT_EQ(e.text, QStringLiteral("Seite %1 von %2").arg(n + 1).arg(l.anzahl()));
                break;
            case Seitenelement::Leerzeile:
                leerGezeigt = true;
                EXPECT_EQ(e.text, s.leerText);
                break;
            case Seitenelement::Zelle:
                seitenDerZeile[e.zeile].insert(n);
                gedruckt[{e.zeile, e.spalte}] = e.text;
                erste = erste < 0 ? e.zeile : std::min(erste, e.zeile);
                letzte = std::max(letzte, e.zeile);
                break;
            case Seitenelement::Rahmen: break;
            }
        }
        EXPECT_EQ(ueberschriften, 1);
        EXPECT_EQ(seitenzahlen, 1);
        QStringList titel;
        for (const Listenspalte &sp : s.spalten)
            titel << QString(sp.titel).remove(u' ');
        EXPECT_EQ(koepfe, titel);
        for (size_t i = 0; i < texte.size(); ++i)
            for (size_t j = i + 1; j < texte.size(); ++j)
                EXPECT_FALSE(texte[i]->rect.intersected(texte[j]->rect).isValid())
                    << texte[i]->text.toStdString() << " / " << texte[j]->text.toStdString();
        zeilen.emplace_back(erste, letzte);
    }

    EXPECT_EQ(leerGezeigt, s.zeilen.empty());
    for (int z = 0; z < int(s.zeilen.size()); ++z) {
        // A row is whole on one page.
        EXPECT_EQ(seitenDerZeile[z].size(), 1u) << "Zeile " << z;
        for (int k = 0; k < int(s.spalten.size()); ++k) {
            const QString soll = s.zeilen[size_t(z)].value(k).simplified();
            const QString ist = gedruckt[{z, k}];
            if (s.spalten[size_t(k)].umbrechen)
                EXPECT_EQ(ist.split(u'\n').join(u' '), soll) << "Zeile " << z;
            else if (ist != soll)
                EXPECT_TRUE(ist.endsWith(u'…') && soll.startsWith(ist.chopped(1)))
                    << ist.toStdString() << " für " << soll.toStdString();
        }
    }
    return zeilen;
}

} // namespace quenlar::test
