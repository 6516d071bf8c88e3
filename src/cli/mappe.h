#pragma once
// quenlar-cli mappe: the Konferenzmappe of a class file as one PDF.

namespace quenlar::cli {

// argv as main got it, with "mappe" in argv[1]; returns the exit code (Rueckgabe). "-o -" writes
// the PDF to standard output.
int mappe(int argc, char *argv[]);

} // namespace quenlar::cli
