#pragma once
// Einstellungen: the 848-byte settings record of "PEVU.ein".

#include "base/bytesatz.h"
#include "engine/fach.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

namespace quenlar {

// Colour values as stored: red in the lowest byte, then green, then blue.
QColor farbeAusWert(qint32 wert);
qint32 wertAusFarbe(const QColor &farbe);

// School years by their index as the settings keep it: 1 is 2005/2006, 2 is 2006/2007, and so on
// a year per step. A school year begins on 1 August.
int schuljahrAm(const QDate &tag);
// The last school year offered: the one after today's.
int letztesSchuljahr(const QDate &heute);
// "2005/2006" for index 1.
QString schuljahrText(int index);
// The school year decides the rules: the APO-S I as in force since 1 August 2026 from 2026/2027
// (index 22) on, the regulation of 2005 before.
inline constexpr int ersteSchuljahrApo2026 = 22;
Regelwerk regelwerkImSchuljahr(int schuljahr);
// The rules as the start screen and the Mappe name them.
QString regelwerkText(Regelwerk r);

class Einstellungen {
public:
    static constexpr qsizetype Groesse = 848;
    enum Farbe { Gruppe1 = 0, Gruppe2, Reserviert, Ja, Nein, Hintergrund };
    static constexpr int TestWahlen = 9;
    static constexpr int KlassenWahlen = 6;
    static constexpr int NamenAnzahl = 11;   // 1..8 free field captions, 9..11 remark titles

    // The defaults that apply when there is no readable file.
    Einstellungen();

    // Reads the first record. False when the file is missing, unreadable, no regular file (a pipe
    // would keep the program waiting) or shorter than one record; the record then keeps what it
    // held. A setting the program never writes (a colour with its top byte set, a school year
    // beyond the year after today's, a name longer than its field, a flag other than 0 or 1, ...)
    // takes its default and is named in zurueckgesetzt().
    bool lesen(const QString &pfad);
    // The settings the last read reset to their defaults, by their German names; empty when the
    // file was sound.
    const QStringList &zurueckgesetzt() const { return zurueckgesetzt_; }
    // Replaces the file atomically; on failure the old file stays whole and `fehler` says why.
    bool schreiben(const QString &pfad, QString *fehler = nullptr) const;

    const QByteArray &bytes() const { return satz_.bytes(); }

    QString dateiname() const { return satz_.kurzText(0, 30); }
    void setDateiname(const QString &n) { satz_.setKurzText(0, 30, n); }
    qint32 fensterLinks() const { return satz_.int32(32); }
    qint32 fensterOben() const { return satz_.int32(36); }
    void setFensterPosition(qint32 links, qint32 oben);
    qint32 farbwert(Farbe f) const { return satz_.int32(40 + 4 * f); }
    void setFarbwert(Farbe f, qint32 wert) { satz_.setInt32(40 + 4 * f, wert); }
    QColor farbe(Farbe f) const { return farbeAusWert(farbwert(f)); }
    // 0 normal, 1 minimised, 2 maximised.
    int fensterZustand() const { return satz_.byte(64); }
    void setFensterZustand(int z) { satz_.setByte(64, quint8(z)); }
    bool testWahl(int i) const { return satz_.byte(65 + i) != 0; }
    void setTestWahl(int i, bool an) { satz_.setByte(65 + i, an ? 1 : 0); }
    bool klassenWahl(int i) const { return satz_.byte(74 + i) != 0; }
    void setKlassenWahl(int i, bool an) { satz_.setByte(74 + i, an ? 1 : 0); }
    // Any index from 1 (2005/2006) up to the year after today's; one outside (0, or a year beyond
    // that from a file of elsewhere) reads as 1, as it always did.
    int schuljahr() const;
    void setSchuljahr(int index) { satz_.setByte(81, quint8(index)); }
    // n = 1..11.
    QString name(int n) const { return satz_.kurzText(82 + 51 * (n - 1), 50); }
    void setName(int n, const QString &t) { satz_.setKurzText(82 + 51 * (n - 1), 50, t); }
    // Title of remark 1..3 as shown: an empty stored name gives "Bemerkung n".
    QString bemerkungTitel(int nr) const;

    // Averaging two colour values as whole numbers, as the class 9 Englisch field is painted.
    static qint32 mittelwert(qint32 a, qint32 b) { return qint32((qint64(a) + qint64(b)) / 2); }

private:
    void pruefen();

    Bytesatz satz_{Groesse};
    QStringList zurueckgesetzt_;
};

} // namespace quenlar
