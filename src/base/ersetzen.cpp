#include "ersetzen.h"

#include "base/dateifehler.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>

namespace quenlar {

namespace {

// The file-size limit's signal ends a process by default; ignored, the write returns EFBIG.
void dateigrenzeAlsFehler()
{
#ifdef SIGXFSZ
    static const bool einmal = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    Q_UNUSED(einmal);
#endif
}

} // namespace

bool ersetzeDatei(const QString &pfad, const QByteArray &daten, QString &fehler)
{
    dateigrenzeAlsFehler();
    const bool neu = !QFileInfo::exists(pfad);
    QSaveFile f(pfad);
    int code = 0;
    // The system's code of the first step that fails, before later calls overwrite it.
    const auto schritt = [&code](bool ok) {
        if (!ok && code == 0)
            code = letzterSystemfehler();
        return ok;
    };
    errno = 0;
    if (schritt(f.open(QIODevice::WriteOnly))) {
#ifndef Q_OS_WIN
        // Some file systems (a FAT stick) know no owner; the file is written all the same.
        if (neu)
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        errno = 0;
#else
        Q_UNUSED(neu);
#endif
        if (schritt(f.write(daten) == daten.size()) && schritt(f.flush()) && schritt(f.commit()))
            return true;
    }
    fehler = dateifehler(f, pfad, true, code);
    f.cancelWriting();
    return false;
}

} // namespace quenlar
