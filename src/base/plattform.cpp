#include "plattform.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#endif

#include <cstdio>

namespace quenlar::plattform {

#ifdef Q_OS_WIN

QString listenschrift() { return QStringLiteral("Arial"); }
// Verdana has DejaVu Sans's wide letters; Consolas is on every Windows since Vista.
QString textschrift() { return QStringLiteral("Verdana"); }
QString festschrift() { return QStringLiteral("Consolas"); }

// Windows keeps write permission in access lists that QFileInfo::isWritable() does not read
// (a user may not write under "Program Files" although the folder is not read-only): try it.
bool ordnerBeschreibbar(const QString &ordner)
{
    if (!QFileInfo(ordner).isDir())
        return false;
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral("quenlar-probe-XXXXXX")));
    return probe.open();
}

// Qt for Windows has no offscreen platform; the windows one draws without showing a window.
QByteArray plattformOhneFenster() { return QByteArrayLiteral("windows"); }

void konsoleEinrichten()
{
    // Text mode would turn every LF into CR LF; the bytes are UTF-8 already.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

std::span<const int> fehlercodes(Dateifehler art)
{
    static constexpr int ordner[] = {ERROR_DIRECTORY};
    // 1295 is ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.
    static constexpr int platz[] = {ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL, 1295, ERROR_FILE_TOO_LARGE};
    static constexpr int recht[] = {ERROR_ACCESS_DENIED, ERROR_WRITE_PROTECT};
    static constexpr int keinOrdner[] = {ERROR_PATH_NOT_FOUND};
    static constexpr int keineDatei[] = {ERROR_FILE_NOT_FOUND};
    switch (art) {
    case Dateifehler::Ordner: return ordner;
    case Dateifehler::KeinPlatz: return platz;
    case Dateifehler::KeineBerechtigung: return recht;
    case Dateifehler::KeinOrdner: return keinOrdner;
    case Dateifehler::KeineDatei: return keineDatei;
    }
    return {};
}

#else

QString listenschrift() { return QStringLiteral("Liberation Sans"); }
QString textschrift() { return QStringLiteral("DejaVu Sans"); }
QString festschrift() { return QStringLiteral("DejaVu Sans Mono"); }

bool ordnerBeschreibbar(const QString &ordner)
{
    const QFileInfo info(ordner);
    return info.isDir() && info.isWritable();
}

QByteArray plattformOhneFenster() { return QByteArrayLiteral("offscreen"); }

void konsoleEinrichten() {}

std::span<const int> fehlercodes(Dateifehler art)
{
    static constexpr int ordner[] = {EISDIR};
    static constexpr int platz[] = {ENOSPC, EDQUOT, EFBIG};
    static constexpr int recht[] = {EACCES, EPERM, EROFS};
    static constexpr int keinOrdner[] = {ENOTDIR};
    static constexpr int keineDatei[] = {ENOENT};
    switch (art) {
    case Dateifehler::Ordner: return ordner;
    case Dateifehler::KeinPlatz: return platz;
    case Dateifehler::KeineBerechtigung: return recht;
    case Dateifehler::KeinOrdner: return keinOrdner;
    case Dateifehler::KeineDatei: return keineDatei;
    }
    return {};
}

#endif

} // namespace quenlar::plattform
