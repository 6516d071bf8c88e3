// quenlar-cli import: the cases it writes, its refusals, and no file written on any error.

#include "support/hilfe.h"

#include "files/falldatei.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Each test gets its own temporary directory holding the source list and the target path. starte
// overwrites code, aus and fehler with the results of the latest run, so each check reads the run
// just before it.
struct CliImport : ::testing::Test {
    QTemporaryDir dir;
    // liste and ziel are built from dir, which is declared above them. Members initialise in
    // declaration order, so dir must stay first or these paths would come from a directory not yet
    // constructed.
    QString liste = dir.filePath("liste.txt");
    QString ziel = dir.filePath("klasse.hst");
    // A run that crashes or is killed leaves -1 here, because starte stores the exit code only on
    // a normal exit.
    int code = -1;
    QString aus, fehler;

    void SetUp() override
    {
        // The classes are 9a, 10b, 9A and 19. A contains-filter on "9" matches three of them (9a,
        // 9A, 19). The exact filter "9a" with --gleich matches two (Jäger and Cohn), so the exact
        // match ignores case. Cohn's empty Hinweis shows what an empty source field becomes.
        ASSERT_TRUE(schreibeDatei(liste, "Nachname;Vorname;Klasse;Hinweis\r\n"
                                         "J\xC3\xA4ger;Ada;9a;Brille\r\n"
                                         "Berg;Ben;10b;\r\n"
                                         "Cohn;Cem;9A;\r\n"
                                         "Dorn;Dana;19;Sport frei\r\n"));
    }
    // args is taken by value, so prepending the subcommand leaves the caller's list unchanged.
    void starte(QStringList args)
    {
        args.prepend(QStringLiteral("import"));
        QProcess p;
        p.start(QStringLiteral(QUENLAR_CLI), args);
        // A failed ASSERT here returns only from starte, so after a timeout the test goes on with
        // code, aus and fehler from the previous run.
        ASSERT_TRUE(p.waitForFinished(60000));
        code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        aus = QString::fromLocal8Bit(p.readAllStandardOutput());
        fehler = QString::fromLocal8Bit(p.readAllStandardError());
    }
    // Reads the target file again on every call, so it always reflects the latest run.
    QList<Fallsatz> faelle() const { return gelesen(ziel); }
};

TEST_F(CliImport, SchreibtEntschiedeneFaelle)
{
    // Klasse goes to Feld2 and Feld1 gets no source. The checks below show the unmapped field
    // filled with "---------" and the empty Hinweis stored as "keine".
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
    // Every imported record carries "ja" in cell 1, whatever the mapping.
    for (const auto &r : f)
        EXPECT_EQ(r.zelle(1), QStringLiteral("ja"));

    // "enthält" is the default; an existing target needs --ersetzen.
    const QByteArray vorher = leseDatei(ziel);
    // The target now exists and --ersetzen is missing. The run must fail with exit code 1, name
    // the option, and leave the file byte for byte as it was.
    starte({liste, "--zuordnung", "Name=Nachname", "--filter", "Klasse=9", "-o", ziel});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(fehler.contains(QStringLiteral("--ersetzen"))) << fehler.toStdString();
    EXPECT_EQ(leseDatei(ziel), vorher);
    starte({liste, "--zuordnung", "Name=Nachname", "--filter", "Klasse=9", "-o", ziel, "--ersetzen"});
    EXPECT_EQ(code, 0) << fehler.toStdString();
    // The contains-filter on "9" keeps 9a, 9A and 19, which is three records.
    EXPECT_EQ(faelle().size(), 3);
}

TEST_F(CliImport, ParallelZuEinemNeuenZielGewinntEiner)
{
    // Twenty imports at once to one new target without --ersetzen: one writes, every other says
    // that the file exists now, and the file is one import's whole.
    for (int runde = 0; runde < 3; ++runde) {
        // Removing the target makes every round start from a file that does not exist yet.
        QFile::remove(ziel);
        std::vector<std::unique_ptr<QProcess>> laeufe;
        for (int i = 0; i < 20; ++i) {
            laeufe.push_back(std::make_unique<QProcess>());
            // All twenty processes start before any wait, so they compete for the same new file.
            laeufe.back()->start(QStringLiteral(QUENLAR_CLI), {"import", liste, "--zuordnung", "Name=Nachname", "-o", ziel});
        }
        int erfolge = 0;
        for (auto &p : laeufe) {
            ASSERT_TRUE(p->waitForFinished(120000));
            // Each run that fails must give the "already exists" message and no other error.
            if (p->exitCode() == 0)
                ++erfolge;
            else
                EXPECT_TRUE(p->readAllStandardError().contains("gibt es schon; mit --ersetzen wird sie ersetzt."));
        }
        EXPECT_EQ(erfolge, 1) << "Runde " << runde;
        // Four records is the whole unfiltered list, so the surviving file is one import complete,
        // not a mix of several.
        EXPECT_EQ(faelle().size(), 4);
    }
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"klasse.hst", "liste.txt"}));
}

TEST_F(CliImport, ListenWieTabellenkalkulationenSieSchreiben)
{
    // A remark over two lines, a blank line before the heading, blanks at the ends of fields and
    // of the heading, a line with one field only.
    ASSERT_TRUE(schreibeDatei(liste, "\r\nName ;Vorname;Klasse ;Bemerkung\r\n"
                                     "Albers;Lena;9a ;\"Zeile 1\r\nZeile 2\"\r\n"
                                     "Berg;Ben;9a;\r\n"
                                     "Einzeln\r\n"));
    starte({liste, "--zuordnung", "Name=Name,Vorname=Vorname,Feld1=Klasse,Bemerk.=Bemerkung", "-o", ziel});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    // Three records from three data lines: the blank line before the heading is not counted.
    EXPECT_EQ(aus, QStringLiteral("3 Datensätze erfolgreich importiert!\n"));
    auto f = faelle();
    ASSERT_EQ(f.size(), 3);
    // The line break inside the quotes is kept exactly, CR included.
    EXPECT_EQ(f[0].bemerkung(1), QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(f[0].feld(1), QStringLiteral("9a"));
    EXPECT_EQ(f[1].name(), QStringLiteral("Berg"));
    EXPECT_EQ(f[2].name(), QStringLiteral("Einzeln"));
    // "Einzeln" has no second field, so Vorname is filled just as an unmapped target would be.
    EXPECT_EQ(f[2].vorname(), QStringLiteral("---------"));

    starte({liste, "--zuordnung", "Name=Name", "--filter", "Klasse=9a", "--gleich", "-o", ziel, "--ersetzen"});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    EXPECT_EQ(faelle().size(), 3);   // "9a " is 9a; the line without a class passes as empty

    // A quote left open: named with its line, nothing written.
    ASSERT_TRUE(schreibeDatei(liste, "Name;Bemerkung\r\nAbel;ok\r\nBerg;\"offen\r\nCohn;x\r\n"));
    // Removing the target means the check at the end proves that this run wrote nothing.
    QFile::remove(ziel);
    starte({liste, "--zuordnung", "Name=Name", "-o", ziel});
    EXPECT_EQ(code, 1);
    // The message names the file by its name only, not by its full path.
    EXPECT_EQ(fehler, QStringLiteral("In der Datei liste.txt wird das Anführungszeichen aus Zeile 3 bis zum Ende der Datei nicht "
                                     "geschlossen.\n"));
    EXPECT_FALSE(QFile::exists(ziel));
}

TEST_F(CliImport, ExportKommtZurueck)
{
    // The program's own export of 59 columns, imported back by its column names.
    const QString klasse = dir.filePath("alt.hst"), txt = dir.filePath("export.txt");
    // Builds a source file through the CLI itself, with no filter, so all four pupils are in it.
    starte({liste, "--zuordnung", "Name=Nachname,Vorname=Vorname,Feld1=Klasse,Bemerk.=Hinweis", "-o", klasse});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), {"export", klasse, "--worte", "-o", txt});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
    // The mapping uses the export's own column names, including "Bemerkung 1".
    starte({txt, "--zuordnung", "Name=Name,Vorname=Vorname,Feld1=Feld1,Bemerk.=Bemerkung 1", "-o", ziel});
    ASSERT_EQ(code, 0) << fehler.toStdString();
    // Success alone is not enough: the exported file must import without any warning.
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const auto vorher = gelesen(klasse), nachher = faelle();
    // Records are compared by index, so the round trip must also keep their order.
    ASSERT_EQ(nachher.size(), vorher.size());
    for (qsizetype i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(nachher[i].name(), vorher[i].name());
        EXPECT_EQ(nachher[i].vorname(), vorher[i].vorname());
        EXPECT_EQ(nachher[i].feld(1), vorher[i].feld(1));
        EXPECT_EQ(nachher[i].bemerkung(1), vorher[i].bemerkung(1));
    }

    // Fields beyond the first 100 are named before anything else is said.
    QByteArray breit;
    // Writes a heading F1;…;F101 and one data line. At i = 101 the loop appends "F101\r\na\r\n"
    // instead of a separator.
    for (int i = 1; i <= 101; ++i)
        breit += "F" + QByteArray::number(i) + (i < 101 ? ";" : "\r\na\r\n");
    ASSERT_TRUE(schreibeDatei(liste, breit));
    QFile::remove(ziel);
    starte({liste, "--zuordnung", "Name=F101", "-o", ziel});
    // F101 is the 101st field. The run fails with the argument error code 2, and the limit notice
    // comes first in the message.
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Maximal 100 Felder importiert!\nNicht zuzuordnen: F101\n"
                                                 "Das Feld \"F101\" steht hinter den ersten 100 Feldern der Kopfzeile")))
        << fehler.toStdString();
}

TEST_F(CliImport, FehlerSchreibenNichts)
{
    struct Fall {
        QStringList args;
        // In this table, 2 marks refusals of the arguments and 1 marks failures while reading the
        // list, finding records or writing the target.
        int code;
        // Only a substring of stderr is checked, so the wording around it may change.
        const char *meldung;
    };
    const QString binaer = dir.filePath("bild.txt");
    // The byte count is given explicitly: built from a plain C string, the data would stop at the
    // first NUL.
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
        // No case in this test creates ziel, so its presence after any run means that run wrote
        // output despite failing.
        EXPECT_FALSE(QFile::exists(ziel)) << f.args.join(' ').toStdString();
    }
}

} // namespace
