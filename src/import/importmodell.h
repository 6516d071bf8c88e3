#pragma once
// What the import window shows and does, without the window: the two field lists and the
// assignment, the filter, what can run now, and the commands "Neu importieren",
// "Importieren", "Umordnen". The window passes the selected rows in and shows the state after
// every call; tests drive the model directly.

#include "files/dateibefehle.h"
#include "import/importtext.h"

#include <functional>

namespace quenlar {

class Importmodell {
public:
    Importmodell(Falltabelle &tabelle, Falluebergabe &uebergabe, Dateibefehle &befehle, Dialoge *dialoge);

    // The unsaved-changes question and closing the open file; the file commands' own by default.
    // The main window puts its own in, which also refresh what it shows.
    std::function<bool()> trotzdemFortfahren;
    std::function<void()> zumachen;
    // Shows the import window modally; the window then calls the commands below.
    std::function<void()> fensterZeigen;
    // The captions of the free fields 1..7, read each time the window is shown.
    std::function<QStringList()> feldNamen;

    QString pfad;                  // the import file, kept for every later import run
    QStringList importListe;       // the heading's fields and "Leerfeld"
    QStringList zuordnung;         // the assignment: the chosen fields in target order, at most 11
    QStringList zielfelder;        // the eleven target slots with their captions
    int position = -1;             // the row of the assignment last chosen
    Importtext::Filter filter;
    QString filterName;            // the column the filter reads
    bool filterBearbeitbar = false;   // the filter text waits for a column
    // A heading has been read and its cases not yet imported: the import and its filter can run.
    bool importBereit = false;
    // A heading has been read since the program started: its fields can be reordered.
    bool kopfGelesen = false;
    bool frisch = false;           // a heading line has been read and not yet imported
    // The table is the last import: the file commands say so until it stops being that.
    bool umordnenAktiv() const { return befehle_.moeglich.umordnenMoeglich; }

    void neuimportStarten();
    void umordnenStarten();
    // `zeile` is the selected row of the heading's fields or of the assignment, -1 when none is selected.
    void feldHinzufuegen(int zeile);
    void feldEntfernen(int zeile);
    void feldpositionWaehlen(int zeile);
    void feldNachOben();
    void feldNachUnten();
    void filterWaehlen(int zeile);
    // True when cases were imported: the window then closes itself.
    bool neuimportAusfuehren();
    bool umordnenAusfuehren();
    // The window was left without an import: the teacher's consent to replace the open table
    // goes with it, and the next import asks again.
    void abgebrochen();

    // Rebuilds the target slots from the current captions.
    void aktualisieren();

private:
    bool importieren();
    bool tabelleFreigeben();
    void melde(Dialoge::Art art, const QString &text);

    Falltabelle &tabelle_;
    Falluebergabe &uebergabe_;
    Dateibefehle &befehle_;
    Dialoge *dialoge_;
    int importiert_ = 0;   // cases of the last import: a repeated import keeps their grades
    // "Neu importieren" asked its questions and the teacher agreed to replace the open table; it is
    // replaced only when the import really brings cases.
    bool freigegeben_ = false;
};

} // namespace quenlar
