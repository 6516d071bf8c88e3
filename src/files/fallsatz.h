#pragma once
// Fallsatz: one pupil case as the 4670 bytes of its record in a Falldatei. The bytes are the
// record; the accessors read and write single fields in place, so every byte that no command
// touches (including the bytes behind a short string's text or a remark's zero byte) is written
// back exactly as it was read.

#include "base/bytesatz.h"

#include <QString>

namespace quenlar {

class Fallsatz {
public:
    static constexpr qsizetype Groesse = 4670;
    static constexpr int Noten = 20;        // slots 1..19 and the native-language grade
    static constexpr int MutterNote = 20;
    static constexpr int Felder = 12;
    static constexpr int Zellen = 12;
    static constexpr int Bemerkungen = 3;
    static constexpr int NachpruefungMax = 160;
    static constexpr int BemerkungMax = 1000;
    enum Spalte { SpalteA, SpalteQV, SpalteB };   // record order of the Nachprüfung texts

    // A record built anew: all bytes zero.
    Fallsatz() = default;

    const QByteArray &bytes() const { return satz_.bytes(); }
    // Takes the first 4670 bytes; false (and nothing changed) when there are fewer.
    bool setBytes(const QByteArray &b) { return satz_.setBytes(b); }

    // Class number 6..11 as stored; a damaged file may hold anything.
    int klasse() const { return satz_.byte(0); }
    void setKlasse(int k) { satz_.setByte(0, quint8(k)); }

    // k = 1..20: slot k's grade, 20 the native-language grade; empty or one character.
    QString note(int k) const { return satz_.kurzText(2 * k - 1, 1); }
    void setNote(int k, const QString &n) { satz_.setKurzText(2 * k - 1, 1, n.left(1)); }

    int testmarke() const { return satz_.byte(41); }
    void setTestmarke(int m) { satz_.setByte(41, quint8(m)); }

    // Any byte other than 0 reads as set.
    bool kursME() const { return satz_.byte(42) != 0; }
    void setKursME(bool e) { satz_.setByte(42, e ? 1 : 0); }
    bool kursEE() const { return satz_.byte(43) != 0; }
    void setKursEE(bool e) { satz_.setByte(43, e ? 1 : 0); }

    // k = 1..19: shown but not counted (black italic label, group 0).
    bool gezeigtNichtGezaehlt(int k) const { return satz_.byte(43 + k) != 0; }
    void setGezeigtNichtGezaehlt(int k, bool an) { satz_.setByte(43 + k, an ? 1 : 0); }

    QString wpu() const { return satz_.kurzText(63, 20); }
    void setWpu(const QString &t) { satz_.setKurzText(63, 20, t); }
    QString name() const { return satz_.kurzText(84, 20); }
    void setName(const QString &t) { satz_.setKurzText(84, 20, t); }
    QString vorname() const { return satz_.kurzText(105, 20); }
    void setVorname(const QString &t) { satz_.setKurzText(105, 20, t); }

    // k = 1..12.
    QString feld(int k) const { return satz_.kurzText(45 + 81 * k, 80); }
    void setFeld(int k, const QString &t) { satz_.setKurzText(45 + 81 * k, 80, t); }

    // k = 1..20: 0 not counted, 1 group I, 2 group II, 3 excluded; any byte as stored.
    int status(int k) const { return satz_.byte(1097 + k); }
    void setStatus(int k, int s) { satz_.setByte(1097 + k, quint8(s)); }

    QString versz() const { return satz_.kurzText(1118, 5); }
    void setVersz(const QString &t) { satz_.setKurzText(1118, 5, t); }

    // j = 1..12; cell 1 is versA, "x" while the case has never been decided.
    QString zelle(int j) const { return satz_.kurzText(1119 + 5 * j, 4); }
    void setZelle(int j, const QString &t) { satz_.setKurzText(1119 + 5 * j, 4, t); }

    QString nachpruefung(Spalte s) const { return satz_.kurzText(1184 + 161 * s, NachpruefungMax); }
    void setNachpruefung(Spalte s, const QString &t) { satz_.setKurzText(1184 + 161 * s, NachpruefungMax, t); }

    // k = 1..3; line breaks as CR LF.
    QString bemerkung(int k) const { return satz_.nullText(bemerkungOffset(k), BemerkungMax + 1); }
    void setBemerkung(int k, const QString &t) { satz_.setNullText(bemerkungOffset(k), BemerkungMax + 1, t); }

    bool operator==(const Fallsatz &o) const { return bytes() == o.bytes(); }

private:
    static constexpr qsizetype bemerkungOffset(int k) { return 1667 + 1001 * (k - 1); }

    Bytesatz satz_{Groesse};
};

} // namespace quenlar
