#pragma once
// Who has a class file open: a small lock file beside it (".~klasse.hst#") naming the user, the
// computer, the process and the time. Another program that opens the file reads it and asks;
// the command-line tool refuses to write over the file while it is there.

#include <QDateTime>
#include <QString>

#include <optional>

namespace quenlar {

struct Sperrinhaber {
    QString benutzer;
    QString rechner;
    qint64 prozess = 0;
    QDateTime seit;
};

class Dateisperre {
public:
    enum class Ergebnis {
        Gesperrt,      // the lock is ours
        Uebernommen,   // a dead program's or a day-old lock was replaced by ours
        Belegt,        // another running program has the file open: see andere()
        NichtMoeglich  // no lock can be made here (read-only share, CD): open as without one
    };

    Dateisperre() = default;
    Dateisperre(const Dateisperre &) = delete;
    Dateisperre &operator=(const Dateisperre &) = delete;
    ~Dateisperre() { freigeben(); }

    // ".~klasse.hst#" in the file's folder.
    static QString sperrdatei(const QString &datei);
    // The program holding `datei`, unless no lock is there or its program is gone.
    static std::optional<Sperrinhaber> inhaber(const QString &datei);
    // What this program writes into its locks.
    static Sperrinhaber ich();

    // Locks `datei` for this program; a lock held before (of another file) is released only
    // when the new one is ours, so a refused open keeps the file that is open.
    Ergebnis sperren(const QString &datei);
    // Removes the lock, if it is still ours (after "Trotzdem bearbeiten" elsewhere it is not).
    void freigeben();

    QString datei() const { return datei_; }
    // The holder found by the last sperren() that returned Belegt or Uebernommen.
    const Sperrinhaber &andere() const { return andere_; }
    // Why the last sperren() returned NichtMoeglich.
    const QString &fehler() const { return fehler_; }

private:
    QString datei_;
    QString inhalt_;   // what we wrote: freigeben removes only this
    Sperrinhaber andere_;
    QString fehler_;
};

// The process runs (on this computer).
bool prozessLaeuft(qint64 pid);

// "Die Datei klasse.hst ist bereits geöffnet: von NAME auf RECHNER seit HH:MM." and what follows.
QString belegtSatz(const QString &datei, const Sperrinhaber &wer);

} // namespace quenlar
