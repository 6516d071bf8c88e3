/*
 * Turns a failed file operation into one German message. systemgrund maps the error code to a
 * sentence and looks at the path to tell a missing file from a missing folder, or a read-only file
 * from a closed folder. dateifehler puts the QFileDevice's own text after that sentence, in
 * brackets. The code has to be captured right after the failing call, so the short overload reads
 * it first, before doing anything else.
 */
#include "dateifehler.h"

#include "plattform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace quenlar {

int letzterSystemfehler()
{
    // Delegates to plattform::letzterFehler.
    return plattform::letzterFehler();
}

QString systemgrund(int code, const QString &pfad, bool schreiben)
{
    // The path is inspected only for ENOENT and EACCES, where the code alone leaves open whether
    // the file or its folder is at fault.
    const QFileInfo info(pfad);
    switch (code) {
    case EISDIR:
        return QStringLiteral("Unter diesem Namen steht ein Ordner, keine Datei.");
    case ENOENT:
        // A read can only miss the file when its folder exists. A write creates the file, so
        // ENOENT there means the folder is missing.
        if (!schreiben && info.absoluteDir().exists())
            return QStringLiteral("Die Datei gibt es nicht.");
        return QStringLiteral("Den Ordner der Datei gibt es nicht.");
    case ENOTDIR:
        return QStringLiteral("Den Ordner der Datei gibt es nicht.");
    case EACCES:
        if (!schreiben)
            return QStringLiteral("Sie haben keine Berechtigung, die Datei zu lesen.");
        // The file itself refuses, or the folder in which the new file is made.
        if (info.exists() && !info.isWritable())
            return QStringLiteral("Die Datei ist schreibgeschützt.");
        return QStringLiteral("Sie haben keine Berechtigung, in diesem Ordner zu schreiben.");
    case EPERM:
        // A file locked against every change (immutable), root included.
        return schreiben ? QStringLiteral("Die Datei ist schreibgeschützt.")
                         : QStringLiteral("Sie haben keine Berechtigung, die Datei zu lesen.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt: er lässt sich nur lesen.");
    // Running out of disk space and exceeding a quota (EDQUOT, where the platform defines it)
    // share one sentence.
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    case EFBIG:
        return QStringLiteral("Die Datei wäre größer, als das System erlaubt.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name der Datei ist zu lang.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    // An empty result makes dateifehler use its generic read or write sentence.
    default:
        return {};
    }
}

QString dateifehler(const QFileDevice &f, const QString &pfad, bool schreiben, int code)
{
    // Qt refuses a folder in the file's place before any system call, so the code may be stale.
    QString grund = QFileInfo(pfad).isDir() ? systemgrund(EISDIR, pfad, schreiben) : systemgrund(code, pfad, schreiben);
    // Every code without a sentence of its own ends up here.
    if (grund.isEmpty())
        grund = schreiben ? QStringLiteral("Die Datei ließ sich nicht schreiben; der Grund ist unbekannt.")
                          : QStringLiteral("Die Datei ließ sich nicht lesen; der Grund ist unbekannt.");
    const QString systemtext = f.errorString();
    // Qt's placeholder text says nothing useful, so the German reason then stands alone.
    if (systemtext.isEmpty() || systemtext == u"Unknown error")
        return grund;
    // "\r" is the line break the dialogs understand.
    return grund + QStringLiteral("\r(Meldung des Systems: ") + systemtext + u')';
}

QString dateifehler(const QFileDevice &f, const QString &pfad, bool schreiben)
{
    // Taken first, before any other call could overwrite it.
    const int code = letzterSystemfehler();
    return dateifehler(f, pfad, schreiben, code);
}

} // namespace quenlar
