// The class file as the windows see it: what each command announces, in which order, and that
// nothing runs beside a change for all pupils.

#include "support/hilfe.h"

#include "entry/notenmodell.h"
#include "files/klassendatei.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct KlassendateiTest : ::testing::Test {
    QTemporaryDir dir;
    SkriptDialoge dialoge;
    Notenmodell m{&dialoge};
    Klassendatei d{m, &dialoge};
    // What the windows heard, in order.
    QStringList gehoert;

    KlassendateiTest()
    {
        m.klasseWaehlen(6);
        d.tabelle().standMerken();
        QObject::connect(&d, &Klassendatei::geaendert, [this] { gehoert << QStringLiteral("geaendert"); });
        QObject::connect(&d, &Klassendatei::dateinameGeaendert,
                         [this](const QString &n) { gehoert << QStringLiteral("name:") + n; });
        QObject::connect(&d, &Klassendatei::zwischenstand, [this] {
            EXPECT_TRUE(d.laeuftFuerAlle());
            gehoert << QStringLiteral("zwischenstand");
        });
        QObject::connect(&d, &Klassendatei::fuerAlleBeendet, [this] {
            EXPECT_FALSE(d.laeuftFuerAlle());
            gehoert << QStringLiteral("beendet");
        });
    }

    void oeffneKlasse(int faelle)
    {
        QList<Fallsatz> l;
        for (int i = 1; i <= faelle; ++i)
            l.append(importfall(QStringLiteral("Kind%1").arg(i), 8));
        const QString pfad = dir.filePath(QStringLiteral("klasse.hst"));
        ASSERT_TRUE(schreibeDatei(pfad, alsDatei(l)));
        ASSERT_TRUE(d.oeffnen(pfad));
        gehoert.clear();
    }
};

} // namespace

TEST_F(KlassendateiTest, BefehleMeldenNameUndAenderung)
{
    const QString pfad = dir.filePath(QStringLiteral("sieben.hst"));
    ASSERT_TRUE(schreibeDatei(pfad, alsDatei({importfall(QStringLiteral("Abel"), 7), importfall(QStringLiteral("Brandt"), 7)})));
    EXPECT_TRUE(d.oeffnen(pfad));
    // The name comes while the command runs; the windows hear of the whole change once, after it.
    EXPECT_EQ(gehoert, (QStringList{QStringLiteral("name:sieben.hst"), QStringLiteral("geaendert")}));
    EXPECT_TRUE(d.befehle().moeglich.tabelleBearbeitbar);
    EXPECT_TRUE(d.befehle().moeglich.datenBearbeitbar);

    gehoert.clear();
    d.blaettern(Klassendatei::Richtung::Ende);
    d.datenBearbeitet(0, QStringLiteral("Berger"));
    EXPECT_EQ(gehoert, (QStringList{QStringLiteral("geaendert"), QStringLiteral("geaendert")}));
    EXPECT_EQ(d.tabelle().aktuellerFall, 2);
    EXPECT_EQ(d.tabelle().fall(2).name(), "Berger");
    EXPECT_TRUE(d.befehle().liste.last().startsWith(QStringLiteral("  2  Berger, ")));

    // In the test mode closing asks nothing, though the name was changed.
    gehoert.clear();
    d.setTestmodus(true);
    d.schliessen();
    EXPECT_TRUE(dialoge.fragen.isEmpty());
    EXPECT_EQ(gehoert, (QStringList{QStringLiteral("name:"), QStringLiteral("geaendert")}));
    EXPECT_FALSE(d.befehle().moeglich.tabelleBearbeitbar);
    EXPECT_FALSE(d.befehle().moeglich.datenBearbeitbar);
    EXPECT_TRUE(d.tabelle().dateipfad.isEmpty());

    // A file that cannot be read announces nothing but the message.
    gehoert.clear();
    EXPECT_FALSE(d.oeffnen(dir.filePath(QStringLiteral("fehlt.hst"))));
    EXPECT_EQ(gehoert, QStringList{QStringLiteral("geaendert")});
    EXPECT_FALSE(dialoge.meldungen.isEmpty());
}

TEST_F(KlassendateiTest, AenderungFuerAlleZeigtJedenFallUndSperrtAndereBefehle)
{
    oeffneKlasse(3);
    const QStringList lauf{QStringLiteral("zwischenstand"), QStringLiteral("zwischenstand"),
                           QStringLiteral("zwischenstand"), QStringLiteral("geaendert"), QStringLiteral("beendet")};
    const struct {
        const char *was;
        std::function<void()> befehl;
        QStringList erwartet;
    } faelle[] = {
        // Without Shift nothing is asked, but the window still ends the (empty) run.
        {"Fach ohne Shift", [this] { d.fachFuerAlle(Musik, false); }, {QStringLiteral("geaendert"), QStringLiteral("beendet")}},
        {"Fach mit Shift", [this] { d.fachFuerAlle(Musik, true); }, lauf},
        {"Fach aus dem Menü", [this] { d.fachFuerAlleAusMenue(Musik - Religion); }, lauf},
        {"Klasse", [this] { d.klasseFuerAlle(9, true); }, lauf},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        gehoert.clear();
        dialoge.antworten = {true};
        f.befehl();
        EXPECT_EQ(gehoert, f.erwartet);
        EXPECT_FALSE(d.laeuftFuerAlle());
    }

    // A command that comes while a change for all runs is refused and announces nothing.
    bool geprueft = false;
    QObject::connect(&d, &Klassendatei::zwischenstand, [&] {
        if (geprueft)
            return;
        geprueft = true;
        const int vorher = d.tabelle().fallanzahl;
        const QStringList bisher = gehoert;
        d.neuerFall();
        d.fallWaehlen(0);
        EXPECT_EQ(d.tabelle().fallanzahl, vorher);
        EXPECT_EQ(gehoert, bisher);
    });
    dialoge.antworten = {true};
    d.fachFuerAlle(Musik, true);
    EXPECT_TRUE(geprueft);
    EXPECT_EQ(d.tabelle().fallanzahl, 3);
}
