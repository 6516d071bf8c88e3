#pragma once
// The decision engine: grade analysis, the rule steps of each class level and the driver that runs
// them. It owns the decision's working state (counters, lists, outcomes, warnings).

#include "entscheidung.h"
#include "notensatz.h"

#include <optional>
#include <string_view>

namespace quenlar {

struct Entscheidungsprotokoll;

struct Notenzaehlung {
    int anz12FG1 = 0, anz12FG2 = 0;
    int anz123FG1 = 0, anz123FG2 = 0;
    int anz4FG1 = 0, anz4FG2 = 0;
    int anz5FG1 = 0, anz5FG2 = 0;
    int anz6FG1 = 0, anz6FG2 = 0;
};

enum class Modus { versa, versb, Q10B, QV };
// The analysis compares its mode text without regard to case; anything unknown counts as "QV".
Modus modusAusText(std::string_view text);

// Subject offered for re-examination: not Deutsch, Mathematik, Englisch in class 10 from 2006/2007,
// and under the 2026 rules never (they are the subjects of the exam at the end of class 10).
bool nachpruefbar(const Notensatz &ns, int slot);

// Englisch "5" is not counted when the native-language grade is "1", "2" or "12".
void englischBefreien(Notensatz &ns);
// Whether the A analysis applies the English exemption: where column A awards a certificate. Under
// the 2026 rules also class 9 in either "Prüfen auf" mode and the stored A decision of class 10 Typ B.
bool befreiungImASchritt(const Notensatz &ns);

// The counters as they would be with one grade of group g one step better (6 to 5, ..., 2 to 1).
Notenzaehlung eineStufeBesser(Notenzaehlung z, Fachgruppe g, Note n);
// Qualifikationsvermerk refused before any rule is tried (a 6, two 5s in group I, ...).
bool qvAusgeschlossen(const Notenzaehlung &z);
// Qualifikationsvermerk reached by its first rule ("neu_101"), no exclusion striking.
bool qvErreicht(const Notenzaehlung &z);
// Class 9 track B reached without a re-examination: no exclusion, no 5, and rule 2 holds.
bool klasse9BErreicht(const Notenzaehlung &z, bool labelErw, Note mat, Note eng, Kurs kursM, Kurs kursE);

class Entscheider {
public:
    // One complete decision. Changes the groups of ns as the window's decision does: Mathematik
    // stays in group I, and in class 10 Typ B WPU is withdrawn.
    const Entscheidung &entscheide(Notensatz &ns);

    const Entscheidung &ergebnis() const { return e_; }
    const Notenzaehlung &zaehlung() const { return z_; }
    int letzteFuenf() const { return letzteFuenf_; }

    // The single steps, open for tests of one rule at a time.
    void auswerten(const Notensatz &ns, Modus modus);
    void listenLeeren(int a, int b);
    void listeFiltern(int liste, int how);
    void SetzeErgebnis(std::string_view key, bool versA, bool NPRa, bool versB, bool NPRb, bool quali, bool QPR);
    void spalteAEntscheiden();
    void klasse9SpalteB(Notensatz &ns);
    void abschlussSpalteB(Notensatz &ns);
    void qualifikationsvermerk(const Notensatz &ns);
    void leerlistenKorrigieren();

    // Records each analysis and the rule that fired, for the explanation; off (null) by default.
    void setProtokoll(Entscheidungsprotokoll *p) { protokoll_ = p; }

private:
    bool eKursBedingung(const Notensatz &ns) const;
    void nurWasEineStufeReicht(const Notensatz &ns);

    Entscheidung e_;
    Notenzaehlung z_;
    int letzteFuenf_ = 0;
    // Of the grade set last analysed: the rule steps after an analysis decide by its rules and class.
    Regelwerk regeln_ = Regelwerk::apo2005;
    Jahrgang jahrgang_ = 6;
    Entscheidungsprotokoll *protokoll_ = nullptr;
};

} // namespace quenlar
