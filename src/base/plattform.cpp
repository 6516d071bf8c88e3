#include "plattform.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <sys/stat.h>

#include <cerrno>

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

int letzterFehler()
{
    switch (GetLastError()) {
    case ERROR_DIRECTORY: return EISDIR;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case 1295:   // ERROR_DISK_QUOTA_EXCEEDED, missing from MinGW's headers
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE: return EFBIG;
    case ERROR_ACCESS_DENIED: return EACCES;
    // Another program holds the file open (a spreadsheet that shows the export).
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        return ENOTDIR;
    case ERROR_FILE_NOT_FOUND: return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    default: return 0;
    }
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

int letzterFehler()
{
    return errno;
}

#endif

Quelle quelleVon(int handle)
{
    struct stat s;
    if (handle < 0 || fstat(handle, &s) != 0)
        return Quelle::Anderes;
    if ((s.st_mode & S_IFMT) == S_IFREG)
        return Quelle::Datei;
    if ((s.st_mode & S_IFMT) == S_IFCHR)
        return Quelle::Strom;
#ifdef S_IFIFO
    if ((s.st_mode & S_IFMT) == S_IFIFO)
        return Quelle::Strom;
#endif
#ifdef S_IFSOCK
    if ((s.st_mode & S_IFMT) == S_IFSOCK)
        return Quelle::Strom;
#endif
    return Quelle::Anderes;
}

} // namespace quenlar::plattform
