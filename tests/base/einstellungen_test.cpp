// Settings record: defaults, byte layout, carried-over reserved bytes, failed reads and writes.

#include "base/einstellungen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    Einstellungen e;
    EXPECT_FALSE(e.lesen(dir.filePath("PEVU.ein")));
    EXPECT_EQ(e.dateiname(), "testdatei.hst");
    EXPECT_EQ(e.farbwert(Einstellungen::Gruppe1), 101103);
    EXPECT_EQ(e.farbwert(Einstellungen::Gruppe2), 9820663);
    EXPECT_EQ(e.farbwert(Einstellungen::Ja), 32768);
    EXPECT_EQ(e.farbwert(Einstellungen::Nein), 255);
    EXPECT_EQ(e.farbwert(Einstellungen::Hintergrund), 12240081);
    EXPECT_EQ(e.schuljahr(), 1);
    EXPECT_EQ(e.name(1), "Feld1");
    EXPECT_EQ(e.name(8), "Feld8");
    EXPECT_EQ(e.bemerkungTitel(2), "Bemerkung 2");
    EXPECT_EQ(e.farbe(Einstellungen::Nein), QColor(255, 0, 0));
    EXPECT_EQ(Einstellungen::mittelwert(101103, 9820663), 0x004BB273);

    // The next end writes a complete record.
    ASSERT_TRUE(e.schreiben(dir.filePath("PEVU.ein")));
    EXPECT_EQ(QFileInfo(dir.filePath("PEVU.ein")).size(), 848);
}

TEST(Einstellungen, KurzeDateiGiltAlsFehlendUndAenderntNichts)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("PEVU.ein");
    ASSERT_TRUE(schreibeDatei(pfad, QByteArray(847, '\x07')));
    Einstellungen e;
    EXPECT_FALSE(e.lesen(pfad));
    EXPECT_EQ(e.farbwert(Einstellungen::Gruppe1), 101103);
}

TEST(Einstellungen, NurAusGewoehnlicherDatei)
{
    // A pipe under the settings' name would keep every command waiting for a writer; a device
    // gives no settings. Both count as missing, at once.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("PEVU.ein"), geraet = dir.filePath("geraet.ein");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), geraet));
    // Should the reader wait after all, a writer comes after a while, and the read then succeeds.
    QProcess schreiber;
    schreiber.start(QStringLiteral("/bin/sh"), {"-c", "sleep 3; head -c 848 /dev/zero > \"$0\"", fifo});
    for (const QString &pfad : {fifo, geraet}) {
        Einstellungen e;
        EXPECT_FALSE(e.lesen(pfad)) << pfad.toStdString();
        EXPECT_EQ(e.farbwert(Einstellungen::Gruppe1), 101103);
    }
    schreiber.kill();
    schreiber.waitForFinished();
}

TEST(Einstellungen, UnberuehrteBytesUeberlebenLesenUndSchreiben)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("PEVU.ein");
    QByteArray roh(900, '\0');
    for (int i = 0; i < roh.size(); ++i)
        roh[i] = char((i * 37 + 11) & 0xFF);
    roh[81] = 3;
    // The settings themselves as the program writes them; only the reserved bytes stay noise.
    roh[0] = 5;
    roh.replace(32, 8, QByteArray("\x10\0\0\0\x20\0\0\0", 8));
    for (int off : {43, 47, 55, 59, 63})
        roh[off] = 0;
    for (int i = 64; i < 80; ++i)
        roh[i] = char(i % 2);
    for (int n = 0; n < 11; ++n)
        roh[82 + 51 * n] = 0;
    ASSERT_TRUE(schreibeDatei(pfad, roh));

    Einstellungen e;
    ASSERT_TRUE(e.lesen(pfad));
    EXPECT_TRUE(e.zurueckgesetzt().isEmpty()) << e.zurueckgesetzt().join(", ").toStdString();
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

    Einstellungen wieder;
    ASSERT_TRUE(wieder.lesen(pfad));
    EXPECT_EQ(wieder.dateiname(), "Klasse 9b mit einem sehr lange");
    EXPECT_EQ(wieder.name(3), QStringLiteral("Straße"));
}

TEST(Einstellungen, SchuljahrBeginntAmErstenAugust)
{
    const struct {
        QDate tag;
        int index;
        const char *text;
    } faelle[] = {
        {QDate(2006, 7, 31), 1, "2005/2006"},  {QDate(2006, 8, 1), 2, "2006/2007"},
        {QDate(2011, 1, 10), 6, "2010/2011"},  {QDate(2026, 7, 31), 21, "2025/2026"},
        {QDate(2026, 8, 1), 22, "2026/2027"},  {QDate(2026, 12, 31), 22, "2026/2027"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.tag.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(schuljahrAm(f.tag), f.index);
        EXPECT_EQ(schuljahrText(f.index), QString::fromLatin1(f.text));
        EXPECT_EQ(letztesSchuljahr(f.tag), f.index + 1);
    }
}

TEST(Einstellungen, SchuljahrBisZumJahrNachDemHeutigen)
{
    const int letztes = letztesSchuljahr(QDate::currentDate());
    ASSERT_GE(letztes, 22);   // this test was written in 2026/2027
    Einstellungen e;
    // The values the old menu knew keep their meaning; every later year up to the next one is kept.
    for (int index : {1, 2, 6, 7, 21, letztes}) {
        e.setSchuljahr(index);
        EXPECT_EQ(e.schuljahr(), index);
    }
    // None, or a year beyond the next: the old default.
    for (int index : {0, letztes + 1, 255}) {
        e.setSchuljahr(index);
        EXPECT_EQ(e.schuljahr(), 1) << index;
    }
}

TEST(Einstellungen, FehlgeschlagenesSchreibenMeldetDenGrund)
{
    QTemporaryDir dir;
    Einstellungen e;
    QString fehler;
    EXPECT_FALSE(e.schreiben(dir.filePath("fehlt/PEVU.ein"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    // A folder where the file should be: nothing is replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("PEVU.ein"));
    EXPECT_FALSE(e.schreiben(dir.filePath("PEVU.ein"), &fehler));
    EXPECT_TRUE(QFileInfo(dir.filePath("PEVU.ein")).isDir());
}

TEST(Einstellungen, BeschaedigteEinstellungenGeltenMitIhremGrundwert)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("PEVU.ein");
    const Einstellungen standard;
    QByteArray gut = standard.bytes();
    gut[81] = 4;
    gut.replace(82, 6, QByteArray("\x05Klass", 6));
    gut[48] = '\xEE';   // reserved: carried as read, whatever it holds
    gut[700] = '\x77';

    const struct {
        const char *was;
        qsizetype off;
        QByteArray bytes;
        const char *name;
    } faelle[] = {
        {"Farbe mit oberem Byte", 40, QByteArray("\xEF\x8A\x01\x01", 4), "Farbe Fächergruppe 1"},
        {"Farbe nein", 56, QByteArray("\0\0\0\xFF", 4), "Farbe Entscheidung „nein“"},
        {"Schuljahr 0", 81, QByteArray(1, '\0'), "Schuljahr"},
        {"Schuljahr 255", 81, QByteArray(1, '\xFF'), "Schuljahr"},
        {"Fensterzustand 3", 64, QByteArray(1, '\3'), "Fensterzustand"},
        {"Prüfpunkt 2", 67, QByteArray(1, '\2'), "Prüfpunkte des Selbsttests"},
        {"Klasse 255", 79, QByteArray(1, '\xFF'), "Klassen des Selbsttests"},
        {"Dateiname zu lang", 0, QByteArray(1, char(31)), "zuletzt benutzte Datei"},
        {"Name 1 zu lang", 82, QByteArray(1, char(51)), "Name von Feld 1"},
        {"Name 10 mit Steuerzeichen", 82 + 51 * 9, QByteArray("\x02a\x01", 3), "Titel der Bemerkung 2"},
        {"Fenster weit weg", 32, QByteArray("\0\0\0\x80", 4), "Fensterposition"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        QByteArray b = gut;
        b.replace(f.off, f.bytes.size(), f.bytes);
        ASSERT_TRUE(schreibeDatei(pfad, b));
        Einstellungen e;
        ASSERT_TRUE(e.lesen(pfad));
        EXPECT_EQ(e.zurueckgesetzt(), QStringList{QString::fromUtf8(f.name)});
        // The damaged field alone takes its default; all else stays as read.
        QByteArray erwartet = gut;
        const qsizetype feld = f.off >= 82 ? 82 + 51 * ((f.off - 82) / 51) : f.off;
        const qsizetype laenge = f.off >= 82 ? 51 : f.off == 0 ? 31 : f.off == 32 ? 8 : f.off >= 40 && f.off < 64 ? 4 : 1;
        erwartet.replace(feld, laenge, standard.bytes().mid(feld, laenge));
        EXPECT_EQ(e.bytes(), erwartet);
    }

    // 848 bytes of 0xFF: every setting named once, the colours and names their defaults, the
    // reserved bytes as they were; the record written back is sound.
    ASSERT_TRUE(schreibeDatei(pfad, QByteArray(848, '\xFF')));
    Einstellungen e;
    ASSERT_TRUE(e.lesen(pfad));
    // The position -1, -1 is a place on a screen's edge, not damage.
    QStringList namen = e.zurueckgesetzt();
    EXPECT_EQ(namen.size(), 21) << namen.join(", ").toStdString();
    EXPECT_EQ(namen.removeDuplicates(), 0);
    EXPECT_EQ(e.farbwert(Einstellungen::Hintergrund), 12240081);
    EXPECT_EQ(e.farbwert(Einstellungen::Reserviert), -1);
    EXPECT_EQ(e.schuljahr(), 1);
    EXPECT_EQ(e.name(3), "Feld3");
    EXPECT_EQ(e.bemerkungTitel(1), "Bemerkung 1");
    EXPECT_EQ(e.dateiname(), "testdatei.hst");
    ASSERT_TRUE(e.schreiben(pfad));
    Einstellungen wieder;
    ASSERT_TRUE(wieder.lesen(pfad));
    EXPECT_TRUE(wieder.zurueckgesetzt().isEmpty());
    EXPECT_EQ(wieder.bytes(), e.bytes());
    EXPECT_EQ(wieder.bytes().mid(643), QByteArray(205, '\xFF'));
}
