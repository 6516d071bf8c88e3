// Remark template file: three 3001-byte records, texts up to their zero byte, the bytes behind it
// carried over, incomplete files and failed saves that change nothing.

#include "remarks/bemvorlagen.h"

#include "support/rohdateien.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;

using namespace quenlar::test;

TEST(Bemerkungsvorlagen, RundreiseMitZeilenUndKuerzerenTexten)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("vorlagen.bem");
    Bemerkungsvorlagen v;
    ASSERT_TRUE(v.setText(1, QString::fromUtf8("Zeile „eins“\r\nZeile zwei – €")));
    ASSERT_TRUE(v.setText(3, "eine lange Vorlage, die gleich kürzer wird"));
    ASSERT_TRUE(v.setText(3, "kurz"));
    QString fehler;
    ASSERT_TRUE(v.schreiben(pfad, fehler));

    const QByteArray datei = leseDatei(pfad);
    ASSERT_EQ(datei.size(), 3 * 3001);
    EXPECT_EQ(datei.left(14), QByteArray("Zeile \x84" "eins\x93\r\n"));
    EXPECT_EQ(datei.at(3001), '\0');   // an empty template begins with its zero byte
    EXPECT_EQ(datei.mid(6002, 5), QByteArray("kurz\0", 5));

    Bemerkungsvorlagen w;
    ASSERT_TRUE(w.lesen(pfad, fehler));
    EXPECT_EQ(w.text(1), QString::fromUtf8("Zeile „eins“\r\nZeile zwei – €"));
    EXPECT_EQ(w.text(2), "");
    EXPECT_EQ(w.text(3), "kurz");
    // The bytes behind the zero byte are carried over unchanged.
    ASSERT_TRUE(w.schreiben(pfad, fehler));
    EXPECT_EQ(leseDatei(pfad), datei);
}

TEST(Bemerkungsvorlagen, GrenzenUndBeschaedigteDateien)
{
    QTemporaryDir dir;
    Bemerkungsvorlagen v;
    ASSERT_TRUE(v.setText(2, QString(3000, u'a')));
    EXPECT_EQ(v.text(2).size(), 3000);
    EXPECT_FALSE(v.setText(2, QString(3001, u'b')));
    EXPECT_EQ(v.text(2), QString(3000, u'a'));

    // A record without a zero byte reads up to its end.
    const QString voll = dir.filePath("voll.bem");
    ASSERT_TRUE(schreibeDatei(voll, QByteArray(3 * 3001, 'c')));
    QString fehler;
    ASSERT_TRUE(v.lesen(voll, fehler));
    EXPECT_EQ(v.text(1).size(), 3001);

    // Short or missing files change nothing.
    const QString kurz = dir.filePath("kurz.bem");
    ASSERT_TRUE(schreibeDatei(kurz, QByteArray(2 * 3001 + 10, 'd')));
    for (const QString &pfad : {kurz, dir.filePath("fehlt.bem")}) {
        fehler.clear();
        EXPECT_FALSE(v.lesen(pfad, fehler));
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_EQ(v.text(3), QString(3001, u'c'));
    }
    EXPECT_EQ(fehler.left(27), QString::fromUtf8("Die Datei fehlt.bem lässt s"));

    // A save that fails midway leaves the old file whole.
    const QString alt = dir.filePath("alt.bem");
    ASSERT_TRUE(schreibeDatei(alt, "alt"));
    if (!Dateigrenze::moeglich)
        GTEST_SKIP() << "Ohne Dateigrenze kein voller Datenträger";
    {
        Dateigrenze grenze(5000);
        EXPECT_FALSE(v.schreiben(alt, fehler));
    }
    EXPECT_EQ(leseDatei(alt), "alt");
}
