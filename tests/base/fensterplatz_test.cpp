// Window places on small screens: moved wholly onto the available area, tool windows beside.

#include "base/fensterplatz.h"
#include "base/programmordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;

TEST(Fensterplatz, GanzAufDenBildschirm)
{
    const QRect laptop(0, 0, 1366, 740);   // 1366 x 768 less a panel of 28 pixels
    const struct { QRect rahmen; QRect verfuegbar; QPoint erwartet; } faelle[] = {
        {{173, 285, 818, 599}, laptop, {173, 141}},          // the designed place: bottom cut off
        {{173, 100, 818, 599}, laptop, {173, 100}},          // fits: stays
        {{900, 100, 818, 599}, laptop, {548, 100}},          // off the right edge
        {{-50, -20, 818, 599}, laptop, {0, 0}},              // off the top left
        {{100, 100, 818, 599}, {0, 0, 800, 600}, {0, 1}},    // wider than the screen: left edge kept
        {{2000, 300, 818, 599}, {1366, 0, 1920, 1080}, {2000, 300}},   // a second screen to the right
    };
    for (const auto &f : faelle)
        EXPECT_EQ(aufDenBildschirm(f.rahmen, f.verfuegbar), f.erwartet) << f.rahmen.x() << "," << f.rahmen.y();
}

TEST(Fensterplatz, ListeNebenDemHauptfenster)
{
    const QRect laptop(0, 0, 1366, 740);
    const QSize liste(360, 310);
    // Right of the window where there is room, else left, else the given place, always on screen.
    EXPECT_EQ(nebenDemFenster({173, 141, 818, 599}, liste, 207, laptop, {611, 207}), QPoint(991, 207));
    EXPECT_EQ(nebenDemFenster({500, 141, 818, 599}, liste, 207, laptop, {938, 207}), QPoint(140, 207));
    EXPECT_EQ(nebenDemFenster({200, 0, 1000, 700}, liste, 600, laptop, {638, 600}), QPoint(638, 430));
}

TEST(Programmordner, EinstellungenBeimProgrammOderImBenutzerordner)
{
    QTemporaryDir dir;
    EXPECT_EQ(einstellungsPfad(dir.path()), QDir(dir.path()).filePath("PEVU.ein"));
    // A folder that cannot be written (here: none at all) sends the settings to the user's folder.
    EXPECT_TRUE(einstellungsPfad(dir.filePath("fehlt")).endsWith("/quenlar/PEVU.ein"));
    EXPECT_FALSE(einstellungsPfad(dir.filePath("fehlt")).startsWith(dir.path()));

    // The help beside the program, else where an installation put it.
    QDir(dir.path()).mkpath("bin");
    QDir(dir.path()).mkpath("share/quenlar");
    EXPECT_EQ(hilfePfad(dir.filePath("bin")), QDir(dir.filePath("bin")).filePath("PEVU.hlp"));
    QFile f(dir.filePath("share/quenlar/PEVU.hlp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(hilfePfad(dir.filePath("bin")), dir.filePath("share/quenlar/PEVU.hlp"));
}
