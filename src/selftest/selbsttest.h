#pragma once
// The self-test "Entscheiden Sie selbst" as plain state: the nine test items and the class
// choices, the loading of a Testdatei, the drawing of cases, the teacher's answers, the judging
// against the engine's own decision and the three counts of the report. The window TestPanels
// shows this state; tests drive it without a window.

#include "engine/fach.h"
#include "base/dialoge.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace quenlar {

class Dateibefehle;
class Falltabelle;
class Falluebergabe;
class Notenmodell;
class Einstellungen;

// How the teacher answered a test item, once judged against the engine.
enum class Urteil { Offen, Richtig, Falsch };
enum class Antwort { Keine, Ja, Nein };

class Selbsttest {
public:
    static constexpr int Punkte = 9;
    // Items 3, 6 and 9 are answered with subjects; marker k = item / 3.
    static constexpr bool istFachpunkt(int j) { return j % 3 == 0; }

    Selbsttest(Notenmodell &modell, Falltabelle &tabelle, Falluebergabe &uebergabe, Dateibefehle &befehle,
               Dialoge *dialoge);

    // ---- Set-up ----
    // Items 1..9: checked, and offered (check box visible) by the cascade.
    std::array<bool, Punkte + 1> gewaehlt{};
    std::array<bool, Punkte + 1> angeboten{};
    // Class choices by class number 6..11.
    std::array<bool, 12> klasseGewaehlt{};
    bool alleKlassen = false;
    bool TesteinstellungenSpeichern = false;

    // Checking a box, by the user or in code: its click rule runs when the state changes.
    void setGewaehlt(int j, bool an);
    void TestCheck_Anpassen(int first);
    void setKlasse(Jahrgang j, bool an) { klasseGewaehlt[j] = an; }
    void alleKlassenWaehlen(bool an);
    void einstellungenMerken();
    // The choices of the settings record, in record order; written back only when asked to.
    void einstellungenUebernehmen(const Einstellungen &e);
    void einstellungenSichern(Einstellungen &e) const;

    // Asks for a Testdatei, starting in the folder of the file last used for a test, else in
    // `programmordner` (where the sample file lies). True when a file was read.
    bool testdateiLaden(const QString &programmordner);
    // A Testdatei was loaded or a Falldatei opened: a test can start from it.
    bool teststartAktiv() const;
    QString testdatei() const;

    // ---- Run ----
    int AnzahlMoeglich = 0;
    int AnzahlGetestet = 0;
    int AnzahlRichtig = 0;

    bool laeuft = false;            // Antworten shown, TestBildP hidden, Gruppe2 shown, TestdateiMenue off
    bool loesungGezeigt = false;    // TestP_1 hidden, ZurueckT shown
    bool labelsSilber = false;
    std::array<bool, Punkte + 1> gruppeSichtbar{};
    std::array<bool, Punkte + 1> comboSichtbar{};   // only for items 3, 6, 9
    std::array<Antwort, Punkte + 1> antwort{};
    std::array<Urteil, Punkte + 1> urteil{};
    // marke[k][slot]: Fachmarke k (1 column A, 2 column B, 3 QV) beside subject slot.
    std::array<std::array<bool, FachAnzahl + 1>, 4> marke{};
    bool neuerFallSichtbar = true, neuerFallAktiv = false;
    bool entscheidBAktiv = false, loesungAktiv = false, berichtAktiv = false;
    QString testKlasse = QStringLiteral("TK");
    QString fallNr = QStringLiteral("0");
    int nrEcht = 0;

    // Tests draw reproducibly; otherwise every start seeds from the clock.
    std::optional<std::uint32_t> festerStartwert;

    void testStarten();
    void neuerTestfall();
    void TestReset(int j);
    // Combo of marker k (1..3): entry 0 "kein Fach", 1..19 a subject slot.
    void NPFach_wechseln(int k, int eintrag);
    // A click on a subject label while the test runs.
    void fachmarkenLoeschen(int slot);
    void setAntwort(int j, Antwort a) { antwort[j] = a; }
    void antwortenBewerten();
    bool Gruppe_pruefen(int j);
    bool Faecher_pruefen(int j) const;
    void loesungZeigen();
    void loesungVerbergen();
    QString berichtText() const;
    void berichtZeigen();
    void testAbschliessen();

    // Entering (true) or leaving the test mode. While it lasts no decision is handed to a case:
    // the table holds the Testdatei, and a school year or colour change must not alter it.
    void modus(bool test);

    // The engine's solution for decision item j of the case shown.
    bool loesungJa(int j) const;
    // The grade entry that shows the drawn case.
    const Notenmodell &modell() const { return modell_; }

private:
    void Testfaelle_markieren();
    bool TestGewaehlt() const;
    int ziehe();

    Notenmodell &modell_;
    Falltabelle &tabelle_;
    Falluebergabe &uebergabe_;
    Dateibefehle &befehle_;
    Dialoge *dialoge_;
    std::mt19937 zufall_;
};

} // namespace quenlar
