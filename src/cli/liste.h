#pragma once
// quenlar-cli liste: a printed list of a pupil file as PDF, without a window.

namespace quenlar::cli {

// Takes the whole command line; makes its own application, since fonts need one.
// 0 done, 1 unreadable file or unwritable PDF, 2 wrong arguments or an undecided case.
int liste(int argc, char *argv[]);

} // namespace quenlar::cli
