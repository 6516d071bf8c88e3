#pragma once
// The half-year conference on paper: the letters to parents, one page each, and the conference's
// list of pupils at risk. Both are pages of the one page engine, so preview, printer, PDF and the
// command line print them alike.

#include "halbjahr/elternbrief.h"
#include "report/seitenlayout.h"

#include <vector>

namespace quenlar {

class Schulangaben;

// One pupil's letter: its page (and a second for the slip when the first has no room for it),
// framed as a letter of its own: the school's name as heading, "Seite n von m" of this letter.
Seitenlayout elternbriefSetzen(const Gefaehrdung &g, const Schulangaben &schule, const Briefoptionen &o,
                               const QMarginsF &mindestRand = {});
// Every pupil's letter, in the order given, one after the other. `mindestRand`: a printer's unprintable borders (mm).
Seitenlayout elternbriefeSetzen(const std::vector<Gefaehrdung> &schueler, const Schulangaben &schule,
                                const Briefoptionen &o, const QMarginsF &mindestRand = {});

// "Gefährdete Versetzungen und Abschlüsse": one row per pupil, with the file and the date in the
// page frame.
Seitenlayout gefaehrdungslisteSetzen(const std::vector<Gefaehrdung> &schueler, const QString &dateiname,
                                     const QString &datum, const QMarginsF &mindestRand = {});

} // namespace quenlar
