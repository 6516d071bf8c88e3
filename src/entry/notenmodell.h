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

enum class LabelFarbe { Schwarz, Grau, Rot };
// Colour values as the case record and the settings know them.
inline constexpr int FarbwertSchwarz = 0;
inline constexpr int FarbwertGrau = 8421504;
inline constexpr int FarbwertRot = 255;

struct FachZustand {
    QString note = QStringLiteral("4");
    Fachgruppe gruppe = Gruppe2;   // the grade field's Tag
    LabelFarbe farbe = LabelFarbe::Schwarz;
    bool kursiv = false;
    bool labelAktiv = true;
    bool feldSichtbar = true;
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

// Virtual key codes that move the cursor between grade fields.
namespace taste {
inline constexpr int BildHoch = 33, BildRunter = 34, Ende = 35, Pos1 = 36;
inline constexpr int Links = 37, Hoch = 38, Rechts = 39, Runter = 40;
}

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

    // ---- Operations ----
    void entscheide();
    // Clicking a class button: klasse10BWaehlen for class 10 Typ B, klasseAuslegen for the others.
    void klasseKlick(Jahrgang j);
    void klasseAuslegen(Jahrgang j);
    void klasse10BWaehlen();
    // Showing another case: the grades kept aside by a look at class 10 Typ B are not its own.
    void Typ10AVergessen();
    void Anpassen();
    void Fachnormieren();
    void FachTaggen(int slot);
    void WPUZeig(bool an);
    void MutterU(bool an);
    void aufVersetzung10APruefen();
    void aufAbschluss9Pruefen();
    void HS9_Anpassen(bool wert);
    // Checking a course button in code: a change runs a decision.
    void setKursM(Kurs k);
    void setKursE(Kurs k);
    // A click on a course button: nothing while the buttons are disabled.
    void kursKlickM(Kurs k);
    void kursKlickE(Kurs k);
    // Double click on a group II label (slots 6..19).
    void fachUmschalten(int slot);
    // Right click on a label.
    void fachAusschliessen(int slot);
    // Leaving a grade field: false when the focus must go back into it.
    bool noteVerlassen(int slot);
    // The field's text as edited; an emptied field is decided at once, counting nothing. True
    // when that decision ran.
    bool noteGeaendert(int slot, const QString &text);
    bool herkunftsspracheVerlassen();
    // A typed character; false when the focus must stay in the field.
    bool Keytest(int slot, QChar c);
    // The character handler of the grade fields, with the test-mode refusal.
    bool noteEingegeben(int slot, QChar c);
    void notenNormieren();
    // Target slot of a navigation key, 0 when the focus stays.
    int Pfeiltest(int slot, int key) const;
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

    Dialoge *dialoge_ = nullptr;
    FallAnbindung *anbindung_ = nullptr;
    // Arbeitslehre and Naturwissenschaften of class 10 Typ A while class 10 Typ B is shown.
    std::optional<std::array<QString, 2>> merk10A_;
    Entscheider entscheider_;
};

} // namespace quenlar
