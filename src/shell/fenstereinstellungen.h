#pragma once
// The main window's settings as PEVU.ein keeps them: the colours, the school year, the window's
// place and state, the last file's name and the captions of the free pupil fields and the remark
// titles. Read at start, written when the program ends.

#include "base/einstellungen.h"
#include "files/fallsatz.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>

namespace quenlar {

struct Exportbeschriftung;

class Fenstereinstellungen {
public:
    // `programmordner` ends in a separator.
    explicit Fenstereinstellungen(const QString &programmordner);

    // Reads the file. False without one (a first start): then the values of a first start, the
    // school year today's.
    bool lesen();
    // No settings file was found at start.
    bool erststart() const { return erststart_; }
    // The window state the file gave: 0 normal, 1 minimised, 2 maximised.
    int gelesenerZustand() const { return gelesenerZustand_; }
    // What reading reset to its defaults; the file is written back clean at once, so the teacher
    // is told this one time only.
    QStringList repariert();

    Einstellungen &werte() { return werte_; }
    const Einstellungen &werte() const { return werte_; }

    // The captions of the free pupil fields (1..8) and the remark titles (9..11).
    QString feldName(int n) const { return feldNamen_[n]; }
    void setFeldName(int n, const QString &t) { feldNamen_[n] = t; }
    // The captions of the data panel's twelve fields; 9..12 have no stored caption.
    std::array<QString, Fallsatz::Felder> datenfeldNamen() const;
    Exportbeschriftung beschriftung() const;

    // Keeps the window's place, state, file and school year and writes the file; false (with
    // `fehler`) when it could not be written.
    void merken(QPoint ort, int zustand, const QString &dateiname, int schuljahr);
    bool schreiben(QString &fehler) const;
    QString pfad() const;

private:
    QString programmordner_;
    Einstellungen werte_;
    std::array<QString, Einstellungen::NamenAnzahl + 1> feldNamen_;
    bool erststart_ = false;
    int gelesenerZustand_ = 0;
};

} // namespace quenlar
