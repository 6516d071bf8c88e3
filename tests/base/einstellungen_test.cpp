// Settings record: defaults, byte layout, carried-over reserved bytes, failed reads and writes.

#include "base/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;

namespace {
bool schreibeDatei(const QString &pfad, const QByteArray &b)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}
} // namespace

TEST(Einstellungen, StandardwerteOhneDatei)
{
    QTemporaryDir dir;
    TEinstellungen e;
    EXPECT_FALSE(e.lesen(dir.filePath("PEVU.ein")));
    EXPECT_EQ(e.dateiname(), "testdatei.hst");
    EXPECT_EQ(e.farbwert(TEinstellungen::Gruppe1), 101103);
    EXPECT_EQ(e.farbwert(TEinstellungen::Gruppe2), 9820663);
    EXPECT_EQ(e.farbwert(TEinstellungen::Ja), 32768);
    EXPECT_EQ(e.farbwert(TEinstellungen::Nein), 255);
    EXPECT_EQ(e.farbwert(TEinstellungen::Hintergrund), 12240081);
    EXPECT_EQ(e.schuljahr(), 1);
    EXPECT_EQ(e.name(1), "Feld1");
    EXPECT_EQ(e.name(8), "Feld8");
    EXPECT_EQ(e.bemerkungTitel(2), "Bemerkung 2");
    EXPECT_EQ(e.farbe(TEinstellungen::Nein), QColor(255, 0, 0));
    EXPECT_EQ(TEinstellungen::mittelwert(101103, 9820663), 0x004BB273);

    // The next end writes a complete record.
    ASSERT_TRUE(e.schreiben(dir.filePath("PEVU.ein")));
    EXPECT_EQ(QFileInfo(dir.filePath("PEVU.ein")).size(), 848);
}

TEST(Einstellungen, KurzeDateiGiltAlsFehlendUndAenderntNichts)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("PEVU.ein");
    ASSERT_TRUE(schreibeDatei(pfad, QByteArray(847, '\x07')));
    TEinstellungen e;
    EXPECT_FALSE(e.lesen(pfad));
    EXPECT_EQ(e.farbwert(TEinstellungen::Gruppe1), 101103);
}

TEST(Einstellungen, UnberuehrteBytesUeberlebenLesenUndSchreiben)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("PEVU.ein");
    QByteArray roh(900, '\0');
    for (int i = 0; i < roh.size(); ++i)
        roh[i] = char((i * 37 + 11) & 0xFF);
    roh[81] = 3;
    ASSERT_TRUE(schreibeDatei(pfad, roh));

    TEinstellungen e;
    ASSERT_TRUE(e.lesen(pfad));
    EXPECT_EQ(e.schuljahr(), 3);
    e.setDateiname(QStringLiteral("Klasse 9b mit einem sehr langen Namen.hst"));
    e.setName(3, QStringLiteral("Straße"));
    ASSERT_TRUE(e.schreiben(pfad));

    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray neu = f.readAll();
    ASSERT_EQ(neu.size(), 848);
    EXPECT_EQ(neu.mid(48, 4), roh.mid(48, 4));
    EXPECT_EQ(neu[80], roh[80]);
    EXPECT_EQ(neu.mid(643), roh.mid(643, 205));
    EXPECT_EQ(neu.mid(32, 16), roh.mid(32, 16));
    EXPECT_EQ(quint8(neu[0]), 30);
    EXPECT_EQ(neu.mid(1, 30), QByteArray("Klasse 9b mit einem sehr lange"));
    EXPECT_EQ(neu.mid(82 + 102, 7), QByteArray("\x06Stra\xDF" "e"));

    TEinstellungen wieder;
    ASSERT_TRUE(wieder.lesen(pfad));
    EXPECT_EQ(wieder.dateiname(), "Klasse 9b mit einem sehr lange");
    EXPECT_EQ(wieder.name(3), QStringLiteral("Straße"));
}

TEST(Einstellungen, SchuljahrAusserhalbGiltAlsEins)
{
    TEinstellungen e;
    e.setSchuljahr(9);
    EXPECT_EQ(e.schuljahr(), 1);
}

TEST(Einstellungen, FehlgeschlagenesSchreibenMeldetDenGrund)
{
    QTemporaryDir dir;
    TEinstellungen e;
    QString fehler;
    EXPECT_FALSE(e.schreiben(dir.filePath("fehlt/PEVU.ein"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    // A folder where the file should be: nothing is replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("PEVU.ein"));
    EXPECT_FALSE(e.schreiben(dir.filePath("PEVU.ein"), &fehler));
    EXPECT_TRUE(QFileInfo(dir.filePath("PEVU.ein")).isDir());
}
