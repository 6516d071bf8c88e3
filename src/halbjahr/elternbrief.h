#pragma once
// What a letter to parents about a pupil at risk says, part by part; the page layout places the
// parts. Plain German, no legal advice beyond what the regulation says of such letters.

#include "halbjahr/gefaehrdung.h"

#include <QString>
#include <QStringList>

namespace quenlar {

class Schulangaben;

// The consequences a teacher may name, in the order a letter lists them.
enum class Folge { Wiederholung, KeinAbschluss, Verweildauer, Schulformwechsel, Anzahl };

// The sentence a letter says for the consequence.
QString folgeText(Folge f);
// What not reaching it means in any case: the repetition for a promotion, the missing certificate
// for a certificate, both in class 9.
QList<Folge> grundFolgen(Gefaehrdungsart a);

struct Briefoptionen {
    QString datum;            // TT.MM.JJJJ
    QList<Folge> weitere;     // what the teacher adds to each letter's consequences
};

struct Elternbrief {
    QStringList briefkopf;    // the school's lines; empty without letterhead
    QString ortDatum;         // "Essen, 17.12.2026"
    QString empfaenger;       // "An die Erziehungsberechtigten von Anna Müller, Klasse 8"
    QString betreff;          // "Gefährdung der Versetzung"
    QString anrede;
    QString einleitung;
    QStringList faecher;      // "Mathematik: mangelhaft (5)"
    QString folgesatz;        // "Bleibt das bestehende Leistungsbild unverändert, …"
    QStringList folgen;
    QString gespraech;        // the offer of a talk
    QString termin;           // the line to fill in
    QString gruss;
    QStringList unterschriften;   // "Klassenlehrerin/Klassenlehrer\nName" and the head's
    QString abschnittTitel;       // the slip to cut off and return
    QStringList abschnitt;
    QString kenntnisnahme;        // under the line the parents sign
};

Elternbrief elternbrief(const Gefaehrdung &g, const Schulangaben &schule, const Briefoptionen &o);

} // namespace quenlar
