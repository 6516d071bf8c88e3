/*
 * Converts colour values and school-year indices, and keeps the settings record as typed fields
 * over a fixed-size Bytesatz. lesen adopts the file's raw bytes and then lets pruefen check each
 * field. A field that breaks its rule gets its bytes copied back from a freshly constructed
 * default instance, and its German name is noted. schreiben hands the unchanged bytes to
 * ersetzeDatei.
 */
#include "einstellungen.h"

#include "base/ersetzen.h"
#include "base/plattform.h"

#include <QFile>
#include <QFileInfo>

namespace quenlar {

QColor farbeAusWert(qint32 wert)
{
    const auto u = quint32(wert);
    // For example, 0x123456 gives red 0x56, green 0x34 and blue 0x12.
    return QColor(int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF));
}

qint32 wertAusFarbe(const QColor &farbe)
{
    // The top byte stays zero, which is what pruefen checks stored colours against.
    return qint32(quint32(farbe.red()) | (quint32(farbe.green()) << 8) | (quint32(farbe.blue()) << 16));
}

int schuljahrAm(const QDate &tag)
{
    // 15 March 2025 falls in the year that began in August 2024: 2024 − 2004 = 20 (2024/2025). 1
    // August 2025 gives 21.
    return (tag.month() >= 8 ? tag.year() : tag.year() - 1) - 2004;
}

int letztesSchuljahr(const QDate &heute)
{
    // qMax keeps the offer at index 2 or above even for dates before 2005/2006. In March 2025 it
    // offers 20 + 1 = 21.
    return qMax(schuljahrAm(heute), 1) + 1;
}

QString schuljahrText(int index)
{
    return QStringLiteral("%1/%2").arg(2004 + index).arg(2005 + index);
}

Regelwerk regelwerkImSchuljahr(int schuljahr)
{
    // Index 22 (2026/2027) and every later year fall under the 2026 rules.
    return schuljahr >= ersteSchuljahrApo2026 ? Regelwerk::apo2026 : Regelwerk::apo2005;
}

QString regelwerkText(Regelwerk r)
{
    return r == Regelwerk::apo2026 ? QStringLiteral("APO-S I in der Fassung vom 1.8.2026")
                                   : QStringLiteral("APO-S I vom 29.4.2005 einschließlich der Änderungen vom 13.7.2005");
}

namespace {
// Depends on today's date: the upper bound moves forward each August.
bool schuljahrGueltig(int index)
{
    return index >= 1 && index <= letztesSchuljahr(QDate::currentDate());
}
} // namespace

Einstellungen::Einstellungen()
{
    // Writes every default into the record, because pruefen copies default bytes from such an
    // instance. Names 9 to 11 are never written, so their length bytes stay 0 and bemerkungTitel
    // falls back to "Bemerkung n".
    setDateiname(QStringLiteral("testdatei.hst"));
    setFensterPosition(173, 285);
    setFarbwert(Gruppe1, 101103);
    setFarbwert(Gruppe2, 9820663);
    setFarbwert(Reserviert, 12582911);
    setFarbwert(Ja, 32768);
    setFarbwert(Nein, 255);
    setFarbwert(Hintergrund, 12240081);
    setSchuljahr(1);
    for (int n = 1; n <= 8; ++n)
        setName(n, QStringLiteral("Feld%1").arg(n));
}

void Einstellungen::setFensterPosition(qint32 links, qint32 oben)
{
    // Two little-endian 32-bit values at bytes 32 and 36.
    satz_.setInt32(32, links);
    satz_.setInt32(36, oben);
}

int Einstellungen::schuljahr() const
{
    // A stored index that is out of range reads as 1 without changing the stored byte.
    const int s = satz_.byte(81);
    return schuljahrGueltig(s) ? s : 1;
}

QString Einstellungen::bemerkungTitel(int nr) const
{
    const QString t = name(8 + nr);
    // Remark 1 to 3 maps to names 9 to 11.
    return t.isEmpty() ? QStringLiteral("Bemerkung %1").arg(nr) : t;
}

bool Einstellungen::lesen(const QString &pfad)
{
    // Settings come from a regular file only: opening a pipe would wait for a writer for ever,
    // and a device gives no settings.
    if (!QFileInfo(pfad).isFile())
        return false;
    QFile f(pfad);
    // Besides the path check, the opened handle must also be a plain file, or nothing is read.
    if (!f.open(QIODevice::ReadOnly) || plattform::quelleVon(f.handle()) != plattform::Quelle::Datei)
        return false;
    // At most one record is read and trailing bytes are ignored. A shorter read makes setBytes
    // refuse it, and the record stays as it was.
    const QByteArray b = f.read(Groesse);
    if (f.error() != QFileDevice::NoError)
        return false;
    if (!satz_.setBytes(b))
        return false;
    pruefen();
    return true;
}

void Einstellungen::pruefen()
{
    // Cleared so the list names only what this read reset.
    zurueckgesetzt_.clear();
    const Einstellungen standard;
    // A short string the program writes: its length within the field, no control characters.
    const auto textGut = [this](qsizetype off, int max) {
        const int laenge = satz_.byte(off);
        if (laenge > max)
            return false;
        for (int i = 1; i <= laenge; ++i)
            if (satz_.byte(off + i) < 0x20)
                return false;
        return true;
    };
    // Restores whole byte ranges. A name is listed only once, so several bad test flags give one
    // entry.
    const auto zuruecksetzen = [&](qsizetype off, qsizetype laenge, const QString &was) {
        for (qsizetype i = off; i < off + laenge; ++i)
            satz_.setByte(i, standard.satz_.byte(i));
        if (!zurueckgesetzt_.contains(was))
            zurueckgesetzt_.append(was);
    };

    // The file name field is a length byte plus 30 characters, 31 bytes in all.
    if (!textGut(0, 30))
        zuruecksetzen(0, 31, QStringLiteral("zuletzt benutzte Datei"));
    // Far beyond any screen: the window would be placed nowhere.
    constexpr qint32 Weit = 100000;
    // Widened to 64 bits because qAbs of the smallest qint32 has no positive 32-bit value.
    if (qAbs(qint64(fensterLinks())) > Weit || qAbs(qint64(fensterOben())) > Weit)
        zuruecksetzen(32, 8, QStringLiteral("Fensterposition"));
    const struct {
        Farbe farbe;
        const char *name;
    } farben[] = {{Gruppe1, "Farbe Fächergruppe 1"}, {Gruppe2, "Farbe Fächergruppe 2"}, {Ja, "Farbe Entscheidung „ja“"},
                  {Nein, "Farbe Entscheidung „nein“"}, {Hintergrund, "Farbe Hintergrund"}};
    // Read as unsigned, a negative value also fails: -1 becomes 0xFFFFFFFF.
    for (const auto &f : farben)
        if (quint32(farbwert(f.farbe)) > 0xFFFFFF)
            zuruecksetzen(40 + 4 * f.farbe, 4, QString::fromUtf8(f.name));
    // Only 0, 1 and 2 are known window states.
    if (fensterZustand() > 2)
        zuruecksetzen(64, 1, QStringLiteral("Fensterzustand"));
    // The nine test flags sit at bytes 65 to 73 and the six class flags at 74 to 79. Each must be
    // 0 or 1.
    for (int i = 0; i < TestWahlen; ++i)
        if (satz_.byte(65 + i) > 1)
            zuruecksetzen(65 + i, 1, QStringLiteral("Prüfpunkte des Selbsttests"));
    for (int i = 0; i < KlassenWahlen; ++i)
        if (satz_.byte(74 + i) > 1)
            zuruecksetzen(74 + i, 1, QStringLiteral("Klassen des Selbsttests"));
    if (!schuljahrGueltig(satz_.byte(81)))
        zuruecksetzen(81, 1, QStringLiteral("Schuljahr"));
    // Name n occupies 51 bytes from 82 + 51·(n − 1). Name 11 starts at 592 and ends at 642, inside
    // the 848-byte record.
    for (int n = 1; n <= NamenAnzahl; ++n)
        if (!textGut(82 + 51 * (n - 1), 50))
            zuruecksetzen(82 + 51 * (n - 1), 51,
                          n <= 8 ? QStringLiteral("Name von Feld %1").arg(n)
                                 : QStringLiteral("Titel der Bemerkung %1").arg(n - 8));
}

bool Einstellungen::schreiben(const QString &pfad, QString *fehler) const
{
    QString grund;
    // ersetzeDatei writes its reason into grund, which is passed on only when the caller asked for
    // it.
    const bool ok = ersetzeDatei(pfad, satz_.bytes(), grund);
    if (!ok && fehler)
        *fehler = grund;
    return ok;
}

} // namespace quenlar
