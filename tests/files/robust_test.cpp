// Damaged input: many generated files of random bytes, cut-off files, oversized length
// bytes, class numbers outside 6..11 and state bytes above 3 are opened, shown, decided, exported
// and saved; nothing crashes and nothing but the decided fields changes.

#include "support/hilfe.h"

#include "files/falluebergabe.h"
#include "files/textexport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// A record of random bytes, made sound (as the program could have written it) unless `kaputt`.
Fallsatz erzeuge(std::mt19937 &z, bool kaputt)
{
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
    QByteArray b(Fallsatz::Groesse, '\0');
    for (auto &c : b)
        c = char(zahl(0, 255));
    Fallsatz r;
    r.setBytes(b);
    heilen(r, zahl(6, 11));
    if (kaputt) {
        switch (zahl(0, 2)) {
        case 0: r.setKlasse(zahl(0, 1) ? zahl(0, 5) : zahl(12, 255)); break;
        case 1: r.setNote(zahl(1, 20), QString(QChar(u'7' + zahl(0, 40)))); break;
        default: b = r.bytes(); b[84] = char(zahl(21, 255)); r.setBytes(b); break;   // Name's length byte
        }
    }
    for (int k = 1; k <= 20; ++k)
        r.setStatus(k, zahl(0, 9) == 0 ? zahl(0, 255) : zahl(0, 3));
    if (zahl(0, 1))
        r.setZelle(1, "x");
    return r;
}

} // namespace

TEST(Robustheit, ErzeugteDateien)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("fall.hst"), kopie = dir.filePath("kopie.hst");
    std::mt19937 z(4670);
    SkriptDialoge dialoge;

    for (int durchlauf = 0; durchlauf < 300; ++durchlauf) {
        SCOPED_TRACE(durchlauf);
        const int anzahl = std::uniform_int_distribution<int>(0, 4)(z);
        // Every fourth file holds one damaged record.
        const int kaputt = durchlauf % 4 == 0 && anzahl > 0 ? std::uniform_int_distribution<int>(1, anzahl)(z) : 0;
        QList<Fallsatz> saetze;
        for (int i = 1; i <= anzahl; ++i)
            saetze.append(erzeuge(z, i == kaputt));
        QByteArray datei = alsDatei(saetze);
        // Every third file is cut off or has bytes behind its last record.
        const int rest = durchlauf % 3 == 1 ? std::uniform_int_distribution<int>(1, 4669)(z) : 0;
        if (rest && anzahl > 0 && durchlauf % 2)
            datei.chop(rest);
        else
            datei += QByteArray(rest, '\x7f');
        ASSERT_TRUE(schreibeDatei(pfad, datei));

        Falltabelle t;
        QString fehler;
        if (rest) {
            t.fallanzahl = 1;
            EXPECT_FALSE(t.oeffnen(pfad, fehler));
            EXPECT_TRUE(fehler.startsWith(u"Die Datei fall.hst ist keine Falldatei oder ist unvollständig")) << fehler.toStdString();
            EXPECT_EQ(t.fallanzahl, 1);
            continue;
        }
        if (kaputt) {
            t.fallanzahl = 1;
            EXPECT_FALSE(t.oeffnen(pfad, fehler));
            EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei fall.hst ist keine Falldatei oder ist beschädigt (Fall %1: ").arg(kaputt)))
                << fehler.toStdString();
            EXPECT_EQ(t.fallanzahl, 1);
            continue;
        }
        ASSERT_TRUE(t.oeffnen(pfad, fehler)) << fehler.toStdString();
        ASSERT_EQ(t.fallanzahl, anzahl);
        for (int i = 1; i <= anzahl; ++i)
            ASSERT_EQ(t.fall(i), saetze[i - 1]);

        Notenmodell m(&dialoge);
        Falluebergabe u(m, t, &dialoge);
        u.jedenFallEntscheiden();
        for (int i = 1; i <= anzahl; ++i) {
            EXPECT_EQ(unberuehrtVerschieden(t.fall(i), saetze[i - 1]), "") << i;
            EXPECT_TRUE(istGueltigerJahrgang(t.fall(i).klasse()));
            for (int k = 1; k <= FachAnzahl; ++k)
                EXPECT_LE(t.fall(i).status(k), 3);
            EXPECT_NE(t.fall(i).zelle(1), "x");
        }
        EXPECT_TRUE(alleEntschieden(t, &dialoge));

        Textexport x(t, &dialoge);
        const QString zeile = x.Exportzeile(std::max(1, anzahl), durchlauf % 2 == 0);
        EXPECT_GE(zeile.count(u';'), 58);

        t.dateipfad = kopie;
        ASSERT_TRUE(t.speichern(t.fallanzahl, fehler));
        Falltabelle wieder;
        ASSERT_TRUE(wieder.oeffnen(kopie, fehler));
        ASSERT_EQ(wieder.fallanzahl, anzahl);
        for (int i = 1; i <= anzahl; ++i)
            EXPECT_EQ(wieder.fall(i), t.fall(i));
    }
}

TEST(Robustheit, EntscheidenIstStabilUndLoeschtKeineNote)
{
    // Odd files as other programs or old versions leave them: the class byte disagrees with the
    // state bytes, shown-not-counted flags and courses stand anywhere. Deciding the whole file
    // twice, each time as a fresh run would, changes no byte the second time, and no stored grade
    // is ever blanked.
    std::mt19937 z(1097);
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
    SkriptDialoge dialoge;
    const auto entscheiden = [&dialoge](Falltabelle &t) {
        Notenmodell m(&dialoge);
        Falluebergabe u(m, t, &dialoge);
        u.jedenFallEntscheiden();
    };
    for (int durchlauf = 0; durchlauf < 60; ++durchlauf) {
        SCOPED_TRACE(durchlauf);
        auto t = std::make_unique<Falltabelle>();
        const int anzahl = zahl(1, 6);
        for (int i = 1; i <= anzahl; ++i) {
            Fallsatz r = erzeuge(z, false);
            QByteArray b = r.bytes();
            for (int k = 1; k <= 19; ++k) {
                b[43 + k] = char(zahl(0, 3) == 0);                   // shown but not counted
                b[2 * k - 1] = char(zahl(0, 4) != 0);                 // mostly a grade
                b[2 * k] = char('1' + zahl(0, 5));
            }
            b[42] = char(zahl(0, 1));
            b[43] = char(zahl(0, 1));
            r.setBytes(b);
            t->fall(i) = r;
        }
        t->fallanzahl = anzahl;
        Falltabelle vorher = *t;
        entscheiden(*t);
        for (int i = 1; i <= anzahl; ++i)
            for (int k = 1; k <= Fallsatz::Noten; ++k)
                if (!vorher.fall(i).note(k).isEmpty()) {
                    EXPECT_EQ(t->fall(i).note(k), vorher.fall(i).note(k)) << "Fall " << i << ", Fach " << k;
                }
        const Falltabelle erster = *t;
        entscheiden(*t);
        for (int i = 1; i <= anzahl; ++i)
            EXPECT_EQ(t->fall(i).bytes(), erster.fall(i).bytes()) << "Fall " << i;
    }
}
