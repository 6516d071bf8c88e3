// decide-file does not write over a class file that a window has open, unless told to.

#include "support/hilfe.h"
#include "files/sperre.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;

TEST(DecideFileSperre, EineOffeneZieldateiNurMitTrotzdem)
{
    QTemporaryDir dir;
    const QString ein = dir.filePath(QStringLiteral("ein.hst")), ziel = dir.filePath(QStringLiteral("klasse.hst"));
    ASSERT_TRUE(schreibeDatei(ein, alsDatei({importfall(QStringLiteral("A"), 7)})));
    const QByteArray offen = alsDatei({importfall(QStringLiteral("Offen"), 8)});
    ASSERT_TRUE(schreibeDatei(ziel, offen));
    // This test's process stands for the window that has the file open.
    Dateisperre fenster;
    ASSERT_EQ(fenster.sperren(ziel), Dateisperre::Ergebnis::Gesperrt);

    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("decide-file"), ein, QStringLiteral("-o"), ziel});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString fehler = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(fehler.startsWith(belegtSatz(ziel, *Dateisperre::inhaber(ziel)) + u'\n')) << fehler.toStdString();
    EXPECT_EQ(leseDatei(ziel), offen);

    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("decide-file"), ein, QStringLiteral("-o"), ziel, QStringLiteral("--trotzdem")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(gelesen(ziel)[0].name(), u"A");
    // The tool takes no lock of its own and leaves the window's.
    EXPECT_TRUE(Dateisperre::inhaber(ziel).has_value());
}
