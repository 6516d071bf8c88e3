#pragma once
// The Konferenzmappe on paper: the cover, the class overview in landscape, one section for each
// pupil the conference discusses, the signatures. A thin user of the page engine: the block builder
// sets the cover and the sections, the table builder the overview, the page frame puts the
// heading and "Seite n von m" on every page.

#include "mappe/mappeninhalt.h"
#include "report/seitenlayout.h"

namespace quenlar {

// The Mappe's pages, laid out inside a printer's unprintable borders `mindestRand` (mm).
Seitenlayout mappenlayout(const Mappeninhalt &inhalt, const QMarginsF &mindestRand = {});

struct Mappensatz {
    explicit Mappensatz(const Mappeninhalt &inhalt, const QMarginsF &mindestRand = {})
        : seiten(mappenlayout(inhalt, mindestRand))
    {
    }
    Seitenlayout seiten;
    int seitenzahl() const { return seiten.anzahl(); }
};

// The Mappe as a PDF file, written in one step; false with a German message in `fehler`.
bool mappeAlsPdf(const Mappensatz &satz, const QString &ziel, const QString &titel, QString &fehler);

} // namespace quenlar
