// The import text file without a window: reading in any encoding, splitting, assignment, filter
// and building the cases.

#include "support/hilfe.h"

#include "files/textexport.h"
#include "import/importtext.h"

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;
namespace I = quenlar::Importtext;

namespace {

struct Zerlegung {
    const char *zeile;
    QStringList felder;
};

// Each row's line is turned into a QString with fromLatin1, so the \t and \x01 bytes arrive as
// control characters and are trimmed like blanks. The rows cover quotes that open a field, doubled
// quotes, an unclosed quote, a trailing ";" giving an empty last field, and line breaks inside
// quotes.
TEST(Zerlegen, Regeln)
{
    // hundert holds f1 to f100, the most zerlegen returns. lang has 104 fields and ends in ";",
    // yet only f101 to f104 are expected as left out.
    QStringList hundert;
    QString lang;
    for (int i = 1; i <= 104; ++i) {
        if (i <= 100)
            hundert << QStringLiteral("f%1").arg(i);
        lang += QStringLiteral("f%1;").arg(i);
    }
    // 85 characters is more than the 80 a free field keeps (see
    // JederWertBehaeltWasSeinZielSpeichert), so this shows that splitting alone cuts nothing.
    const QString langerWert(85, u'x');

    const Zerlegung faelle[] = {
        {"Name;Vorname;Klasse", {"Name", "Vorname", "Klasse"}},
        {"\"Name\";\"Vorname\";\"Klasse\"", {"Name", "Vorname", "Klasse"}},
        // Blanks around every field go, the last field's and the heading's too.
        {"  Name ; Vorname ;Klasse ", {"Name", "Vorname", "Klasse"}},
        {"Albers;9a \t", {"Albers", "9a"}},
        {"\tA\x01;B", {"A", "B"}},
        // The first field is the first field, also alone.
        {"nur ein Feld ", {"nur ein Feld"}},
        {"a;b;", {"a", "b", ""}},
        {"a;\"x;y\"", {"a", "x;y"}},
        {"\"Albers; Jr.\";Jonas;9a", {"Albers; Jr.", "Jonas", "9a"}},
        {"\"Sagt \"\"nein\"\"\";x", {"Sagt \"nein\"", "x"}},
        {"  \"a;b\" ; c", {"a;b", "c"}},
        {"x; \"a;b \"", {"x", "a;b"}},
        {"\"offen;x", {"offen", "x"}},
        {"Meier \"Kunz;x\"", {"Meier Kunz", "x"}},
        {"\"nur; eins\"", {"nur; eins"}},
        {"\"\";\"\"\"\"", {"", "\""}},
        {"", {""}},
        // A line break inside quotes belongs to the field, as CR LF whatever the file used.
        {"a;\"Zeile 1\r\nZeile 2\";b", {"a", "Zeile 1\r\nZeile 2", "b"}},
        {"a;\"1\n2\r3\"", {"a", "1\r\n2\r\n3"}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(I::zerlegen(QString::fromLatin1(f.zeile)), f.felder) << f.zeile;
    // No field is cut: the slot it goes to decides how much it keeps.
    EXPECT_EQ(I::zerlegen("a;" + langerWert), (QStringList{"a", langerWert}));
    // Fields beyond the 100th are left out, and named for the heading.
    EXPECT_EQ(I::zerlegen(lang), hundert);
    // weggelassen names the fields beyond the 100th for the message; a short line gives an empty
    // list.
    EXPECT_EQ(I::weggelassen(lang), (QStringList{"f101", "f102", "f103", "f104"}));
    EXPECT_TRUE(I::weggelassen(QStringLiteral("a;b")).isEmpty());
    // LeereSpalte addresses no field, so feld returns an empty string even for a full 100-field
    // list.
    EXPECT_EQ(I::feld(hundert, I::LeereSpalte), QString());
}

TEST(Zuordnung, NamenUndLeerfeld)
{
    // importListe appends "Leerfeld" after the heading names, so an empty slot can be chosen like
    // a real field.
    const QStringList liste = I::importListe({"Name", "Vorname", "Klasse"});
    EXPECT_EQ(liste, (QStringList{"Name", "Vorname", "Klasse", "Leerfeld"}));

    // Doubled heading names take the last field; letter case counts; no entry gives field 31.
    const QStringList doppelt = I::importListe({"Name", "Klasse", "Name"});
    // spalten turns assignment names into 1-based column numbers per target slot. "Name" is found
    // at positions 1 and 3 of Name, Klasse, Name, Leerfeld and takes 3. "klasse" fails on letter
    // case and "Leerfeld" names no column; both give LeereSpalte.
    const I::Spalten s = I::spalten(doppelt, {"Name", "Leerfeld", "klasse", "Klasse"});
    EXPECT_EQ(s[0], 3);
    EXPECT_EQ(s[1], I::LeereSpalte);
    EXPECT_EQ(s[2], I::LeereSpalte);
    EXPECT_EQ(s[3], 2);
    // Slots beyond the four names given, up to Zielplaetze, are filled with LeereSpalte as well.
    for (int j = 4; j < I::Zielplaetze; ++j)
        EXPECT_EQ(s[j], I::LeereSpalte);
}

TEST(Filter, EnthaeltUndGleich)
{
    struct Fall {
        const char *wert, *text;
        bool gleich, passt;
    };
    // As the table shows, an empty cell passes a "contains" filter, and an empty text passes only
    // an empty cell. "Klasse 9A" contains "9a", but "Äpfel" does not contain "äpfel"; in "equal"
    // mode "äpfel" does equal "äPFEL".
    const Fall faelle[] = {
        {"9a", "9", false, true},       {"9b", "9", false, true},    {"19", "9", false, true},
        {"", "9", false, true},         {"10a", "9", false, false},  {"9A", "9a", true, true},
        {"9a", "9a", true, true},       {"9ab", "9a", true, false},  {"Klasse 9A", "9a", false, true},
        {"\xC4pfel", "\xE4pfel", false, false},                      {"\xE4pfel", "\xE4PFEL", true, true},
        {"9a", "", false, false},       {"", "", false, true},       {"9a", "", true, false},
    };
    for (const auto &f : faelle) {
        // Column 2 is the second field of the line {"x", wert}, which again shows that columns
        // count from 1.
        const I::Filter filter{2, QString::fromLatin1(f.text), f.gleich};
        EXPECT_EQ(I::passt({"x", QString::fromLatin1(f.wert)}, filter), f.passt)
            << f.wert << (f.gleich ? " gleich " : " enthält ") << f.text;
    }
    // Without a column every line passes.
    EXPECT_TRUE(I::passt({"10a"}, I::Filter{I::LeereSpalte, QStringLiteral("9"), false}));
}

// Reads bytes under the fixed name liste.txt. It asserts that zeilenAus succeeds exactly when it
// leaves no error text, and hands the text out on request.
QStringList zeilen(const QByteArray &b, QString *fehler = nullptr)
{
    QStringList z;
    QString f;
    const bool ok = I::zeilenAus(b, QStringLiteral("liste.txt"), z, f);
    if (fehler)
        *fehler = f;
    EXPECT_EQ(ok, f.isEmpty());
    return z;
}

TEST(Lesen, ZeilenendenUndKodierungen)
{
    const QString mueller = QStringLiteral("M\u00FCller;J\u00F6rg");
    // Without a BOM, bytes FC and F6, which are not valid UTF-8, are read as Windows-1252 ü and ö.
    EXPECT_EQ(zeilen("Name;Vorname\r\nM\xFCller;J\xF6rg\r\n"), (QStringList{"Name;Vorname", mueller}));
    EXPECT_EQ(zeilen("Name;Vorname\nM\xC3\xBCller;J\xC3\xB6rg"), (QStringList{"Name;Vorname", mueller}));
    EXPECT_EQ(zeilen("\xEF\xBB\xBFName;Vorname\r\nM\xC3\xBCller;J\xC3\xB6rg\r\n"), (QStringList{"Name;Vorname", mueller}));
    // Windows-1252 bytes that happen to look like the start of UTF-8 stay Windows-1252.
    EXPECT_EQ(zeilen("A\xC3;\x80\r\n"), (QStringList{QStringLiteral("A\u00C3;\u20AC")}));
    // A lone CR ends a line. The final CR closes "b" without adding an empty fourth line, while
    // the CR CR in the middle gives one empty line.
    EXPECT_EQ(zeilen("a\r\rb\r"), (QStringList{"a", "", "b"}));
    // Empty input is a valid file with no lines, not an error.
    EXPECT_EQ(zeilen(""), QStringList());
    // Builds UTF-16 little-endian by hand: the FF FE mark, then each code unit low byte first.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QStringLiteral("Name\r\nG\u00FCl"))
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    EXPECT_EQ(zeilen(utf16), (QStringList{"Name", QStringLiteral("G\u00FCl")}));

    QString fehler;
    // The length is given explicitly so the zero bytes stay in the array; such content is refused
    // as not text and yields no lines.
    EXPECT_TRUE(zeilen(QByteArray("PK\x03\x04\x00\x00binary", 12), &fehler).isEmpty());
    EXPECT_EQ(fehler, QStringLiteral("Die Datei liste.txt ist keine Textdatei und kann nicht gelesen werden."));
}

TEST(Lesen, FeldInAnfuehrungLaeuftUeberZeilenumbrueche)
{
    // A spreadsheet writes a remark with line breaks like this, and so does the program's export.
    EXPECT_EQ(zeilen("Name;Vorname;Bemerkung\r\nAlbers;Lena;\"Zeile 1\r\nZeile 2\"\r\nBerg;Ben;\"a;\"\"b\"\"\"\r\n"),
              (QStringList{"Name;Vorname;Bemerkung", "Albers;Lena;\"Zeile 1\r\nZeile 2\"", "Berg;Ben;\"a;\"\"b\"\"\""}));
    // Only a quote that opens a field opens one; the quote closes before the line ends.
    EXPECT_EQ(zeilen("Meier \"Kunz;x\nB;\"\"\n \"c\nd\";e"), (QStringList{"Meier \"Kunz;x", "B;\"\"", " \"c\nd\";e"}));

    QString fehler;
    EXPECT_TRUE(zeilen("Name;Bemerkung\r\nAbel;ok\r\nBerg;\"offen\r\nCohn;x\r\n", &fehler).isEmpty());
    EXPECT_EQ(fehler, QStringLiteral("In der Datei liste.txt wird das Anführungszeichen aus Zeile 3 bis zum Ende der Datei nicht "
                                     "geschlossen."));
}

TEST(Lesen, FehlendeDateiMitMeldung)
{
    QStringList z{"alt"};
    QString fehler;
    // A file that cannot be opened fails. The message names only the file name, not the folder,
    // and z keeps its old content.
    EXPECT_FALSE(I::lesen(QStringLiteral("/nirgends/liste.txt"), z, fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei liste.txt lässt sich nicht öffnen:"))) << fehler.toStdString();
    EXPECT_EQ(z, QStringList{"alt"});
}

// The fixture table t is reused by every fuelle call within a test, so later calls overwrite case
// 1. liste is the five heading names plus "Leerfeld".
struct Fuellen : ::testing::Test {
    Falltabelle t;
    const QStringList namen = I::zielnamen();
    const QStringList liste = I::importListe({"Nachname", "Rufname", "Klasse", "Kurs", "Hinweis"});

    // Maps the assignment names to columns through spalten and fills t. By default there is no
    // filter and behalten is 0.
    I::Ergebnis fuelle(const QStringList &z, const QStringList &zuordnung, I::Filter f = {}, int behalten = 0)
    {
        return I::fuellen(t, z, I::spalten(liste, zuordnung), f, behalten, namen);
    }
};

TEST_F(Fuellen, NeuerFallUndLeereZiele)
{
    t.fall(1).setNote(20, QStringLiteral("2"));   // bytes of an earlier file in the slot
    t.fall(1).setBemerkung(2, QStringLiteral("alt"));
    // The position in the assignment picks the target, as traced below. Position 0 goes to name, 1
    // to first name, 2 to WPU, 3 to 9 to free fields 1 to 7, and 10 to remark 1. Here Kurs goes to
    // WPU, "Leerfeld" to field 1 and Klasse to field 2.
    const auto e = fuelle({"Kopf;zeile", "Abel;Ada;9a;Technik;liest gern"},
                          {"Nachname", "Rufname", "Kurs", "Leerfeld", "Klasse", "", "", "", "", "", "Hinweis"});
    // The heading line is not counted: two lines give one case.
    ASSERT_EQ(e.anzahl, 1);
    EXPECT_FALSE(e.begrenzt);
    EXPECT_EQ(t.fallanzahl, 1);
    const Fallsatz &r = t.fall(1);
    // A new case starts with klasse 6, grade "4" in slots 1 to 19 (status 1 for the first five, 2
    // after), and an empty slot 20. Cell 1 is "x", text targets without a value get "---------",
    // and remarks 2 and 3 get "keine". Older content is replaced.
    EXPECT_EQ(r.klasse(), 6);
    for (int k = 1; k <= 19; ++k) {
        EXPECT_EQ(r.note(k), QStringLiteral("4")) << k;
        EXPECT_EQ(r.status(k), k <= 5 ? 1 : 2) << k;
    }
    EXPECT_EQ(r.note(20), QString());
    EXPECT_EQ(r.status(20), 2);
    EXPECT_EQ(r.zelle(1), QStringLiteral("x"));
    for (int j = 2; j <= 12; ++j)
        EXPECT_EQ(r.zelle(j), QString()) << j;
    EXPECT_EQ(r.name(), QStringLiteral("Abel"));
    EXPECT_EQ(r.vorname(), QStringLiteral("Ada"));
    EXPECT_EQ(r.wpu(), QStringLiteral("Technik"));
    EXPECT_EQ(r.feld(1), QStringLiteral("---------"));   // "Leerfeld": empty in this line
    EXPECT_EQ(r.feld(2), QStringLiteral("9a"));
    for (int k = 3; k <= 7; ++k)
        EXPECT_EQ(r.feld(k), QStringLiteral("---------"));
    EXPECT_EQ(r.bemerkung(1), QStringLiteral("liest gern"));
    EXPECT_EQ(r.bemerkung(2), QStringLiteral("keine"));
    EXPECT_EQ(r.bemerkung(3), QStringLiteral("keine"));

    // A line with more fields than the heading: "Leerfeld" stays empty, the unnamed field unread.
    fuelle({"Nachname;Rufname;Klasse;Kurs;Hinweis", "Abel;Ada;9a;;;GEHEIM"}, {"Nachname", "Leerfeld"});
    EXPECT_EQ(t.fall(1).vorname(), QStringLiteral("---------"));
    // A quoted field holds its ";": the columns after it stay in place.
    fuelle({"Nachname;Rufname;Klasse", "\"Albers; Jr.\";Jonas;9a"}, {"Nachname", "Rufname", "Klasse"});
    EXPECT_EQ(t.fall(1).name(), QStringLiteral("Albers; Jr."));
    EXPECT_EQ(t.fall(1).vorname(), QStringLiteral("Jonas"));
    EXPECT_EQ(t.fall(1).wpu(), QStringLiteral("9a"));

    // Nothing assigned at all.
    EXPECT_FALSE(I::nenntFeld(I::spalten(liste, {})));
    EXPECT_FALSE(I::nenntFeld(I::spalten(liste, {"Leerfeld", "Leerfeld"})));
    EXPECT_TRUE(I::nenntFeld(I::spalten(liste, {"Leerfeld", "Klasse"})));
    // fuellen itself still builds a case from an empty assignment, with the placeholder in every
    // text target.
    fuelle({"Kopf", "Abel;Ada"}, {});
    EXPECT_EQ(t.fall(1).name(), QStringLiteral("---------"));
    EXPECT_EQ(t.fall(1).wpu(), QStringLiteral("---------"));
    EXPECT_EQ(t.fall(1).bemerkung(1), QStringLiteral("keine"));
}

TEST_F(Fuellen, HundertFaelleUndFilter)
{
    QStringList z{"Nachname;Rufname;Klasse"};
    for (int i = 1; i <= 130; ++i)
        z << QStringLiteral("N%1;V%1;%2").arg(i).arg(i % 13 == 0 ? "10a" : "9b");
    // An empty and an all-blank line at the end must add no cases.
    z << QString() << QStringLiteral("  ");
    auto e = fuelle(z, {"Nachname"}, I::Filter{3, QStringLiteral("9"), false});
    EXPECT_EQ(e.anzahl, 100);
    EXPECT_TRUE(e.begrenzt);
    EXPECT_EQ(t.fallanzahl, 100);
    EXPECT_EQ(t.fall(12).name(), QStringLiteral("N12"));
    // N13 is 10a and filtered out, so case 13 holds N14.
    EXPECT_EQ(t.fall(13).name(), QStringLiteral("N14"));   // 10a is left out
    EXPECT_EQ(I::erfolgsMeldung(e),
              QStringLiteral("100 Datensätze erfolgreich importiert!\rZur Zeit nur 100 Datensätze möglich."));

    // Blank lines are no pupils.
    e = fuelle({"Kopf", "", "A;a", " ", "B;b", ""}, {"Nachname"});
    EXPECT_EQ(e.anzahl, 2);
    // Without the limit, the message ends in a blank after "!".
    EXPECT_EQ(I::erfolgsMeldung(e), QStringLiteral("2 Datensätze erfolgreich importiert! "));
}

TEST_F(Fuellen, LeerzeilenVorDerKopfzeileUndMehrzeiligeFelder)
{
    // Blank lines before the heading are skipped; the line numbers of messages stay the file's.
    const QStringList z = zeilen("\r\n  \r\nNachname;Rufname;Klasse;Kurs;Hinweis\r\n"
                                 "Abel;Ada;9a;;\"liest\r\ngern\"\r\n"
                                 "Y\xC4\xB1lmaz;Ya\xC4\x9Fmur;9b\r\n");
    // zeilenAus keeps the two blank lines and joins the quoted "liest\r\ngern" into one entry: 5
    // entries from 7 physical lines.
    ASSERT_EQ(z.size(), 5);
    // kopfIndex is the 0-based index of the first non-blank line, or -1 when every line is blank.
    EXPECT_EQ(I::kopfIndex(z), 2);
    EXPECT_EQ(I::kopfIndex({"", " "}), -1);
    const auto e = fuelle(z, {"Nachname", "Rufname", "", "Klasse", "", "", "", "", "", "", "Hinweis"});
    ASSERT_EQ(e.anzahl, 2);
    EXPECT_EQ(t.fall(1).bemerkung(1), QStringLiteral("liest\r\ngern"));
    EXPECT_EQ(t.fall(2).name(), QStringLiteral("Y?lmaz"));
    // "Zeile 6" counts the file's physical lines: two blanks, the heading at 3, Abel over 4 and 5,
    // and the Yılmaz line at 6.
    EXPECT_EQ(I::ersetzungsMeldung(e.ersetzungen),
              QStringLiteral("Diese Zeichen kann eine Falldatei nicht speichern; sie stehen dort als \"?\":"
                             "\rZeile 6, Feld Name: \u201E\u0131\u201C\rZeile 6, Feld Vorname: \u201E\u011F\u201C"));
}

TEST_F(Fuellen, JederWertBehaeltWasSeinZielSpeichert)
{
    const QString lang(1200, u'x');
    // Each target cuts to its own length: 20 for name, first name and WPU, 80 for a free field,
    // 1000 for remark 1.
    fuelle({"Kopf", lang + u';' + lang + u';' + lang + u';' + lang + u';' + lang}, {"Nachname", "Rufname", "Klasse", "Kurs", "", "", "", "", "", "", "Hinweis"});
    EXPECT_EQ(t.fall(1).name(), lang.left(20));
    EXPECT_EQ(t.fall(1).vorname(), lang.left(20));
    EXPECT_EQ(t.fall(1).wpu(), lang.left(20));
    EXPECT_EQ(t.fall(1).feld(1), lang.left(80));
    EXPECT_EQ(t.fall(1).bemerkung(1), lang.left(1000));
}

TEST(Rueckweg, ExportKommtUnveraendertZurueck)
{
    // The program's own export, read back: names, first names, WPU, the free fields and the first
    // remark come back as they were, ";", quotes and line breaks included.
    Falltabelle t;
    for (int i = 1; i <= 3; ++i) {
        Fallsatz &r = t.fall(i);
        r = importfall(QStringLiteral("Name %1").arg(i));
        r.setZelle(1, QStringLiteral("ja"));
        r.setVorname(QStringLiteral("\"Rufname\"; %1").arg(i));
        r.setWpu(QStringLiteral("Franz\u00F6sisch "));
        for (int k = 1; k <= 12; ++k)
            r.setFeld(k, QStringLiteral("Feld %1; ").arg(k) + QString(70, QChar(u'a' + k)));
        r.setBemerkung(1, QStringLiteral("Zeile 1\r\n\"Zeile\" 2;\r\n"));
    }
    // fallanzahl is set by hand because the cases were written straight into their slots.
    t.fallanzahl = 3;
    Textexport x(t, nullptr);
    QString text = x.Kopfzeile(true) + QStringLiteral("\r\n");
    for (int i = 1; i <= 3; ++i)
        text += x.Exportzeile(i, false) + QStringLiteral("\r\n");

    QStringList z;
    QString fehler;
    // The export text is turned into Windows-1252 bytes, as a file on disk would hold it, before
    // it is read back.
    ASSERT_TRUE(I::zeilenAus(nachCp1252(text), QStringLiteral("export.txt"), z, fehler)) << fehler.toStdString();
    ASSERT_EQ(z.size(), 4);
    const QStringList liste = I::importListe(I::zerlegen(z.first()));
    EXPECT_TRUE(I::weggelassen(z.first()).isEmpty());
    Falltabelle neu;
    // The export's own heading names choose the columns. Only free fields 1 to 7 are compared
    // because the import has seven free-field slots.
    const auto e = I::fuellen(neu, z, I::spalten(liste, {"Name", "Vorname", "WPUBez", "Feld1", "Feld2", "Feld3", "Feld4", "Feld5",
                                                         "Feld6", "Feld7", "Bemerkung 1"}),
                              {}, 0, I::zielnamen());
    ASSERT_EQ(e.anzahl, 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(neu.fall(i).name(), t.fall(i).name());
        EXPECT_EQ(neu.fall(i).vorname(), t.fall(i).vorname());
        // A blank at the edge of a field goes, as with every field.
        EXPECT_EQ(neu.fall(i).wpu(), t.fall(i).wpu().trimmed());
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(neu.fall(i).feld(k), t.fall(i).feld(k)) << k;
        // The remark's trailing CR LF is trimmed away like a blank.
        EXPECT_EQ(neu.fall(i).bemerkung(1), t.fall(i).bemerkung(1).trimmed());
    }
}

TEST_F(Fuellen, WiederholterImportBehaeltNotenUndBemerkungen)
{
    const QStringList z{"Nachname;Rufname;Klasse", "Abel;Ada;9a", "Bode;Ben;9b"};
    // The first import builds fresh cases, which the lines below then edit as the teacher would.
    fuelle(z, {"Nachname", "Rufname"});
    t.fall(1).setNote(1, QStringLiteral("2"));
    t.fall(1).setNote(20, QStringLiteral("3"));
    t.fall(1).setKlasse(9);
    t.fall(1).setZelle(1, QStringLiteral("ja"));
    t.fall(1).setBemerkung(2, QStringLiteral("fehlt oft"));
    t.fall(1).setBemerkung(1, QStringLiteral("getippt"));

    // One case kept: a line beyond the earlier import starts fresh.
    fuelle(z, {"Rufname", "Nachname", "", "Klasse"}, {}, 1);
    const Fallsatz &r = t.fall(1);
    // With Rufname now in position 0, "Ada" becomes the name. Klasse in position 3 lands in free
    // field 1.
    EXPECT_EQ(r.name(), QStringLiteral("Ada"));
    EXPECT_EQ(r.feld(1), QStringLiteral("9a"));
    EXPECT_EQ(r.note(1), QStringLiteral("2"));
    EXPECT_EQ(r.note(20), QStringLiteral("3"));
    EXPECT_EQ(r.klasse(), 9);
    EXPECT_EQ(r.zelle(1), QStringLiteral("ja"));
    EXPECT_EQ(r.bemerkung(2), QStringLiteral("fehlt oft"));
    // No "Hinweis" column is assigned, so remark 1 is reset to "keine" even though grades, klasse,
    // cell 1 and remark 2 are kept.
    EXPECT_EQ(r.bemerkung(1), QStringLiteral("keine"));   // remark 1 follows the assignment
    // Case 2 lies beyond the one case kept, so it starts fresh with "x".
    EXPECT_EQ(t.fall(2).zelle(1), QStringLiteral("x"));
}

TEST_F(Fuellen, NichtSpeicherbareZeichenWerdenGemeldet)
{
    const auto e = fuelle({"Nachname;Rufname", QStringLiteral("Y\u0131lmaz;Ya\u011Fmur"), QStringLiteral("\u00D6z;\u00C7a\u011Fr\u0131")},
                          {"Nachname", "Rufname"});
    // Ö and Ç survive while ı and ğ become "?".
    EXPECT_EQ(t.fall(1).name(), QStringLiteral("Y?lmaz"));
    EXPECT_EQ(t.fall(2).name(), QStringLiteral("\u00D6z"));
    EXPECT_EQ(t.fall(2).vorname(), QStringLiteral("\u00C7a?r?"));
    ASSERT_EQ(e.ersetzungen.size(), 4);
    EXPECT_EQ(I::ersetzungsMeldung(e.ersetzungen),
              QStringLiteral("Diese Zeichen kann eine Falldatei nicht speichern; sie stehen dort als \"?\":"
                             "\rZeile 2, Feld Name: \u201E\u0131\u201C\rZeile 2, Feld Vorname: \u201E\u011F\u201C"
                             "\rZeile 3, Feld Vorname: \u201E\u011F\u201C\rZeile 3, Feld Vorname: \u201E\u0131\u201C"));

    // A character beyond U+FFFF is one character: one "?", named once and whole.
    const auto f = fuelle({"Nachname;Rufname", QString::fromUtf8("Abel;Ada \xF0\x9F\x98\x80!")}, {"Nachname", "Rufname"});
    // The emoji is two UTF-16 code units in a QString but becomes a single "?" and one entry.
    EXPECT_EQ(t.fall(1).vorname(), QStringLiteral("Ada ?!"));
    ASSERT_EQ(f.ersetzungen.size(), 1);
    EXPECT_TRUE(I::ersetzungsMeldung(f.ersetzungen).endsWith(QString::fromUtf8("Zeile 2, Feld Vorname: \u201E\xF0\x9F\x98\x80\u201C")));
}

} // namespace
