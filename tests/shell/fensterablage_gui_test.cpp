// The program's other windows on a laptop screen (1366 x 768) and on a desktop screen (1920 x 1080),
// windows with frames: they open beside the main window's menu, grade fields, result and pupil
// data and beside each other, remember where the teacher put them, and stay on screen.

#include "support/fensterfixture.h"

#include "base/programmordner.h"
#include "files/schuelerliste.h"
#include "mappe/mappenfenster.h"
#include "overview/uebersichtsfenster.h"
#include "remarks/bemerkungen.h"
#include "remarks/bemerkungsfenster.h"
#include "remarks/vorlagenfenster.h"
#include "report/vorschaufenster.h"
#include "shell/information.h"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

using namespace quenlar;
using namespace quenlar::test;

namespace {

#ifndef SCHIRM_BREITE
#define SCHIRM_BREITE 1366
#define SCHIRM_HOEHE 768
#endif

struct Ablage : Fenster {
    void SetUp() override
    {
        QFile::remove(fensterablagePfad());
        Fenster::SetUp();
        w->startdateiOeffnen(beispiel());
        QApplication::processEvents();
        ASSERT_GT(w->tabelle().fallanzahl, 0);
    }

    // A copy of the sample class of the test's own: the program locks the file it opens, and
    // tests running side by side must not find each other's lock.
    QString beispiel() const
    {
        const QString kopie = ordner.filePath(QStringLiteral("klasse7-beispiel.hst"));
        if (!QFile::exists(kopie)) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(QUENLAR_DATEN "/beispiele/klasse7-beispiel.hst"), kopie));
        }
        return kopie;
    }

    QRect schirm() const { return w->screen()->availableGeometry(); }
    static QRect global(const QWidget *x) { return {x->mapToGlobal(QPoint(0, 0)), x->size()}; }

    // Shown wholly on the screen and over none of the menu, the grade fields, the result and the
    // pupil data.
    void frei(const QWidget *x) const
    {
        ASSERT_TRUE(x && x->isVisible()) << (x ? x->objectName().toStdString() : "?");
        const QRect r = x->frameGeometry();
        const std::string name = x->objectName().toStdString();
        EXPECT_TRUE(schirm().contains(r)) << name;
        for (const QWidget *teil : std::initializer_list<const QWidget *>{w->menuBar(), w->notenpanel(),
                                    w->ergebnisbereich(), w->datenpanel()}) {
            EXPECT_FALSE(r.intersects(global(teil))) << name << " über " << teil->objectName().toStdString();
        }
    }
    static void getrennt(const QList<QWidget *> &fenster)
    {
        for (int i = 0; i < fenster.size(); ++i)
            for (int j = i + 1; j < fenster.size(); ++j)
                EXPECT_FALSE(fenster[i]->frameGeometry().intersects(fenster[j]->frameGeometry()))
                    << fenster[i]->objectName().toStdString() << " " << fenster[j]->objectName().toStdString();
    }

    QWidget *begruendung()
    {
        finde<QAction>("BegruendungM")->trigger();
        QApplication::processEvents();
        return w->findChild<QWidget *>(QStringLiteral("Begruendung"));
    }
};

TEST_F(Ablage, JedesFensterLaesstNotenUndErgebnisFrei)
{
    ASSERT_EQ(w->screen()->size(), QSize(SCHIRM_BREITE, SCHIRM_HOEHE));
    ASSERT_NE(w->frameGeometry(), w->geometry());   // windows have frames here
    const std::vector<std::function<QWidget *()>> oeffnen{
        [&] { w->klassenuebersichtZeigen(); return w->uebersicht(); },
        [&] { return begruendung(); },
        [&] { w->bemerkungen()->bemerkungenUmschalten(); return w->bemerkungen()->bemPF(); },
        [&] { w->bemerkungen()->vorlagenfensterOeffnen(); return w->bemerkungen()->bemAuswahl(); },
        [&] { w->schuelerlisteZeigen(); return w->listeForm(); },
        [&] { w->hilfe()->show(); return w->hilfe(); },
        [&] { w->mappe()->mappeErstellen(); return w->mappe()->vorschau(); },
    };
    for (const auto &f : oeffnen) {
        QWidget *x = f();
        QApplication::processEvents();
        frei(x);
        x->close();
        QApplication::processEvents();
    }
    // Open one after the other and left open, each finds its own room beside the ones open first
    // where the screen has it.
    QList<QWidget *> offen;
    if (SCHIRM_BREITE >= 1920) {
        w->klassenuebersichtZeigen();
        offen << w->uebersicht();
    }
    offen << begruendung();
    w->schuelerlisteZeigen();
    QApplication::processEvents();
    offen << w->listeForm();
    for (QWidget *x : offen)
        frei(x);
    if (SCHIRM_BREITE >= 1920) {
        getrennt(offen);
    } else {
        // Too little room for both beside the main window: the list covers no more than a strip of
        // the Begründung, not the same spot.
        const QRect a = offen[0]->frameGeometry(), b = offen[1]->frameGeometry(), beide = a & b;
        EXPECT_NE(a.topLeft(), b.topLeft());
        EXPECT_LT(beide.width() * beide.height(), b.width() * b.height() / 3);
    }
    for (QWidget *x : offen)
        x->close();
    QApplication::processEvents();

    // The class overview is larger than any room beside: smaller, it scrolls inside, but not
    // smaller than its own minimum.
    w->klassenuebersichtZeigen();
    EXPECT_LT(w->uebersicht()->width(), 1330);
    EXPECT_GE(w->uebersicht()->width(), w->uebersicht()->minimumWidth());
    EXPECT_GE(w->uebersicht()->height(), w->uebersicht()->minimumHeight());
}

TEST_F(Ablage, BemerkungsfensterOeffnenStelltDieDreiNebeneinander)
{
    // Moved by hand before: the command arranges them anew all the same.
    w->bemerkungen()->bemerkungenUmschalten();
    w->bemerkungen()->bemPF()->move(schirm().topLeft());
    w->bemerkungen()->bemerkungsfensterOeffnen();
    QApplication::processEvents();
    const QList<QWidget *> drei{w->bemerkungen()->bemPF(), w->bemerkungen()->bemAuswahl(), w->listeForm()};
    for (QWidget *x : drei)
        frei(x);
    // The template window never covers the remark it writes into.
    getrennt(drei);
}

TEST_F(Ablage, WoDieLehrkraftEsHinschobOeffnetEsWieder)
{
    QWidget *b = begruendung();
    const QRect automatisch = b->frameGeometry();
    b->move(schirm().topLeft() + QPoint(10, 20));
    b->resize(500, 380);
    QApplication::processEvents();
    const QRect geschoben = b->frameGeometry();
    b->close();
    QApplication::processEvents();
    EXPECT_EQ(begruendung()->frameGeometry(), geschoben);

    // Per user, not in the settings beside the program; also after a new start.
    EXPECT_TRUE(QSettings(fensterablagePfad(), QSettings::IniFormat).contains("Fenster/Begruendung"));
    neuStarten();
    EXPECT_EQ(begruendung()->frameGeometry(), geschoben);

    // A window left alone follows the main window when it opens again.
    begruendung()->close();
    w->schuelerlisteZeigen();
    const QPoint vorher = w->listeForm()->pos();
    w->listeForm()->close();
    w->move(w->pos() + QPoint(-60, 0));
    QApplication::processEvents();
    w->schuelerlisteZeigen();
    EXPECT_EQ(w->listeForm()->pos(), vorher + QPoint(-60, 0));
    EXPECT_NE(automatisch, geschoben);
}

TEST_F(Ablage, EinGemerkterPlatzAusserhalbDesSchirmsKommtAufIhnZurueck)
{
    // As after working with a second screen that is gone now.
    w.reset();
    {
        QSettings s(fensterablagePfad(), QSettings::IniFormat);
        s.setValue("Fenster/Begruendung", QRect(2400, 900, 3000, 400));
        s.setValue("Fenster/BemPF", QRect(-900, -500, 100, 100));
    }
    starten();
    w->startdateiOeffnen(beispiel());
    QWidget *b = begruendung();
    EXPECT_TRUE(schirm().contains(b->frameGeometry()));
    w->bemerkungen()->bemerkungenUmschalten();
    QApplication::processEvents();
    EXPECT_TRUE(schirm().contains(w->bemerkungen()->bemPF()->frameGeometry()));
    // A size remembered on a larger screen shrinks to the room there is beside the main window.
    w.reset();
    {
        QSettings s(fensterablagePfad(), QSettings::IniFormat);
        s.setValue("Fenster/Klassenuebersicht", QRect(300, 150, SCHIRM_BREITE + 400, SCHIRM_HOEHE + 200));
    }
    starten();
    w->startdateiOeffnen(beispiel());
    w->klassenuebersichtZeigen();
    QApplication::processEvents();
    frei(w->uebersicht());
    w->bemerkungen()->bemerkungenUmschalten();
    QApplication::processEvents();
    // A fixed window keeps its own size whatever was stored.
    EXPECT_EQ(w->bemerkungen()->bemPF()->size(), w->bemerkungen()->bemPF()->minimumSize());
}

} // namespace

int main(int argc, char **argv)
{
    // A laptop screen whose windows get frames, as a desktop's window manager gives them.
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("schirm.json"));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(R"({"windowFrameMargins": true, "screens": [{"name": "Laptop", "x": 0, "y": 0,
               "width": )" QT_STRINGIFY(SCHIRM_BREITE) R"(, "height": )" QT_STRINGIFY(SCHIRM_HOEHE) R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", ordner.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
