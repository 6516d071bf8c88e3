#pragma once
// Replacing a file as a whole: the old file stays whole unless the new one was written entirely.

#include <QByteArray>
#include <QString>

namespace quenlar {

// Writes `daten` as the file `pfad`, atomically. On failure `fehler` holds the reason, in German,
// and `systemcode` (when given) the system's error code behind it, 0 when there is none.
// QSaveFile::commit alone reports success for a write that a full disk cut short (Qt 6.4), so
// the data is flushed and checked before the new file takes the old one's place.
// The files written here hold pupils' data: a new file is readable by its owner only (0600 on
// Linux and macOS); a file that exists keeps its permissions. A write beyond the system's
// file-size limit fails like any other instead of ending the program.
// A target that exists and is no regular file (a device, a pipe) is refused: replacing it with a
// file of pupils' data would break what it was and leave the data readable by all.
bool ersetzeDatei(const QString &pfad, const QByteArray &daten, QString &fehler, int *systemcode = nullptr);

// The same for a file that must be new: a file of that name that exists, or appears while the
// data is written, stays as it is and the write fails, saying so.
bool neueDatei(const QString &pfad, const QByteArray &daten, QString &fehler);

} // namespace quenlar
