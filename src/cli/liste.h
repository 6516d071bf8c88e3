#pragma once
// quenlar-cli liste: a printed list of a pupil file as PDF, without a window.

namespace quenlar::cli {

// Takes the whole command line; makes its own application, since fonts need one. Returns the
// exit code (Rueckgabe); "-o -" writes the PDF to standard output.
int liste(int argc, char *argv[]);

} // namespace quenlar::cli
