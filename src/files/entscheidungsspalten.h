#pragma once
// Which decision columns a class shows, and what they are called there: the one rule that the
// class overview, the lists and the Konferenzmappe all follow, so that a conference finds the same
// columns on every paper. Column A is shown in every class, also in class 10 Typ B, where it is
// the certificate of class 10 Typ A that a pupil without certificate B can still reach; B in class
// 9 and class 10 Typ B; QV in class 10 Typ B; a Nachprüfung from class 7 on.

#include "engine/fach.h"
#include "files/fallsatz.h"

#include <array>

namespace quenlar {

inline constexpr std::array<Fallsatz::Spalte, 3> entscheidungsspalten{Fallsatz::SpalteA, Fallsatz::SpalteB,
                                                                         Fallsatz::SpalteQV};

// `klasse` as the record keeps it: 6..9, 10 for class 10 Typ A, 11 for class 10 Typ B.
bool entscheidungGezeigt(int klasse, Fallsatz::Spalte s);
bool nachpruefungGezeigt(int klasse, Fallsatz::Spalte s);
// "Klasse 9", "Klasse 10 Typ A": the class as every paper names it.
QString klassenText(int klasse);
// "Versetzung A", "Abschluss A", "Versetzung B", "Abschluss B", "Qualifikationsvermerk"; under
// the 2026 rules a certificate by today's name ("Erweiterter Erster Schulabschluss").
QString entscheidungsname(int klasse, Fallsatz::Spalte s, Regelwerk r = Regelwerk::apo2005);
// The column whose "nein" a conference discusses: B in class 10 Typ B, A elsewhere.
Fallsatz::Spalte beschlussspalte(int klasse);
// The record's decision cells of a column: the outcome and its Nachprüfung.
int ergebniszelle(Fallsatz::Spalte s);
int nachpruefungszelle(Fallsatz::Spalte s);
// A cell as every paper shows it: empty where the class does not show its column.
QString gezeigteZelle(const Fallsatz &r, int zelle);

// Why a grade does not count, the same on screen and on every paper.
enum class Notenvermerk { Zaehlt, Ausgeschlossen, NichtGezaehlt, Abgewaehlt };
Notenvermerk notenvermerk(const Fallsatz &r, int slot);
// "ausgeschlossen", "nicht gezählt", "abgewählt"; empty for a grade that counts.
QString vermerkText(Notenvermerk v);
// A grade as paper prints it: in brackets when it does not count.
QString papiernote(const QString &note, Notenvermerk v);
// The legend line of those brackets.
QString notenlegende();
// The legend of the grade columns' short titles that paper spells out: "MEU: muttersprachlicher
// Unterricht.", under the 2026 rules "WAW: Wirtschaft und Arbeitswelt. HSU: …".
QString kuerzellegende(Regelwerk r);

} // namespace quenlar
