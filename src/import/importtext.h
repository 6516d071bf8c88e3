#pragma once
// The import text file: reading its lines in whatever encoding a school office wrote them,
// splitting a line into fields, the column assignment, the filter, and building the cases of
// the table from the lines. No window: the import window, the linking and quenlar-cli share it.

#include "files/falltabelle.h"

#include <QStringList>

#include <array>

namespace quenlar {

namespace Importtext {

// The fields of a line that can be assigned; a program's export (59 columns) fits whole.
constexpr int MaxFelder = 100;
// The field after the last is empty in every line: the column of a slot without assignment.
constexpr int LeereSpalte = MaxFelder + 1;
constexpr int Zielplaetze = 11;   // Name, Vorname, WPU, free fields 1..7, remark 1
constexpr int MaxZeilen = 100;
const QString Leerfeld = QStringLiteral("Leerfeld");

// The lines of a text file without their line ends (CR LF, LF or CR; a last line may have none).
// A line runs on across a line break inside a field in double quotes, so it may hold breaks of
// its own; a quote left open at the end of the file is refused with the line where it opened.
// UTF-8 is taken when the file starts with its byte-order mark or is valid UTF-8 with non-ASCII
// bytes, UTF-16 when it starts with a byte-order mark, else Windows-1252. A file with zero bytes
// otherwise is no text file and is refused with a German message in `fehler`; so is a source of
// more than 16 MB (a device that never ends), and a name that is neither a file nor a stream.
bool lesen(const QString &pfad, QStringList &zeilen, QString &fehler);
// The same on bytes already read; `name` names the file in the message.
bool zeilenAus(const QByteArray &bytes, const QString &name, QStringList &zeilen, QString &fehler);

// A line's fields, at most MaxFelder, blanks and control characters trimmed from each. A field in
// double quotes may hold ";", doubled quotes and line breaks (kept as CR LF); the quotes are
// removed, as is every other quote character. A line without ";" is one field.
QStringList zerlegen(const QString &zeile);
// The heading's names beyond MaxFelder, which no slot can take, and the message that names them
// (empty when there are none).
QStringList weggelassen(const QString &kopfzeile);
QString weggelasseneMeldung(const QStringList &weggelassen);
// The heading line: the first that is not blank; -1 when there is none.
qsizetype kopfIndex(const QStringList &zeilen);
// Field `spalte` (1-based) of split fields; empty beyond the last.
inline QString feld(const QStringList &felder, int spalte)
{
    return spalte >= 1 && spalte <= felder.size() ? felder[spalte - 1] : QString();
}

// The entries of the left list: the heading's fields and "Leerfeld".
QStringList importListe(const QStringList &kopffelder);

// The column of entry `index` (0-based) of the import list: its field number, or LeereSpalte for
// "Leerfeld" and for no entry. "Leerfeld" is empty in every line, even one with more fields
// than the heading: a field without a name is never imported unseen.
int spalteDesEintrags(const QStringList &importListe, qsizetype index);

// The column that each target slot takes: slot j takes the field whose name in the import list
// equals assignment entry j exactly, the last one of several; LeereSpalte without entry.
using Spalten = std::array<int, Zielplaetze>;
Spalten spalten(const QStringList &importListe, const QStringList &zuordnung);
// Some slot takes a field of the file: an assignment without one would import nameless cases.
bool nenntFeld(const Spalten &spalten);

struct Filter {
    int spalte = LeereSpalte;
    QString text;
    bool gleich = false;   // "gleich", else "enthält"
};
// An empty value passes; else the text is contained in (or equals) the value, ignoring only the
// difference between a-z and A-Z. An empty text is contained in no value.
bool passt(const QStringList &felder, const Filter &filter);

// A character of an imported value that a case cannot store in Windows-1252.
struct Ersetzung {
    int zeile;        // line of the file, the heading line being 1
    QString feld;     // name of the target slot
    QString zeichen;   // one character, two UTF-16 units beyond U+FFFF
};

struct Ergebnis {
    int anzahl = 0;
    bool begrenzt = false;   // the 100th case was reached
    QList<Ersetzung> ersetzungen;
};

// Fills the table from `zeilen` (blank lines, the heading line, then the pupils): lines that pass
// the filter become cases 1, 2, ... up to 100; blank lines are skipped. A value keeps what its
// slot stores (20 characters of a name, 80 of a free field, a remark whole). A case whose slot is below `behalten` keeps its
// grades, decisions and remarks 2 and 3 (a repeated import); every other case starts as a new,
// undecided case of class 6 with grade 4. Nothing is decided here. `zielnamen` names the eleven
// slots in messages.
Ergebnis fuellen(Falltabelle &tabelle, const QStringList &zeilen, const Spalten &spalten, const Filter &filter,
                 int behalten, const QStringList &zielnamen);

// "5 Datensätze erfolgreich importiert! " and the two-line form at the limit.
QString erfolgsMeldung(const Ergebnis &e);
// One message for every character that had to be replaced; empty when there were none.
QString ersetzungsMeldung(const QList<Ersetzung> &ersetzungen);

// The default names of the eleven target slots.
QStringList zielnamen(const QStringList &feldNamen = {});

} // namespace Importtext

} // namespace quenlar
