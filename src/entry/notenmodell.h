#pragma once
// One pupil's grade entry as the teacher works on it: the class, the courses, each subject's
// grade and how it is taken, and the decision on them. The window, the pupil files and the
// command-line tool run the same operations on it; how the entry and the result area look is the
// windows' business.

#include "engine/entscheider.h"
#include "base/dialoge.h"
#include "base/einstellungen.h"

#include <QString>

#include <array>
#include <optional>

namespace quenlar {

// How a subject is taken for this pupil beyond its group: taken, switched off (it counts nothing),
// or excluded from the decision. The case record stores it with the subject's state.
enum class Fachwahl { Gewaehlt, Abgewaehlt, Ausgeschlossen };

// What keeps a teacher from switching a subject on or off, or from excluding it.
enum class Hindernis {
    Keins,
    Gesperrt,         // not a subject that switches, or not one of this class
    Ausgeschlossen,   // the exclusion must be taken back first
    Abgewaehlt,       // the subject must be switched on first
};

struct FachZustand {
    QString note = QStringLiteral("4");
    Fachgruppe gruppe = Gruppe2;
    Fachwahl wahl = Fachwahl::Gewaehlt;
    // Class 10 Typ A grades it within Arbeitslehre or Naturwissenschaften: shown, not counted.
    bool imLernbereich = false;
    // The class has the subject (WPU not in class 6 nor after class 10 Typ B withdrew it;
    // Arbeitslehre and Naturwissenschaften only in class 10 Typ A).
    bool inDerKlasse = true;
    // A grade is asked for: the subject counts, or is shown within its Lernbereich.
    bool noteGefragt = true;

    bool ausgeschlossen() const { return wahl == Fachwahl::Ausgeschlossen; }
    bool abgewaehlt() const { return wahl == Fachwahl::Abgewaehlt; }

    // The rules of switching and excluding, on this subject's state alone (no decision, message
    // or hand-over): the grade model runs them, and the command-line tool on its copies of the
    // model's states, so both answer alike.
    // Only the subjects of group II (Religion to Sport) switch on and off.
    Hindernis umschaltHindernis(int slot) const;
    // The group a switch leads to: off from group II, back into group II from off.
    Fachgruppe umgeschaltet() const { return Fachgruppe(2 - gruppe); }
    // Into group `neu`: switched off (0) the subject asks for no grade and loses its own.
    void schalten(Fachgruppe neu);
    // Taken when counted, switched off when not (an exclusion ends); a grade is asked for only
    // while it counts.
    void wahlNachGruppe();
    Hindernis ausschlussHindernis() const;
    // Excludes the subject, or takes its exclusion back.
    void ausschlussUmkehren() { wahl = ausgeschlossen() ? Fachwahl::Gewaehlt : Fachwahl::Ausgeschlossen; }
};

// The current case, seen from the grade entry. The pupil files implement it; without it the entry
// works alone (a decision is then handed to nobody).
class FallAnbindung {
public:
    virtual ~FallAnbindung() = default;
    // Copy the entry and its decision into the current case (the hand-over at the end of a decision).
    virtual void zumNotensatz() = 0;
    // A double click writes the new group into the current case at once.
    virtual void zustandSchreiben(int slot, Fachgruppe gruppe) = 0;
    // The pupil's name in the current case, for the switch notice.
    virtual QString name() const = 0;
};

// Where the cursor goes from a grade field: a row up or down, a column left or right, the first
// or the last field.
enum class Richtung { Hoch, Runter, Links, Rechts, Anfang, Ende };

// The "Prüfen auf" choice of class 9: promotion into class 10 Typ A, or the certificate after
// class 9.
enum class Pruefziel { Versetzung10A, Abschluss9 };

class Notenmodell {
public:
    explicit Notenmodell(Dialoge *dialoge = nullptr);

    void setDialoge(Dialoge *d) { dialoge_ = d; }
    void setAnbindung(FallAnbindung *a) { anbindung_ = a; }

    // ---- The pupil's grades ----
    std::array<FachZustand, FachAnzahl + 1> fach;   // index 0 unused

    QString mutter;                 // the native-language grade, from class 9 on

    Kurs kursM = Kurs::G;
    Kurs kursE = Kurs::G;

    Jahrgang jahrgang = 6;          // the class laid out
    Jahrgang aktuelleKlasse = 6;    // the class the hand-over stores with the case
    Pruefziel pruefziel = Pruefziel::Versetzung10A;
    // "Prüfen auf" was chosen since the class was laid out (the result area words it apart).
    bool pruefzielGewaehlt = false;
    int schuljahr = 1;

    // What this class asks of the teacher: courses in classes 7 to 9, the native-language grade
    // from class 9 on, and in class 9 what to check for.
    bool kurseWaehlbar() const { return jahrgang >= 7 && jahrgang <= 9; }
    bool mutterGefragt() const { return jahrgang >= 9; }
    bool pruefzielWaehlbar() const { return jahrgang == 9; }
    // Column A decides a certificate: in class 10 Typ A, or when checked for the one after class 9.
    bool abschluss() const { return jahrgang == Klasse10A || pruefziel == Pruefziel::Abschluss9; }

    Entscheidung ergebnis;

    // The last switch of a subject or class, as the change for all pupils reports it: "Biologie
    // für Meier aktiviert"; `umschaltmeldungAus` when the switch turned it off.
    QString umschaltmeldung;
    bool umschaltmeldungAus = false;

    bool fallLaden = false;         // a case is being shown: decisions are not handed to it
    // The case is shown for the teacher to judge (the self-test): its grades and subjects stay as
    // drawn and its reasoning stays hidden.
    bool zurBeurteilung = false;
    bool regeln2005 = false;        // set by the self-test: its Testdatei keeps the answers of 2005
    bool alleSchueler = false;      // the change for all pupils: a switch sets instead of toggling
    bool alleDeaktivieren = false;

    // ---- What a teacher does ----
    // Chooses the class: its layout, then a decision.
    void klasseWaehlen(Jahrgang j);
    // "Prüfen auf" in class 9.
    void pruefenAuf(Pruefziel z);
    // Chooses the course of Mathematik or Englisch; nothing while the class has no courses.
    void kursWaehlen(int fach, Kurs k);
    // Switches a group II subject on or off for this pupil (on for all pupils, or off, while the
    // change for all pupils runs).
    void fachUmschalten(int slot);
    // Excludes a subject from the decision, or takes the exclusion back.
    void fachAusschliessen(int slot);
    // A character typed into grade field `slot`: a grade 1..6 is taken and decided at once,
    // Enter decides the field as it stands. False when the focus must stay in the field.
    bool noteGetippt(int slot, QChar c);
    // The field's text as edited; an emptied field is decided at once, counting nothing. True
    // when that decision ran.
    bool noteGeaendert(int slot, const QString &text);
    // The teacher is done with grade field `slot` (it loses the focus): a valid grade is decided.
    // False when the focus must go back into it.
    bool noteBestaetigen(int slot);
    // The same for the native-language grade, which may also stay empty.
    bool mutterBestaetigen();
    // Every grade "4", the hidden ones too.
    void normieren();
    // The field the cursor moves to from `slot`, skipping subjects that ask for no grade; 0 when it stays.
    int naechstesFeld(int slot, Richtung r) const;

    // ---- Steps of the layout and the decision ----
    void entscheide();
    void klasseAuslegen(Jahrgang j);
    void klasse10BWaehlen();
    // Showing another case: the grades kept aside by a look at class 10 Typ B are not its own.
    void typ10AVergessen();
    // Lays the current class out afresh: groups, subjects, courses G, no native-language grade.
    void auslegen();
    // Core subjects in group I, the others in group II, each taken.
    void gruppenZuruecksetzen();
    void wahlNachGruppe(int slot);
    void wpuAnbieten(bool an);
    // Setting a course in code: a change runs a decision.
    void setKursM(Kurs k);
    void setKursE(Kurs k);
    // Another school year: its rules, and the class laid out afresh under them.
    void schuljahrWaehlen(int index);

    // The rules that decide: the school year's, or those of 2005 for the self-test.
    Regelwerk regelwerk() const;
    // The live grade set as the engine reads it.
    Notensatz notensatz() const;

    static bool istGueltigeNote(const QString &text);
    static Note alsNote(const QString &text);

private:
    void melde(const QString &text);
    void lernbereicheAuslegen(bool an);
    // The typed character without the test mode's refusal.
    bool zeichenNehmen(int slot, QChar c);

    Dialoge *dialoge_ = nullptr;
    FallAnbindung *anbindung_ = nullptr;
    // Arbeitslehre and Naturwissenschaften of class 10 Typ A while class 10 Typ B is shown.
    std::optional<std::array<QString, 2>> merk10A_;
    Entscheider entscheider_;
};

} // namespace quenlar
