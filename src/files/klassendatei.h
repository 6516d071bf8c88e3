#pragma once
// The open class file as the program's one model of it: the case table, the transfer between the
// table and the grade entry, and the file commands. Every command runs through here and says
// afterwards what changed, so the windows that show the file listen instead of being refreshed by
// whoever ran the command.

#include "files/dateibefehle.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"

#include <QObject>

#include <memory>

namespace quenlar {

class Klassendatei : public QObject {
    Q_OBJECT
public:
    Klassendatei(Notenmodell &modell, Dialoge *dialoge, QObject *parent = nullptr);
    ~Klassendatei() override;

    Falltabelle &tabelle() { return tabelle_; }
    const Falltabelle &tabelle() const { return tabelle_; }
    Falluebergabe &uebergabe() { return *uebergabe_; }
    Dateibefehle &befehle() { return *befehle_; }
    const Dateibefehle &befehle() const { return *befehle_; }

    // In the test mode nothing asks about unsaved work: the Testdatei is never edited.
    bool testmodus() const { return befehle_->testmodus; }
    void setTestmodus(bool an) { befehle_->testmodus = an; }
    // A change for all pupils is running: every other command is refused until it ends.
    bool laeuftFuerAlle() const { return befehle_->alleLaeuft; }

    // Runs `befehl` on the file and announces the change; refused while a change for all runs.
    template <class F> void ausfuehren(F &&befehl)
    {
        if (laeuftFuerAlle())
            return;
        befehl();
        emit geaendert();
    }
    // Someone else changed the table (an import, a conference window): the windows show it.
    void meldeGeaendert() { emit geaendert(); }

    // Asks before unsaved work could be lost; false: the teacher keeps it.
    bool trotzdemFortfahren() { return befehle_->trotzdemFortfahren(); }

    void neueDatei();
    void oeffnen();
    // Opens `pfad` as "Datei öffnen" does after its dialog; false (with a message) when it failed.
    bool oeffnen(const QString &pfad);
    bool wiederherstellen(const Wiederherstellungskopie &kopie);
    void speichern();
    void speichernUnter();
    // "Datei schließen": asks about unsaved work first.
    void schliessen();
    // Closes without asking.
    void zumachen();
    void fallInAndereDatei();
    void nachNamenSortieren();
    void neuerFall();
    void fallLoeschen();
    enum class Richtung { Anfang, Zurueck, Vor, Ende };
    void blaettern(Richtung r);
    // The case in row `zeile` (from 0) of the pupil list or the class overview.
    void fallWaehlen(int zeile);
    void listeFuellen();
    // Row 0 name, 1 first name, 2 WPU designation, 3.. the free fields.
    void datenBearbeitet(int zeile, const QString &text);
    void bemerkungBearbeitet(int k, const QString &text);
    // The changes for all pupils: a subject switched (from its label with Shift, or from the
    // menu's item `position`), every case moved to another class.
    void fachFuerAlle(int slot, bool nurShift);
    void fachFuerAlleAusMenue(int position);
    void klasseFuerAlle(Jahrgang klasse, bool nurShift);
    void klasseGedrueckt() { befehle_->vorKlassenwahl(); }

signals:
    // The table, the case shown or what can be done with the file changed.
    void geaendert();
    // The file's name for the caption (empty: none), also when only its read-only state changed.
    void dateinameGeaendert(const QString &name);
    // A line that needs no answer.
    void statusmeldung(const QString &text);
    // A change for all pupils has set up the next case: show it before the run goes on.
    void zwischenstand();
    // A change for all pupils ended (or was not wanted).
    void fuerAlleBeendet();

private:
    Falltabelle tabelle_;
    std::unique_ptr<Falluebergabe> uebergabe_;
    std::unique_ptr<Dateibefehle> befehle_;
};

} // namespace quenlar
