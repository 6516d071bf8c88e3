#include "bemvorlagen.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quenlar {

bool Bemerkungsvorlagen::setText(int k, const QString &t)
{
    if (!passt(t))
        return false;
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
    QSaveFile f(pfad);
    bool ok = f.open(QIODevice::WriteOnly);
    for (const Bytesatz &s : saetze_)
        ok = ok && f.write(s.bytes()) == Satzgroesse;
    ok = ok && f.commit();
    if (!ok)
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht speichern:\r%2").arg(QFileInfo(pfad).fileName(), f.errorString());
    return ok;
}

} // namespace quenlar
