#include "dateifehler.h"

#include "plattform.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

namespace quenlar {

namespace {

using plattform::Dateifehler;

// Whether `text` is Qt's wording of one of the system's error codes for `art`: Qt keeps only
// the text (strerror() on Linux, the Windows message in the system's language on Windows).
bool ist(const QString &text, Dateifehler art)
{
    for (const int code : plattform::fehlercodes(art))
        if (const QString wort = qt_error_string(code); !wort.isEmpty() && text.contains(wort))
            return true;
    return false;
}

QString grund(const QFileDevice &f, const QString &pfad, bool schreiben)
{
    const QString systemtext = f.errorString();
    const QFileInfo info(pfad);
    if (info.isDir() || ist(systemtext, Dateifehler::Ordner))
        return QStringLiteral("Unter diesem Namen steht ein Ordner, keine Datei.");
    if (f.error() == QFileDevice::ResourceError || ist(systemtext, Dateifehler::KeinPlatz))
        return QStringLiteral("Auf dem Datenträger ist nicht genug Platz.");
    if (ist(systemtext, Dateifehler::KeineBerechtigung))
        return QStringLiteral("Sie haben keine Berechtigung dafür (die Datei oder ihr Ordner ist schreibgeschützt).");
    if (ist(systemtext, Dateifehler::KeinOrdner) || !info.absoluteDir().exists())
        return QStringLiteral("Den Ordner der Datei gibt es nicht.");
    if (!schreiben && (ist(systemtext, Dateifehler::KeineDatei) || !info.exists()))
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
