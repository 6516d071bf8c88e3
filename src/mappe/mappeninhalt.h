#pragma once
// What the Konferenzmappe says: the cover's lines, the class overview's cells and one section for
// each pupil the conference discusses: whose column that the conference decides (B in class 10 Typ
// B, A elsewhere) says "nein", or who may take a Nachprüfung in a column the class shows. Everything comes from the decisions the program makes (the
// engine's record for the Begründung and "Was fehlt?"), on a copy of the table: making a Mappe never
// changes the open file.

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace quenlar {

class Falltabelle;

struct Mappenoptionen {
    QString ueberschrift;              // empty: mappenUeberschrift()
    QString datum;                     // as the teacher writes it, TT.MM.JJJJ
    bool alle = false;                 // a section for every pupil, not just those to discuss
    int schuljahr = 1;                 // index of the school year as the settings keep it
    std::array<QString, 3> bemerkungTitel;   // empty: "Bemerkung k"
};

struct Mappenabschnitt {
    int nr = 0;                        // place in the file
    QString name;                      // "Name, Vorname"
    QString klasse;                    // "Klasse 9", "Klasse 10 Typ A"
    QString kurse;                     // "Mathematik E, Englisch G"; empty without courses
    QStringList noten;                 // "Deutsch: 3" in the order of the grade entry
    QStringList ergebnisse;            // "Versetzung A: nein, Nachprüfung möglich in Deutsch", ...
    QString begruendung;               // lines joined by "\n"
    QString wasFehlt;
    QStringList nachpruefung;          // "Versetzung A: Deutsch, Mathematik", one per column
    std::array<QString, 3> bemerkungTitel;
    std::array<QString, 3> bemerkungen;
};

struct Mappenuebersicht {
    QStringList koepfe;
    std::vector<bool> links;           // left-aligned text column, else centred
    std::vector<bool> schmal;          // a grade or outcome column: its heading turned upright
    std::vector<QStringList> zeilen;
    QStringList legende;               // what marks in the cells mean
};

struct Mappeninhalt {
    QString ueberschrift;
    QString schuljahr;                 // "Schuljahr 2005/2006"
    QString datum;
    QString zusammenfassung;           // the summary line of the class overview
    QString regeln;
    Mappenuebersicht uebersicht;
    std::vector<Mappenabschnitt> abschnitte;
};

// "Entschieden nach " and the rules of the school year (menu index).
QString mappenRegeln(int schuljahr);

// "Zeugniskonferenz" and the file's name without its extension.
QString mappenUeberschrift(const Falltabelle &tabelle);

// Every case is decided once, under the school year of `optionen`, and every part of the Mappe (the
// cover's summary, the overview, the sections) says what that one decision says.
// Every case of `tabelle` must be decided (the caller checks, as for the decision lists).
Mappeninhalt mappeninhalt(const Falltabelle &tabelle, const Mappenoptionen &optionen);

} // namespace quenlar
