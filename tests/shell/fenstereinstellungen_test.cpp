// The window's settings without a window: a first start, what is written when the program ends
// and read at the next start, and a file that cannot be written.

#include "base/einstellungen.h"
#include "shell/fenstereinstellungen.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;

TEST(Fenstereinstellungen, ErststartUndWasDasEndeFuerDenNaechstenStartSchreibt)
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + QDir::separator();
    Fenstereinstellungen e(ordner);
    EXPECT_FALSE(e.lesen());
    EXPECT_TRUE(e.erststart());
    EXPECT_EQ(e.feldName(1), "Feld1");
    EXPECT_EQ(e.feldName(8), "Feld8");
    EXPECT_EQ(e.feldName(9), e.werte().bemerkungTitel(1));
    EXPECT_EQ(e.werte().schuljahr(), schuljahrAm(QDate::currentDate()));
    EXPECT_TRUE(e.repariert().isEmpty());

    e.setFeldName(1, QStringLiteral("Klassenlehrerin"));
    e.setFeldName(9, QStringLiteral("Arbeitsverhalten"));
    e.merken(QPoint(200, 120), 2, QStringLiteral("klasse7-mit-einem-sehr-langen-namen.hst"), 3);
    QString fehler;
    ASSERT_TRUE(e.schreiben(fehler)) << fehler.toStdString();

    Fenstereinstellungen wieder(ordner);
    EXPECT_TRUE(wieder.lesen());
    EXPECT_FALSE(wieder.erststart());
    EXPECT_EQ(wieder.gelesenerZustand(), 2);
    EXPECT_EQ(wieder.werte().fensterLinks(), 200);
    EXPECT_EQ(wieder.werte().fensterOben(), 120);
    EXPECT_EQ(wieder.werte().schuljahr(), 3);
    EXPECT_EQ(wieder.werte().dateiname(), QStringLiteral("klasse7-mit-einem-sehr-langen-"));   // 30 bytes kept
    EXPECT_EQ(wieder.feldName(1), "Klassenlehrerin");
    EXPECT_EQ(wieder.feldName(9), "Arbeitsverhalten");
    const auto namen = wieder.datenfeldNamen();
    EXPECT_EQ(namen[0], "Klassenlehrerin");
    EXPECT_EQ(namen[8], "Feld9");   // fields 9..12 have no stored caption
}

TEST(Fenstereinstellungen, NichtSchreibbarSagtWarum)
{
    QTemporaryDir dir;
    const QString ordner = dir.path() + QDir::separator();
    // A folder where the file should be: no write succeeds, also as root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PEVU.ein")));
    Fenstereinstellungen e(ordner);
    e.lesen();
    QString fehler;
    EXPECT_FALSE(e.schreiben(fehler));
    EXPECT_FALSE(fehler.isEmpty());
}
