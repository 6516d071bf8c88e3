#pragma once
// Linking two import files that hold one line per pupil in the same order: line i of the linked
// file is line i of file 1, ";" and line i of file 2. The model of the window "Verknüpfen".

#include "base/dialoge.h"

#include <QStringList>

namespace quenlar {

namespace Verknuepfung {

// The joined lines; a file shorter than `anzahl` contributes empty lines.
QStringList verbinden(const QStringList &a, const QStringList &b, int anzahl);
// Windows-1252 with CR LF, or UTF-8 with its byte-order mark when a character does not fit.
QByteArray alsDatei(const QStringList &zeilen);
// Replaces the file atomically; on failure the old file stays whole and `fehler` says why.
bool schreiben(const QString &pfad, const QByteArray &inhalt, QString &fehler);

} // namespace Verknuepfung

class Verknuepfmodell {
public:
    explicit Verknuepfmodell(Dialoge *dialoge) : dialoge_(dialoge) {}

    // The initial folder of the file dialogs.
    QString *ordner = nullptr;

    struct Datei {
        QString pfad;
        int zeilen = 0;
        QString status;   // StatusBar3 for file 1, StatusBar2 for file 2
    };
    Datei datei[2];

    // k = 1 or 2.
    void dateiWaehlen(int k);
    void ersteDateiWaehlen() { dateiWaehlen(1); }
    void zweiteDateiWaehlen() { dateiWaehlen(2); }
    void verknuepfen();

private:
    Dialoge *dialoge_;
};

} // namespace quenlar
