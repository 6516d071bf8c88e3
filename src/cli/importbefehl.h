#pragma once
// quenlar-cli import: a school office's list of pupils into a new Falldatei of decided cases, as
// the import window builds it. Errors are German messages on standard error, and then nothing is
// written.

#include <QStringList>

namespace quenlar::cli {

// Takes the arguments after "import"; 0 done, 1 unreadable list or unwritable or existing target,
// 2 wrong arguments.
int importDatei(const QStringList &args);

} // namespace quenlar::cli
