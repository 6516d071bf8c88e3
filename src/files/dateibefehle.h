#pragma once
// The file commands of the decision mode: new, open, save, save as, close and append, the
// unsaved-changes question, navigation, new and deleted cases, the sort, the pupil list, the edits
// of the pupil data and the changes for all pupils. Questions and messages go through Dialoge;
// what the teacher can do next is plain state that the window reads after each call.

#include "files/dateiwache.h"
#include "files/falluebergabe.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace quenlar {

class Dateisperre;
struct Wiederherstellungskopie;

// What the teacher can do with the open table, as the file commands leave it.
struct Dateimoeglichkeiten {
    // A table is open for work: new and deleted cases, navigation, save under, close, sort,
    // export, the quick prints, the conference documents, the changes for all pupils and the
    // transfer of remark templates.
    bool tabelleBearbeitbar = false;
    // The pupils' data (names, free fields, remarks) of the open table can be edited; not so for
    // the self-test's Testdatei.
    bool datenBearbeitbar = false;
    // "Datei speichern" can write the table.
    bool speichernMoeglich = false;
    // The quick print of the Testdatei has cases to print.
    bool testdateiDruckbar = false;
    // A case saved with "Fall in eine … Datei speichern" goes to a file other than an open table.
    // Until a table has been opened or closed, the program has always said so.
    bool fallInAndereDatei = true;
    // The import can lay the table out anew: only while it is still the one the import built.
    bool umordnenMoeglich = false;
};

class Dateibefehle {
public:
    // `titel` is the shell's caption routine; `zwischendurch` lets the window repaint and wait
    // between the cases of a change for all pupils.
    Dateibefehle(Notenmodell &modell, Falltabelle &tabelle, Falluebergabe &uebergabe, Dialoge *dialoge);
    ~Dateibefehle();

    std::function<void(const QString &)> titel;
    // A line for the status bar: what happened on the way that needs no answer.
    std::function<void(const QString &)> status;
    std::function<void()> zwischendurch;

    Dateimoeglichkeiten moeglich;
    bool testmodus = false;        // the unsaved-changes question is not asked in the test mode
    QString dialogordner;          // initial folder of the file dialogs
    QString speicherVorschlag;     // the save dialog offers the name last chosen in it
    bool alleLaeuft = false;       // a change for all pupils is running: other input waits, its notice shows
    // The file a self-test starts from: the Testdatei last loaded or the Falldatei last opened.
    // Closing keeps it; "Datei speichern" never writes to it (it writes to dateipfad only).
    QString testdateiPfad;
    // The open file was opened read-only ("Nur lesen"): "Datei speichern" asks for a new name.
    bool nurLesen = false;
    // Every file this window read, so that it never writes over another program's changes.
    Dateiwache wache;

    // Pupil list and the captions that name the current pupil.
    QStringList liste;
    QString bemerkungenTitel;      // caption of the remarks window
    QString uebertragenTitel;      // caption of the template window's transfer buttons

    bool trotzdemFortfahren();
    void neueDateiAnlegen();
    void dateiOeffnen();
    // "Datei öffnen" after its question and dialog: the file `pfad`, or a message and nothing else.
    bool oeffnen(const QString &pfad);
    // Opens the class file of a recovery copy with the copy's cases on top, unsaved; the file
    // itself stays as it is until it is saved. False when the file could not be opened.
    bool wiederherstellen(const Wiederherstellungskopie &kopie);
    void dateiSpeichern();
    void dateiSpeichernUnter();
    void dateiSchliessen();
    void tabelleSchliessen();
    // True when the case went into the file.
    bool fallInAndereDatei();
    // A table is open for work (or no longer).
    void tabelleFreigeben(bool an);
    // No file is open for editing any more (closed, or the program ends): its lock goes.
    void sperreLoesen();
    void schuelerdatenLeeren();

    void ersterFall();
    void vorherigerFall();
    void naechsterFall();
    void letzterFall();
    void neuerFall();
    void fallLoeschen();
    void nachNamenSortieren();
    void fallAusListe(int zeile);
    void listeFuellen();

    // Edits of the pupil data fields (k = 1..12 for the free fields).
    void nameGeaendert(const QString &text);
    void vornameGeaendert(const QString &text);
    void wpuTextGeaendert(const QString &text);
    void freiesFeldGeaendert(int k, const QString &text);
    void bemerkungGeaendert(int k, const QString &text);

    // Shift-release on a group II label, or the menu item at `position` 0..13.
    void fachFuerAlleUmschalten(int slot, bool nurShift);
    void fachFuerAlleAusMenue(int position);
    // Shift-release on a class button, after its click has switched the entry to class `klasse`:
    // on "Ja" every case is laid out for the class and decided there, one after the other with
    // `zwischendurch` between them, and the case shown before is shown again.
    void klasseFuerAlleSetzen(Jahrgang klasse, bool nurShift);
    // A class button is pressed: the shown case is kept as it stands before the click lays it out
    // anew, so a change for all pupils keeps the teacher's own subject states for it too.
    void vorKlassenwahl();

    // Shows case n with fallLaden on: the record is not overwritten by what showing sets off.
    void zeigeFall(int n, bool entscheiden);
    // Another school year: its rules decide the shown case as it is stored. The entry is laid out
    // afresh for the new rules, which must not reach the case: it is shown again from its record.
    void schuljahrWechseln(int index);

private:
    void zuordnen(int n);
    // The save dialog's choice with ".hst" as its extension; empty when cancelled.
    QString speicherZiel(const QString &titel, const QString &filter, bool ersetzenFragen);
    // Case n becomes a new empty case and the last of the table.
    void leererFall(int n);
    void meldeFehler(const QString &text);
    // Writes the table over `pfad` (the check for another program's changes first); false when
    // nothing was written. A question answered "Unter anderem Namen speichern …" saves under a name.
    bool tabelleSchreiben(const QString &pfad);

    std::unique_ptr<Dateisperre> sperre_;

    Notenmodell &modell_;
    Falltabelle &tabelle_;
    Falluebergabe &uebergabe_;
    Dialoge *dialoge_;
    Fallsatz vorKlick_;
    int vorKlickFall_ = 0;
};

// Lays out record r, stored in any class, for class `neu` before it is shown and decided there:
// a group II subject keeps a state only where the teacher set it against the old class's layout
// (switched off, switched on, excluded); the rest takes the new class's layout. Grades, course
// levels and everything else stay.
void klasseUmlegen(Fallsatz &r, Jahrgang neu);

// Names compare as in a German telephone book (ä as ae, case second), Windows-1252 bytes last.
bool nameVor(const QString &a, const QString &b);

} // namespace quenlar
