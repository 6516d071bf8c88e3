#pragma once
// quenlar-cli import: a school office's list of pupils into a new Falldatei of decided cases, as
// the import window builds it. Errors are German messages on standard error, and then nothing is
// written.

#include <QStringList>

namespace quenlar::cli {

// Takes the arguments after "import"; returns the exit code (Rueckgabe). Without --ersetzen the
// target is created new and never replaces a file, not even one that appears meanwhile.
int importDatei(const QStringList &args);

} // namespace quenlar::cli
