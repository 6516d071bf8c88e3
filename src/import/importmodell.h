#pragma once
// What the import window shows and does, without the window: the two field lists and the
// assignment, the filter, the buttons' states, and the commands "Neu importieren",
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
    QStringList importListe;       // ImportListe: the heading's fields and "Leerfeld"
    QStringList zuordnung;       // FeldlisteNS: the assignment, at most 11 entries
    QStringList zielfelder;         // FelderBox: the eleven target slots
    int position = -1;             // the row last clicked in FeldlisteNS
    Importtext::Filter filter;
    QString filterName;            // Filter1P
    bool filterBearbeitbar = false;   // Filter1E is read-only until a column is chosen
    bool filterAktiv = false;      // FilterP and its label
    bool importAktiv = false;      // ImportB
    bool umordnenMAktiv = false;   // the menu item "Felder umordnen"
    bool frisch = false;           // a heading line has been read and not yet imported
    // UmordnenB: the file commands switch it off whenever the table stops being the import.
    bool umordnenAktiv() const { return befehle_.moeglich.umordnenMoeglich; }

    void neuimportStarten();
    void umordnenStarten();
    // `zeile` is the selected row of ImportListe or FeldlisteNS, -1 when none is selected.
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

    // Rebuilds FelderBox from the current captions.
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
