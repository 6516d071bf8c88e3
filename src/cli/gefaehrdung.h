#pragma once
// quenlar-cli gefaehrdung: the letters to the parents of every pupil at risk, and the conference's
// list, as PDFs.

namespace quenlar::cli {

// argv as main got it, with "gefaehrdung" in argv[1]; returns the exit code (Rueckgabe).
int gefaehrdung(int argc, char *argv[]);

} // namespace quenlar::cli
