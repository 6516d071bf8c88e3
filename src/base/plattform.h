#pragma once
// What differs between Linux and Windows, kept in one place: fonts, whether the program folder
// takes the settings, the command-line tool's console, and the system's codes for file errors.

#include <QString>


namespace quenlar::plattform {

// The sans-serif face of the lists and the printed reports: Arial on Windows, its metric twin
// Liberation Sans elsewhere, so pages break alike on both.
QString listenschrift();
// Stand-ins for the DejaVu faces, which Windows lacks: proportional and fixed-width.
QString textschrift();
QString festschrift();

// Whether a file may really be created in `ordner`.
bool ordnerBeschreibbar(const QString &ordner);

// The Qt platform the command-line tool draws lists with, no window shown.
QByteArray plattformOhneFenster();

// The command-line tool's standard output and error: UTF-8 with LF line ends, as on Linux.
void konsoleEinrichten();

// What an open file handle reads from: a regular file, a stream (a pipe, a terminal, a character
// device such as /dev/stdin), or something else (a folder, a disk).
enum class Quelle { Datei, Strom, Anderes };
Quelle quelleVon(int handle);

// The error of the system call that failed last, as the POSIX code the file-error texts know
// (Windows reports its own codes, which are mapped onto those).
int letzterFehler();

} // namespace quenlar::plattform
