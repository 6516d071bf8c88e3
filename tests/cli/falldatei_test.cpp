// quenlar-cli show, decide-file and export: output, exit codes, German errors, and no file
// written on any error.

#include "falldateibefehle.h"

#include "support/hilfe.h"
#include "files/falluebergabe.h"
#include "files/textexport.h"
#include "base/einstellungen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Captures one run of the command-line tool: its exit code, standard output and standard error.
struct Lauf {
    // The exit code of a normal exit, or -1 when the process did not exit normally, so an end by
    // signal never looks like a clean exit code.
    int code;
    QByteArray aus, fehler;
};

// Runs the tool, by default the binary whose path is in QUENLAR_CLI, and waits up to 60 seconds
// for it. Output is read only after the process ends, so each run is judged on all it printed.
Lauf starte(const QStringList &args, const QString &programm = QStringLiteral(QUENLAR_CLI))
{
    QProcess p;
    p.start(programm, args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Builds one case that exercises escaping and encoding: umlauts, the euro sign, quotes and a CR LF
// pair inside a Bemerkung. The setters count from 1: setNote(20, ...) shows up as noten[19],
// setFeld(12, ...) as felder[11] and setBemerkung(2, ...) as bemerkungen[1].
Fallsatz beispiel()
{
    Fallsatz r = importfall(QString::fromUtf8("Müller"), 9);
    r.setNote(Mathematik, "2");
    r.setNote(20, "1");
    r.setKursME(true);
    r.setStatus(Physik, 3);
    r.setWpu(QString::fromUtf8("Französisch"));
    r.setFeld(12, "\"zitiert\"");
    r.setBemerkung(2, QString::fromUtf8("Zeile 1\r\nZeile 2 €"));
    r.setNachpruefung(Fallsatz::SpalteQV, "QV");
    r.setNachpruefung(Fallsatz::SpalteB, "B");
    return r;
}

// The example with its first outcome cell filled: decided, as the list and export commands need.
Fallsatz entschiedenesBeispiel()
{
    Fallsatz r = beispiel();
    r.setZelle(1, "ja");
    return r;
}

} // namespace

// Checks the JSON line that show prints for one case: fixed key order, exact key count and the
// values the example set.
TEST(Show, JsonZeileMitFesterSchluesselfolge)
{
    Fallsatz r = beispiel();
    QByteArray b = r.bytes();
    // Only the kursME setter is called on the example, so kursEE being true at the check below
    // comes from this byte alone.
    b[43] = char(0x80);    // any byte but 0 is true
    // The test expects vorname to come out with exactly 20 characters, so the output keeps to the
    // field's width even when the stored length says more.
    b[105] = char(99);     // Vorname's length byte beyond its field
    r.setBytes(b);

    const QByteArray zeile = cli::fallAlsJson(7, r);
    const char *schluessel[] = {"nr", "klasse", "noten", "testmarke", "kursME", "kursEE", "kursiv", "wpu", "name",
                                "vorname", "felder", "status", "versz", "zellen", "npA", "npQV", "npB", "bemerkungen"};
    // Each key must appear after the one before it. A key that is missing gives -1 from indexOf,
    // which is never greater than a found position, so a gap fails here too.
    qsizetype pos = -1;
    for (const char *s : schluessel) {
        const qsizetype neu = zeile.indexOf(QByteArray("\"") + s + "\":");
        EXPECT_GT(neu, pos) << s;
        pos = neu;
    }
    QJsonParseError pe;
    const QJsonObject o = QJsonDocument::fromJson(zeile, &pe).object();
    ASSERT_EQ(pe.error, QJsonParseError::NoError) << zeile.constData();
    // 18 is the length of the schluessel list above, so no key outside that list may be added.
    EXPECT_EQ(o.size(), 18);
    EXPECT_EQ(o["nr"].toInt(), 7);
    EXPECT_EQ(o["klasse"].toInt(), 9);
    EXPECT_EQ(o["noten"].toArray().size(), 20);
    EXPECT_EQ(o["noten"].toArray()[1].toString(), "2");
    EXPECT_EQ(o["noten"].toArray()[19].toString(), "1");
    EXPECT_TRUE(o["kursME"].toBool());
    EXPECT_TRUE(o["kursEE"].toBool());
    EXPECT_EQ(o["kursiv"].toArray().size(), 19);
    EXPECT_EQ(o["wpu"].toString(), QString::fromUtf8("Französisch"));
    EXPECT_EQ(o["name"].toString(), QString::fromUtf8("Müller"));
    EXPECT_EQ(o["vorname"].toString().size(), 20);
    EXPECT_EQ(o["felder"].toArray()[11].toString(), "\"zitiert\"");
    EXPECT_EQ(o["status"].toArray().size(), 20);
    EXPECT_EQ(o["status"].toArray()[9].toInt(), 3);
    EXPECT_EQ(o["status"].toArray()[19].toInt(), 2);
    EXPECT_EQ(o["zellen"].toArray()[0].toString(), "x");
    EXPECT_EQ(o["npQV"].toString(), "QV");
    EXPECT_EQ(o["npB"].toString(), "B");
    EXPECT_EQ(o["bemerkungen"].toArray()[1].toString(), QString::fromUtf8("Zeile 1\r\nZeile 2 €"));
    // show relies on one case per line, so the CR LF pair inside the Bemerkung must be escaped in
    // the JSON string.
    EXPECT_FALSE(zeile.contains('\n'));
}

// show prints one JSON line per case in file order. An empty file prints nothing and exits 0.
// Problems with the file exit 1, wrong arguments exit 2, and in neither case is anything printed
// to standard output.
TEST(Show, DateiUndFehler)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("klasse.hst");
    ASSERT_TRUE(schreibeDatei(pfad, alsDatei({beispiel(), importfall("Zwei")})));
    Lauf l = starte({"show", pfad});
    EXPECT_EQ(l.code, 0) << l.fehler.constData();
    const QList<QByteArray> zeilen = l.aus.split('\n');
    // Two cases, each ending in a newline, split into three parts; the last part is empty.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_TRUE(zeilen[2].isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(zeilen[1]).object()["name"].toString(), "Zwei");
    EXPECT_EQ(QJsonDocument::fromJson(zeilen[0]).object()["name"].toString(), QString::fromUtf8("Müller"));

    ASSERT_TRUE(schreibeDatei(dir.filePath("leer.hst"), {}));
    l = starte({"show", dir.filePath("leer.hst")});
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(l.aus.isEmpty());

    // 101 cases, one more than the limit of 100 that the error message below names.
    QList<Fallsatz> viele(101, importfall("x"));
    ASSERT_TRUE(schreibeDatei(dir.filePath("viele.hst"), alsDatei(viele)));
    const struct {
        QStringList args;
        int code;
        const char *meldung;
    } fehler[] = {
        {{"show", dir.filePath("fehlt.hst")}, 1, "Die Datei fehlt.hst lässt sich nicht öffnen"},
        {{"show", dir.path()}, 1, "Die Datei"},
        {{"show", dir.filePath("viele.hst")}, 1, "Die Datei viele.hst enthält 101 Fälle.\nEs lassen sich höchstens 100 Fälle öffnen."},
        {{"show"}, 2, "Es fehlt die Falldatei."},
        {{"show", pfad, "--bunt"}, 2, "Unbekanntes Argument: --bunt"},
    };
    // Messages are matched by their start only, because some carry a system reason after the first
    // sentence.
    for (const auto &f : fehler) {
        SCOPED_TRACE(f.args.join(' ').toStdString());
        l = starte(f.args);
        EXPECT_EQ(l.code, f.code);
        EXPECT_TRUE(l.aus.isEmpty());
        EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith(QString::fromUtf8(f.meldung))) << l.fehler.constData();
    }
}

// decide-file must give each case the same result as deciding it in-process through Falluebergabe.
// It must leave every other byte of the record as it was and must not change the input file.
TEST(DecideFile, EntscheidetJedenFallWieDerImport)
{
    QTemporaryDir dir;
    const QString ein = dir.filePath("ein.hst"), aus = dir.filePath("aus.hst");
    Fallsatz zehnB = importfall("Zehn", 11);
    zehnB.setNote(Deutsch, "5");
    Fallsatz englischAus = importfall("Englisch", 8);
    englischAus.setStatus(Englisch, 3);
    englischAus.setNote(Englisch, "6");
    const QList<Fallsatz> saetze{beispiel(), englischAus, importfall("Sechs"), zehnB, importfall("Neun", 9)};
    ASSERT_TRUE(schreibeDatei(ein, alsDatei(saetze)));

    Lauf l = starte({"decide-file", ein, "-o", aus});
    ASSERT_EQ(l.code, 0) << l.fehler.constData();
    EXPECT_TRUE(l.fehler.isEmpty());

    // The same run in process.
    Notenmodell m;
    Falltabelle t;
    Falluebergabe u(m, t);
    fuellen(t, saetze);
    u.jedenFallEntscheiden();

    const QByteArray ergebnis = leseDatei(aus);
    // The output is a plain run of records with a fixed length of 4670 bytes each, as the
    // truncation message further down also states.
    ASSERT_EQ(ergebnis.size(), saetze.size() * 4670);
    for (int i = 0; i < saetze.size(); ++i) {
        SCOPED_TRACE(i);
        Fallsatz r;
        r.setBytes(ergebnis.mid(i * 4670, 4670));
        // Table cases are numbered from 1, records in the file from 0, hence i + 1.
        EXPECT_EQ(r, t.fall(i + 1));
        // The helper's result is compared to the empty string: it must report no difference in the
        // parts that deciding does not touch.
        EXPECT_EQ(unberuehrtVerschieden(r, saetze[i]), "");
        EXPECT_TRUE(r.zelle(1) == "ja" || r.zelle(1) == "nein");
    }
    // Only the size is checked, which catches an input that was overwritten with fewer or more
    // records.
    EXPECT_EQ(leseDatei(ein).size(), saetze.size() * 4670);   // the input stays as it was
}

// Every failing decide-file call must leave the target path absent, whether the input is missing,
// damaged or the arguments are wrong.
TEST(DecideFile, FehlerSchreibenNichts)
{
    QTemporaryDir dir;
    const QString gut = dir.filePath("gut.hst"), kaputt = dir.filePath("kaputt.hst"), aus = dir.filePath("aus.hst");
    ASSERT_TRUE(schreibeDatei(gut, alsDatei({importfall("a")})));
    // Class 12 in the second case makes the file invalid; the message names the case by its
    // 1-based number, Fall 2.
    ASSERT_TRUE(schreibeDatei(kaputt, alsDatei({importfall("a"), importfall("b", 12)})));
    const struct {
        QStringList args;
        int code;
        const char *meldung;
    } faelle[] = {
        {{"decide-file", kaputt, "-o", aus}, 1,
         "Die Datei kaputt.hst ist keine Falldatei oder ist beschädigt (Fall 2: die Klasse 12 gibt es nicht)."},
        {{"decide-file", dir.filePath("fehlt.hst"), "-o", aus}, 1, "Die Datei fehlt.hst lässt sich nicht öffnen"},
        {{"decide-file", gut}, 2, "Es fehlt die Zieldatei (-o DATEI)."},
        {{"decide-file", gut, "-o"}, 2, "Nach -o fehlt der Name der Zieldatei."},
        {{"decide-file", gut, "-o", dir.filePath("kein/ordner.hst")}, 1, "Die Datei ordner.hst lässt sich nicht speichern"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.args.join(' ').toStdString());
        const Lauf l = starte(f.args);
        EXPECT_EQ(l.code, f.code);
        EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith(QString::fromUtf8(f.meldung))) << l.fehler.constData();
        EXPECT_FALSE(QFile::exists(aus));
    }
}

// export refuses until every case is decided. It then writes the same bytes as the in-process
// Textexport, and it takes its captions from a PEVU.ein lying beside the executable.
TEST(ExportBefehl, PruefungDateiUndBeschriftung)
{
    QTemporaryDir dir;
    const QString ein = dir.filePath("klasse.hst"), aus = dir.filePath("noten.txt");
    const Fallsatz entschieden = entschiedenesBeispiel();
    ASSERT_TRUE(schreibeDatei(ein, alsDatei({entschieden, importfall("Neu")})));

    // Undecided: the check's message, exit 2, no file.
    Lauf l = starte({"export", ein, "--ziffern", "-o", aus});
    // An undecided case is treated as a usage error: exit 2, and the whole message is compared
    // exactly, including its leading spaces and line breaks.
    EXPECT_EQ(l.code, 2);
    EXPECT_EQ(QString::fromUtf8(l.fehler), QString::fromUtf8("  Sie müssen erst bei allen Schülern die\n  Versetzungsentscheidung "
                                                             "prüfen! Geben Sie\n  bei jedem Schüler mindestens eine Note ein.\n"));
    EXPECT_FALSE(QFile::exists(aus));

    ASSERT_TRUE(schreibeDatei(ein, alsDatei({entschieden})));
    for (bool worte : {false, true}) {
        l = starte({"export", ein, worte ? "--worte" : "--ziffern", "-o", aus});
        ASSERT_EQ(l.code, 0) << l.fehler.constData();
        Falltabelle t;
        // Builds a one-case table by hand so that Textexport produces the expected header and line
        // for comparison.
        t.fall(1) = entschieden;
        t.fallanzahl = 1;
        Textexport x(t, nullptr);
        // Expected file: the header, then the line for case 1, each ending in CR LF, all converted
        // to CP1252.
        EXPECT_EQ(leseDatei(aus), nachCp1252(x.Kopfzeile(true) + "\r\n" + x.Exportzeile(1, worte) + "\r\n"));
    }

    // Captions from PEVU.ein beside the tool.
    const QString werkzeug = dir.filePath("werkzeug");
    ASSERT_TRUE(QDir(dir.path()).mkdir("werkzeug"));
    // The copy runs from its own folder, so PEVU.ein is looked up next to the executable that is
    // running, not next to the input file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLAR_CLI), werkzeug + "/quenlar-cli"));
    Einstellungen e;
    e.setName(2, "Klassenlehrer");
    e.setName(10, "Sozialverhalten");
    ASSERT_TRUE(e.schreiben(werkzeug + "/PEVU.ein"));
    l = starte({"export", ein, "--worte", "-o", aus}, werkzeug + "/quenlar-cli");
    ASSERT_EQ(l.code, 0) << l.fehler.constData();
    // Name 2 replaces the second Feld caption; name 10 replaces the second Bemerkung caption, as
    // the neighbouring default captions show.
    EXPECT_TRUE(leseDatei(aus).contains(";Feld1;Klassenlehrer;Feld3;"));
    EXPECT_TRUE(leseDatei(aus).contains(";Bemerkung 1;Sozialverhalten;Bemerkung 3;versz\r\n"));

    const struct {
        QStringList args;
        const char *meldung;
    } aufrufe[] = {
        {{"export", ein, "-o", aus}, "Genau eines von --ziffern und --worte angeben."},
        {{"export", ein, "--worte", "--ziffern", "-o", aus}, "Genau eines von --ziffern und --worte angeben."},
        {{"export", ein, "--worte"}, "Es fehlt die Zieldatei (-o DATEI)."},
    };
    // Earlier runs created the export, so it is removed to make the absence checks below
    // meaningful.
    QFile::remove(aus);
    for (const auto &a : aufrufe) {
        l = starte(a.args);
        EXPECT_EQ(l.code, 2);
        EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith(QString::fromUtf8(a.meldung))) << l.fehler.constData();
        EXPECT_FALSE(QFile::exists(aus));
    }
    // A missing folder is a write error, so the exit code is 1, not the 2 used for argument
    // errors.
    l = starte({"export", ein, "--worte", "-o", dir.filePath("kein/noten.txt")});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith(QString::fromUtf8("Exportfehler.\nDen Ordner der Datei gibt es nicht.\n")))
        << l.fehler.constData();
}

// Example: two records make 9340 bytes, so cutting one byte leaves 9339, which is not a multiple
// of 4670; 4000 bytes are less than a single record.
TEST(Robustheit, AbgeschnitteneDateiWeistJederBefehlAb)
{
    // Cut off by one byte, or a text file that happens to be shorter than one record: every
    // command says so with the window's message, exits 1 and writes nothing, not even over its input.
    QTemporaryDir dir;
    const QString ein = dir.filePath("kurz.hst"), txt = dir.filePath("aus.txt"), pdf = dir.filePath("aus.pdf");
    const Fallsatz a = entschiedenesBeispiel();
    const QByteArray ganz = alsDatei({a, a});
    for (const QByteArray &inhalt : {ganz.left(ganz.size() - 1), QByteArray(4000, 'x')}) {
        SCOPED_TRACE(inhalt.size());
        ASSERT_TRUE(schreibeDatei(ein, inhalt));
        const QString laenge = QStringLiteral("(Ihre Länge von %1 Bytes ist kein Vielfaches der Falllänge von 4670 Bytes.)")
                                   .arg(inhalt.size());
        // decide-file is told to write over its own input; the check below confirms that the input
        // is still byte for byte the same.
        for (const QStringList &args : {QStringList{"show", ein}, QStringList{"decide-file", ein, "-o", ein},
                                        QStringList{"export", ein, "--ziffern", "-o", txt},
                                        QStringList{"liste", ein, "--art", "namen-ohne", "-o", pdf}}) {
            const Lauf l = starte(args);
            EXPECT_EQ(l.code, 1) << args.first().toStdString();
            EXPECT_TRUE(l.aus.isEmpty());
            // (Only "liste" may have a word from Qt's font set-up before its own.)
            EXPECT_TRUE(QString::fromUtf8(l.fehler).endsWith(
                "\nDie Datei kurz.hst ist keine Falldatei oder ist unvollständig; sie bleibt unverändert.\n" + laenge + "\n")
                || QString::fromUtf8(l.fehler)
                       == "Die Datei kurz.hst ist keine Falldatei oder ist unvollständig; sie bleibt unverändert.\n" + laenge + "\n")
                << l.fehler.constData();
            EXPECT_EQ(leseDatei(ein), inhalt);
            EXPECT_FALSE(QFile::exists(txt));
            EXPECT_FALSE(QFile::exists(pdf));
        }
    }
}

// Random files over all commands, with a fixed seed so a failure can be repeated. Each file holds
// 0 to 3 whole records.
TEST(Robustheit, ZufallsdateienUeberAlleBefehle)
{
    QTemporaryDir dir;
    const QString ein = dir.filePath("zufall.hst"), aus = dir.filePath("aus.hst"), txt = dir.filePath("aus.txt");
    std::mt19937 z(1118);
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(n);
        QByteArray b(4670 * std::uniform_int_distribution<int>(0, 3)(z), '\0');
        for (auto &c : b)
            c = char(z() & 0xFF);
        // The size is always a whole number of records, so each rejection below must come from
        // record content, and its message names Fall 1.
        const qsizetype faelle = b.size() / 4670;
        // Noise is no Falldatei: every command refuses it and writes nothing.
        ASSERT_TRUE(schreibeDatei(ein, b));
        QFile::remove(aus);
        // With no records, the file is a valid empty case file, so the refusal checks only run
        // when there is at least one record.
        if (faelle > 0) {
            for (const QStringList &args : {QStringList{"show", ein}, QStringList{"decide-file", ein, "-o", aus}}) {
                Lauf l = starte(args);
                EXPECT_EQ(l.code, 1);
                EXPECT_TRUE(l.aus.isEmpty());
                EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith(u"Die Datei zufall.hst ist keine Falldatei oder ist beschädigt (Fall 1: "))
                    << l.fehler.constData();
                EXPECT_FALSE(QFile::exists(aus));
            }
        }
        // Sound records with random bytes wherever the program allows any.
        for (qsizetype off = 0; off + 4670 <= b.size(); off += 4670) {
            Fallsatz r;
            r.setBytes(b.mid(off, 4670));
            // The second argument cycles through 6 to 11 over the twelve rounds.
            heilen(r, 6 + n % 6);
            b.replace(off, 4670, r.bytes());
        }
        ASSERT_TRUE(schreibeDatei(ein, b));

        Lauf l = starte({"show", ein});
        EXPECT_EQ(l.code, 0) << l.fehler.constData();
        // One newline per case, so zero cases give empty output.
        EXPECT_EQ(l.aus.count('\n'), faelle);
        for (const QByteArray &zeile : l.aus.split('\n')) {
            if (!zeile.isEmpty()) {
                EXPECT_TRUE(QJsonDocument::fromJson(zeile).isObject()) << zeile.constData();
            }
        }

        l = starte({"decide-file", ein, "-o", aus});
        EXPECT_EQ(l.code, 0) << l.fehler.constData();
        EXPECT_EQ(leseDatei(aus).size(), faelle * 4670);

        // Exports the decided output rather than the input, because export refuses undecided
        // cases.
        l = starte({"export", aus, "--worte", "-o", txt});
        EXPECT_EQ(l.code, 0) << l.fehler.constData();
        EXPECT_TRUE(leseDatei(txt).startsWith("Nr;Kla;"));
    }
}

// For each writing command, the target is an existing folder, a path ending in a slash, or a path
// in a missing folder. The command must exit 1 and give the real reason, and it must survive a
// file-size limit without harming the old file.
TEST(Schreibfehler, JederBefehlNenntDenWahrenGrundUndDieAlteDateiBleibt)
{
    QTemporaryDir dir;
    const QString ein = dir.filePath("klasse.hst"), liste = dir.filePath("liste.txt");
    const Fallsatz a = entschiedenesBeispiel();
    ASSERT_TRUE(schreibeDatei(ein, alsDatei({a, a, a})));
    ASSERT_TRUE(schreibeDatei(liste, "Name;Vorname\r\nAbel;Ada\r\nBerg;Ben\r\n"));
    // Builds the arguments for each command. Anything not matched falls through to liste.
    const auto befehl = [&](const char *was, const QString &ziel) -> QStringList {
        const QString w = QString::fromLatin1(was);
        if (w == u"decide-file")
            return {w, ein, "-o", ziel};
        if (w == u"export")
            return {w, ein, "--ziffern", "-o", ziel};
        if (w == u"import")
            return {w, liste, "--zuordnung", "Name=Name", "-o", ziel, "--ersetzen"};
        return {w, ein, "--art", "namen-ohne", "-o", ziel};
    };
    const struct {
        const char *befehl, *endung;
    } befehle[] = {{"decide-file", ".hst"}, {"export", ".txt"}, {"import", ".hst"}, {"liste", ".pdf"}};
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
    for (const auto &b : befehle) {
        SCOPED_TRACE(b.befehl);
        // A folder that carries the command's own extension, so the name alone cannot tell it
        // apart from a target file.
        const QString ordner = dir.filePath(QStringLiteral("ordner%1").arg(QString::fromLatin1(b.endung)));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const struct {
            QString ziel;
            const char *grund;
        } ziele[] = {
            {ordner, "Unter diesem Namen steht ein Ordner, keine Datei."},
            {dir.filePath("ordner/"), "Unter diesem Namen steht ein Ordner, keine Datei."},
            {dir.filePath("fehlt/ziel") + QString::fromLatin1(b.endung), "Den Ordner der Datei gibt es nicht."},
        };
        for (const auto &z : ziele) {
            const Lauf l = starte(befehl(b.befehl, z.ziel));
            EXPECT_EQ(l.code, 1) << z.ziel.toStdString();
            const QString fehler = QString::fromUtf8(l.fehler);
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(z.grund))) << fehler.toStdString();
            // The file is named, with its folder when its own name is empty.
            if (QString::fromLatin1(b.befehl) == u"decide-file" && z.ziel.endsWith(u'/')) {
                EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei %1 lässt sich nicht speichern:\n").arg(z.ziel)))
                    << fehler.toStdString();
            }
        }

        // Beyond the file-size limit: no signal ends the program, the old file stays whole.
        const QString alt = dir.filePath(QStringLiteral("alt%1").arg(QString::fromLatin1(b.endung)));
        ASSERT_TRUE(schreibeDatei(alt, "alter Inhalt"));
        // The shell lowers the file-size limit to one block, then exec replaces itself with the
        // tool; "$0" takes the binary path and "$@" the command's arguments.
        const Lauf l = starte(QStringList{"-c", "ulimit -f 1; exec \"$0\" \"$@\"", QStringLiteral(QUENLAR_CLI)} + befehl(b.befehl, alt),
                              QStringLiteral("/bin/sh"));
        // An end by signal would give -1 from starte, so 1 here shows the tool handled the limit
        // and reported it.
        EXPECT_EQ(l.code, 1) << l.fehler.constData();
        EXPECT_TRUE(QString::fromUtf8(l.fehler).contains(u"Die Datei wäre größer, als das System erlaubt.")) << l.fehler.constData();
        EXPECT_EQ(leseDatei(alt), "alter Inhalt");
    }
}

// Every writing command must create its new file readable and writable by the owner only.
TEST(Schreibfehler, NeueDateienNurFuerDenBesitzer)
{
    // Class files, exports and lists hold pupils' data: others on the machine cannot read them.
    QTemporaryDir dir;
    const QString ein = dir.filePath("klasse.hst"), liste = dir.filePath("liste.txt");
    const Fallsatz a = entschiedenesBeispiel();
    ASSERT_TRUE(schreibeDatei(ein, alsDatei({a})));
    ASSERT_TRUE(schreibeDatei(liste, "Name;Vorname\r\nAbel;Ada\r\n"));
    const QList<QStringList> aufrufe{
        {"decide-file", ein, "-o", dir.filePath("neu.hst")},
        {"export", ein, "--worte", "-o", dir.filePath("neu.txt")},
        {"import", liste, "--zuordnung", "Name=Name", "-o", dir.filePath("import.hst")},
        {"liste", ein, "--art", "namen-ohne", "-o", dir.filePath("neu.pdf")},
    };
    for (const QStringList &args : aufrufe) {
        const Lauf l = starte(args);
        ASSERT_EQ(l.code, 0) << l.fehler.constData();
        // The target path is the argument right after -o.
        const QFileInfo neu(args[args.indexOf("-o") + 1]);
        // The Qt permission flags put the owner's bits above 0x0FFF, so the mask keeps only the
        // user, group and other bits. 0x0600 is ReadUser plus WriteUser, with no group or other
        // bits.
        EXPECT_EQ(neu.permissions().toInt() & 0x0FFF, 0x0600) << args.first().toStdString();
    }
}

TEST(Schreibfehler, VollesNurLesbaresUndGesperrtesZiel)
{
    // A small file system of its own in a mount namespace: full, then read-only; and a file locked
    // against every change. Needs the rights to mount and lock, which root in CI has; skipped
    // where they are missing.
    QTemporaryDir dir;
    const QString ein = dir.filePath("klasse.hst"), punkt = dir.filePath("m");
    const Fallsatz a = entschiedenesBeispiel();
    ASSERT_TRUE(schreibeDatei(ein, alsDatei({a, a, a})));
    ASSERT_TRUE(QDir().mkpath(punkt));
    // Probes whether a mount namespace can be created here at all before relying on one.
    if (QProcess::execute(QStringLiteral("unshare"), {"-m", "true"}) != 0)
        GTEST_SKIP() << "unshare -m ist hier nicht erlaubt";
    // Runs the setup commands in a new mount namespace, then execs the tool there, so the mounts
    // never reach the host.
    const auto imNamensraum = [&](const QString &vorher, const QStringList &befehl) {
        QStringList args{"-m", "sh", "-c", vorher + "; exec \"$0\" \"$@\"", QStringLiteral(QUENLAR_CLI)};
        return starte(args + befehl, QStringLiteral("unshare"));
    };
    const QString aus = punkt + "/aus.hst";
    // An 8 KiB tmpfs cannot hold three records of 4670 bytes, which makes 14010 bytes.
    Lauf l = imNamensraum("mount -t tmpfs -o size=8k tmpfs " + punkt, {"decide-file", ein, "-o", aus});
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(QString::fromUtf8(l.fehler), "Die Datei aus.hst lässt sich nicht speichern:\nAuf dem Datenträger ist nicht genug Platz.\n");
    // The old file is written first and the mount is then made read-only, so the export meets a
    // read-only file system.
    l = imNamensraum("mount -t tmpfs tmpfs " + punkt + " && echo alt > " + aus + " && mount -o remount,ro " + punkt,
                     {"export", ein, "--ziffern", "-o", punkt + "/aus.txt"});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith("Exportfehler.\nDer Datenträger ist schreibgeschützt: er lässt sich nur lesen.\n"))
        << l.fehler.constData();
    // A file that the system calls busy (here: a mount point, which no rename replaces): only
    // then the guess about another program.
    const QString belegt = punkt + "/belegt.txt";
    // Bind-mounting the input over belegt.txt turns the target into a mount point that the system
    // reports as busy.
    l = imNamensraum("mount -t tmpfs tmpfs " + punkt + " && : > " + belegt + " && mount --bind " + ein + " " + belegt,
                     {"export", ein, "--ziffern", "-o", belegt});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith(
        "Exportfehler. Datei evtl. von\nanderem Programm geöffnet?\nDie Datei wird gerade von einem anderen Programm benutzt.\n"))
        << l.fehler.constData();

    const QString gesperrt = dir.filePath("gesperrt.hst");
    ASSERT_TRUE(schreibeDatei(gesperrt, "alt"));
    if (QProcess::execute(QStringLiteral("chattr"), {"+i", gesperrt}) != 0)
        GTEST_SKIP() << "chattr +i ist hier nicht erlaubt";
    l = starte({"decide-file", ein, "-o", gesperrt});
    // The immutable flag is cleared straight after the run, before any assertion can stop the
    // test, so the temporary folder can still be removed.
    QProcess::execute(QStringLiteral("chattr"), {"-i", gesperrt});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(QString::fromUtf8(l.fehler).startsWith("Die Datei gesperrt.hst lässt sich nicht speichern:\nDie Datei ist schreibgeschützt.\n"))
        << l.fehler.constData();
    // The locked file must keep its old content after the failed write.
    EXPECT_EQ(leseDatei(gesperrt), "alt");
}
