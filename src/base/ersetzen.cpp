#include "ersetzen.h"

#include "base/dateifehler.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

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

// A device, a pipe or a socket under the name: never replaced. A folder gets its own reason from
// the failing write.
bool keineGewoehnlicheDatei(const QString &pfad, QString &fehler)
{
    const QFileInfo info(pfad);
    if (!info.exists() || info.isFile() || info.isDir())
        return false;
    fehler = QStringLiteral("Das Ziel ist keine gewöhnliche Datei.");
    return true;
}

// Passes a step's result through and keeps the system's code of the first step that fails,
// before later calls overwrite it.
struct ErsterFehler {
    int code = 0;
    bool operator()(bool ok)
    {
        if (!ok && code == 0)
            code = letzterSystemfehler();
        return ok;
    }
};

} // namespace

bool ersetzeDatei(const QString &pfad, const QByteArray &daten, QString &fehler, int *systemcode)
{
    dateigrenzeAlsFehler();
    if (systemcode)
        *systemcode = 0;
    if (keineGewoehnlicheDatei(pfad, fehler))
        return false;
    const bool neu = !QFileInfo::exists(pfad);
    QSaveFile f(pfad);
    ErsterFehler schritt;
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
    fehler = dateifehler(f, pfad, true, schritt.code);
    if (systemcode)
        *systemcode = schritt.code;
    f.cancelWriting();
    return false;
}

bool neueDatei(const QString &pfad, const QByteArray &daten, QString &fehler)
{
    dateigrenzeAlsFehler();
    const QString gibtEsSchon = QStringLiteral("Die Datei gibt es schon; sie bleibt, wie sie ist.");
    if (keineGewoehnlicheDatei(pfad, fehler))
        return false;
    const QFileInfo ziel(pfad);
    if (ziel.isDir()) {
        fehler = systemgrund(EISDIR, pfad, true);
        return false;
    }
    if (ziel.exists()) {
        fehler = gibtEsSchon;
        return false;
    }
    // Written whole under a name of its own beside the target (owner-only, as a temporary file
    // is made), then renamed without replacing: a file that appeared meanwhile wins.
    QTemporaryFile f(ziel.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(ziel.fileName())));
    ErsterFehler schritt;
    errno = 0;
    if (schritt(f.open()) && schritt(f.write(daten) == daten.size()) && schritt(f.flush())) {
        if (f.rename(pfad)) {
            // The file now has the target's name: it must outlive this object.
            f.setAutoRemove(false);
            return true;
        }
        if (QFileInfo::exists(pfad)) {
            fehler = gibtEsSchon;
            return false;
        }
        schritt(false);
    }
    fehler = dateifehler(f, pfad, true, schritt.code);
    return false;
}

} // namespace quenlar
