#pragma once
// How the tool's commands speak: German messages, one per line (a message's \r breaks it), on
// standard error unless they report success.

#include "base/dialoge.h"
#include "base/einstellungen.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <utility>

namespace quenlar {
class Falltabelle;
}

namespace quenlar::cli {

void ausgeben(QString text, std::FILE *wohin = stderr);

// The exit codes of every command; `quenlar-cli --help` and the README list them.
enum Rueckgabe : int {
    Erledigt = 0,
    // A file could not be read or written, is no Falldatei, the target of an import exists, an
    // import found nothing, or standard output failed; nothing was written.
    Dateifehler = 1,
    // A wrong call. Also a case not yet decided (export, liste, mappe): scripts rely on that code.
    Aufruffehler = 2,
    NichtEntschieden = 2,
};

// Writes `bytes` to standard output and flushes it. False, after saying why on standard error,
// when they did not all arrive (a full disk, a closed pipe).
bool ausgabe(const QByteArray &bytes);
// "Die Ausgabe konnte nicht geschrieben werden: " and the reason for the system's `code`.
void ausgabeFehler(int code);

// "Aufruf: quenlar-cli ..." of one command ("decide", "show", ...), several lines joined by \r.
QString aufruf(const char *befehl);
// What `COMMAND --help` prints: the usage, what the command does, and the exit codes. Without a
// known command: every command's usage and the exit codes.
QString hilfe(const QString &befehl = {});

// Messages of core commands go to standard error; there is nobody to answer a question.
class FehlerDialoge : public StilleDialoge {
public:
    void meldung(Art, const QString &text) override { ausgeben(text); }
};

// The arguments of a drawing command: one file name, options with a value (each at most once, an
// empty value counting as given) and switches. False, with the German message, for anything else.
bool argumenteZerlegen(const QStringList &args, QString &datei,
                       std::initializer_list<std::pair<const char *, QString *>> werte,
                       std::initializer_list<std::pair<const char *, bool *>> schalter, QString &fehler);

// Writes to `ziel` through `schreiben`, which writes the file it is given; "-" sends the bytes to
// standard output instead. False after saying why.
bool zumZiel(const QString &ziel, const std::function<bool(const QString &pfad, QString &fehler)> &schreiben);

// Reads a class file into `tabelle`; false after saying why.
bool falldateiLesen(const QString &pfad, Falltabelle &tabelle);

// The settings file where the window program keeps it (beside the tool, or in the user's folder
// when an installation may not write there); the defaults without one.
Einstellungen werkzeugEinstellungen();

// The commands that draw pages need fonts, so a platform, but never show a window.
void zeichnenOhneFenster();

} // namespace quenlar::cli
