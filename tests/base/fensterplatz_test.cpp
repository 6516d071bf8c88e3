// Window places on small screens: moved wholly onto the available area, other windows beside the
// grade fields and the result.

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

TEST(Fensterplatz, NebenNotenUndErgebnis)
{
    // The grade fields and the result of a main window at the top left of the screen.
    const QList<QRect> links{{44, 100, 293, 448}, {337, 100, 320, 237}};
    // The same window in the middle of a laptop screen.
    const QList<QRect> mitte{{318, 100, 293, 448}, {611, 100, 320, 237}};
    const QRect laptop(0, 0, 1366, 740), gross(0, 0, 1920, 1050), klein(0, 0, 800, 600);
    const QSize bemerkungen(520, 260), uebersicht(1330, 640), mindestens(360, 240);
    const struct { QSize wunsch, minimum; QList<QRect> frei; QRect schirm; std::optional<QRect> erwartet; } faelle[] = {
        // Room to the right: full size, beside the result, at the top of the free part.
        {bemerkungen, bemerkungen, links, laptop, QRect(657, 0, 520, 260)},
        {bemerkungen, bemerkungen, links, gross, QRect(657, 0, 520, 260)},
        // Too narrow on the right: below the result, beside the grade fields.
        {bemerkungen, bemerkungen, mitte, laptop, QRect(611, 337, 520, 260)},
        // Whole below the result where the screen is large.
        {uebersicht, mindestens, links, gross, QRect(337, 337, 1330, 640)},
        // Nowhere whole: shrunk to the largest free part, scrolling inside.
        {uebersicht, mindestens, links, laptop, QRect(657, 0, 709, 640)},
        {uebersicht, mindestens, mitte, laptop, QRect(611, 337, 755, 403)},
        {uebersicht, mindestens, links, klein, QRect(337, 337, 463, 263)},
        // Room above only: just above the grade fields, not at the screen's top.
        {bemerkungen, bemerkungen, {{44, 400, 1300, 300}}, laptop, QRect(433, 140, 520, 260)},
        // A window that cannot shrink and finds no room: none.
        {bemerkungen, bemerkungen, links, klein, std::nullopt},
        // Nothing to keep clear: the middle of the screen.
        {bemerkungen, bemerkungen, {}, laptop, QRect(423, 240, 520, 260)},
    };
    for (const auto &f : faelle) {
        const auto r = freierPlatz(f.wunsch, f.minimum, f.frei, f.schirm);
        EXPECT_EQ(r, f.erwartet) << f.wunsch.width() << "x" << f.wunsch.height() << " auf " << f.schirm.width();
    }

    // Other open windows are kept free but are not what a window opens beside: the pupil list
    // goes right of the main window, below the remarks, not above the main window.
    const QList<QRect> haupt{{217, 375, 293, 448}, {510, 375, 320, 237}, {519, 747, 299, 79}};
    const QList<QRect> offen{{830, 0, 412, 232}, {1242, 0, 567, 192}};
    EXPECT_EQ(freierPlatz({345, 282}, {345, 282}, haupt, {0, 0, 1920, 1080}, offen), QRect(830, 232, 345, 282));

    // Whatever the size: never over what stays visible, always wholly on the screen.
    for (int b = 100; b <= 1400; b += 130)
        for (int h = 100; h <= 800; h += 70)
            for (const QRect &schirm : {laptop, gross, klein})
                if (const auto r = freierPlatz({b, h}, {b / 2, h / 2}, links, schirm)) {
                    EXPECT_TRUE(schirm.contains(*r)) << b << "x" << h;
                    for (const QRect &x : links)
                        EXPECT_FALSE(r->intersects(x)) << b << "x" << h;
                    EXPECT_GE(r->width(), b / 2);
                    EXPECT_GE(r->height(), h / 2);
                }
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
