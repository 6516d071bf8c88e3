/*
 * Keeps the letterhead as fixed slots in one byte record. Each field's slot is a length byte
 * followed by up to `laenge` text bytes, and the slots lie back to back in Feld order. text and
 * setText go through Bytesatz's short-text access at the computed offset. lesen loads at most one
 * record from a regular file, and pruefen then blanks each slot whose stored bytes break the rules
 * and notes the field's name. schreiben hands the record's bytes to ersetzeDatei.
 */
#include "schulangaben.h"

#include "base/ersetzen.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

namespace quenlar {

namespace {
struct Feldform {
    const char *name;
    int laenge;
};
// Lengths as a letterhead needs them; the rest of the record stays free for later fields.
constexpr std::array<Feldform, Schulangaben::Felder> formen{{
    {"Name der Schule", 80},
    {"Straße und Hausnummer", 60},
    {"Postleitzahl", 5},
    {"Ort", 40},
    {"Telefon", 30},
    {"Klassenlehrerin oder Klassenlehrer", 50},
    {"Schulleiterin oder Schulleiter", 50},
}};
} // namespace

QString Schulangaben::feldname(Feld f)
{
    return QString::fromUtf8(formen[f].name);
}

int Schulangaben::laenge(Feld f)
{
    return formen[f].laenge;
}

qsizetype Schulangaben::offset(Feld f)
{
    // The offset sums the earlier slots, each its length plus one length byte. For example,
    // Postleitzahl starts at 81+61 = 142 and Ort at 142+6 = 148.
    qsizetype off = 0;
    for (int i = 0; i < f; ++i)
        off += formen[i].laenge + 1;
    return off;
}

QString Schulangaben::text(Feld f) const
{
    return satz_.kurzText(offset(f), laenge(f));
}

void Schulangaben::setText(Feld f, const QString &t)
{
    satz_.setKurzText(offset(f), laenge(f), t);
}

bool Schulangaben::leer() const
{
    for (int f = 0; f < Felder; ++f)
        if (!text(Feld(f)).trimmed().isEmpty())
            return false;
    return true;
}

bool Schulangaben::lesen(const QString &pfad)
{
    // A FIFO or a device would block or never end: only a regular file holds settings.
    if (!QFileInfo(pfad).isFile())
        return false;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // At most one record is read; any bytes beyond it are ignored.
    const QByteArray b = f.read(Groesse);
    if (f.error() != QFileDevice::NoError || !satz_.setBytes(b))
        return false;
    pruefen();
    return true;
}

void Schulangaben::pruefen()
{
    // The list of reset fields describes only the latest read.
    zurueckgesetzt_.clear();
    for (int i = 0; i < Felder; ++i) {
        const Feld f = Feld(i);
        const qsizetype off = offset(f);
        const int n = satz_.byte(off);
        // A length byte larger than the slot is refused; for example, 7 in the postcode slot of 5.
        bool gut = n <= laenge(f);
        for (int k = 1; gut && k <= n; ++k)
            gut = satz_.byte(off + k) >= 0x20;
        if (gut && f == Postleitzahl && n > 0) {
            const QString plz = text(f);
            // The postcode is checked on the decoded text: it must be five characters, all digits.
            gut = plz.size() == 5;
            for (QChar c : plz)
                gut = gut && c.isDigit();
        }
        if (!gut) {
            // The length byte and every text byte of the slot are zeroed, so the field reads as
            // empty.
            for (int k = 0; k <= laenge(f); ++k)
                satz_.setByte(off + k, 0);
            zurueckgesetzt_ << feldname(f);
        }
    }
}

bool Schulangaben::schreiben(const QString &pfad, QString &fehler) const
{
    return ersetzeDatei(pfad, satz_.bytes(), fehler);
}

QString schulangabenPfad(const QString &einstellungsdatei)
{
    return QFileInfo(einstellungsdatei).dir().filePath(QStringLiteral("PEVU.sch"));
}

} // namespace quenlar
