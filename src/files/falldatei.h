#pragma once
// Falldatei: a file of 4670-byte case records, nothing else. Reading and writing of whole files;
// the case table decides where the records go.

#include "files/fallsatz.h"
#include "base/dialoge.h"

#include <QList>
#include <QString>

namespace quenlar {

namespace Falldatei {

// Reads every record of the file into `saetze`: a regular file, or a stream (a pipe, /dev/stdin)
// read until it ends. Input whose length is no whole number of records, holds a record the
// program never writes, or holds more than `hoechstens` records is refused, as is a name that is
// neither (a folder, a disk). On failure `saetze` is left alone and `fehler` holds a German
// message ("\r" is a line break). Every path that reads a Falldatei passes here.
bool lesen(const QString &pfad, qsizetype hoechstens, QList<Fallsatz> &saetze, QString &fehler);

// Replaces the file atomically with `anzahl` records starting at `erster`: on failure the old
// file stays whole and `fehler` says why. With `nurNeu` the file must not exist yet, nor appear
// while it is written.
bool schreiben(const QString &pfad, const Fallsatz *erster, qsizetype anzahl, QString &fehler, bool nurNeu = false);

} // namespace Falldatei

// The record's short strings other than the grades, with the names a teacher reads in messages.
struct Textfeld {
    qsizetype off;
    int max;
    QString name;
};
const QList<Textfeld> &textfelder();

// Both records say the same: equal bytes, except behind the end of a text where nothing is read.
bool gleicherInhalt(const Fallsatz &a, const Fallsatz &b);

// The chosen name with its extension replaced by `endung` (".hst", ".txt", ".bem"); a name
// without extension gets it appended.
QString mitEndung(const QString &pfad, const QString &endung);

// The save dialog's choice with `endung` in place of its extension. When that file exists and
// `ersetzenFragen` is set, asks before it is replaced; "Nein" cancels. Empty when cancelled.
QString speicherZiel(Dialoge &dialoge, const QString &titel, const QString &filter, const QString &ordner,
                     const QString &vorschlag, const QString &endung, bool ersetzenFragen);

} // namespace quenlar
