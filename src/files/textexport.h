#pragma once
// The text export: one title line and one line of 59 semicolon-separated columns per case,
// Windows-1252 with CR LF. A field holding ";", a double quote or a line break is written in
// double quotes with its quotes doubled, as are the remarks always. The row builder also fills the cells that the printed grade list reads.

#include "engine/fach.h"
#include "files/falltabelle.h"

#include <array>

namespace quenlar {

class Einstellungen;

// The captions of the free fields and the remark titles in the title line.
struct Exportbeschriftung {
    std::array<QString, Fallsatz::Felder> felder;           // Feld1N..Feld12N
    std::array<QString, Fallsatz::Bemerkungen> bemerkungen; // Bem1N..Bem3N
    // The rules whose subject names head the columns ("AL" or "WAW", "MEU" or "HSU").
    Regelwerk regeln = Regelwerk::apo2005;
    // "Feld1".."Feld12", "Bemerkung 1".."Bemerkung 3".
    Exportbeschriftung();
    // Captions 1..8, the remark titles and the school year's rules from the settings; 9..12 have
    // no stored caption.
    static Exportbeschriftung aus(const Einstellungen &e);
};

// The text cells of one line: 1..37 grades and decisions, 38..52 the pupil texts.
// The grade of export column k (1-based): columns 3..7 are slots 1..5, 8 the native-language grade
// (slot FachAnzahl + 1), 9..22 slots 6..19; 0 for every other column.
constexpr int notenslotDerSpalte(int k)
{
    return k >= 3 && k <= 7 ? k - 2 : k == 8 ? FachAnzahl + 1 : k >= 9 && k <= 22 ? k - 3 : 0;
}

class Spaltentabelle {
public:
    static constexpr int Zellen = 52;
    static constexpr int Notenzellen = 37;
    static constexpr int ZelleMax = 80;
    QString &operator[](int i) { return zellen_[i - 1]; }
    const QString &operator[](int i) const { return zellen_[i - 1]; }

private:
    std::array<QString, Zellen> zellen_;
};

class Textexport {
public:
    static constexpr int Spalten = 59;

    Textexport(Falltabelle &tabelle, Dialoge *dialoge, Exportbeschriftung beschriftung = {});

    // The cells of the last line built; the printed grade list reads them.
    Spaltentabelle spalten;

    // Titles "Nr".."F2Q" into cells 1..34; the line, whole for the export, else the 34 titles.
    QString Kopfzeile(bool fuerExport);
    // Fills the cells for case i and returns its line; the case's record is left as it is.
    QString Exportzeile(int i, bool worte);

    // Writes the title line and every case to `pfad`, atomically; an error shows the export's
    // message and leaves an existing file whole.
    bool exportieren(const QString &pfad, bool worte);
    // The menu command: asks for a name (".txt" forced), then exports. False when cancelled.
    bool exportMitDialog(bool worte, const QString &dialogordner);
    // "Noten als Text" and "Noten als Ziffern": the all-decided check first.
    bool exportAlsText(const QString &dialogordner);
    bool exportAlsZiffern(const QString &dialogordner);

private:
    Falltabelle &tabelle_;
    Dialoge *dialoge_;
    Exportbeschriftung beschriftung_;
};

} // namespace quenlar
