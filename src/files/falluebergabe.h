#pragma once
// The transfer between the current case record and the grade entry: zumNotensatz copies what the
// entry panel and the result area show into a record, fallZeigen shows a record. The entry model
// calls zumNotensatz through FallAnbindung at the end of every decision unless fallLaden is on.

#include "entry/notenmodell.h"
#include "files/falltabelle.h"

#include <array>

#include <functional>

namespace quenlar {

// What the pupil data panel, the remarks window and the two case captions show; the window binds
// its fields to it. Edits in the window are written into the current case by the window itself.
struct Schuelerdaten {
    QString nachname, vorname, wpuText;
    std::array<QString, Fallsatz::Felder> freieFelder;        // Feld1E..Feld12E
    std::array<QString, Fallsatz::Bemerkungen> bemerkungen;    // BemM1..BemM3
    QString fallnummer;      // "3[12]": case number and count
    QString klassentext;   // "Klasse 10A"
};

// The text of two candidate lists as stored in a record: entries joined by ", ", WPU named by the
// case's WPU designation, at most 160 characters.
QString nachpruefFaecher(const Kandidatenliste &oben, const Kandidatenliste &unten, const QString &wpuBezeichnung);

class Falluebergabe : public FallAnbindung {
public:
    // Registers itself with the model; both must outlive it.
    Falluebergabe(Notenmodell &modell, Falltabelle &tabelle, Dialoge *dialoge = nullptr);
    ~Falluebergabe() override;

    // Copies the entry panel and the result area into record n; ungespeichert follows. Names, free
    // fields, remarks, Testmarke, versz and state byte 20 keep their bytes.
    void zumNotensatz(int n);
    // The same into a record outside the table (the append command's new case).
    void zumNotensatz(Fallsatz &r);
    // Shows record n in the entry panel and the pupil data. Runs the decisions that changing the
    // class or a course runs; callers switch fallLaden on around it when record n may differ
    // from what the panel shows.
    void fallZeigen(int n);
    // Decides every case of the table on its own grade set, as the import does: each case becomes
    // current, is shown with fallLaden on and then decided, which hands the result to it.
    // aktuellerFall is left at the last case. `danach`, when given, sees each case n right after its
    // decision, while the model still shows it.
    void jedenFallEntscheiden(const std::function<void(int n)> &danach = {});
    // False, with the error message, while class 9 lacks an E course.
    bool abspeicherbar();

    const Schuelerdaten &daten() const { return daten_; }
    // The file commands empty and edit the shown pupil data.
    Schuelerdaten &daten() { return daten_; }

    // FallAnbindung: the current case.
    void zumNotensatz() override;
    void zustandSchreiben(int slot, Fachgruppe gruppe) override;
    QString name() const override;

private:
    Fallsatz &aktuell() { return tabelle_.fall(qBound(1, tabelle_.aktuellerFall, Falltabelle::Plaetze)); }
    const Fallsatz &aktuell() const { return tabelle_.fall(qBound(1, tabelle_.aktuellerFall, Falltabelle::Plaetze)); }

    Notenmodell &modell_;
    Falltabelle &tabelle_;
    Dialoge *dialoge_;
    Schuelerdaten daten_;
};

} // namespace quenlar
