#pragma once
// Files that belong beside the program, and where they go when the program is installed.

#include <QString>

namespace quenlar {

// "PEVU.ein" beside the program while its folder can be written; in an installed program, whose
// folder a teacher cannot write, in the user's configuration folder (".../quenlar/PEVU.ein"),
// whose folder is created when `zumSchreiben`.
QString einstellungsPfad(const QString &programmordner, bool zumSchreiben = false);

// Where the teacher left the program's other windows: per user, in the user's configuration
// folder (".../quenlar/fenster.ini"), whatever folder the program is in.
QString fensterablagePfad();

// "PEVU.hlp" beside the program, or where an installation put it (share/quenlar beside bin).
QString hilfePfad(const QString &programmordner);

} // namespace quenlar
