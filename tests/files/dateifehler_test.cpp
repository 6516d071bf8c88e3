// File errors in German: missing file, a folder in a file's place, a missing folder, a full disk.

#include "hilfe.h"

#include "base/dateifehler.h"
#include "files/falldatei.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace quenlar;
using namespace quenlar::test;

TEST(Dateifehler, DeutscheGruendeMitDerSystemmeldungDahinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(schreibeDatei(dir.filePath("datei"), "x"));
    QDir(dir.path()).mkdir("ordner.hst");
    const QList<TFallSatz> einer{TFallSatz()};
    QList<TFallSatz> gelesen;
    QString fehler;

    const struct { const char *was; bool lesen; QString pfad; const char *grund; } faelle[] = {
        {"fehlende Datei", true, dir.filePath("fehlt.hst"), "Die Datei gibt es nicht."},
        {"Ordner statt Datei (lesen)", true, dir.filePath("ordner.hst"), "Unter diesem Namen steht ein Ordner"},
        {"Ordner statt Datei (schreiben)", false, dir.filePath("ordner.hst"), "Unter diesem Namen steht ein Ordner"},
        {"Ordner ist eine Datei", false, dir.filePath("datei/neu.hst"), "Den Ordner der Datei gibt es nicht."},
        {"fehlender Ordner", false, dir.filePath("fehlt/neu.hst"), "Den Ordner der Datei gibt es nicht."},
    };
    for (const auto &f : faelle) {
        fehler.clear();
        const bool ok = f.lesen ? Falldatei::lesen(f.pfad, 100, gelesen, fehler)
                                : Falldatei::schreiben(f.pfad, einer.data(), 1, fehler);
        ASSERT_FALSE(ok) << f.was;
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << f.was << ": " << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(u"Meldung des Systems")) << f.was << ": " << fehler.toStdString();
    }
}

TEST(Dateifehler, VollerDatentraeger)
{
    // A file-size limit fails the write as a full disk does (it works for root too).
    if (!Dateigrenze::moeglich)
        GTEST_SKIP() << "Ohne Dateigrenze kein voller Datenträger";
    QTemporaryDir dir;
    const QList<TFallSatz> zwei{TFallSatz(), TFallSatz()};
    QString fehler;
    bool ok;
    {
        Dateigrenze grenze(4096);
        ok = Falldatei::schreiben(dir.filePath("voll.hst"), zwei.data(), 2, fehler);
    }
    ASSERT_FALSE(ok);
    EXPECT_TRUE(fehler.contains(u"nicht genug Platz")) << fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("voll.hst")));
}

TEST(Dateifehler, EineNeueDateiFehltNichtUndUnbekannteGruendeBleiben)
{
    QTemporaryDir dir;
    QFile neu(dir.filePath("neu.hst"));
    EXPECT_FALSE(dateifehler(neu, neu.fileName(), true).contains(u"gibt es nicht"));
    EXPECT_TRUE(dateifehler(neu, neu.fileName(), false).contains(u"Die Datei gibt es nicht."));
    ASSERT_TRUE(schreibeDatei(dir.filePath("da.hst"), "x"));
    QFile da(dir.filePath("da.hst"));
    EXPECT_EQ(dateifehler(da, da.fileName(), false), da.errorString());
}
