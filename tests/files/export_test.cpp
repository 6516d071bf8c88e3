// Text export: title line, the cells of a case line under the class rules, versz, the file's
// bytes, and the command with the all-decided check and its failure message.

#include "support/hilfe.h"

#include "engine/fach.h"
#include "files/textexport.h"
#include "base/einstellungen.h"

#include <QDir>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// The 43 fixed titles, each with its trailing ";". Behind them come 12 field titles, 3 remark
// titles and "versz", which has no ";" after it: 59 columns and 58 separators in all.
const char *const kopf =
    "Nr;Kla;D;M;AL;NW;E;MEU;RL;GP;EK;BI;PH;CH;WP;TC;WI;HW;MU;KU;TX;SP;verA;NPA;F1A;F2A;verB;NPB;F1B;F2B;QV;NPQV;"
    "F1Q;F2Q;Typ;GE_KursE;GE_KursM;NPverF;NPverBF;NPqvF;Name;Vorname;WPUBez;";

// A decided case with every decision cell filled, so that the class rules show.
Fallsatz entschieden(int klasse)
{
    Fallsatz r = importfall("Meier", klasse);
    // Twelve decision cells, all non-empty, written at columns 22 to 33. The class rules blank
    // some of them, so each blank in the output can be traced to a rule.
    const char *zellen[] = {"ja", "nein", "1", "2", "ja", "ja", "3", "0", "nein", "ja", "1", "1"};
    for (int j = 1; j <= 12; ++j)
        r.setZelle(j, zellen[j - 1]);
    // Three different subjects, set in the order A, QV, B. The export writes them as A, B, QV at
    // columns 37 to 39, so any mix-up of the order shows.
    r.setNachpruefung(Fallsatz::SpalteA, "Deutsch");
    r.setNachpruefung(Fallsatz::SpalteQV, "Chemie");
    r.setNachpruefung(Fallsatz::SpalteB, "Kunst");
    r.setWpu("Informatik");
    return r;
}

// Plain split with no quote handling. It serves only for lines whose texts hold no ";"; the
// quoted-field case uses leseListe.
QStringList spalten(const QString &zeile) { return zeile.split(u';'); }

} // namespace

TEST(Export, Kopfzeile)
{
    Falltabelle t;
    // A null dialog pointer is enough here: only the title line is built, and nothing is written.
    Textexport standard(t, nullptr);
    QString erwartet = QString::fromLatin1(kopf);
    for (int k = 1; k <= 12; ++k)
        erwartet += QStringLiteral("Feld%1;").arg(k);
    // The default titles of the twelve free fields are "Feld1" to "Feld12".
    erwartet += "Bemerkung 1;Bemerkung 2;Bemerkung 3;versz";
    EXPECT_EQ(standard.Kopfzeile(true), erwartet);
    // 58 separators give 59 columns, because the last title "versz" has no ";" after it.
    EXPECT_EQ(erwartet.count(u';'), 58);

    Einstellungen e;
    e.setName(1, "Klasse");
    e.setName(8, QString::fromUtf8("Förderung"));
    e.setName(9, "Zeugnis");
    // Names 1 and 8 retitle columns 43 and 50 (Feld1 and Feld8). Name 9 shows at column 55, the
    // first remark column, and Feld9 keeps its default title.
    Textexport eigene(t, nullptr, Exportbeschriftung::aus(e));
    const QStringList s = spalten(eigene.Kopfzeile(true));
    EXPECT_EQ(s.size(), 59);
    EXPECT_EQ(s.mid(43, 15), (QStringList{"Klasse", "Feld2", "Feld3", "Feld4", "Feld5", "Feld6", "Feld7",
                                          QString::fromUtf8("Förderung"), "Feld9", "Feld10", "Feld11", "Feld12",
                                          "Zeugnis", "Bemerkung 2", "Bemerkung 3"}));

    // For the printed list: the 34 titles, also in the cells.
    EXPECT_EQ(eigene.Kopfzeile(false), QString::fromLatin1(kopf).left(QString::fromLatin1(kopf).indexOf("Typ;")));
    // The cells are counted from 1: cell k holds the title of column k-1, up to cell 34, "F2Q".
    EXPECT_EQ(eigene.spalten[1], "Nr");
    EXPECT_EQ(eigene.spalten[34], "F2Q");
}

TEST(Export, ZeileNachKlassenregeln)
{
    using Pruefung = std::function<void(const QStringList &, const Fallsatz &)>;
    // Each row gives a class (11 stands for 10B), whether grades are written as words, a change to
    // the decided record, and checks on the split line. The checks also get the record with the
    // line's versz in it.
    const struct {
        const char *was;
        int klasse;
        bool worte;
        std::function<void(Fallsatz &)> setze;
        Pruefung pruefe;
    } faelle[] = {
        {"Klasse 9 mit Ziffern", 9, false,
         [](Fallsatz &r) { r.setNote(Mathematik, "2"); r.setKursME(true); r.setNote(Englisch, "4"); },
         [](const QStringList &s, const Fallsatz &) {
             EXPECT_EQ(s[1], "9");
             // The E-course mark in Mathematics is added to the grade as "e". Column 36 (GE_KursM)
             // then reads "Erweiterungskurs", and column 35 (GE_KursE) "Grundkurs".
             EXPECT_EQ(s[3], "2e");
             EXPECT_EQ(s[6], "4");
             EXPECT_EQ(s[35], "Grundkurs");
             EXPECT_EQ(s[36], "Erweiterungskurs");
             // Class 9 keeps decision cells 1 to 8 and blanks cells 9 to 12.
             EXPECT_EQ(s.mid(22, 12), (QStringList{"ja", "nein", "1", "2", "ja", "ja", "3", "0", "", "", "", ""}));
             EXPECT_EQ(s[34], "Typ B");
             // AL and NW stay empty below class 10. The 10A row shows NW filled.
             EXPECT_EQ(s[4] + s[5], "");
             EXPECT_EQ(s.mid(37, 3), (QStringList{"Deutsch", "Kunst", "Chemie"}));
         }},
        {"Klasse 9 mit Worten", 9, true,
         [](Fallsatz &r) { r.setNote(Mathematik, "2"); r.setKursME(true); r.setNote(Englisch, "4"); r.setNote(Kunst, ""); r.setNote(Sport, "x"); },
         [](const QStringList &s, const Fallsatz &) {
             EXPECT_EQ(s[2], "ausreichend");
             EXPECT_EQ(s[3], "gut");
             EXPECT_EQ(s[6], "ausreichend");
             // In word mode, a grade that is missing, empty (Kunst) or not a grade ("x" in Sport)
             // is written as ten dashes.
             EXPECT_EQ(s[7], "----------");   // no native-language grade
             EXPECT_EQ(s[19], "----------");
             EXPECT_EQ(s[21], "----------");
         }},
        {"Worte für alle Noten", 7, true,
         [](Fallsatz &r) { const char *n[] = {"1", "2", "3", "4", "5", "6"}; for (int k = 1; k <= 6; ++k) r.setNote(5 + k, n[k - 1]); },
         [](const QStringList &s, const Fallsatz &) {
             // Subjects 6 to 11 land at columns 8 to 13, because column 7 belongs to the
             // native-language grade. All six grades are checked in their word form.
             EXPECT_EQ(s.mid(8, 6), (QStringList{"sehr gut", "gut", "befriedigend", "ausreichend", "mangelhaft",
                                                 QString::fromUtf8("ungenügend")}));
         }},
        {"leere Note im E-Kurs", 8, false,
         [](Fallsatz &r) { r.setNote(Englisch, ""); r.setKursEE(true); },
         [](const QStringList &s, const Fallsatz &) {
             // An empty English grade in the E course still carries the course mark, so the cell
             // reads just "e".
             EXPECT_EQ(s[6], "e");
             EXPECT_EQ(s[35], "Erweiterungskurs");
         }},
        {"Klasse 8", 8, false, [](Fallsatz &) {},
         [](const QStringList &s, const Fallsatz &r) {
             EXPECT_EQ(s[4] + s[5], "");
             // Class 8 blanks decision cells 5 to 12 (columns 26 to 33). With cell 5 blank, the
             // type is "Typ A".
             EXPECT_EQ(s.mid(26, 8).join(""), "");
             EXPECT_EQ(s[34], "Typ A");
             EXPECT_EQ(s[14], "4");
             EXPECT_EQ(s[37], "Deutsch");   // the stored texts are written as they are
             EXPECT_EQ(r.versz(), "");
         }},
        {"Klasse 6", 6, false, [](Fallsatz &r) { r.setZelle(1, "nein"); },
         [](const QStringList &s, const Fallsatz &r) {
             // Below class 7 the WP grade is dropped, and only the first decision cell is kept.
             EXPECT_EQ(s[14], "");
             EXPECT_EQ(s.mid(22, 4), (QStringList{"nein", "", "", ""}));
             // Below 10B the first decision cell decides: "nein" gives versz "nicht".
             EXPECT_EQ(r.versz(), "nicht");
             EXPECT_EQ(s[58], "nicht");
         }},
        {"Klasse 10A", 10, false, [](Fallsatz &r) { r.setNote(Arbeitslehre, "3"); },
         [](const QStringList &s, const Fallsatz &) {
             EXPECT_EQ(s[1], "10A");
             EXPECT_EQ(s[4], "3");
             // Class 10A writes AL and NW, and blanks decision cells 5 to 12 as class 8 does.
             EXPECT_EQ(s[5], "4");
             EXPECT_EQ(s.mid(26, 8).join(""), "");
         }},
        {"Klasse 10B, NPA nein", 11, false, [](Fallsatz &) {},
         [](const QStringList &s, const Fallsatz &r) {
             EXPECT_EQ(s[1], "10B");
             // 10B keeps all twelve cells. Its versz follows cell 2 (NPA), which is "nein" in the
             // decided record.
             EXPECT_EQ(s.mid(22, 12), (QStringList{"ja", "nein", "1", "2", "ja", "ja", "3", "0", "nein", "ja", "1", "1"}));
             EXPECT_EQ(r.versz(), "nicht");
         }},
        {"Klasse 10B, NPA ja", 11, false, [](Fallsatz &r) { r.setZelle(1, "nein"); r.setZelle(2, "ja"); },
         [](const QStringList &s, const Fallsatz &r) {
             // In 10B, "nein" in cell 1 does not count once cell 2 is "ja": versz stays empty.
             EXPECT_EQ(r.versz(), "");
             EXPECT_EQ(s[58], "");
         }},
        {"Klasse 9 nicht versetzt", 9, false, [](Fallsatz &r) { r.setZelle(1, "nein"); r.setZelle(5, "nein"); },
         [](const QStringList &s, const Fallsatz &r) {
             EXPECT_EQ(r.versz(), "nicht");
             // With cell 5 "nein", the type is "Typ A"; the class-9 row with "ja" there gave "Typ
             // B".
             EXPECT_EQ(s[34], "Typ A");
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        Falltabelle t;
        // Case 3 rather than case 1, so column 0 shows that the number comes from the position in
        // the table.
        t.fall(3) = entschieden(f.klasse);
        // A stored versz of "alt" shows that the line works out its own versz and does not write
        // it back.
        t.fall(3).setVersz("alt");
        f.setze(t.fall(3));
        t.fallanzahl = 3;
        // Marks the present state as saved, so ungespeichert() can show whether the export touched
        // the table.
        t.standMerken();
        Textexport x(t, nullptr);
        const QStringList s = spalten(x.Exportzeile(3, f.worte));
        ASSERT_EQ(s.size(), 59);
        EXPECT_EQ(s[0], "3");
        EXPECT_EQ(s.mid(40, 3), (QStringList{"Meier", "Vorname Meier", "Informatik"}));
        EXPECT_EQ(s[43], "---------");
        // Empty remarks are written as "keine" in double quotes.
        EXPECT_EQ(s.mid(55, 3), (QStringList{"\"keine\"", "\"keine\"", "\"keine\""}));
        // The line carries versz; the record keeps its "alt", so the file has nothing to save.
        EXPECT_FALSE(t.ungespeichert());
        EXPECT_EQ(t.fall(3).versz(), "alt");
        Fallsatz mitVersz = t.fall(3);
        // The checks see the record as it would be with the exported versz. The table keeps "alt".
        mitVersz.setVersz(s[58]);
        f.pruefe(s, mitVersz);
        // The cells that the printed list reads hold the same texts.
        for (int k = 1; k <= 37; ++k)
            EXPECT_EQ(x.spalten[k], s[k - 1]) << k;
        // The printed list has no cells for columns 37 to 39, the three subjects. From cell 38 on
        // it holds name, first name, WPU and the twelve fields, two columns behind the line.
        for (int k = 38; k <= 52; ++k)
            EXPECT_EQ(x.spalten[k], s[k + 2]) << k;
    }
}

TEST(Export, DateiInWindows1252MitZeilenumbruechenInBemerkungen)
{
    QTemporaryDir dir;
    SkriptDialoge d;
    Falltabelle t;
    Textexport x(t, &d);
    const QString pfad = dir.filePath("leer.txt");
    // false writes grades as digits. With no cases, the file is the title line in Windows-1252
    // with one CR LF after it.
    ASSERT_TRUE(x.exportieren(pfad, false));
    EXPECT_EQ(leseDatei(pfad), nachCp1252(x.Kopfzeile(true)) + "\r\n");

    t.fall(1) = entschieden(7);
    t.fall(1).setName(QString::fromUtf8("Öztürk"));
    // The remark holds a CR LF, typographic quotes, a dash and a euro sign, all of which exist in
    // Windows-1252.
    t.fall(1).setBemerkung(1, QString::fromUtf8("Zeile „eins“\r\nZeile 2 – 5 €"));
    t.fall(2) = entschieden(8);
    t.fallanzahl = 2;
    // true writes grades as words, as "ausreichend" in case 1 shows.
    ASSERT_TRUE(x.exportieren(pfad, true));
    const QByteArray bytes = leseDatei(pfad);
    const QList<QByteArray> zeilen = bytes.split('\n');
    // The CR LF inside the remark is written as it is. It splits case 1 over two physical lines,
    // so four lines end in CR and an empty piece follows the last LF.
    ASSERT_EQ(zeilen.size(), 5);   // title, case 1 over two lines, case 2, nothing after the last CR LF
    EXPECT_TRUE(zeilen[4].isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(zeilen[i].endsWith('\r')) << i;
    EXPECT_TRUE(zeilen[1].startsWith("1;7;ausreichend;"));
    EXPECT_TRUE(zeilen[1].contains(";\xd6zt\xfcrk;"));
    // The remark is quoted, and each typographic character becomes a single byte.
    EXPECT_TRUE(zeilen[1].endsWith(";\"Zeile \x84" "eins\x93\r"));
    EXPECT_TRUE(zeilen[2].startsWith("Zeile 2 \x96 5 \x80\";\"keine\";\"keine\";"));
    EXPECT_TRUE(zeilen[3].startsWith("2;8;"));
    // Case 2 has plain texts, so it stays on one line with 58 separators.
    EXPECT_EQ(zeilen[3].count(';'), 58);
    EXPECT_TRUE(d.meldungen.isEmpty());
}

TEST(Export, BefehlMitPruefungUndFehlermeldung)
{
    QTemporaryDir dir;
    SkriptDialoge d;
    Falltabelle t;
    t.fall(1) = entschieden(9);
    t.fall(2) = importfall("Neu");
    // Case 2 comes straight from importfall with no decision made, so the check must refuse.
    t.fallanzahl = 2;
    Textexport x(t, &d);

    // Undecided: the warning, no file dialog.
    d.antwortName = dir.filePath("noten.hst");
    // The name the scripted dialog would answer is ready. An empty filter shows that no file
    // dialog was opened at all.
    EXPECT_FALSE(x.exportAlsZiffern(dir.path()));
    EXPECT_EQ(d.arten, QList<Dialoge::Art>{Dialoge::Art::Warnung});
    EXPECT_TRUE(d.filter_.isEmpty());

    // Decided: the chosen name gets ".txt".
    t.fall(2).setZelle(1, "ja");
    // The chosen "noten.hst" is saved as "noten.txt": the old extension is replaced, not extended.
    EXPECT_TRUE(x.exportAlsText(dir.path()));
    EXPECT_EQ(d.filter_, "Exportdateien (*.txt)|*.txt");
    EXPECT_TRUE(QFile::exists(dir.filePath("noten.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("noten.hst")));
    d.antwortName.clear();
    // With no name given, the command ends without a file and without a further message; the count
    // stays at the one warning.
    EXPECT_FALSE(x.exportAlsText(dir.path()));   // cancelled
    EXPECT_EQ(d.meldungen.size(), 1);

    // A write that fails: the message, the old file whole.
    const QString alt = dir.filePath("alt.txt");
    ASSERT_TRUE(schreibeDatei(alt, "alter Inhalt"));
    // Without a file-size limit, a full device cannot be brought about here, so the rest is
    // skipped.
    if (!Dateigrenze::moeglich)
        GTEST_SKIP() << "Ohne Dateigrenze kein voller Datenträger";
    {
        // The title line alone is longer than 100 bytes, so the write fails at its start.
        Dateigrenze grenze(100);
        EXPECT_FALSE(x.exportieren(alt, false));
    }
    // No guess about another program where the system names another cause.
    EXPECT_TRUE(d.meldungen.last().startsWith(QString::fromUtf8("Exportfehler.\rDie Datei wäre größer, als das System erlaubt.")))
        << d.meldungen.last().toStdString();
    EXPECT_EQ(d.arten.last(), Dialoge::Art::Fehler);
    // The old file keeps its content: a failed export does not cut it short.
    EXPECT_EQ(leseDatei(alt), "alter Inhalt");
    EXPECT_FALSE(x.exportieren(dir.filePath("fehlt/neu.txt"), false));
    // The missing folder adds the third message: one warning, then two errors.
    EXPECT_EQ(d.meldungen.size(), 3);
    EXPECT_TRUE(d.meldungen.last().startsWith(
        QString::fromUtf8("Exportfehler.\rDen Ordner der Datei gibt es nicht.")))
        << d.meldungen.last().toStdString();
}

namespace {

// A reader of semicolon lists as spreadsheet programs write them: a field in double quotes may
// hold ";", line breaks and doubled quotes; a record ends at a CR LF outside quotes.
QList<QStringList> leseListe(const QString &text)
{
    QList<QStringList> saetze;
    QStringList satz;
    QString feld;
    // warAnfuehrung records that the current field began with a quote. A quote after the closing
    // one is then kept as text rather than opening a second quoted part.
    bool inAnfuehrung = false, warAnfuehrung = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            // Inside quotes, a doubled quote stands for one quote character.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                feld += u'"';
                ++i;
            } else if (c == u'"') {
                inAnfuehrung = false;
            } else {
                feld += c;
            }
        } else if (c == u'"' && feld.isEmpty() && !warAnfuehrung) {
            // A quote opens a quoted part only at the very start of a field; elsewhere it is plain
            // text.
            inAnfuehrung = warAnfuehrung = true;
        } else if (c == u';') {
            satz.append(feld);
            feld.clear();
            warAnfuehrung = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // Only CR LF outside quotes ends a record. A lone CR or LF, or either one inside
            // quotes, stays in the field.
            satz.append(feld);
            saetze.append(satz);
            satz.clear();
            feld.clear();
            warAnfuehrung = false;
            // Skips the LF of the CR LF.
            ++i;
        } else {
            feld += c;
        }
    }
    // The text must end with a closed quote and a CR LF. Anything after the last record would be
    // lost, so it counts as a failure.
    EXPECT_FALSE(inAnfuehrung);
    EXPECT_TRUE(satz.isEmpty() && feld.isEmpty());
    return saetze;
}

} // namespace

TEST(Export, TexteMitSemikolonUndAnfuehrungszeichenBleibenInIhrerSpalte)
{
    QTemporaryDir dir;
    SkriptDialoge d;
    Falltabelle t;
    Exportbeschriftung b;
    // Header titles with ";" and with quotes, to check that the title line is quoted the same way
    // as data.
    b.felder[0] = QStringLiteral("Klasse; Raum");
    b.bemerkungen[1] = QStringLiteral("Bemerkung \"Verhalten\"");
    // Nine texts, including the empty one, each with a ";", quote or line break where a careless
    // writer would shift columns.
    const QStringList texte{QStringLiteral("Meier; Kunz"), QStringLiteral("Sagt \"nein\"; fehlt oft"),
                            QStringLiteral("\""), QStringLiteral(";"), QStringLiteral("\"Kunz\""),
                            QStringLiteral("a\r\nb"), QStringLiteral("Ende;"), QStringLiteral("  ;  "), QString()};
    for (int i = 1; i <= 9; ++i) {
        // i from 1 to 9 gives classes 7, 8, 9, 10, 11, 6, 7, 8, 9, so every class rule meets the
        // odd texts.
        Fallsatz r = entschieden(6 + i % 6);
        r.setName(texte[(i + 0) % 9]);
        r.setVorname(texte[(i + 1) % 9]);
        r.setWpu(texte[(i + 2) % 9]);
        for (int k = 1; k <= 12; ++k)
            r.setFeld(k, texte[(i + k) % 9]);
        for (int k = 1; k <= 3; ++k)
            r.setBemerkung(k, texte[(i + 3 * k) % 9] + texte[(i + k) % 9]);
        r.setNachpruefung(Fallsatz::SpalteA, texte[(i + 4) % 9]);
        r.setNachpruefung(Fallsatz::SpalteB, texte[(i + 5) % 9]);
        r.setNachpruefung(Fallsatz::SpalteQV, texte[(i + 6) % 9]);
        t.fall(i) = r;
    }
    t.fallanzahl = 9;
    Textexport x(t, &d, b);
    const QString pfad = dir.filePath("noten.txt");
    ASSERT_TRUE(x.exportieren(pfad, false));
    // Read back the way a spreadsheet program would: Windows-1252, then quote-aware splitting.
    const QList<QStringList> saetze = leseListe(ausCp1252(leseDatei(pfad)));
    // One title record and nine cases: no line break inside a text may end a record early.
    ASSERT_EQ(saetze.size(), 10);

    QStringList kopfFelder = QString::fromLatin1(kopf).split(u';');
    // Splitting kopf after its trailing ";" leaves an empty last element.
    kopfFelder.removeLast();
    for (const QString &f : b.felder)
        kopfFelder.append(f);
    for (const QString &f : b.bemerkungen)
        kopfFelder.append(f);
    kopfFelder.append(QStringLiteral("versz"));
    EXPECT_EQ(saetze[0], kopfFelder);

    // A second exporter without dialogs. Exportzeile is called only to fill y.spalten; its return
    // value is not used.
    Textexport y(t, nullptr, b);
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        y.Exportzeile(i, false);
        const Fallsatz &r = t.fall(i);
        QStringList erwartet;
        // The grade and decision cells are taken from the export's own cells, so only the quoting
        // of free texts is checked here.
        for (int k = 1; k <= Spaltentabelle::Notenzellen; ++k)
            erwartet.append(y.spalten[k]);
        for (auto sp : {Fallsatz::SpalteA, Fallsatz::SpalteB, Fallsatz::SpalteQV})
            erwartet.append(r.nachpruefung(sp));
        erwartet << r.name() << r.vorname() << r.wpu();
        for (int k = 1; k <= 12; ++k)
            erwartet.append(r.feld(k));
        for (int k = 1; k <= 3; ++k)
            erwartet.append(r.bemerkung(k));
        // versz is worked out for the output only, from the decision's main cell.
        const bool nicht = (r.klasse() < Klasse10B && y.spalten[23] == u"nein")
            || (r.klasse() == Klasse10B && y.spalten[24] == u"nein");
        // Below 10B, "nein" in decision cell 1 (spalten[23]) gives versz "nicht". In 10B it is
        // cell 2 (spalten[24]).
        erwartet.append(nicht ? QStringLiteral("nicht") : QString());
        ASSERT_EQ(erwartet.size(), Textexport::Spalten);
        EXPECT_EQ(saetze[i], erwartet);
    }
    // A field without ";", quote or line break stays as it was, and a plain remark keeps its quotes.
    const QByteArray bytes = leseDatei(pfad);
    // A field holding ";" is wrapped in quotes.
    EXPECT_TRUE(bytes.contains(";\"Meier; Kunz\";"));
    // Quotes inside a quoted field are doubled.
    EXPECT_TRUE(bytes.contains(";\"Sagt \"\"nein\"\"; fehlt oft\";"));
    // Only the title that needs quoting is quoted; "Feld2" after it stays bare.
    EXPECT_TRUE(bytes.startsWith(QByteArray(kopf) + "\"Klasse; Raum\";Feld2;"));
}
