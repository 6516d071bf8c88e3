#pragma once
// Pupils whose promotion or certificate is at risk on the grades of a file: the list for the
// half-year conference and the letters to parents rest on it. Each case is decided from its grades
// on a copy; the open file is never changed, and a file never decided works as well.

#include "engine/fach.h"
#include "files/entscheidungsspalten.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quenlar {

class Falltabelle;

enum class Gefaehrdungsart { Versetzung, VersetzungUndAbschluss, Abschluss };

struct Fachnote {
    QString fach;
    QString note;
    bool operator==(const Fachnote &) const = default;
};

struct Gefaehrdung {
    int nr = 0;                       // place in the file
    QString name, vorname;
    Jahrgang jahrgang = 6;
    Gefaehrdungsart art = Gefaehrdungsart::Versetzung;
    // Counted subjects graded 5 or 6, in the order of the grade entry.
    std::vector<Fachnote> defizite;
    // What the letter names: the deficits, or with a comparison only those that fell to 5 or 6 since.
    std::vector<Fachnote> mitteilen;
    // The comparison file holds exactly one pupil of this name and first name.
    bool verglichen = false;
    // Proposed tick for a letter: off when the comparison shows nothing new.
    bool mitteilung = true;
};

// "Versetzung", "Versetzung und Abschluss", "Abschluss".
QString artText(Gefaehrdungsart a);
// "Mathematik 5, Englisch 6".
QString faecherText(const std::vector<Fachnote> &f);

// At risk: the column the conference decides (A; B in class 10 Typ B) says "nein" on the grades
// typed, whether or not a Nachprüfung could still reach it. `schuljahr` as the settings keep it.
// `vergleich`, when given, holds the grades of the last certificate, matched by name and first name.
std::vector<Gefaehrdung> gefaehrdungen(const Falltabelle &tabelle, int schuljahr,
                                       const Falltabelle *vergleich = nullptr);

} // namespace quenlar
