#pragma once
// A file changed behind the program's back: the window remembers each file it read or wrote as
// it was then (size, time and a hash of its bytes), and before it writes over one of them it
// checks that the file on disk is still that one. Every write of the window over a class file
// or a template file passes ueberschreiben().

#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>

namespace quenlar {

class Dialoge;

struct Dateistand {
    bool vorhanden = false;
    qint64 groesse = 0;
    QDateTime zeit;
    size_t pruefsumme = 0;

    // The file as it is on disk now.
    static Dateistand von(const QString &pfad);
    // Another program wrote something else into it. Equal bytes under a newer time lose nothing
    // when written over; a file that is gone neither.
    bool anderer(const Dateistand &jetzt) const;
};

class Dateiwache {
public:
    enum class Ergebnis { Geschrieben, Fehlgeschlagen, AndererName, Abgebrochen };

    explicit Dateiwache(Dialoge *dialoge) : dialoge_(dialoge) {}

    // The file on disk is the one this window read: writing over it needs no question.
    void merken(const QString &pfad);
    void vergessen(const QString &pfad);

    // Writes over `pfad` through `schreiben` (true when it wrote). When another program changed
    // the file since this window read or wrote it, asks first: "Überschreiben" writes,
    // "Unter anderem Namen speichern …" and "Abbrechen" leave the file alone.
    Ergebnis ueberschreiben(const QString &pfad, const std::function<bool()> &schreiben);

private:
    static QString schluessel(const QString &pfad);

    Dialoge *dialoge_;
    QHash<QString, Dateistand> staende_;
};

} // namespace quenlar
