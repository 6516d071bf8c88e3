#include "ersetzen.h"

#include "base/dateifehler.h"

#include <QSaveFile>

namespace quenlar {

bool ersetzeDatei(const QString &pfad, const QByteArray &daten, QString &fehler)
{
    QSaveFile f(pfad);
    if (f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size() && f.flush() && f.commit())
        return true;
    fehler = dateifehler(f, pfad, true);
    f.cancelWriting();
    return false;
}

} // namespace quenlar
