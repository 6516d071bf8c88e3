#include "bytesatz.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace quenlar {

namespace {

QString icuAus(const QByteArray &bytes)
{
    QStringDecoder dec("windows-1252");
    if (!dec.isValid())
        return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

QByteArray icuNach(const QString &text)
{
    QStringEncoder enc("windows-1252");
    if (!enc.isValid())
        return text.toLatin1();
    return enc.encode(text);
}

// The code page as a table, built once from the converter: opening a converter for every short
// text made showing and storing a case cost tens of microseconds.
struct Codetabelle {
    std::array<char16_t, 256> zeichen{};
    QHash<char16_t, char> bytes;
    bool gueltig = false;

    Codetabelle()
    {
        QByteArray alle(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            alle[b] = char(b);
        const QString t = icuAus(alle);
        if (t.size() != 256)
            return;
        for (int b = 0; b < 256; ++b) {
            zeichen[b] = t[b].unicode();
            bytes.insert(zeichen[b], char(b));
        }
        gueltig = bytes.size() == 256;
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
    if (!t.gueltig)
        return icuAus(bytes);
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *z = s.data();
    for (const char b : bytes)
        *z++ = QChar(t.zeichen[quint8(b)]);
    return s;
}

QByteArray nachCp1252(const QString &text)
{
    const Codetabelle &t = codetabelle();
    if (!t.gueltig)
        return icuNach(text);
    QByteArray b(text.size(), Qt::Uninitialized);
    char *z = b.data();
    for (const QChar c : text) {
        const auto it = t.bytes.constFind(c.unicode());
        if (it == t.bytes.cend())
            return icuNach(text);   // not in the code page: the converter's substitution
        *z++ = *it;
    }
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
