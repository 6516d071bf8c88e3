#pragma once
// The lists checked with the document checker: the columns of every page and every cell whole;
// and the class with the hard cases.

#include "support/faelle.h"
#include "support/seitenpruefung.h"

#include "lists/listenlayout.h"

namespace quenlar::test {

// A class with the hard cases: pupil 1 may take a Nachprüfung in every subject, pupils 2 and 3
// have long names alike but for the last letters, every sixth is in class 6 with a stored but
// hidden Nachprüfung A "ja".
inline QList<Fallsatz> konferenzklasse(int n)
{
    QList<Fallsatz> l;
    for (int i = 1; i <= n; ++i) {
        const int klasse = (i - 1) % 6 == 5 ? 6 : 7 + (i - 1) % 6;   // 7, 8, 9, 10A, 10B, 6, ...
        Fallsatz r = entschieden(QStringLiteral("Kind%1").arg(i), klasse, i % 2 || klasse == 6 ? "ja" : "nein");
        if (i == 1) {
            const QString alle = QStringLiteral("Deutsch, Mathematik, Englisch, Arbeitslehre, Naturwissenschaften, "
                                                "Religion, Geschichte, Erdkunde, Biologie, Physik, Chemie, WPU");
            for (auto s : {Fallsatz::SpalteA, Fallsatz::SpalteB, Fallsatz::SpalteQV})
                r.setNachpruefung(s, alle);
        }
        if (i == 2 || i == 3) {
            r.setName(QStringLiteral("Öhlschläger-Straßbur"));
            r.setVorname(i == 2 ? QStringLiteral("Marie-Thérèse Zoe") : QStringLiteral("Marie-Thérèse Zita"));
        }
        l << r;
    }
    return l;
}

// Checks every page of `l` with the document checker, then against the table it was laid out
// from: the column headings on every page, every cell whole. Returns the rows per page.
using Seitenzeilen = std::vector<std::pair<int, int>>;

inline Seitenzeilen pruefeSeiten(const Seitenlayout &l, const Tabellensatz &s)
{
    const Gelesen g = pruefeDokument(l);
    bool leerGezeigt = false;
    for (int n = 0; n < l.anzahl(); ++n) {
        QStringList koepfe;
        for (const Seitenelement &e : l.seiten[size_t(n)].elemente) {
            if (e.rolle == Seitenelement::Spaltenkopf)
                koepfe << buchstaben(e.text);
            if (e.rolle == Seitenelement::Leerzeile) {
                leerGezeigt = true;
                EXPECT_EQ(QString(e.text).replace(u'\n', u' '), s.leerText);
            }
        }
        QStringList titel;
        for (const Tabellenspalte &sp : s.spalten)
            titel << buchstaben(sp.titel);
        // The legend may have a page of its own.
        if (!koepfe.isEmpty() || n + 1 < l.anzahl()) {
            EXPECT_EQ(koepfe, titel) << "Seite " << n + 1;
        }
    }
    EXPECT_EQ(leerGezeigt, s.zeilen.empty());
    for (int z = 0; z < int(s.zeilen.size()); ++z)
        for (int k = 0; k < int(s.spalten.size()); ++k) {
            const auto it = g.zellen.find({z, k});
            EXPECT_EQ(it == g.zellen.end() ? QString() : buchstaben(it->second),
                      buchstaben(bereinigt(s.zeilen[size_t(z)].value(k))))
                << "Zeile " << z << ", Spalte " << k;
        }
    Seitenzeilen zeilen = g.zeilenJeSeite;
    while (!zeilen.empty() && zeilen.back().first < 0 && zeilen.size() > 1)
        zeilen.pop_back();
    return zeilen;
}

} // namespace quenlar::test
