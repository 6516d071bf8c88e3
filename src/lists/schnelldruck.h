#pragma once
// The quick prints of a pupil file: the grade list and the five lists with a heading, previewed
// or printed. Every list but the name list without decisions first needs every case decided. The
// window shows the heading panel and the preview; this holds the rules.

#include "lists/listenlayout.h"

#include <QString>

#include <functional>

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
    // The rules in force, whose names the lists' headings use; the 2005 rules when unset.
    std::function<Regelwerk()> regeln;
    Regelwerk regelwerk() const { return regeln ? regeln() : Regelwerk::apo2005; }

    // A menu command for the lists with a heading: stores the kind, then the all-decided check
    // (not for the name list without decisions). True when the heading panel is to be shown.
    bool bandliste(int art);
    // The grade list: the check and the printer set-up dialog; true when it is to be printed.
    bool zensurenlisteBereit();
    // The pages of list `art` (the stored kind when -1) and the heading, laid out inside the
    // printable area of `drucker` (may be null).
    Seitenlayout seiten(const QPagedPaintDevice *drucker, int art = -1) const;
    Falltabelle &tabelle() { return tabelle_; }

private:
    bool geprueft(int art);

    Falltabelle &tabelle_;
    Dialoge *dialoge_;
};

// The list names of the command line: "zensuren-mit", "zensuren-ohne", "namen-mit",
// "namen-ohne", "np-a", "np-b", "np-qv".
struct PdfListe {
    int art = NamenOhne;
    bool brauchtEntscheidung() const { return art != NamenOhne; }
    static bool ausName(const QString &name, PdfListe &liste);
};

// Writes the list as a PDF at `ziel`, atomically: a failure leaves an existing file whole and
// gives a German message. The all-decided check is the caller's.
bool listeAlsPdf(const Falltabelle &tabelle, const PdfListe &liste, const QString &ueberschrift, const QString &ziel,
                 QString &fehler, Regelwerk r = Regelwerk::apo2005);

} // namespace quenlar
