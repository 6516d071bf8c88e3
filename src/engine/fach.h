#pragma once
// Subjects, grades, groups, class levels and course levels: the vocabulary of every decision.

#include <array>
#include <cstdint>
#include <string_view>

namespace quenlar {

// Slot numbers 1..19; the slot is a subject's identity everywhere (record, lists, loops).
enum Fach : int {
    Deutsch = 1, Mathematik, Arbeitslehre, Naturwissenschaften, Englisch,
    Religion, Geschichte, Erdkunde, Biologie, Physik, Chemie, WPU,
    Technik, Wirtschaft, Hauswirtschaft, Musik, Kunst, Textilgestaltung, Sport
};
inline constexpr int FachAnzahl = 19;

// 0 not counted, 1 Fächergruppe I, 2 Fächergruppe II; the case record adds 3 for an excluded subject.
using Fachgruppe = std::uint8_t;
inline constexpr Fachgruppe NichtGezaehlt = 0;
inline constexpr Fachgruppe Gruppe1 = 1;
inline constexpr Fachgruppe Gruppe2 = 2;

// Class numbers 6..11; 10 is class 10 Typ A, 11 is class 10 Typ B.
using Jahrgang = int;
inline constexpr Jahrgang Klasse10A = 10;
inline constexpr Jahrgang Klasse10B = 11;

enum class Kurs : std::uint8_t { G, E };

// Which APO-S I decides: the regulation of 2005 (with its school-year rule for class 10), or the
// regulation as in force since 1 August 2026, which ignores the school year index.
enum class Regelwerk : std::uint8_t { apo2005, apo2026 };

// The decision columns: A (promotion or certificate of Typ A), B, and the Qualifikationsvermerk.
enum class Spalte { A = 0, B = 1, QV = 2 };

// A grade is one character or nothing. Held as the character itself with 0 for the empty text, so
// the rules' text comparisons ("sorts below '4'") are plain character comparisons and the empty
// text sorts below every grade.
using Note = unsigned char;
inline constexpr Note KeineNote = 0;
// The grade of a text by its first character (0 for the empty text): anything beyond ASCII sorts
// above every grade, as it does in character order.
constexpr Note alsNote(char32_t erstes) { return erstes < 0x80 ? Note(erstes) : Note(0xFF); }

// Subject name as the grade field is named: what lists and messages show. The 2026 rules call
// Arbeitslehre by today's name.
std::string_view fachName(int slot, Regelwerk r = Regelwerk::apo2005);
// Caption of the subject's label in the entry panel.
std::string_view fachBeschriftung(int slot, Regelwerk r = Regelwerk::apo2005);
// Short column title of a subject on paper and in the export ("D", "AL"); slot 20 is the
// native-language grade ("MEU").
std::string_view fachKuerzel(int slot, Regelwerk r = Regelwerk::apo2005);
// The native-language field: "muttersprachlicher Unterricht", under the 2026 rules
// "Herkunftssprachlicher Unterricht".
std::string_view herkunftsspracheName(Regelwerk r);
// The certificate a column awards under the 2026 rules, by today's name ("Erster
// Schulabschluss", ...); empty for a promotion and under the 2005 rules, whose places keep their
// own words. `abschlussNach9`: class 9 decides its leaving certificate in column A.
std::string_view abschlussname(Regelwerk r, Jahrgang j, Spalte s, bool abschlussNach9);
// Slot from a subject name, 0 when there is none.
int slotVonName(std::string_view name);

// "1".."6" as first character.
constexpr bool istGueltigeNote(Note n) { return n >= '1' && n <= '6'; }

bool istGueltigerJahrgang(Jahrgang j);
// The group a class level gives a slot (class 10 Typ B: before a decision withdraws WPU).
Fachgruppe klassenGruppe(Jahrgang j, int slot);
// "6".."9", "10A", "10B".
std::string_view jahrgangKurztext(Jahrgang j);

} // namespace quenlar
