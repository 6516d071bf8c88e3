/*
 * Holds the three template records and moves them between texts and a .bem file. setText checks a
 * text's converted length before it touches a record. lesen reads into a copy and swaps it in only
 * after every record was filled. schreiben joins the records in order and hands the bytes to
 * ersetzeDatei.
 */
#include "bemvorlagen.h"

#include "base/ersetzen.h"

#include <QFile>
#include <QFileInfo>

namespace quenlar {

bool Bemerkungsvorlagen::setText(int k, const QString &t)
{
    if (!passt(t))
        return false;
    // Template k lives at index k - 1. The text is written from offset 0 across the whole record,
    // so whatever the record held before it is replaced.
    saetze_[k - 1].setNullText(0, Satzgroesse, t);
    return true;
}

bool Bemerkungsvorlagen::lesen(const QString &pfad, QString &fehler)
{
    const QString name = QFileInfo(pfad).fileName();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\r%2").arg(name, f.errorString());
        return false;
    }
    auto gelesen = saetze_;
    for (Bytesatz &s : gelesen) {
        if (!s.setBytes(f.read(Satzgroesse))) {
            // A failed setBytes is reported as a read error when the device has one. Otherwise it
            // is reported as a file too short for three records.
            fehler = f.error() != QFileDevice::NoError
                ? QStringLiteral("Die Datei %1 lässt sich nicht lesen:\r%2").arg(name, f.errorString())
                : QStringLiteral("Die Datei %1 ist keine vollständige Bemerkungsdatei.").arg(name);
            return false;
        }
    }
    saetze_ = gelesen;
    return true;
}

bool Bemerkungsvorlagen::schreiben(const QString &pfad, QString &fehler) const
{
    QByteArray daten;
    for (const Bytesatz &s : saetze_)
        daten += s.bytes();
    QString grund;
    if (ersetzeDatei(pfad, daten, grund))
        return true;
    fehler = QStringLiteral("Die Datei %1 lässt sich nicht speichern:\r%2").arg(QFileInfo(pfad).fileName(), grund);
    return false;
}

} // namespace quenlar
