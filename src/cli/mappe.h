#pragma once
// quenlar-cli mappe: the Konferenzmappe of a class file as one PDF.

namespace quenlar::cli {

// argv as main got it, with "mappe" in argv[1]; 0, or 1 when the file cannot be read or written,
// 2 for a wrong call or undecided cases.
int mappe(int argc, char *argv[]);

} // namespace quenlar::cli
