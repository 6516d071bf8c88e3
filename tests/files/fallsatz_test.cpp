// Case record layout byte for byte, and the Falldatei with the case table: round trips, trailing
// fragments, oversized files, failed reads and saves that change nothing.

#include "support/hilfe.h"

#include "files/falldatei.h"

#include <QDir>
#include <QFileDevice>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Bytes from a seeded Mersenne Twister: the same seed gives the same bytes, so a failure repeats.
QByteArray zufallsbytes(qsizetype n, unsigned saat)
{
    std::mt19937 z(saat);
    QByteArray b(n, '\0');
    // Keeps only the low byte of each draw.
    for (auto &c : b)
        c = char(z() & 0xFF);
    return b;
}

// Random bytes wherever the program allows any, so every byte's way through a read and a write shows.
Fallsatz zufallssatz(unsigned saat)
{
    Fallsatz r;
    r.setBytes(zufallsbytes(Fallsatz::Groesse, saat));
    // Seed 1, 2 and 3 give classes 7, 8 and 9: 6 + seed % 6.
    heilen(r, 6 + int(saat % 6));
    return r;
}

} // namespace

TEST(Cp1252, JedesByteHinUndZurueckWieDerKonverter)
{
    QByteArray alle(256, '\0');
    for (int b = 0; b < 256; ++b)
        alle[b] = char(b);
    // Qt's own converter serves as the reference for all 256 bytes.
    QStringDecoder dec("windows-1252");
    ASSERT_TRUE(dec.isValid());
    const QString text = ausCp1252(alle);
    EXPECT_EQ(text, dec.decode(alle));
    // 0x81 has no character in the code page. It maps to U+0081, so the round trip stays exact.
    EXPECT_EQ(text.mid(0x80, 5), QString::fromUtf8("€\u0081‚ƒ„"));
    // Back again, every byte is the same, the unassigned ones included.
    EXPECT_EQ(nachCp1252(text), alle);
    // A character outside the code page becomes one "?", also one beyond UTF-16's first plane.
    const struct {
        const char *fremd;
        QByteArray bytes;
    } faelle[] = {{"Ω", "?"}, {"a😀b", "a?b"}, {"ça ω", "\xE7" "a ?"}, {"Ayşe", "Ay?e"}};
    for (const auto &f : faelle)
        EXPECT_EQ(nachCp1252(QString::fromUtf8(f.fremd)), f.bytes) << f.fremd;
}

TEST(Fallsatz, JedesFeldLiegtAnSeinemOffset)
{
    // Layout by the offsets below: the class byte is at 0. Grades take 2 bytes each from 1, so
    // subject n sits at 2n-1 (20 gives 39). Flags follow from 41, with subject n's display flag at
    // 43+n. WPU, name and first name take 21 bytes each (63, 84, 105). Twelve fields of 81 bytes
    // start at 126, so field 12 is at 1017. After them come status, versz, twelve cells of 5
    // bytes, three subject lists of 161 bytes (A, then QV, then B) and three zero-ended remarks of
    // 1001 bytes, ending at 4670.
    const struct {
        const char *was;
        std::function<void(Fallsatz &)> setze;
        qsizetype offset;
        QByteArray bytes;
    } faelle[] = {
        {"Klasse 10B", [](Fallsatz &r) { r.setKlasse(11); }, 0, "\x0b"},
        {"Deutsch", [](Fallsatz &r) { r.setNote(1, "3"); }, 1, "\x01" "3"},
        {"Sport", [](Fallsatz &r) { r.setNote(19, "5"); }, 37, "\x01" "5"},
        {"Muttersprache", [](Fallsatz &r) { r.setNote(20, "2"); }, 39, "\x01\x32"},
        {"Testmarke", [](Fallsatz &r) { r.setTestmarke(1); }, 41, "\x01"},
        {"Mathe E, Englisch G", [](Fallsatz &r) { r.setKursME(true); r.setKursEE(false); }, 42, QByteArray("\x01\x00", 2)},
        {"Englisch E", [](Fallsatz &r) { r.setKursEE(true); }, 43, "\x01"},
        {"kursiv Biologie", [](Fallsatz &r) { r.setGezeigtNichtGezaehlt(9, true); }, 52, "\x01"},
        {"WPU", [](Fallsatz &r) { r.setWpu("Informatik"); }, 63, "\x0aInformatik"},
        {"Name", [](Fallsatz &r) { r.setName(QString::fromUtf8("Müller")); }, 84, "\x06M\xfcller"},
        {"Vorname", [](Fallsatz &r) { r.setVorname("Anna"); }, 105, "\x04" "Anna"},
        {"Feld 1", [](Fallsatz &r) { r.setFeld(1, "9b"); }, 126, "\x02" "9b"},
        {"Feld 12", [](Fallsatz &r) { r.setFeld(12, "x"); }, 1017, "\x01x"},
        {"Status Deutsch", [](Fallsatz &r) { r.setStatus(1, 1); }, 1098, "\x01"},
        {"Status 20", [](Fallsatz &r) { r.setStatus(20, 2); }, 1117, "\x02"},
        {"versz", [](Fallsatz &r) { r.setVersz("nicht"); }, 1118, "\x05nicht"},
        {"Zelle 1", [](Fallsatz &r) { r.setZelle(1, "nein"); }, 1124, "\x04nein"},
        {"Zelle 12", [](Fallsatz &r) { r.setZelle(12, "2"); }, 1179, "\x01" "2"},
        {"Nachprüfung A", [](Fallsatz &r) { r.setNachpruefung(Fallsatz::SpalteA, "Deutsch"); }, 1184, "\x07" "Deutsch"},
        {"Nachprüfung QV vor B", [](Fallsatz &r) { r.setNachpruefung(Fallsatz::SpalteQV, "Chemie"); }, 1345, "\x06" "Chemie"},
        {"Nachprüfung B", [](Fallsatz &r) { r.setNachpruefung(Fallsatz::SpalteB, "Kunst"); }, 1506, "\x05Kunst"},
        {"Bemerkung 1", [](Fallsatz &r) { r.setBemerkung(1, "a\r\nb"); }, 1667, QByteArray("a\r\nb\0", 5)},
        {"Bemerkung 2", [](Fallsatz &r) { r.setBemerkung(2, QString::fromUtf8("„€–")); }, 2668, QByteArray("\x84\x80\x96\0", 4)},
        {"Bemerkung 3", [](Fallsatz &r) { r.setBemerkung(3, "z"); }, 3669, QByteArray("z\0", 2)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        Fallsatz r;
        f.setze(r);
        // Every record is 4670 bytes, whatever was set.
        EXPECT_EQ(r.bytes().size(), 4670);
        EXPECT_EQ(r.bytes().mid(f.offset, f.bytes.size()), f.bytes);
        // Nothing else is touched.
        QByteArray rest = r.bytes();
        // Zeroing the written bytes must leave an all-zero record, so no setter writes outside its
        // field.
        rest.replace(f.offset, f.bytes.size(), QByteArray(f.bytes.size(), '\0'));
        EXPECT_EQ(rest, QByteArray(4670, '\0'));
    }
}

TEST(Fallsatz, LesenWieGespeichertUndBeschaedigteLaengen)
{
    Fallsatz r = zufallssatz(1);
    QByteArray b = r.bytes();
    // 200 is far beyond the name's 20 bytes. The read takes the whole field and no more.
    b[84] = char(200);                       // length byte larger than the field
    b[1] = char(7);                          // a grade "of 7 characters"
    b[42] = char(0x80);                      // any byte but 0 is a set flag
    // 1667 + 1000 is the last byte of remark 1. Set to non-zero, with the 1000 bytes before it
    // filled, the field holds no zero byte at all.
    b[1667 + 1000] = '\x41';                 // remark without a zero byte in its field
    b.replace(1667, 1000, QByteArray(1000, 'x'));
    // These lengths are accepted when the record is loaded; the checks on them happen when a file
    // is read.
    ASSERT_TRUE(r.setBytes(b));
    EXPECT_EQ(r.name(), ausCp1252(b.mid(85, 20)));
    EXPECT_EQ(r.note(1).size(), 1);
    EXPECT_TRUE(r.kursME());
    // With no zero byte, the remark is all 1001 bytes of its field.
    EXPECT_EQ(r.bemerkung(1).size(), 1001);
    // Reading changes no byte: the record keeps exactly what it was given.
    EXPECT_EQ(r.bytes(), b);

    // Writing a short text leaves the bytes behind it as they were.
    r.setName("Li");
    EXPECT_EQ(r.bytes().mid(84, 3), QByteArray("\x02Li"));
    // The 18 bytes after "Li" keep the old name's tail.
    EXPECT_EQ(r.bytes().mid(87, 18), b.mid(87, 18));
    r.setBemerkung(2, "kurz");
    // "kurz" and its zero byte take 5 bytes; the remaining 996 of the field are left alone.
    EXPECT_EQ(r.bytes().mid(2668 + 5, 996), b.mid(2668 + 5, 996));
    // Texts are cut to their fields, not beyond.
    r.setWpu(QString(30, u'W'));
    EXPECT_EQ(r.wpu(), QString(20, u'W'));
    // A WPU cut to 20 bytes does not reach the name's length byte at 84.
    EXPECT_EQ(r.bytes().at(84), '\x02');
    r.setBemerkung(3, QString(1500, u'b'));
    EXPECT_EQ(r.bemerkung(3).size(), 1000);
    // Over-long texts never change the record's size.
    EXPECT_EQ(r.bytes().size(), 4670);
}

TEST(Falldatei, RundreiseUndBruchstueck)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("klasse.hst");
    const QList<Fallsatz> saetze{zufallssatz(1), zufallssatz(2), zufallssatz(3)};

    // faelle -1: refused as cut off, the file and the table stay as they were.
    const struct {
        const char *was;
        QByteArray datei;
        int faelle;
    } faelle[] = {
        {"leer", QByteArray(), 0},
        {"drei Sätze", alsDatei(saetze), 3},
        {"nur ein Bruchstück", zufallsbytes(4669, 9), -1},
        {"zwei Sätze und 100 Bytes", alsDatei(saetze.mid(0, 2)) + zufallsbytes(100, 8), -1},
        {"drei Sätze ohne das letzte Byte", alsDatei(saetze).chopped(1), -1},
        {"ein Byte", QByteArray(1, '\0'), -1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(schreibeDatei(pfad, f.datei));
        Falltabelle t;
        QString fehler;
        if (f.faelle < 0) {
            // A count of 1 beforehand shows that a refused file leaves the table's count alone.
            t.fallanzahl = 1;
            EXPECT_FALSE(t.oeffnen(pfad, fehler));
            EXPECT_EQ(fehler, QStringLiteral("Die Datei klasse.hst ist keine Falldatei oder ist unvollständig; sie bleibt "
                                             "unverändert.\r(Ihre Länge von %1 Bytes ist kein Vielfaches der Falllänge "
                                             "von 4670 Bytes.)").arg(f.datei.size()));
            EXPECT_EQ(t.fallanzahl, 1);
            EXPECT_TRUE(t.dateiname.isEmpty());
            // Appending reads through the same check.
            EXPECT_FALSE(t.anhaengen(pfad, fehler));
            EXPECT_EQ(t.fallanzahl, 1);
            // Refusing a file never writes to it.
            EXPECT_EQ(leseDatei(pfad), f.datei);
            continue;
        }
        ASSERT_TRUE(t.oeffnen(pfad, fehler)) << fehler.toStdString();
        EXPECT_EQ(t.fallanzahl, f.faelle);
        EXPECT_EQ(t.aktuellerFall, 1);
        // dateiname holds just the file name, without its folder.
        EXPECT_EQ(t.dateiname, "klasse.hst");
        for (int i = 1; i <= f.faelle; ++i)
            EXPECT_EQ(t.fall(i), saetze[i - 1]);
        // Saving writes back exactly what was read.
        ASSERT_TRUE(t.speichern(t.fallanzahl, fehler));
        EXPECT_EQ(leseDatei(pfad), f.datei);
    }
}

TEST(Falldatei, WasDasProgrammNieSchreibtWirdAbgelehnt)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("k.hst");
    const struct {
        qsizetype off;
        QByteArray bytes;
        // 45 + 81 × 12 is field 12's offset (field k at 45 + 81k). Classes 6 to 11 exist, with 11
        // for 10B.
        const char16_t *grund;   // empty: the record is sound
    } faelle[] = {
        {0, "\x05", u"die Klasse 5 gibt es nicht"},
        {0, "\x0c", u"die Klasse 12 gibt es nicht"},
        {0, "\x0b", u""},
        {1, QByteArray("\x01;", 2), u"„;“ ist keine Note (Fach Deutsch)"},
        {39, QByteArray("\x01" "7", 2), u"„7“ ist keine Note (Fach muttersprachlicher Unterricht)"},
        {37, QByteArray("\x02" "44", 3), u"die Note im Fach Sport ist 2 Zeichen lang"},
        {3, QByteArray("\x00x", 2), u""},   // no grade; the byte behind it is not read
        {84, "\x15", u"das Feld Name gibt 21 Zeichen an, Platz ist für 20"},
        {45 + 81 * 12, "\x51", u"das Feld Feld 12 gibt 81 Zeichen an, Platz ist für 80"},
        {1124, "\x05", u"das Feld Entscheidung 1 gibt 5 Zeichen an, Platz ist für 4"},
        {1506, "\xa1", u"das Feld Nachprüfungsfächer B gibt 161 Zeichen an, Platz ist für 160"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.off);
        // The damage is in the second record, so the message names "Fall 2".
        QList<Fallsatz> saetze{importfall("Eins"), importfall("Zwei")};
        QByteArray b = saetze[1].bytes();
        b.replace(f.off, f.bytes.size(), f.bytes);
        // The record takes the damaged bytes; only Falldatei::lesen refuses them.
        ASSERT_TRUE(saetze[1].setBytes(b));
        ASSERT_TRUE(schreibeDatei(pfad, alsDatei(saetze)));
        // A list with one entry shows that a refused read leaves the list as it was.
        QList<Fallsatz> gelesen{importfall("bleibt")};
        QString fehler;
        // 100 is the largest number of cases allowed.
        const bool gut = Falldatei::lesen(pfad, 100, gelesen, fehler);
        if (QStringView(f.grund).isEmpty()) {
            EXPECT_TRUE(gut) << fehler.toStdString();
            continue;
        }
        EXPECT_FALSE(gut);
        EXPECT_EQ(fehler, QStringLiteral("Die Datei k.hst ist keine Falldatei oder ist beschädigt (Fall 2: %1).")
                              .arg(QString::fromUtf16(f.grund)));
        ASSERT_EQ(gelesen.size(), 1);
        EXPECT_EQ(gelesen[0].name(), u"bleibt");
    }
}

TEST(Falldatei, LesenHaengtAnUndZuVieleFaelleWerdenAbgelehnt)
{
    QTemporaryDir dir;
    const QString sechzig = dir.filePath("sechzig.hst"), hundert = dir.filePath("hundert.hst"),
                  zuviel = dir.filePath("zuviel.hst");
    QList<Fallsatz> saetze;
    // 101 records named "1" to "101", so each case's position can be read from its name.
    for (int i = 0; i < 101; ++i)
        saetze.append(importfall(QString::number(i + 1)));
    ASSERT_TRUE(schreibeDatei(sechzig, alsDatei(saetze.mid(0, 60))));
    ASSERT_TRUE(schreibeDatei(hundert, alsDatei(saetze.mid(0, 100))));
    ASSERT_TRUE(schreibeDatei(zuviel, alsDatei(saetze)));

    Falltabelle t;
    QString fehler;
    // Exactly 100 records still open.
    ASSERT_TRUE(t.oeffnen(hundert, fehler));
    EXPECT_EQ(t.fallanzahl, 100);
    EXPECT_EQ(t.fall(100).name(), "100");

    // 101 records: refused as a whole with a message, the open file untouched.
    EXPECT_FALSE(t.oeffnen(zuviel, fehler));
    EXPECT_EQ(fehler, QString::fromUtf8("Die Datei zuviel.hst enthält 101 Fälle.\rEs lassen sich höchstens 100 Fälle öffnen."));
    EXPECT_EQ(t.fallanzahl, 100);
    EXPECT_EQ(t.dateiname, "hundert.hst");

    // Appending: 60 behind 60 would overrun the table.
    t.fallanzahl = 60;
    t.fall(61).setName("bleibt");
    EXPECT_FALSE(t.anhaengen(sechzig, fehler));
    EXPECT_EQ(t.fallanzahl, 60);
    EXPECT_EQ(t.fall(61).name(), "bleibt");
    // 40 plus 60 is exactly 100: the records fill cases 41 to 100.
    t.fallanzahl = 40;
    ASSERT_TRUE(t.anhaengen(sechzig, fehler));
    EXPECT_EQ(t.fallanzahl, 100);
    EXPECT_EQ(t.fall(41).name(), "1");
    EXPECT_EQ(t.fall(100).name(), "60");
}

TEST(Falldatei, FehlschlagLaesstAllesWieEsWar)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("a.hst");
    const QByteArray inhalt = alsDatei({importfall("Erster"), importfall("Zweiter")});
    ASSERT_TRUE(schreibeDatei(pfad, inhalt));

    Falltabelle t;
    QString fehler;
    ASSERT_TRUE(t.oeffnen(pfad, fehler));
    t.aktuellerFall = 2;
    // A missing file and a folder both fail to open. Neither may touch the open file's count,
    // current case, names or records.
    for (const QString &kaputt : {dir.filePath("fehlt.hst"), dir.path()}) {
        SCOPED_TRACE(kaputt.toStdString());
        fehler.clear();
        EXPECT_FALSE(t.oeffnen(kaputt, fehler));
        EXPECT_FALSE(fehler.isEmpty());
        EXPECT_EQ(t.fallanzahl, 2);
        EXPECT_EQ(t.aktuellerFall, 2);
        EXPECT_EQ(t.dateiname, "a.hst");
        EXPECT_EQ(t.dateipfad, QFileInfo(pfad).absoluteFilePath());
        EXPECT_EQ(t.fall(2).name(), "Zweiter");
    }

    // A save that fails midway leaves the old file whole, and "save as" keeps the old names.
    t.fall(1).setName("geändert");
    const QString ziel = dir.filePath("b.hst");
    ASSERT_TRUE(schreibeDatei(ziel, inhalt));
    if (!Dateigrenze::moeglich)
        GTEST_SKIP() << "Ohne Dateigrenze kein voller Datenträger";
    {
        // Two records need 9340 bytes. A limit of 5000 stops the write midway.
        Dateigrenze grenze(5000);
        EXPECT_FALSE(t.speichernUnter(ziel, fehler));
        EXPECT_TRUE(fehler.startsWith(QString::fromUtf8("Die Datei b.hst lässt sich nicht speichern:")));
        EXPECT_EQ(t.dateiname, "a.hst");
        // A plain save to the same target also fails under the limit.
        t.dateipfad = ziel;
        EXPECT_FALSE(t.speichern(t.fallanzahl, fehler));
    }
    // The target keeps its old content, and no leftover file stands beside it.
    EXPECT_EQ(leseDatei(ziel), inhalt);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.hst", "b.hst"}));

    // Targets that fail for root too: a folder that is a regular file, and a target that is a folder.
    ASSERT_TRUE(schreibeDatei(dir.filePath("keinordner"), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.hst"));
    // A path through a regular file, and a target that is a folder.
    for (const QString &p : {dir.filePath("keinordner/c.hst"), dir.filePath("ordner.hst")}) {
        t.dateipfad = p;
        fehler.clear();
        EXPECT_FALSE(t.speichern(t.fallanzahl, fehler)) << p.toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8("lässt sich nicht speichern"))) << fehler.toStdString();
    }
    // The failed saves leave the regular file and the folder as they were.
    EXPECT_EQ(leseDatei(dir.filePath("keinordner")), "x");
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner.hst")).isDir());
}

TEST(Falldatei, MitEndung)
{
    const struct {
        const char *ein, *aus;
    } faelle[] = {
        {"/tmp/klasse", "/tmp/klasse.txt"},
        {"/tmp/klasse.hst", "/tmp/klasse.txt"},
        {"/tmp/klasse.9b.hst", "/tmp/klasse.9b.txt"},
        {"/tmp/ordner.neu/klasse", "/tmp/ordner.neu/klasse.txt"},
        {"C:\\Daten.alt\\klasse", "C:\\Daten.alt\\klasse.txt"},
    };
    // Only the last extension of the file name is replaced. A dot in a folder name, after "/" or
    // "\", is never taken for an extension.
    for (const auto &f : faelle)
        EXPECT_EQ(mitEndung(f.ein, ".txt"), f.aus) << f.ein;
}

TEST(Falltabelle, AlleEntschieden)
{
    SkriptDialoge d;
    Falltabelle t;
    // An empty table passes and shows no message.
    EXPECT_TRUE(alleEntschieden(t, &d));   // an empty table passes
    for (int i = 1; i <= 10; ++i) {
        t.fall(i) = importfall(QString::number(i));
        // Case 7 holds exactly "x" in its first cell and so stays undecided.
        t.fall(i).setZelle(1, i == 7 ? "x" : "ja");
    }
    // Case 11 lies beyond the count of 10 and is not checked.
    t.fall(11).setZelle(1, "x");           // behind the count: not a case
    t.fallanzahl = 10;
    // One undecided case fails the check with a single warning.
    EXPECT_FALSE(alleEntschieden(t, &d));
    ASSERT_EQ(d.meldungen.size(), 1);
    EXPECT_EQ(d.arten[0], Dialoge::Art::Warnung);
    EXPECT_EQ(d.meldungen[0], QString::fromUtf8("  Sie müssen erst bei allen Schülern die\r  Versetzungsentscheidung prüfen! "
                                                "Geben Sie\r  bei jedem Schüler mindestens eine Note ein."));
    t.fall(7).setZelle(1, "nein");
    EXPECT_TRUE(alleEntschieden(t, &d));
    // "xx" is not exactly "x", so it counts as decided.
    t.fall(7).setZelle(1, "xx");           // only exactly "x" is undecided
    EXPECT_TRUE(alleEntschieden(t, &d));
    // Passing checks add no message; the count stays at the one warning.
    EXPECT_EQ(d.meldungen.size(), 1);
}
