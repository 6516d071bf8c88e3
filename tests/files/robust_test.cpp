// Damaged input: many generated files of random bytes, truncated records, oversized length
// bytes, class numbers outside 6..11 and state bytes above 3 are opened, shown, decided, exported
// and saved; nothing crashes and nothing but the decided fields changes.

#include "hilfe.h"

#include "files/falluebergabe.h"
#include "files/textexport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// A record that is mostly sound, damaged where the generator says.
TFallSatz erzeuge(std::mt19937 &z)
{
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(z); };
    QByteArray b(TFallSatz::Groesse, '\0');
    for (auto &c : b)
        c = char(zahl(0, 255));
    TFallSatz r;
    r.setBytes(b);
    if (zahl(0, 3) == 0)
        return r;   // pure noise
    r.setKlasse(zahl(0, 9) == 0 ? zahl(0, 255) : zahl(6, 11));
    for (int k = 1; k <= 20; ++k) {
        if (zahl(0, 4) > 0)
            r.setNote(k, QString(QChar(u'1' + zahl(0, 5))));
        r.setStatus(k, zahl(0, 9) == 0 ? zahl(0, 255) : zahl(0, 3));
    }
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
        QList<TFallSatz> saetze;
        for (int i = 0; i < anzahl; ++i)
            saetze.append(erzeuge(z));
        QByteArray datei = alsDatei(saetze);
        datei += QByteArray(std::uniform_int_distribution<int>(0, 4669)(z), '\x7f');
        ASSERT_TRUE(schreibeDatei(pfad, datei));

        Falltabelle t;
        QString fehler;
        ASSERT_TRUE(t.oeffnen(pfad, fehler)) << fehler.toStdString();
        ASSERT_EQ(t.Fallanzahl, anzahl);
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

        t.Dateipfad = kopie;
        ASSERT_TRUE(t.Saven(t.Fallanzahl, fehler));
        Falltabelle wieder;
        ASSERT_TRUE(wieder.oeffnen(kopie, fehler));
        ASSERT_EQ(wieder.Fallanzahl, anzahl);
        for (int i = 1; i <= anzahl; ++i)
            EXPECT_EQ(wieder.fall(i), t.fall(i));
    }
}
