#pragma once
// quenlar-cli show, decide-file and export: the pupil files for scripting. Every error is a
// German message on standard error with a non-zero exit, and then nothing is written.

#include "files/fallsatz.h"

#include <QByteArray>
#include <QStringList>

namespace quenlar::cli {

// One case as a JSON object on one line, keys in a fixed order, texts as UTF-8.
QByteArray fallAlsJson(int nr, const Fallsatz &r);

// Each takes the arguments after the subcommand's name and returns the exit code (Rueckgabe).
int show(const QStringList &args);
int decideFile(const QStringList &args);
int exportDatei(const QStringList &args);

} // namespace quenlar::cli
