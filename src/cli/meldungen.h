#pragma once
// How the tool's commands speak: German messages, one per line (a message's \r breaks it), on
// standard error unless they report success.

#include "base/dialoge.h"
#include "base/einstellungen.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <initializer_list>
#include <utility>

namespace quenlar {
class Falltabelle;
}

namespace quenlar::cli {

void ausgeben(QString text, std::FILE *wohin = stderr);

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

// Reads a class file into `tabelle`; false after saying why.
bool falldateiLesen(const QString &pfad, Falltabelle &tabelle);

// The settings file where the window program keeps it (beside the tool, or in the user's folder
// when an installation may not write there); the defaults without one.
TEinstellungen werkzeugEinstellungen();

// The commands that draw pages need fonts, so a platform, but never show a window.
void zeichnenOhneFenster();

} // namespace quenlar::cli
