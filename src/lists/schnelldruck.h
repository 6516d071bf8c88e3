#pragma once
// The quick prints of a pupil file: the grade list drawn directly, and the five band lists with
// their heading, previewed or printed. Every list but the name list without decisions first needs
// every case decided. The window shows the heading panel and the preview; this holds the rules.

#include "lists/listenlayout.h"

#include <QString>

class QPagedPaintDevice;

namespace quenlar {

class Dialoge;
class Falltabelle;

class Schnelldruck {
public:
    Schnelldruck(Falltabelle &tabelle, Dialoge *dialoge);

    // The list kind of the last menu choice and the heading; both stay while the program runs.
    int art = NamenOhne;
    QString ueberschrift;
    TNamenForm namenForm;

    // A band-list menu command: stores the kind, then the all-decided check (not for the name
    // list without decisions). True when the heading panel is to be shown.
    bool bandliste(int art);
    // The grade list: the check, the printer set-up dialog, then the pages onto `drucker`.
    bool zensurenliste(bool mitEntscheidung, QPagedPaintDevice *drucker);
    // The band list of the stored kind into the preview's pages, or onto the printer.
    void vorschau(tPages &seiten);
    bool drucken(QPagedPaintDevice *drucker);
    Falltabelle &tabelle() { return tabelle_; }

private:
    bool geprueft(int art);

    Falltabelle &tabelle_;
    Dialoge *dialoge_;
};

// The list names of the command line: "zensuren-mit", "zensuren-ohne", "namen-mit",
// "namen-ohne", "np-a", "np-b", "np-qv".
struct PdfListe {
    bool zensuren = false;
    bool mitEntscheidung = false;
    int art = NamenOhne;
    static bool ausName(const QString &name, PdfListe &liste);
};

// Writes the list as a PDF at `ziel`, atomically: a failure leaves an existing file whole and
// gives a German message. The all-decided check is the caller's.
bool listeAlsPdf(Falltabelle &tabelle, const PdfListe &liste, const QString &ueberschrift, const QString &ziel,
                 QString &fehler);

} // namespace quenlar
