#pragma once
// The grade entry and the result area as plain state: what the window's controls show, and the
// operations that the window's handlers, the pupil files and the command-line tool run on it, in
// the same order as the window runs them.

#include "engine/entscheider.h"
#include "base/dialoge.h"
#include "base/einstellungen.h"

#include <QString>

#include <array>
#include <optional>

namespace quenlar {

// What a subject's label says beyond its group, kept as the case record's transfer reads and
// writes it: taken (black), switched off for this pupil (grey), excluded (red). The windows choose
// the colours.
enum class LabelFarbe { Schwarz, Grau, Rot };

// What keeps a teacher from switching a subject on or off, or from excluding it.
enum class Hindernis {
    Keins,
    Gesperrt,         // not a subject that switches, or its label is disabled (not in this class)
    Ausgeschlossen,   // the exclusion must be taken back first
    Abgewaehlt,       // the subject must be switched on first
};

struct FachZustand {
    QString note = QStringLiteral("4");
    Fachgruppe gruppe = Gruppe2;   // the grade field's Tag
    LabelFarbe farbe = LabelFarbe::Schwarz;
    bool kursiv = false;
    bool labelAktiv = true;
    bool feldSichtbar = true;

    bool ausgeschlossen() const { return farbe == LabelFarbe::Rot; }
    bool abgewaehlt() const { return farbe == LabelFarbe::Grau; }

    // The rules of switching and excluding, on this subject's state alone (no decision, message
    // or hand-over): the grade model runs them, and the command-line tool on its copies of the
    // model's states, so both answer alike.
    // Only the subjects of group II (Religion to Sport) switch on and off.
    Hindernis umschaltHindernis(int slot) const;
    // The group a switch leads to: off from group II, back into group II from off.
    Fachgruppe umgeschaltet() const { return Fachgruppe(2 - gruppe); }
    // Into group `neu`: switched off (0) the subject is grey, hidden and loses its grade.
    void schalten(Fachgruppe neu);
    // Black when counted, grey when switched off; its field shows only while it counts.
    void gruppeZeigen();
    Hindernis ausschlussHindernis() const;
    // Excludes the subject, or takes its exclusion back.
    void ausschlussUmkehren() { farbe = ausgeschlossen() ? LabelFarbe::Schwarz : LabelFarbe::Rot; }
};

// The current case, seen from the entry panel. The pupil files implement it; without it the panel
// works alone (a decision is then handed to nobody).
class FallAnbindung {
public:
    virtual ~FallAnbindung() = default;
    // Copy what the window shows into the current case (the hand-over at the end of a decision).
    virtual void zumNotensatz() = 0;
    // A double click writes the new group into the current case at once.
    virtual void zustandSchreiben(int slot, Fachgruppe gruppe) = 0;
    // The Name field of the current case, for the activation notice.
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

    // ---- Window state ----
    std::array<FachZustand, FachAnzahl + 1> fach;   // index 0 unused

    QString mutter;                 // MutterUnt
    bool mutterSichtbar = false;    // MutterUnt shown, label Mutter enabled

    Kurs kursM = Kurs::G;         // RadioME checked when E
    Kurs kursE = Kurs::G;
    bool kurseAktiv = false;        // course buttons enabled

    Jahrgang jahrgang = 6;         // the checked class button
    Jahrgang aktuelleKlasse = 6;   // the current class button, read by the transfer
    bool abschluss = false;
    bool hs9 = false;               // HS9RB checked ("HSA  9"), else HS10aRB
    bool pruefenAufSichtbar = false;   // MutterP
    int schuljahr = 1;

    // Result area layout
    QString labelA, labelB, klA;
    // The box under B's and QV's headings, QV's heading, and the "Prüfen auf" choice of the
    // certificate after class 9: the old words under the 2005 rules, today's names under 2026.
    QString klB, labelQV, klQV, pruefenAufAbschluss, pruefenAufAbschlussName;
    bool labelAAktiv = true, labelBAktiv = false, labelQVAktiv = false;
    bool panelA = true, panelB = false, panelQV = false;
    bool nprALAktiv = false;        // NprAL enabled
    bool nachprASichtbar = false;   // NPRa and lists 1, 2 shown

    Entscheidung ergebnis;         // what the result area shows

    // AktivP: the last activation change
    QString aktivText;
    bool aktivDeaktiviert = false;  // red font, else blue
    bool aktivSichtbar = false;

    bool fallLaden = false;         // FallLaden: decisions are not handed to the current case
    bool testLaeuft = false;        // self-test running: grades read-only
    bool regeln2005 = false;        // set by the self-test: its Testdatei keeps the answers of 2005
    bool alleSchueler = false;      // apply-to-all mode: a double click sets instead of toggling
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
    // The field the cursor moves to from `slot`, skipping hidden ones; 0 when it stays.
    int naechstesFeld(int slot, Richtung r) const;

    // ---- Steps of the layout and the decision ----
    void entscheide();
    void klasseAuslegen(Jahrgang j);
    void klasse10BWaehlen();
    // Showing another case: the grades kept aside by a look at class 10 Typ B are not its own.
    void Typ10AVergessen();
    void Anpassen();
    void Fachnormieren();
    void FachTaggen(int slot);
    void WPUZeig(bool an);
    void MutterU(bool an);
    // Checking a course button in code: a change runs a decision.
    void setKursM(Kurs k);
    void setKursE(Kurs k);
    void Schuljahr(int index);

    // The rules that decide: the school year's, or those of 2005 for the self-test.
    Regelwerk regelwerk() const;
    // Names the columns as the rule set in force does.
    void benennen();
    // The live grade set as the engine reads it.
    Notensatz notensatz() const;

    static bool istGueltigeNote(const QString &text);
    static Note alsNote(const QString &text);

private:
    void melde(const QString &text);
    void klasse10ASatz(bool an);
    void HS9_Anpassen(bool wert);
    // The typed character without the test mode's refusal.
    bool Keytest(int slot, QChar c);

    Dialoge *dialoge_ = nullptr;
    FallAnbindung *anbindung_ = nullptr;
    // Arbeitslehre and Naturwissenschaften of class 10 Typ A while class 10 Typ B is shown.
    std::optional<std::array<QString, 2>> merk10A_;
    Entscheider entscheider_;
};

} // namespace quenlar
