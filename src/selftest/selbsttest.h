#pragma once
// The self-test "Entscheiden Sie selbst" as plain state: the nine test items and the class
// choices, the loading of a Testdatei, the drawing of cases, the teacher's answers, the judging
// against the engine's own decision and the three counts of the report. The window TestPanels
// shows this state and derives its widgets from it; tests drive it without a window.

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

    // Where the drawn case stands: none drawn yet, waiting for the teacher's answers, judged.
    enum class Fallstand { KeinFall, Offen, Beurteilt };

    Selbsttest(Notenmodell &modell, Falltabelle &tabelle, Falluebergabe &uebergabe, Dateibefehle &befehle,
               Dialoge *dialoge);

    // ---- Set-up ----
    // Items 1..9: chosen, and offered by the cascade (an item once the one before it in its group
    // is chosen).
    std::array<bool, Punkte + 1> gewaehlt{};
    std::array<bool, Punkte + 1> angeboten{};
    // Class choices by class number 6..11.
    std::array<bool, 12> klasseGewaehlt{};
    bool alleKlassen = false;
    // The teacher asked to keep the choices: they go into the settings record at the end.
    bool einstellungenGemerkt = false;

    // Choosing an item, by the teacher or from the stored choices: the cascade follows.
    void setGewaehlt(int j, bool an);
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
    bool testdateiGeladen() const;
    QString testdatei() const;

    // ---- Run ----
    int anzahlMoeglich = 0;
    int anzahlGetestet = 0;
    int anzahlRichtig = 0;

    // A test runs: from a successful start until the teacher goes back to the settings.
    bool laeuft = false;
    // The teacher looks at the engine's solution of the judged case.
    bool loesungGezeigt = false;
    // A drawn case is in the grade entry, until the test is closed.
    bool fallGezogen = false;
    Fallstand fallstand = Fallstand::KeinFall;
    // The case is judged and cases are left to draw.
    bool naechsterFallMoeglich = false;
    // The last possible case has been judged: the test is through.
    bool alleBeurteilt = false;
    // Item j is asked of the drawn case: chosen, and one its class decides.
    std::array<bool, Punkte + 1> gefragt{};
    std::array<Antwort, Punkte + 1> antwort{};
    std::array<Urteil, Punkte + 1> urteil{};
    // marke[k][slot]: Fachmarke k (1 column A, 2 column B, 3 QV) beside subject slot.
    std::array<std::array<bool, FachAnzahl + 1>, 4> marke{};
    // The drawn case: its class as the grade entry abbreviates it, "i von n", and its number in
    // the Testdatei (0 before the first).
    QString fallKlasse = QStringLiteral("TK");
    QString fortschritt = QStringLiteral("0");
    int dateiNr = 0;

    // Tests draw reproducibly; otherwise every start seeds from the clock.
    std::optional<std::uint32_t> festerStartwert;

    void testStarten();
    void neuerTestfall();
    // Marker k (1..3): entry 0 "kein Fach" clears its column, 1..19 toggles a subject slot.
    void fachWaehlen(int k, int eintrag);
    // The teacher clicked a subject's label while the test runs.
    void fachmarkenLoeschen(int slot);
    void setAntwort(int j, Antwort a) { antwort[j] = a; }
    void antwortenBewerten();
    // Whether the markers of subject item j name exactly the subjects of the engine's lists.
    bool faecherRichtig(int j) const;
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
    // Offers or withdraws the followers of the group that starts with item `erster`.
    void folgepunkteAnbieten(int erster);
    void testfaelleMarkieren();
    bool punktGewaehlt() const;
    bool punktBeurteilen(int j);
    int ziehe();

    Notenmodell &modell_;
    Falltabelle &tabelle_;
    Falluebergabe &uebergabe_;
    Dateibefehle &befehle_;
    Dialoge *dialoge_;
    std::mt19937 zufall_;
};

} // namespace quenlar
