#include "dateifehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace quenlar {

namespace {

// Whether `text` is the system's or Qt's wording of the error `code`.
bool ist(const QString &text, int code, const char *qtText = nullptr)
{
    if (text.contains(QString::fromLocal8Bit(std::strerror(code))))
        return true;
    return qtText && (text.contains(QLatin1StringView(qtText))
                      || text.contains(QCoreApplication::translate("QIODevice", qtText)));
}

QString grund(const QFileDevice &f, const QString &pfad, bool schreiben)
{
    const QString systemtext = f.errorString();
    const QFileInfo info(pfad);
    if (info.isDir() || ist(systemtext, EISDIR))
        return QStringLiteral("Unter diesem Namen steht ein Ordner, keine Datei.");
    if (f.error() == QFileDevice::ResourceError || ist(systemtext, ENOSPC, "No space left on device")
        || ist(systemtext, EDQUOT) || ist(systemtext, EFBIG))
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    if (ist(systemtext, EACCES, "Permission denied") || ist(systemtext, EPERM) || ist(systemtext, EROFS))
        return QStringLiteral("Sie haben keine Berechtigung dafür (die Datei oder ihr Ordner ist schreibgeschützt).");
    if (ist(systemtext, ENOTDIR) || !info.absoluteDir().exists())
        return QStringLiteral("Den Ordner der Datei gibt es nicht.");
    if (!schreiben && (ist(systemtext, ENOENT, "No such file or directory") || !info.exists()))
        return QStringLiteral("Die Datei gibt es nicht.");
    // Opened, then cut short: what stops a write midway is nearly always a full disk.
    if (schreiben && f.error() == QFileDevice::WriteError)
        return QStringLiteral("Die Datei ließ sich nicht ganz schreiben; vermutlich ist auf dem Datenträger nicht genug Platz.");
    return {};
}

} // namespace

QString dateifehler(const QFileDevice &f, const QString &pfad, bool schreiben)
{
    const QString g = grund(f, pfad, schreiben);
    const QString systemtext = f.errorString();
    if (g.isEmpty())
        return systemtext;
    return systemtext.isEmpty() ? g : g + QStringLiteral("\r(Meldung des Systems: ") + systemtext + u')';
}

} // namespace quenlar
