// quenlar-cli import: the cases it writes, its refusals, and no file written on any error.

#include "files/hilfe.h"

#include "files/falldatei.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct CliImport : ::testing::Test {
    QTemporaryDir dir;
    QString liste = dir.filePath("liste.txt");
    QString ziel = dir.filePath("klasse.hst");
    int code = -1;
    QString aus, fehler;

    void SetUp() override
    {
        ASSERT_TRUE(schreibeDatei(liste, "Nachname;Vorname;Klasse;Hinweis\r\n"
                                         "J\xC3\xA4ger;Ada;9a;Brille\r\n"
                                         "Berg;Ben;10b;\r\n"
                                         "Cohn;Cem;9A;\r\n"
                                         "Dorn;Dana;19;Sport frei\r\n"));
    }
    void starte(QStringList args)
    {
        args.prepend(QStringLiteral("import"));
        QProcess p;
        p.start(QStringLiteral(QUENLAR_CLI), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        aus = QString::fromLocal8Bit(p.readAllStandardOutput());
        fehler = QString::fromLocal8Bit(p.readAllStandardError());
    }
    QList<TFallSatz> faelle() const { return gelesen(ziel); }
};

TEST_F(CliImport, SchreibtEntschiedeneFaelle)
{
    starte({liste, "--zuordnung", "Name=Nachname,Vorname=Vorname,Feld2=Klasse,Bemerk.=Hinweis", "--filter",
            "Klasse=9a", "--gleich", "-o", ziel});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    EXPECT_EQ(aus, QStringLiteral("2 Datensätze erfolgreich importiert!\n"));
    const auto f = faelle();
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].name(), QStringLiteral("J\u00E4ger"));
    EXPECT_EQ(f[0].bemerkung(1), QStringLiteral("Brille"));
    EXPECT_EQ(f[0].feld(1), QStringLiteral("---------"));
    EXPECT_EQ(f[0].feld(2), QStringLiteral("9a"));
    EXPECT_EQ(f[1].name(), QStringLiteral("Cohn"));
    EXPECT_EQ(f[1].bemerkung(1), QStringLiteral("keine"));
    for (const auto &r : f)
        EXPECT_EQ(r.zelle(1), QStringLiteral("ja"));

    // "enthält" is the default; an existing target needs --ersetzen.
    const QByteArray vorher = leseDatei(ziel);
    starte({liste, "--zuordnung", "Name=Nachname", "--filter", "Klasse=9", "-o", ziel});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(fehler.contains(QStringLiteral("--ersetzen"))) << fehler.toStdString();
    EXPECT_EQ(leseDatei(ziel), vorher);
    starte({liste, "--zuordnung", "Name=Nachname", "--filter", "Klasse=9", "-o", ziel, "--ersetzen"});
    EXPECT_EQ(code, 0) << fehler.toStdString();
    EXPECT_EQ(faelle().size(), 3);
}

TEST_F(CliImport, FehlerSchreibenNichts)
{
    struct Fall {
        QStringList args;
        int code;
        const char *meldung;
    };
    const QString binaer = dir.filePath("bild.txt");
    ASSERT_TRUE(schreibeDatei(binaer, QByteArray("\x89PNG\x00\x00", 6)));
    const QList<Fall> faelle = {
        {{liste, "-o", ziel}, 2, "Es fehlt die Zuordnung"},
        {{liste, "--zuordnung", "Name=Nachname"}, 2, "Es fehlt die Zieldatei"},
        {{liste, "--zuordnung", "Nachname=Name", "-o", ziel}, 2, "Unbekanntes Ziel \"Nachname\""},
        {{liste, "--zuordnung", "Name=Familienname", "-o", ziel}, 2, "kein Feld \"Familienname\""},
        {{liste, "--zuordnung", "Name=Nachname,Name=Vorname", "-o", ziel}, 2, "doppelt"},
        {{liste, "--zuordnung", "Name", "-o", ziel}, 2, "nicht die Form ZIEL=FELD"},
        {{liste, "--zuordnung", "Name=Nachname", "--filter", "Jahrgang=9", "-o", ziel}, 2, "kein Feld \"Jahrgang\""},
        {{liste, "--zuordnung", "Name=Nachname", "--gleich", "-o", ziel}, 2, "--gleich gilt nur mit --filter"},
        {{liste, "--zuordnung", "Name=Nachname", "--filter", "Klasse=7", "-o", ziel}, 1, "Keinen  Datensatz gefunden!"},
        {{binaer, "--zuordnung", "Name=Nachname", "-o", ziel}, 1, "keine Textdatei"},
        {{dir.filePath("fehlt.txt"), "--zuordnung", "Name=Nachname", "-o", ziel}, 1,
         "Die Datei fehlt.txt lässt sich nicht öffnen:\nDie Datei gibt es nicht."},
        {{liste, "--zuordnung", "", "-o", ziel}, 2, "Die Zuordnung nennt kein Feld der Liste; nichts wurde importiert.\n"
                                                   "Ihre Felder: Nachname, Vorname, Klasse, Hinweis\n"},
        {{liste, "--zuordnung", "Name=Leerfeld,Vorname=Leerfeld", "-o", ziel}, 2, "Die Zuordnung nennt kein Feld der Liste"},
        {{liste, "--zuordnung", "Name=Nachname", "-o", liste + "/klasse.hst"}, 1, ""},
    };
    for (const auto &f : faelle) {
        starte(f.args);
        EXPECT_EQ(code, f.code) << f.args.join(' ').toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
        EXPECT_FALSE(QFile::exists(ziel)) << f.args.join(' ').toStdString();
    }
}

} // namespace
