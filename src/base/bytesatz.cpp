#include "bytesatz.h"

#include <QHash>

#include <array>

namespace quenlar {

namespace {

// Windows-1252 is Latin-1 but for 0x80..0x9F. Spelled out rather than asked of QStringDecoder:
// Qt for Windows is built without ICU and knows no "windows-1252". The five bytes the code page
// leaves undefined map to the control characters of the same number, as ICU maps them, so every
// byte survives a round trip.
constexpr std::array<char16_t, 32> zeichen80bis9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// What a character outside the code page becomes: a question mark the teacher can read and type
// over, never a control byte (ICU would write ASCII SUB, 0x1A).
constexpr char ersatz = '?';

struct Codetabelle {
    std::array<char16_t, 256> zeichen{};
    QHash<char16_t, char> bytes;

    Codetabelle()
    {
        for (int b = 0; b < 256; ++b) {
            zeichen[b] = b >= 0x80 && b < 0xA0 ? zeichen80bis9F[b - 0x80] : char16_t(b);
            bytes.insert(zeichen[b], char(b));
        }
    }
};

const Codetabelle &codetabelle()
{
    static const Codetabelle t;
    return t;
}

} // namespace

QString ausCp1252(const QByteArray &bytes)
{
    const Codetabelle &t = codetabelle();
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *z = s.data();
    for (const char b : bytes)
        *z++ = QChar(t.zeichen[quint8(b)]);
    return s;
}

QByteArray nachCp1252(const QString &text)
{
    const Codetabelle &t = codetabelle();
    QByteArray b(text.size(), Qt::Uninitialized);
    char *z = b.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const auto it = t.bytes.constFind(c.unicode());
        if (it != t.bytes.cend()) {
            *z++ = *it;
            continue;
        }
        // One substitute per character, also for a pair of surrogates.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        *z++ = ersatz;
    }
    b.truncate(z - b.constData());
    return b;
}

bool Bytesatz::setBytes(const QByteArray &b)
{
    if (b.size() < bytes_.size())
        return false;
    bytes_ = b.left(bytes_.size());
    return true;
}

qint32 Bytesatz::int32(qsizetype off) const
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | quint8(bytes_[off + i]);
    return qint32(v);
}

void Bytesatz::setInt32(qsizetype off, qint32 v)
{
    const auto u = quint32(v);
    for (int i = 0; i < 4; ++i)
        bytes_[off + i] = char((u >> (8 * i)) & 0xFF);
}

QString Bytesatz::kurzText(qsizetype off, int max) const
{
    const int n = qMin(int(byte(off)), max);
    return ausCp1252(bytes_.mid(off + 1, n));
}

void Bytesatz::setKurzText(qsizetype off, int max, const QString &text)
{
    const QByteArray b = nachCp1252(text).left(max);
    setByte(off, quint8(b.size()));
    bytes_.replace(off + 1, b.size(), b);
}

QString Bytesatz::nullText(qsizetype off, int groesse) const
{
    const QByteArray feld = bytes_.mid(off, groesse);
    const qsizetype ende = feld.indexOf('\0');
    return ausCp1252(ende < 0 ? feld : feld.left(ende));
}

void Bytesatz::setNullText(qsizetype off, int groesse, const QString &text)
{
    const QByteArray b = nachCp1252(text).left(groesse - 1);
    bytes_.replace(off, b.size(), b);
    bytes_[off + b.size()] = '\0';
}

} // namespace quenlar
