#pragma once
// The school's letterhead for letters to parents: one record of 512 bytes in "PEVU.sch" beside
// "PEVU.ein". A file of its own, so the class settings keep their layout.

#include "base/bytesatz.h"

#include <QString>
#include <QStringList>

#include <array>

namespace quenlar {

class Schulangaben {
public:
    static constexpr qsizetype Groesse = 512;
    enum Feld { Schule, Strasse, Postleitzahl, Ort, Telefon, Klassenleitung, Schulleitung, Felder };

    // The field's German name, as the window and the messages say it.
    static QString feldname(Feld f);
    // The longest text the file holds for the field.
    static int laenge(Feld f);

    QString text(Feld f) const;
    // Cut to the field's length; a letter outside Windows-1252 is stored as "?".
    void setText(Feld f, const QString &t);

    // Nothing typed at all: the letters leave the letterhead out.
    bool leer() const;

    // False when the file is missing, unreadable or shorter than one record; the record then keeps
    // what it held. A field the program never writes (a length beyond the field, a control character,
    // a postcode that is not five digits) reads as empty and is named in zurueckgesetzt().
    bool lesen(const QString &pfad);
    const QStringList &zurueckgesetzt() const { return zurueckgesetzt_; }
    // Replaces the file atomically; on failure the old file stays whole and `fehler` says why.
    bool schreiben(const QString &pfad, QString &fehler) const;

    const QByteArray &bytes() const { return satz_.bytes(); }

private:
    static qsizetype offset(Feld f);
    void pruefen();

    Bytesatz satz_{Groesse};
    QStringList zurueckgesetzt_;
};

// "PEVU.sch" in the folder of the settings file `einstellungsdatei`.
QString schulangabenPfad(const QString &einstellungsdatei);

} // namespace quenlar
