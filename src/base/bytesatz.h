#pragma once
// Fixed-size binary records kept as raw bytes with typed accessors, so that bytes no command
// touches survive a read and a write unchanged. Integers little-endian, texts Windows-1252.

#include <QByteArray>
#include <QString>

namespace quenlar {

// The only place where file texts and QString meet. A character outside Windows-1252 is
// written as "?".
QString ausCp1252(const QByteArray &bytes);
QByteArray nachCp1252(const QString &text);

class Bytesatz {
public:
    explicit Bytesatz(qsizetype groesse) : bytes_(groesse, '\0') {}

    qsizetype groesse() const { return bytes_.size(); }
    const QByteArray &bytes() const { return bytes_; }
    // Takes the first groesse() bytes; false (and nothing changed) when there are fewer.
    bool setBytes(const QByteArray &b);

    quint8 byte(qsizetype off) const { return quint8(bytes_[off]); }
    void setByte(qsizetype off, quint8 v) { bytes_[off] = char(v); }

    qint32 int32(qsizetype off) const;
    void setInt32(qsizetype off, qint32 v);

    // Short string: a length byte, then up to `max` characters. A length byte larger than the field
    // reads as the whole field. Writing cuts to `max` and leaves the bytes behind the text alone.
    QString kurzText(qsizetype off, int max) const;
    void setKurzText(qsizetype off, int max, const QString &text);

    // Zero-terminated text in a field of `groesse` bytes: the text ends at the first zero byte, or
    // at the field's end. Writing keeps at least the zero byte inside the field.
    QString nullText(qsizetype off, int groesse) const;
    void setNullText(qsizetype off, int groesse, const QString &text);

private:
    QByteArray bytes_;
};

} // namespace quenlar
