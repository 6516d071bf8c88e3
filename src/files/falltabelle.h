#pragma once
// Falltabelle: the cases of the open Falldatei in memory, 100 slots numbered 1..100, with the
// number of cases, the current case and the names of the file they belong to.
//
// The file commands of the window build on these operations:
//   open        -> oeffnen(pfad)            (then show case 1 with fallLaden on and decide)
//   save        -> speichern(fallanzahl)        to dateipfad
//   save as     -> speichernUnter(pfad)
//   close       -> fallanzahl = 0, aktuellerFall = 1 (the slots keep their bytes)
// A failed read or write changes nothing in the table, the count or the names.

#include "files/fallsatz.h"
#include "base/dialoge.h"

#include <QList>

#include <array>

namespace quenlar {

class Falltabelle {
public:
    static constexpr int Plaetze = 100;

    // n = 1..100. Slots above fallanzahl keep whatever they held.
    Fallsatz &fall(int n) { return slots_[n - 1]; }
    const Fallsatz &fall(int n) const { return slots_[n - 1]; }

    int fallanzahl = 0;
    // The case shown in the window; with no file open slot 1 is the working record.
    int aktuellerFall = 1;
    QString dateiname;   // without folder
    QString dateipfad;   // the file that speichern writes

    // Appends the file's cases behind fallanzahl and raises it. A file that does not fit into the
    // free slots is refused as a whole: nothing is lost later by a save of a shortened table.
    // Switching the file commands on afterwards (outside the self-test) is the caller's part.
    bool anhaengen(const QString &pfad, QString &fehler);
    // Writes slots 1..n as the whole file dateipfad.
    bool speichern(int n, QString &fehler) const;

    // The file alone: on success it replaces the cases, becomes the named file, and case 1 is
    // current. On failure everything stays as it was.
    bool oeffnen(const QString &pfad, QString &fehler);
    // Writes all cases to `pfad`; on success that file becomes the named file.
    bool speichernUnter(const QString &pfad, QString &fehler);

    // The table as it is now counts as read or saved.
    void standMerken();
    // The cases (with no file open: the working record) differ from what was last read or saved.
    // Derived from the bytes, not set by commands: a decision that stores the very same bytes
    // changes nothing, and no command can forget to mark its change.
    bool ungespeichert() const;

private:
    std::array<Fallsatz, Plaetze> slots_;
    // Copies share their bytes until a slot is written, so keeping them costs little.
    QList<Fallsatz> stand_{Fallsatz()};
    int standAnzahl_ = 0;
};

// Every case has been decided: no case holds "x" (never decided) in its first decision cell.
// Otherwise the warning goes through `dialoge` and the result is false.
bool alleEntschieden(const Falltabelle &tabelle, Dialoge *dialoge);

} // namespace quenlar
