/*
 * Builds a German explanation of how the engine decided one grade set, using only what the engine
 * recorded during the decision. Schreiber attaches an Entscheidungsprotokoll to its own
 * Entscheider and runs the decision on a copy of the grade set. text() then writes a header line
 * and, for each column shown for the class, the following: the title and outcome, the counted
 * grades per subject group, any uncounted subjects, the rule that fired with its wording from the
 * regeln table, and the re-examination subjects. The free helpers pick titles, count words and
 * paragraph citations, and begruendung wraps one Schreiber per call.
 */
#include "begruendung.h"

#include "protokoll.h"
#include "wasfehlt.h"

#include <array>
#include <utility>

namespace quenlar {

namespace {

// Pairs a rule key, as the protocol records it, with the sentence shown for it. regelText searches
// the array front to back, so on a duplicated key only the first entry would ever be shown.
struct Regel {
    std::string_view key;
    std::string_view text;
};

// Deficits: every 5, and every 6 in Fächergruppe II (a 6 in Fächergruppe I rules out on its own).
constexpr std::array regeln{
    Regel{"HS_01", "Nicht erreicht, keine Nachprüfung: eine 6 in Fächergruppe I, zwei 6 in Fächergruppe II, drei 5 "
                   "in Fächergruppe I, vier 5 in Fächergruppe II oder vier Defizite insgesamt schließen aus."},
    Regel{"HS_02", "Erreicht: höchstens eine 5 in Fächergruppe I, höchstens eine 6 in Fächergruppe II und höchstens "
                   "zwei Defizite insgesamt."},
    Regel{"HS_03_K6", "Nicht erreicht, keine Nachprüfung: drei Defizite oder zwei 5 in Fächergruppe I; eine "
                      "Nachprüfung gibt es erst ab Klasse 7."},
    Regel{"HS_03", "Nicht erreicht, Nachprüfung möglich: drei Defizite oder zwei 5 in Fächergruppe I, höchstens eine "
                   "6 in Fächergruppe II. Nachgeprüft wird ein Fach mit 5; bei zwei 5 in Fächergruppe I nur eines "
                   "dieser beiden."},
    Regel{"npq10B1", "Nicht erreicht, Nachprüfung möglich: ein Fach der Fächergruppe I mindestens befriedigend, die "
                     "anderen ausreichend, und vier Noten 1 oder 2 in Fächergruppe II, oder zwei Fächer der Fächergruppe I "
                     "mindestens befriedigend, eines ausreichend und zwei Noten 1 oder 2 in Fächergruppe II. "
                     "Nachgeprüft wird ein Fach der Fächergruppe I."},
    Regel{"npq10B2", "Nicht erreicht, Nachprüfung möglich: drei Noten 1 oder 2 und vier mindestens befriedigend in "
                     "Fächergruppe II bei zwei mindestens befriedigenden Fächern der Fächergruppe I, darunter ein "
                     "E-Kurs, oder alle drei Fächer der Fächergruppe I mindestens "
                     "befriedigend mit einer 1 oder 2 und zwei mindestens befriedigend in Fächergruppe II. "
                     "Nachgeprüft wird ein Fach der Fächergruppe II mit 3."},
    Regel{"npq10B3", "Nicht erreicht, Nachprüfung möglich: zwei Fächer der Fächergruppe I mindestens befriedigend und "
                     "eines ausreichend, in Fächergruppe II drei Noten 1 oder 2 und vier mindestens befriedigend. "
                     "Nachgeprüft wird das Fach der Fächergruppe I mit 4 oder ein Fach der Fächergruppe II mit 3."},
    Regel{"npq10B4", "Nicht erreicht, Nachprüfung möglich: alle drei Fächer der Fächergruppe I mindestens "
                     "befriedigend, zwei davon 1 oder 2; in Fächergruppe II eine 1 oder 2 und zwei mindestens "
                     "befriedigend. Nachgeprüft wird das Fach der Fächergruppe I mit 3 oder ein Fach der "
                     "Fächergruppe II mit 3."},
    Regel{"npqh321", "Nicht erreicht, Nachprüfung möglich: alle drei Fächer der Fächergruppe I mindestens "
                     "befriedigend, zwei davon 1 oder 2, und zwei mindestens befriedigend in Fächergruppe II. "
                     "Nachgeprüft wird das Fach der Fächergruppe I mit 3."},
    Regel{"npqh32", "Nicht erreicht, Nachprüfung möglich: alle drei Fächer der Fächergruppe I mit 1 oder 2, aber nur "
                    "ein Fach der Fächergruppe II mindestens befriedigend. Nachgeprüft wird ein Fach der Fächergruppe "
                    "II mit 4."},
    Regel{"eine_5", "Genau eine 5: nicht erreicht. Eine Nachprüfung in diesem Fach gibt es nur, wenn die übrigen "
                    "Noten allein gereicht hätten."},
    Regel{"neu_000", "Erreicht: keine der Regeln, die den Abschluss versagen oder nur mit Nachprüfung geben, trifft "
                     "zu."},
    Regel{"neu_01", "Nicht erreicht, keine Nachprüfung: eine 6 in Fächergruppe I, zwei 6 in Fächergruppe II, drei 5 "
                    "in Fächergruppe I, vier 5 in Fächergruppe II oder vier Defizite insgesamt schließen aus."},
    Regel{"neu_02", "Zwei 5 in Fächergruppe I: nicht erreicht. Nachprüfung in einem dieser Fächer, wenn ein Fach der "
                    "Fächergruppe I mindestens befriedigend ist."},
    Regel{"neu_04", "Drei Defizite: nicht erreicht. Nachprüfung, wenn mindestens ein Fach mindestens befriedigend ist; "
                    "ist kein Fach der Fächergruppe I befriedigend oder besser, nur in einem Fach der Fächergruppe "
                    "I mit 5."},
    Regel{"neu_05", "Zwei Defizite in Fächergruppe II und kein Fach mindestens befriedigend: nicht erreicht. "
                    "Nachprüfung in einem Fach der Fächergruppe II mit 5."},
    Regel{"neu_06", "Erreicht: zwei Defizite in Fächergruppe II, ausgeglichen durch mindestens ein befriedigendes "
                    "Fach."},
    Regel{"neu_07", "Je ein Defizit in Fächergruppe I und II und kein Fach der Fächergruppe I mindestens "
                    "befriedigend: nicht erreicht. Nachprüfung in dem Fach der Fächergruppe I mit 5."},
    Regel{"neu_08", "Erreicht: zwei Defizite, ausgeglichen durch ein Fach der Fächergruppe I, das mindestens "
                    "befriedigend ist."},
    Regel{"neu_09", "Eine 5 in Fächergruppe I ohne Ausgleich (kein Fach der Fächergruppe I mindestens befriedigend): "
                    "nicht erreicht. Nachprüfung in diesem Fach."},
    Regel{"neu_10", "Erreicht: eine 5 in Fächergruppe I, ausgeglichen durch ein Fach der Fächergruppe I, das "
                    "mindestens befriedigend ist."},
    Regel{"neu_100", "Nicht erreicht, keine Nachprüfung: eine 6, zwei 5 in Fächergruppe I, drei 5 insgesamt, fünf "
                     "Noten 4 oder 5 in Fächergruppe II oder sechs insgesamt schließen aus, oder keine Regel für den "
                     "Vermerk trifft zu."},
    Regel{"neu_101", "Erreicht: keine 5 in Fächergruppe I und jede 4 dort durch eine 1 oder 2 ausgeglichen (oder alle "
                     "drei befriedigend); in Fächergruppe II höchstens eine 5, höchstens drei Noten 4 oder 5, und "
                     "diese durch Noten 1 oder 2 ausgeglichen."},
    Regel{"neu_116", "Nicht erreicht, Nachprüfung möglich: Fächergruppe I knapp verfehlt, Fächergruppe II "
                     "ausgeglichen. Nachgeprüft wird ein Fach der Fächergruppe I."},
    Regel{"neu_117", "Nicht erreicht, Nachprüfung möglich: Fächergruppe I ausgeglichen, in Fächergruppe II fehlt ein "
                     "Ausgleich. Nachgeprüft wird ein Fach mit 4, bei vier Noten 4 oder 5 in Fächergruppe II nur "
                     "dort."},
    Regel{"neu_119", "Nicht erreicht, Nachprüfung möglich: zwei Noten 4 und eine 1 oder 2 in Fächergruppe I, "
                     "Fächergruppe II ausgeglichen. Nachgeprüft wird ein Fach der Fächergruppe I."},
    Regel{"neu_120", "Nicht erreicht, Nachprüfung möglich: zwei Noten 1 oder 2 und eine 4 in Fächergruppe I, in "
                     "Fächergruppe II zwei Noten 4 oder 5 mehr als Noten 1 oder 2. Nachgeprüft wird ein Fach der "
                     "Fächergruppe II; bei höchstens drei Noten 4 oder 5 dort, davon höchstens eine 5, auch ein Fach "
                     "der Fächergruppe I."},
    Regel{"neu_121", "Nicht erreicht, Nachprüfung möglich: eine 4 und zwei befriedigende Fächer in Fächergruppe I, "
                     "Fächergruppe II knapp ausgeglichen. Nachgeprüft wird das Fach der Fächergruppe I mit 4."},
    Regel{"neu_122", "Nicht erreicht, Nachprüfung möglich: zwei 5 in Fächergruppe II, sonst ausgeglichen. "
                     "Nachgeprüft wird eines dieser beiden Fächer."},
    Regel{"QV_NP6", "Nicht erreicht, Nachprüfung möglich: allein die 6 in Fächergruppe II steht der Berechtigung im "
                    "Weg, mit einer 5 dort wäre sie erreicht. Nachgeprüft wird dieses Fach."},
    Regel{"neu_123", "Nicht erreicht, keine Nachprüfung: zwei 5 in Fächergruppe II zusammen mit mindestens zwei Noten "
                     "4 in einer Fächergruppe."},
};

// HS_04 has no entry in regeln because its wording depends on the outcome; regelText picks between
// this text and hs04Nicht by the erreicht flag.
constexpr std::string_view hs04Erreicht =
    "Erreicht: alle drei Fächer der Fächergruppe I mit 1 oder 2 und zwei Fächer der Fächergruppe II mindestens "
    "befriedigend, oder alle drei mindestens befriedigend und zwei Noten 1 oder 2 in Fächergruppe II, oder zwei "
    "mindestens befriedigend mit befriedigendem E-Kurs und vier Noten 1 oder 2 in Fächergruppe II.";
constexpr std::string_view hs04Nicht =
    "Nicht erreicht, keine Nachprüfung: kein E-Kurs in Mathematik oder Englisch, eine 6 oder zwei 5 schließen aus.";

// Any value other than '1' to '6' falls out of the switch to "ohne Note", so a subject without a
// grade still gets a word in the re-examination lines.
std::string_view notenwort(Note n)
{
    switch (n) {
    case '1': return "sehr gut";
    case '2': return "gut";
    case '3': return "befriedigend";
    case '4': return "ausreichend";
    case '5': return "mangelhaft";
    case '6': return "ungenügend";
    }
    return "ohne Note";
}

// A non-empty name from abschlussname takes precedence; only when it is empty does the title
// follow column and class. For example, jahrgang 7 in column A indexes versetzung[1], giving
// "Versetzung in Klasse 8", and any class outside 6 to 9 in column A gets the Typ A certificate
// after class 10.
std::string_view spaltenTitel(const Notensatz &ns, Spalte s)
{
    static constexpr std::array<std::string_view, 3> versetzung{"Versetzung in Klasse 7", "Versetzung in Klasse 8",
                                                                "Versetzung in Klasse 9"};
    if (const auto heute = abschlussname(ns.regeln, ns.jahrgang, s, ns.abschluss); !heute.empty())
        return heute;
    switch (s) {
    case Spalte::A:
        if (ns.jahrgang >= 6 && ns.jahrgang <= 8)
            return versetzung[ns.jahrgang - 6];
        if (ns.jahrgang == 9)
            return ns.abschluss ? "Abschluss nach Klasse 9" : "Versetzung in Klasse 10 Typ A";
        return "Abschluss nach Klasse 10 Typ A";
    case Spalte::B:
        return ns.jahrgang == 9 ? "Versetzung in Klasse 10 Typ B" : "Abschluss nach Klasse 10 Typ B";
    case Spalte::QV:
        return "Qualifikationsvermerk für Klasse 11";
    }
    // Reached only if s holds none of the three enumerators; the caller then prints an empty title
    // before the colon.
    return {};
}

// Counts from 0 to 12 become words and all others fall back to digits: 3 gives "drei", 13 gives
// "13" and -1 gives "-1".
std::string anzahlWort(int n)
{
    static constexpr std::array<std::string_view, 13> worte{"keine", "eine", "zwei", "drei", "vier", "fünf", "sechs",
                                                           "sieben", "acht", "neun", "zehn", "elf", "zwölf"};
    return n >= 0 && n < int(worte.size()) ? std::string(worte[n]) : std::to_string(n);
}

// The exclusion that struck, with the pupil's counts: a teacher checks one number, not a list of
// five conditions of which four do not apply.
std::string ausschluss(const Notenzaehlung &z)
{
    const int defizit = z.anz5FG1 + z.anz5FG2 + z.anz6FG2;
    std::string t;
    // Joins reasons with "; ", so every exclusion that holds at the same time is reported, not
    // just the first. If none holds, the result is empty.
    auto grund = [&t](std::string g) {
        if (!t.empty())
            t += "; ";
        t += std::move(g);
    };
    if (z.anz6FG1 >= 1)
        grund(anzahlWort(z.anz6FG1) + " 6 in Fächergruppe I, erlaubt ist keine");
    if (z.anz6FG2 >= 2)
        grund(anzahlWort(z.anz6FG2) + " 6 in Fächergruppe II, erlaubt ist höchstens eine");
    if (z.anz5FG1 >= 3)
        grund(anzahlWort(z.anz5FG1) + " 5 in Fächergruppe I, erlaubt sind höchstens zwei");
    if (z.anz5FG2 >= 4)
        grund(anzahlWort(z.anz5FG2) + " 5 in Fächergruppe II, erlaubt sind höchstens drei");
    if (defizit >= 4)
        grund(anzahlWort(defizit) + " Defizite, erlaubt sind höchstens zwei (drei mit Nachprüfung)");
    return t;
}

// Klasse10A and Klasse10B are tested first because any other value is printed as its plain number.
std::string klassenText(Jahrgang j)
{
    if (j == Klasse10A)
        return "Klasse 10 Typ A";
    if (j == Klasse10B)
        return "Klasse 10 Typ B";
    return "Klasse " + std::to_string(j);
}

// The paragraphs of the regulation of 2026 behind the rule of a column, as the Begründung cites them.
std::string paragraphen(const Notensatz &ns, Spalte s, const Protokollschritt &p, bool labelErw)
{
    const std::string_view key = p.key;
    const Notenzaehlung &z = p.zaehlung;
    // Reads the re-examination flag that the rule itself recorded in the protocol step, not the
    // final decision, so the citation matches the rule that fired.
    const bool nachpruefung = s == Spalte::A ? p.NPRa : s == Spalte::B ? p.NPRb : p.QPR;
    if (s == Spalte::A) {
        // Class 9 and Klasse10A prefix the paragraph of their own certificate and chain the
        // general one after "mit"; every other class starts with the general paragraph alone.
        std::string t = ns.jahrgang == 9 ? "§ 40 (2) mit " : ns.jahrgang == Klasse10A ? "§ 41 (1) mit " : "";
        const int defizite2 = z.anz5FG2 + z.anz6FG2;
        if (key == "HS_02" && z.anz5FG1 + defizite2 == 0) {
            t += "§ 22 (1) Nr. 1";
        } else {
            t += "§ 25 (1)";
            if (key == "HS_02")
                t += z.anz5FG1 == 0 ? " Nr. 3" : defizite2 == 0 ? " Nr. 1" : " Nr. 2";
            // Appended when jahrgang is at least 8, after any HS_02 number.
            if (ns.jahrgang >= 8)
                t += " und (2)";
        }
        // HS_03_K6 cites § 23 (1) even though it grants no re-examination. Otherwise § 23 (1)
        // applies to classes up to 8 and § 44 (2) Nr. 1 to the others, and only when the rule
        // allowed a re-examination.
        if (key == "HS_03_K6" || (nachpruefung && ns.jahrgang <= 8))
            t += ", § 23 (1)";
        else if (nachpruefung)
            t += ", § 44 (2) Nr. 1";
        return t;
    }
    // In class 9 column B, HS_04 narrows to Satz 2 when labelErw is set. Every other key there
    // cites § 44 (2) Nr. 2 whatever the re-examination flag says.
    if (s == Spalte::B && ns.jahrgang == 9) {
        if (key == "HS_04")
            return labelErw ? "§ 25 (3) Satz 2" : "§ 25 (3)";
        return "§ 25 (3), § 44 (2) Nr. 2";
    }
    // Column B outside class 9 and the QV column add the re-examination paragraph only when the
    // rule's flag is set.
    if (s == Spalte::B)
        return nachpruefung ? "§ 42 (1) mit § 26, § 44 (2) Nr. 1" : "§ 42 (1) mit § 26";
    return nachpruefung ? "§ 43 (1), § 44 (2) Nr. 2" : "§ 43 (1)";
}

// Holds a reference to the caller's grade set, so it must not outlive it. Its Entscheider and
// protocol are filled once in the constructor, and every later method only reads them.
class Schreiber {
public:
    explicit Schreiber(const Notensatz &ns) : ns_(ns), neu_(ns.regeln == Regelwerk::apo2026)
    {
        // The decision runs on a copy because entscheide changes subject groups. ns_ keeps the
        // caller's original groups, which nichtGezaehlt compares against to detect the English
        // exemption. setProtokoll has to come first, or no steps would be recorded.
        Notensatz kopie = ns;
        e_.setProtokoll(&p_);
        e_.entscheide(kopie);
    }

    // Writes the header, then each column that spaltGezeigt allows for the class. The built text
    // is moved out, so each Schreiber yields its text once.
    std::string text()
    {
        kopf();
        for (Spalte s : alleSpalten)
            if (spalteGezeigt(ns_.jahrgang, s))
                spalte(s);
        return std::move(t_);
    }

private:
    // A newline goes only between lines, so zeile({}) after the header produces the blank line
    // that separates columns.
    void zeile(std::string_view z)
    {
        if (!t_.empty())
            t_ += '\n';
        t_ += z;
    }

    void kopf()
    {
        std::string z = "Begründung für " + klassenText(ns_.jahrgang);
        // The Mathematik and Englisch courses are named only for classes 7 to 9.
        if (ns_.jahrgang >= 7 && ns_.jahrgang <= 9) {
            z += ns_.kursM == Kurs::E ? ", Mathematik E-Kurs" : ", Mathematik G-Kurs";
            z += ns_.kursE == Kurs::E ? ", Englisch E-Kurs" : ", Englisch G-Kurs";
        }
        // The rules of 2026 do not read the school year index.
        if (neu_)
            z += ", APO-S I in der Fassung vom 1.8.2026";
        else
            z += ", Schuljahr " + std::to_string(2004 + ns_.schuljahr) + "/" + std::to_string(2005 + ns_.schuljahr);
        zeile(z);
    }

    // Column B in class 9 reads the Q10B step and in other classes the versb step. The result is
    // null when the protocol holds no step for that mode, and spalte handles that case.
    const Protokollschritt *schritt(Spalte s) const
    {
        switch (s) {
        case Spalte::A: return p_.schritt(Modus::versa);
        case Spalte::B: return p_.schritt(ns_.jahrgang == 9 ? Modus::Q10B : Modus::versb);
        case Spalte::QV: return p_.schritt(Modus::QV);
        }
        return nullptr;
    }

    // Reads the flag from the final decision; the overload below reads the flag the rule recorded.
    // nachpruefungsFaecher tells the two apart.
    static bool nachpruefung(const Entscheidung &e, Spalte s)
    {
        return s == Spalte::A ? e.NPRa : s == Spalte::B ? e.NPRb : e.QPR;
    }

    static bool nachpruefung(const Protokollschritt &p, Spalte s)
    {
        return s == Spalte::A ? p.NPRa : s == Spalte::B ? p.NPRb : p.QPR;
    }

    // The column's two lists as the decision left them.
    bool angeboten(Spalte s, int slot) const
    {
        // Each column reads two consecutive list numbers starting at 2 * int(s) + 1; the
        // enumerator with value 1 reads lists 3 and 4. A slot found in either list under either
        // flag counts as offered.
        const int erste = 2 * int(s) + 1;
        for (int nr = erste; nr <= erste + 1; ++nr)
            if (e_.ergebnis().liste(nr).contains(slot, true) || e_.ergebnis().liste(nr).contains(slot, false))
                return true;
        return false;
    }

    // Writes one line per subject group, from worst grade level to best. Each count comes from the
    // recorded counters, and the subject names come from matching the step's grades in that group.
    void gruppe(const Protokollschritt &p, Fachgruppe g)
    {
        const Notenzaehlung &z = p.zaehlung;
        const bool eins = g == Gruppe1;
        struct Stufe {
            int anzahl;
            std::string_view wort;
            bool (*passt)(Note);
        };
        // "befriedigend" has no counter of its own and is derived. For example, anz123FG1 = 3 and
        // anz12FG1 = 1 give 2 subjects with a 3. The last test excludes KeineNote so that the
        // comparison cannot list a subject without a grade.
        const std::array<Stufe, 5> stufen{{
            {eins ? z.anz6FG1 : z.anz6FG2, "ungenügend", [](Note n) { return n == '6'; }},
            {eins ? z.anz5FG1 : z.anz5FG2, "mangelhaft", [](Note n) { return n == '5'; }},
            {eins ? z.anz4FG1 : z.anz4FG2, "ausreichend", [](Note n) { return n == '4'; }},
            {eins ? z.anz123FG1 - z.anz12FG1 : z.anz123FG2 - z.anz12FG2, "befriedigend",
             [](Note n) { return n == '3'; }},
            {eins ? z.anz12FG1 : z.anz12FG2, "sehr gut oder gut", [](Note n) { return n != KeineNote && n < '3'; }},
        }};
        std::string z2 = eins ? "Fächergruppe I: " : "Fächergruppe II: ";
        bool erste = true;
        for (const Stufe &st : stufen) {
            // Levels with a zero count are skipped; if every level is zero, the line ends with
            // "keine gezählten Noten".
            if (st.anzahl == 0)
                continue;
            if (!erste)
                z2 += ", ";
            erste = false;
            z2 += std::to_string(st.anzahl) + " × " + std::string(st.wort) + " (";
            bool ersterName = true;
            for (int k = 1; k <= FachAnzahl; ++k)
                if (p.gruppe[k] == g && st.passt(p.note[k])) {
                    if (!ersterName)
                        z2 += ", ";
                    ersterName = false;
                    z2 += fachName(k, ns_.regeln);
                }
            z2 += ')';
        }
        if (erste)
            z2 += "keine gezählten Noten";
        zeile(z2);
    }

    void nichtGezaehlt(const Protokollschritt &p)
    {
        std::string z;
        for (int k = 1; k <= FachAnzahl; ++k) {
            // Only subjects that are uncounted in this step and have a valid grade are considered,
            // and they are listed only when one of the reasons below applies.
            if (p.gruppe[k] != NichtGezaehlt || !istGueltigeNote(p.note[k]))
                continue;
            std::string_view grund;
            // The exclusion mark wins over every other reason. An Englisch 5 counts as exempted
            // only when the caller's own set still had Englisch in a group, meaning the decision
            // removed it.
            if (p.rot[k])
                grund = " (ausgeschlossen)";
            else if (k == Englisch && p.note[k] == '5' && ns_.gruppe[Englisch] != NichtGezaehlt)
                grund = neu_ ? " (5 ersetzt durch die Sprachprüfung, § 5 (3))"
                             : " (5 befreit durch muttersprachlichen Unterricht)";
            else if (ns_.jahrgang == Klasse10A && klassenGruppe(Klasse10A, k) == NichtGezaehlt)
                grund = " (zählt in Klasse 10 Typ A nicht)";
            else if (neu_ && k == WPU && ns_.jahrgang == Klasse10B)
                grund = " (Wahlpflichtunterricht, § 42 (1) Satz 2)";
            // Other subjects without a group are switched off or hidden: the teacher sees no grade.
            if (grund.empty())
                continue;
            // The prefix goes on the first named subject only; later ones are joined by commas.
            // With no subject named, no line is written.
            z += z.empty() ? "Nicht gezählt: " : ", ";
            z += fachName(k, ns_.regeln);
            z += grund;
        }
        if (!z.empty())
            zeile(z);
    }

    // Writes the column title with its outcome; the re-examination verdict follows only when the
    // column was not reached.
    void spalte(Spalte s)
    {
        const Entscheidung &e = e_.ergebnis();
        const bool ja = spalteJa(e, s);
        std::string kopfzeile = std::string(spaltenTitel(ns_, s)) + ": " + std::string(ergebnisText(ja));
        if (!ja)
            kopfzeile += ", Nachprüfung: " + std::string(ergebnisText(nachpruefung(e, s)));
        zeile({});
        zeile(kopfzeile);

        // A null step means the driver ran no analysis for this column, so no grades or rule can
        // be shown.
        const Protokollschritt *p = schritt(s);
        if (!p) {
            // Class 9 with Englisch "6": the driver does not try track B at all.
            zeile("Mit der Note 6 in Englisch wird Typ B nicht geprüft: nicht erreicht, keine Nachprüfung.");
            return;
        }
        gruppe(*p, Gruppe1);
        gruppe(*p, Gruppe2);
        nichtGezaehlt(*p);
        if (s == Spalte::B && e.labelErw)
            zeile("Kein Erweiterungskurs eingetragen: Mathematik und Englisch sind im G-Kurs.");
        // Under the rules of 2026 each rule names its paragraphs.
        const std::string regel = "Regel " + std::string(p->key)
            + (neu_ && !p->key.empty() ? " (" + paragraphen(ns_, s, *p, e.labelErw) + ")" : std::string());
        // An empty key means no rule fired.
        if (p->key.empty())
            zeile(neu_ ? "Keine Regel für Typ B trifft zu (§ 25 (3)): nicht erreicht, keine Nachprüfung."
                       : "Keine Regel für Typ B trifft zu: nicht erreicht, keine Nachprüfung.");
        else if (p->key == "HS_01" || p->key == "neu_01")
            zeile(regel + ": Nicht erreicht, keine Nachprüfung: " + ausschluss(p->zaehlung) + ".");
        else
            zeile(regel + ": " + std::string(regelText(p->key, ja)));
        if (neu_)
            lesarten(*p, s, ja);
        if (s == Spalte::B && e.label10a)
            zeile("Bitte prüfen Sie die Entscheidung für Klasse 10 Typ A.");
        // A reached column ends here; only refused columns go on to list re-examination subjects.
        if (ja)
            return;
        nachpruefungsFaecher(*p, s);
    }

    // The readings of the regulation of 2026 that decide this case.
    void lesarten(const Protokollschritt &p, Spalte s, bool ja)
    {
        const Notenzaehlung &z = p.zaehlung;
        // An HS_02 decision in column A with exactly one 6 in group II explains how that 6 was
        // counted.
        if (s == Spalte::A && p.key == "HS_02" && z.anz6FG2 == 1)
            zeile("Lesart: Eine einzelne 6 unter den übrigen Fächern ist eine nicht ausreichende Leistung nach "
                  "§ 25 (1) Nr. 3.");
        if (s == Spalte::A && ns_.jahrgang == Klasse10A
            && (p.gruppe[Arbeitslehre] == Gruppe1 || p.gruppe[Naturwissenschaften] == Gruppe1))
            zeile("Lesart: Die Gesamtnoten der Lernbereiche nach § 41 (1) Satz 2 sind die Noten in Wirtschaft und "
                  "Arbeitswelt und Naturwissenschaften; sie zählen in Fächergruppe I.");
        if (s == Spalte::B && ns_.jahrgang == 9 && p.NPRb)
            zeile("Lesart: Die Nachprüfung für Klasse 10 Typ B verbessert eine Note um eine Stufe (§ 44 (2) Nr. 2); "
                  "angeboten wird ein Fach, wenn das allein Typ B erreichen kann.");
        if (s != Spalte::QV || ja)
            return;
        // schwach2 counts the 4s and 5s in group II. The check requires two more of those than 1s
        // or 2s there; for example, two 4s, two 5s and two 1s or 2s give a difference of 2.
        const int schwach2 = z.anz4FG2 + z.anz5FG2;
        if (p.key == "neu_100" && !qvAusgeschlossen(z) && z.anz5FG2 == 2 && z.anz12FG1 == 2 && z.anz4FG1 == 1
            && schwach2 - z.anz12FG2 == 2)
            zeile("Zwei 5 in Fächergruppe II: auch wenn eine davon um eine Stufe besser wird, fehlt eine gute Note "
                  "zum Ausgleich (§ 43 (1), § 44 (2) Nr. 2); daher keine Nachprüfung.");
        // A 3 raised to a compensating 2 would be a re-examination in a subject meant for compensation.
        std::string dreien;
        // For each counted 3, the counters are recomputed with that grade raised to 2. If QV's
        // first rule would then hold, the subject is named, since such a 2 would serve only as
        // compensation.
        for (int k = 1; k <= FachAnzahl; ++k)
            if (p.gruppe[k] != NichtGezaehlt && p.note[k] == '3' && qvErreicht(eineStufeBesser(z, p.gruppe[k], '3')))
                dreien += (dreien.empty() ? "" : ", ") + std::string(fachName(k, ns_.regeln));
        if (!dreien.empty())
            zeile("Mit einer 2 statt einer 3 wäre die Berechtigung erreicht in: " + dreien + ". Eine solche 2 diente dem "
                  "Notenausgleich, und ein Fach dafür wird nicht nachgeprüft (§ 44 (3) Nr. 2).");
    }

    // Lists the offered subjects when the decision grants a re-examination. If only the rule
    // allowed one, it writes a note; if neither did, it writes nothing. It then explains each
    // counted subject that was not offered.
    void nachpruefungsFaecher(const Protokollschritt &p, Spalte s)
    {
        const Entscheidung &e = e_.ergebnis();
        if (nachpruefung(e, s)) {
            std::string z = "Nachprüfung möglich in: ";
            bool erste = true;
            for (int k = 1; k <= FachAnzahl; ++k)
                if (angeboten(s, k)) {
                    if (!erste)
                        z += ", ";
                    erste = false;
                    z += std::string(fachName(k, ns_.regeln)) + " (" + std::string(notenwort(p.note[k])) + ")";
                }
            zeile(z);
        } else if (nachpruefung(p, s)) {
            zeile("Die Regel ließe eine Nachprüfung zu, doch kein Fach kommt dafür in Frage.");
        } else {
            return;
        }
        // Counted subjects with grades other than those tested below get no line. The checks run
        // in order, so a 6 is always explained as a 6 before the subject rules are considered.
        for (int k = 1; k <= FachAnzahl; ++k) {
            if (p.gruppe[k] == NichtGezaehlt || angeboten(s, k))
                continue;
            const Note n = p.note[k];
            const std::string fach = std::string(fachName(k, ns_.regeln)) + " (" + std::string(notenwort(n)) + ")";
            if (n == '6' && !neu_)
                zeile(fach + ": Fächer mit der Note 6 werden nie zur Nachprüfung angeboten.");
            else if (n == '6')
                zeile(fach + ": Fächer mit der Note 6 werden nie zur Nachprüfung angeboten (nur von mangelhaft auf "
                             "ausreichend, " + std::string(s == Spalte::A && ns_.jahrgang <= 8 ? "§ 23 (1)" : "§ 44 (2) Nr. 1")
                      + ").");
            else if ((n == '5' || (n == '4' && s == Spalte::QV)) && !nachpruefbar(ns_, k) && neu_)
                zeile(fach + ": Deutsch, Mathematik und Englisch sind Fächer der Prüfung am Ende der Klasse 10 und "
                             "werden nicht nachgeprüft (§ 44 (3) Nr. 1 mit § 30 (1)).");
            else if ((n == '5' || (n == '4' && s == Spalte::QV)) && !nachpruefbar(ns_, k))
                zeile(fach + ": Deutsch, Mathematik und Englisch werden in Klasse 10 ab dem Schuljahr 2006/2007 "
                             "nicht nachgeprüft.");
            else if (n == '5')
                zeile(fach + ": nach Regel " + std::string(p.key) + " nicht zur Nachprüfung angeboten.");
            else if (neu_ && p.key == "npq10B1" && p.gruppe[k] == Gruppe1 && n >= '2' && n <= '4')
                zeile(fach + (einStufeReicht9B(p, k) ? ": nach Regel npq10B1 nicht zur Nachprüfung angeboten."
                                                     : ": auch eine Stufe besser reichte es nicht für Typ B (§ 44 (2) Nr. 2)."));
        }
    }

    // Class 9 track B: whether this subject, one step better, reaches Typ B.
    bool einStufeReicht9B(const Protokollschritt &p, int slot) const
    {
        // Only the examined slot is raised one step, by decrementing its grade character ('4'
        // becomes '3'). Mathematik and Englisch keep their recorded grades unless they are that
        // slot, and the courses come from the caller's set.
        const Note n = p.note[slot];
        const Note mat = slot == Mathematik ? Note(n - 1) : p.note[Mathematik];
        const Note eng = slot == Englisch ? Note(n - 1) : p.note[Englisch];
        return klasse9BErreicht(eineStufeBesser(p.zaehlung, p.gruppe[slot], n), e_.ergebnis().labelErw, mat, eng,
                                ns_.kursM, ns_.kursE);
    }

    // Reference to the caller's grade set with its original groups; the constructor's copy is used
    // only for the decision.
    const Notensatz &ns_;
    const bool neu_;
    // Filled once by the constructor. angeboten and nachpruefungsFaecher read its lists and flags,
    // and einStufeReicht9B reads its labelErw.
    Entscheider e_;
    Entscheidungsprotokoll p_;
    // Accumulates the explanation line by line through zeile until text() moves it out.
    std::string t_;
};

} // namespace

// Checks HS_04 first because it is the only rule worded by outcome; any other key is looked up in
// regeln. The returned views refer to constant-expression data, so they stay valid after the call.
std::string_view regelText(std::string_view key, bool erreicht)
{
    if (key == "HS_04")
        return erreicht ? hs04Erreicht : hs04Nicht;
    for (const Regel &r : regeln)
        if (r.key == key)
            return r.text;
    return {};
}

// Each call builds a fresh Schreiber and therefore runs one complete decision of its own.
std::string begruendung(const Notensatz &ns)
{
    return Schreiber(ns).text();
}

} // namespace quenlar
