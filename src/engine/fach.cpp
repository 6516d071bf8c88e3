/*
 * Maps subject slots to display texts through parallel tables indexed by slot, with index 0 left
 * empty, and lets the 2026 rule set override some of these texts before the table is read. It also
 * gives class levels their short texts, names the certificate a column awards under the 2026
 * rules, and assigns each slot its Fächergruppe for a class level.
 */
#include "fach.h"

namespace quenlar {

namespace {
// Index 0 is empty so that a slot number indexes the table directly.
constexpr std::array<std::string_view, FachAnzahl + 1> namen{
    "", "Deutsch", "Mathematik", "Arbeitslehre", "Naturwissenschaften", "Englisch",
    "Religion", "Geschichte", "Erdkunde", "Biologie", "Physik", "Chemie", "WPU",
    "Technik", "Wirtschaft", "Hauswirtschaft", "Musik", "Kunst", "Textilgestaltung", "Sport"};

constexpr std::array<std::string_view, FachAnzahl + 1> beschriftungen{
    "", "Deutsch", "Mathematik", "Arbeitslehre", "Naturwissensch.", "Englisch ",
    "Religion", "Geschichte/ Politik", "Erdkunde", "Biologie", "Physik", "Chemie",
    "Wahlpflicht\u00ADunterricht", "Technik", "Wirtschaft", "Hauswirtschaft", "Musik", "Kunst",
    "Textilgestaltung", "Sport"};

// One entry more than the name tables: slot 20 is the native-language grade.
constexpr std::array<std::string_view, FachAnzahl + 2> kuerzel{
    "", "D", "M", "AL", "NW", "E", "RL", "GP", "EK", "BI", "PH", "CH", "WP", "TC", "WI", "HW", "MU", "KU", "TX", "SP",
    "MEU"};

constexpr std::string_view arbeitswelt = "Wirtschaft und Arbeitswelt";
} // namespace

std::string_view fachName(int slot, Regelwerk r)
{
    if (slot == Arbeitslehre && r == Regelwerk::apo2026)
        return arbeitswelt;
    // A slot outside 1..19, such as 0 or 20, gives an empty view instead of a read past the table.
    return slot >= 1 && slot <= FachAnzahl ? namen[slot] : std::string_view{};
}

std::string_view fachBeschriftung(int slot, Regelwerk r)
{
    if (slot == Arbeitslehre && r == Regelwerk::apo2026)
        return arbeitswelt;
    return slot >= 1 && slot <= FachAnzahl ? beschriftungen[slot] : std::string_view{};
}

std::string_view fachKuerzel(int slot, Regelwerk r)
{
    // Under the 2026 rules slot 3 gives "WAW" and slot 20 gives "HSU"; every other case uses the
    // table.
    if (r == Regelwerk::apo2026 && (slot == Arbeitslehre || slot == FachAnzahl + 1))
        return slot == Arbeitslehre ? "WAW" : "HSU";
    return slot >= 1 && slot <= FachAnzahl + 1 ? kuerzel[slot] : std::string_view{};
}

std::string_view herkunftsspracheName(Regelwerk r)
{
    return r == Regelwerk::apo2026 ? "Herkunftssprachlicher Unterricht" : "muttersprachlicher Unterricht";
}

std::string_view abschlussname(Regelwerk r, Jahrgang j, Spalte s, bool abschlussNach9)
{
    // Empty under the 2005 rules, so spaltenKurzname falls back to its own words.
    if (r != Regelwerk::apo2026)
        return {};
    switch (s) {
    case Spalte::A:
        // Class 9 names a certificate only when column A decides one; a plain promotion gets no
        // name.
        if (j == 9 && abschlussNach9)
            return "Erster Schulabschluss";
        return j == Klasse10A || j == Klasse10B ? "Erweiterter Erster Schulabschluss" : std::string_view{};
    case Spalte::B: return j == Klasse10B ? "Mittlerer Schulabschluss (Fachoberschulreife)" : std::string_view{};
    // Column QV gets its name at every class level.
    case Spalte::QV: return "Berechtigung zum Besuch der gymnasialen Oberstufe";
    }
    return {};
}

int slotVonName(std::string_view name)
{
    for (int i = 1; i <= FachAnzahl; ++i)
        if (namen[i] == name)
            return i;
    // Only the exact names in the table match, so "Wirtschaft und Arbeitswelt" gives 0, not slot
    // 3.
    return 0;
}

// 6..11 also covers class 10 Typ A (10) and Typ B (11).
bool istGueltigerJahrgang(Jahrgang j) { return j >= 6 && j <= 11; }

std::string_view jahrgangKurztext(Jahrgang j)
{
    switch (j) {
    case 6: return "6";
    case 7: return "7";
    case 8: return "8";
    case 9: return "9";
    case Klasse10A: return "10A";
    case Klasse10B: return "10B";
    default: return "";
    }
}

Fachgruppe klassenGruppe(Jahrgang j, int slot)
{
    switch (slot) {
    case Deutsch:
    case Mathematik:
        return Gruppe1;
    case Arbeitslehre:
    case Naturwissenschaften:
        return j == Klasse10A ? Gruppe1 : NichtGezaehlt;
    case Englisch:
        return j <= 7 ? Gruppe1 : Gruppe2;
    case WPU:
        // WPU is counted from class 7 on.
        return j == 6 ? NichtGezaehlt : Gruppe2;
    case Biologie:
    case Physik:
    case Chemie:
    case Technik:
    case Wirtschaft:
    case Hauswirtschaft:
        // These subjects count in group II except in class 10 Typ A.
        return j == Klasse10A ? NichtGezaehlt : Gruppe2;
    default:
        // Every other slot, such as Religion or Sport, counts in group II.
        return Gruppe2;
    }
}

} // namespace quenlar
