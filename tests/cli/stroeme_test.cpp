// quenlar-cli with what scripts hand it besides files: pipes, process substitution, devices and
// FIFOs as input and as target, standard output that fails, "-o -", the help and the exit codes.

#include "support/hilfe.h"
#include "support/pdftext.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Lauf {
    int code;
    QByteArray aus, fehler;
};

// A bash script with the tool as "$q" and the temporary folder as the working folder.
Lauf skript(const QString &ordner, const QString &text, const QProcessEnvironment &umgebung = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setWorkingDirectory(ordner);
    p.setProcessEnvironment(umgebung);
    // bash binds the first argument after the -c script to $0, so passing QUENLAR_CLI there and
    // copying it into q lets every script call the tool as "$q" without quoting its path into the
    // text.
    p.start(QStringLiteral("/bin/bash"), {"-c", "q=\"$0\"; " + text, QStringLiteral(QUENLAR_CLI)});
    // A run still going after 60 seconds is killed so that one hanging command cannot stall the
    // whole test run.
    if (!p.waitForFinished(60000))
        p.kill();
    // A run that did not end normally gets code -1, which matches none of the codes 0, 1 or 2 the
    // tests expect, so a crash or a kill always fails the check.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(), p.readAllStandardError()};
}

// Reports the kind of a path: 'f' regular file, 'p' FIFO, 'c' character device, 'l' symbolic link,
// '?' anything else such as a folder, '-' if lstat fails. lstat does not follow links, so a link
// to a FIFO stays 'l'.
char art(const QString &pfad)
{
    struct stat s {};
    if (::lstat(QFile::encodeName(pfad).constData(), &s) != 0)
        return '-';
    return S_ISREG(s.st_mode) ? 'f' : S_ISFIFO(s.st_mode) ? 'p' : S_ISCHR(s.st_mode) ? 'c' : S_ISLNK(s.st_mode) ? 'l' : '?';
}

// Each test gets its own temporary folder, removed with the fixture. d must be declared after dir,
// because members are initialised in declaration order and d reads dir.path().
struct Stroeme : ::testing::Test {
    QTemporaryDir dir;
    QString d = dir.path();

    void SetUp() override
    {
        // Three cases named Abel, Berg and Cohn with 7, each with cell 1 set to "ja", make up the
        // class file k.hst.
        QList<Fallsatz> faelle;
        for (const char *n : {"Abel", "Berg", "Cohn"}) {
            Fallsatz r = importfall(QString::fromLatin1(n), 7);
            r.setZelle(1, QStringLiteral("ja"));
            faelle << r;
        }
        // An ASSERT in SetUp stops the test before its body runs, so no test goes on without both
        // input files.
        ASSERT_TRUE(schreibeDatei(dir.filePath("k.hst"), alsDatei(faelle)));
        // liste.txt is a semicolon-separated list with CRLF line ends: one header line and two
        // pupils.
        ASSERT_TRUE(schreibeDatei(dir.filePath("liste.txt"), "Name;Vorname\r\nAbel;Ada\r\nBerg;Ben\r\n"));
    }
};

TEST_F(Stroeme, PipeUndProzesssubstitutionLesenWieDieDatei)
{
    // The file itself first, then the same bytes through a pipe: the same result, byte for byte.
    Lauf l = skript(d, "\"$q\" decide-file k.hst -o datei.hst && \"$q\" export k.hst --ziffern -o datei.txt && \"$q\" show k.hst > datei.json");
    // The reference outputs come from the plain file, so every stream case below has something to
    // compare with byte for byte.
    ASSERT_EQ(l.code, 0) << l.fehler.constData();
    // Each case gives the shell command, the file it writes and the reference file that must hold
    // the same bytes.
    const struct {
        const char *befehl, *ergebnis, *vergleich;
    } faelle[] = {
        {"cat k.hst | \"$q\" decide-file /dev/stdin -o rohr.hst", "rohr.hst", "datei.hst"},
        {"\"$q\" decide-file <(cat k.hst) -o ersetzt.hst", "ersetzt.hst", "datei.hst"},
        {"\"$q\" export <(cat k.hst) --ziffern -o rohr.txt", "rohr.txt", "datei.txt"},
        {"\"$q\" show /dev/stdin < k.hst > rohr.json", "rohr.json", "datei.json"},
        {"mkfifo f && { cat k.hst > f & } && \"$q\" show f > fifo.json", "fifo.json", "datei.json"},
    };
    // The target of the pipe's decide-file held other data: it is replaced, not emptied.
    ASSERT_TRUE(schreibeDatei(dir.filePath("ersetzt.hst"), QByteArray(298880, 'x')));
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.befehl);
        l = skript(d, QString::fromLatin1(f.befehl));
        EXPECT_EQ(l.code, 0) << l.fehler.constData();
        // Reading from a stream must not cost even a warning: standard error stays empty as well
        // as the code staying 0.
        EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.constData();
        EXPECT_EQ(leseDatei(dir.filePath(f.ergebnis)), leseDatei(dir.filePath(f.vergleich)));
    }
    // The list names every pupil of the pipe, not "no pupils".
    l = skript(d, "\"$q\" liste <(cat k.hst) --art namen-ohne -o rohr.pdf");
    EXPECT_EQ(l.code, 0) << l.fehler.constData();
    // The PDF's page texts are joined so that a name on any page counts.
    const QString liste = pdfSeitentexte(dir.filePath("rohr.pdf")).join(u'\n');
    for (const char *name : {"Abel", "Berg", "Cohn"})
        EXPECT_TRUE(liste.contains(QLatin1String(name))) << name << ": " << liste.toStdString();
}

TEST_F(Stroeme, LeereEndloseUndAbgeschnitteneStroeme)
{
    // meldung is the start of standard error, or empty when standard error must stay empty; code
    // is the expected exit code.
    const struct {
        const char *befehl;
        int code;
        const char *meldung;
    } faelle[] = {
        {"\"$q\" show /dev/null", 0, ""},
        {": | \"$q\" show /dev/stdin", 0, ""},
        {"\"$q\" decide-file /dev/zero -o aus.hst", 1, "Die Datei zero enthält mehr als 100 Fälle.\nEs lassen sich höchstens 100 Fälle öffnen.\n"},
        {"for i in $(seq 101); do cat k.hst; done | \"$q\" show /dev/stdin", 1, "Die Datei stdin enthält mehr als 100 Fälle."},
        {"head -c 9000 k.hst | \"$q\" export /dev/stdin --worte -o aus.txt", 1,
         "Die Datei stdin ist keine Falldatei oder ist unvollständig; sie bleibt unverändert.\n(Ihre Länge von 9000 Bytes"},
        {"\"$q\" show .", 1, "Die Datei . lässt sich nicht öffnen:\nUnter diesem Namen steht ein Ordner, keine Datei."},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.befehl);
        const Lauf l = skript(d, QString::fromLatin1(f.befehl));
        EXPECT_EQ(l.code, f.code);
        EXPECT_TRUE(l.aus.isEmpty());
        // *f.meldung tests the first character, which tells an empty expectation from a non-empty
        // one.
        EXPECT_TRUE(*f.meldung ? l.fehler.startsWith(f.meldung) : l.fehler.isEmpty()) << l.fehler.constData();
        // Checked after every case: no failed run may leave aus.hst or aus.txt behind, and no case
        // here is meant to write them.
        EXPECT_FALSE(QFile::exists(dir.filePath("aus.hst")));
        EXPECT_FALSE(QFile::exists(dir.filePath("aus.txt")));
    }
}

TEST_F(Stroeme, ZielDasKeineDateiIstBleibt)
{
    // A FIFO, a device node and a link to the FIFO as -o of every writing command, all made here:
    // refused, and each stays what it was. (Never a device of the system: a faulty writer would
    // replace it for everybody.)
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("fifo"), dir.filePath("link")));
    QStringList ziele{"fifo", "link"};
    // mknod of a character device usually needs privileges; where it fails, the device target is
    // left out and only the FIFO and the link are tried.
    if (::mknod(QFile::encodeName(dir.filePath("geraet")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        ziele << "geraet";
    // ZIEL is replaced by each target name in turn; the import needs --ersetzen so that it would
    // otherwise be allowed to write over an existing target.
    const QStringList befehle{"\"$q\" decide-file k.hst -o ZIEL", "\"$q\" export k.hst --ziffern -o ZIEL",
                              "\"$q\" import liste.txt --zuordnung Name=Name -o ZIEL --ersetzen",
                              "\"$q\" liste k.hst --art namen-ohne -o ZIEL", "\"$q\" mappe k.hst -o ZIEL"};
    for (const QString &ziel : ziele) {
        // The kind is taken once before any command, so a change by any of the five commands shows
        // up.
        const char vorher = art(dir.filePath(ziel));
        // befehl is a copy, so replacing ZIEL leaves the list untouched for the next target.
        for (QString befehl : befehle) {
            befehl.replace(QStringLiteral("ZIEL"), ziel);
            SCOPED_TRACE(befehl.toStdString());
            const Lauf l = skript(d, befehl);
            EXPECT_EQ(l.code, 1);
            EXPECT_TRUE(l.fehler.contains("Das Ziel ist keine gewöhnliche Datei.\n")) << l.fehler.constData();
            EXPECT_EQ(art(dir.filePath(ziel)), vorher);
        }
    }
    // Writes through the link must not have turned the FIFO itself into a regular file either.
    EXPECT_EQ(art(dir.filePath("fifo")), 'p');
}

TEST_F(Stroeme, StrichSchreibtAufDieStandardausgabe)
{
    Lauf l = skript(d, "\"$q\" export k.hst --worte -o datei.txt");
    ASSERT_EQ(l.code, 0) << l.fehler.constData();
    l = skript(d, "\"$q\" export k.hst --worte -o -");
    EXPECT_EQ(l.code, 0) << l.fehler.constData();
    // "-o -" must give the very bytes that "-o datei.txt" writes to a file.
    EXPECT_EQ(l.aus, leseDatei(dir.filePath("datei.txt")));
    for (const char *befehl : {"\"$q\" liste k.hst --art zensuren-mit -o -", "\"$q\" mappe k.hst -o -"}) {
        l = skript(d, QString::fromLatin1(befehl));
        EXPECT_EQ(l.code, 0) << l.fehler.constData();
        EXPECT_TRUE(l.aus.startsWith("%PDF-")) << befehl;
        // trimmed() drops the line end after %%EOF, so a PDF that ends with a newline still
        // passes.
        EXPECT_TRUE(l.aus.trimmed().endsWith("%%EOF")) << befehl;
    }
    // "-" means standard output, never a file of that name in the working folder.
    EXPECT_FALSE(QFile::exists(dir.filePath("-")));
}

TEST_F(Stroeme, VolleStandardausgabeEndetMitCodeEins)
{
    // Large output (more than the buffer) and small, through fwrite and through the last flush.
    ASSERT_TRUE(schreibeDatei(dir.filePath("gross.hst"), alsDatei(QList<Fallsatz>(100, gelesen(dir.filePath("k.hst")).first()))));
    const char *const befehle[] = {
        "\"$q\" show gross.hst", "\"$q\" show k.hst", "echo '{\"klasse\": 7}' | \"$q\" decide",
        "\"$q\" export k.hst --ziffern -o -", "\"$q\" liste k.hst --art namen-ohne -o -",
        "\"$q\" import liste.txt --zuordnung Name=Name -o neu.hst", "\"$q\" show --help", "\"$q\" --version",
    };
    for (const char *befehl : befehle) {
        SCOPED_TRACE(befehl);
        // Writing to /dev/full fails with "no space left", so each command must notice a failed
        // write and end with code 1 and the message as the last line.
        const Lauf l = skript(d, QString::fromLatin1(befehl) + " > /dev/full");
        EXPECT_EQ(l.code, 1);
        EXPECT_TRUE(l.fehler.endsWith("Die Ausgabe konnte nicht geschrieben werden: Auf dem Datenträger ist nicht genug Platz.\n"))
            << l.fehler.constData();
    }
}

TEST(Aufruf, HilfeVersionUndRueckgabewerte)
{
    QTemporaryDir dir;
    // Every command, with both the long and the short switch: the help goes to standard output
    // with code 0, starts with the usage line and lists the return values.
    for (const char *befehl : {"decide", "show", "decide-file", "export", "import", "liste", "mappe"}) {
        for (const char *schalter : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(befehl) + " " + schalter);
            const Lauf l = skript(dir.path(), QStringLiteral("\"$q\" %1 %2").arg(QString::fromLatin1(befehl), QString::fromLatin1(schalter)));
            EXPECT_EQ(l.code, 0);
            EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.constData();
            EXPECT_TRUE(l.aus.startsWith("Aufruf: quenlar-cli " + QByteArray(befehl) + " ")) << l.aus.constData();
            EXPECT_TRUE(l.aus.contains("\nRückgabewerte:\n  0  erledigt\n  1  ")) << l.aus.constData();
        }
    }
    Lauf l = skript(dir.path(), "\"$q\" --version");
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(l.aus.startsWith("quenlar-cli ")) << l.aus.constData();
    l = skript(dir.path(), "\"$q\" --help");
    EXPECT_EQ(l.code, 0);
    // The general help names every command.
    for (const char *befehl : {"decide ", "show ", "decide-file ", "export ", "import ", "liste ", "mappe "})
        EXPECT_TRUE(l.aus.contains("quenlar-cli " + QByteArray(befehl))) << befehl;
    // A wrong call still goes to standard error with code 2.
    for (const char *falsch : {"", "bunt --help", "show"}) {
        l = skript(dir.path(), "\"$q\" " + QString::fromLatin1(falsch));
        EXPECT_EQ(l.code, 2) << falsch;
        EXPECT_TRUE(l.aus.isEmpty()) << falsch;
        EXPECT_TRUE(l.fehler.contains("Aufruf: quenlar-cli ")) << falsch;
    }
}

TEST_F(Stroeme, KeinWortVonQtAufDerFehlerausgabe)
{
    // As under cron or sudo: no XDG_RUNTIME_DIR.
    QProcessEnvironment ohne = QProcessEnvironment::systemEnvironment();
    // With XDG_RUNTIME_DIR removed, standard error must still stay empty, so nothing may print its
    // own warnings there.
    ohne.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    for (const char *befehl : {"\"$q\" liste k.hst --art namen-mit -o a.pdf", "\"$q\" mappe k.hst -o m.pdf",
                               "\"$q\" export k.hst --worte -o a.txt", "\"$q\" show k.hst"}) {
        const Lauf l = skript(d, QString::fromLatin1(befehl), ohne);
        EXPECT_EQ(l.code, 0) << befehl;
        EXPECT_TRUE(l.fehler.isEmpty()) << befehl << ": " << l.fehler.constData();
    }
}

TEST_F(Stroeme, EinstellungsdateiAlsFifoLaesstNiemandenWarten)
{
    // PEVU.ein beside the tool is a FIFO that nobody writes: every command runs with the defaults.
    ASSERT_TRUE(QDir(d).mkdir("werkzeug"));
    // The copy of the tool sits in werkzeug so that the PEVU.ein made there is the one beside it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLAR_CLI), dir.filePath("werkzeug/quenlar-cli")));
    // Nobody ever opens the FIFO for writing, so a reader that blocks on opening it would wait
    // forever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("werkzeug/PEVU.ein")).constData(), 0600), 0);
    for (const char *befehl : {"export k.hst --ziffern -o a.txt", "decide-file k.hst -o a.hst",
                               "import liste.txt --zuordnung Name=Name -o i.hst", "mappe k.hst -o m.pdf"}) {
        // timeout ends a blocked run after 30 seconds with a code that is not 0, so a wait fails
        // the test instead of hanging it.
        const Lauf l = skript(d, "timeout 30 werkzeug/quenlar-cli " + QString::fromLatin1(befehl));
        EXPECT_EQ(l.code, 0) << befehl << ": " << l.fehler.constData();
    }
}

} // namespace
