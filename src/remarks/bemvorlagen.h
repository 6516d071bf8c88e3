#pragma once
// The remark template file (.bem): three records of 3001 bytes, template k in record k as
// Windows-1252 text (lines separated by CR LF) followed by a zero byte.

#include "base/bytesatz.h"

#include <array>

namespace quenlar {

class Bemerkungsvorlagen {
public:
    static constexpr qsizetype Satzgroesse = 3001;
    static constexpr int Anzahl = 3;
    static constexpr int TextMax = 3000;

    // k = 1..3.
    QString text(int k) const { return saetze_[k - 1].nullText(0, Satzgroesse); }
    // False, and nothing changed, for a text longer than 3000 bytes: it would not fit its record,
    // and cutting it would lose the teacher's words without a word.
    bool setText(int k, const QString &t);
    static bool passt(const QString &t) { return nachCp1252(t).size() <= TextMax; }

    const QByteArray &bytes(int k) const { return saetze_[k - 1].bytes(); }

    // All three records or nothing: a shorter or unreadable file leaves the templates as they were
    // and `fehler` says why.
    bool lesen(const QString &pfad, QString &fehler);
    // Replaces the file atomically.
    bool schreiben(const QString &pfad, QString &fehler) const;

private:
    std::array<Bytesatz, Anzahl> saetze_{Bytesatz(Satzgroesse), Bytesatz(Satzgroesse), Bytesatz(Satzgroesse)};
};

} // namespace quenlar
