#pragma once
// Replacing a file as a whole: the old file stays whole unless the new one was written entirely.

#include <QByteArray>
#include <QString>

namespace quenlar {

// Writes `daten` as the file `pfad`, atomically. On failure `fehler` holds the reason, in German.
// QSaveFile::commit alone reports success for a write that a full disk cut short (Qt 6.4), so
// the data is flushed and checked before the new file takes the old one's place.
// The files written here hold pupils' data: a new file is readable by its owner only (0600 on
// Linux and macOS); a file that exists keeps its permissions. A write beyond the system's
// file-size limit fails like any other instead of ending the program.
bool ersetzeDatei(const QString &pfad, const QByteArray &daten, QString &fehler);

} // namespace quenlar
