/*
 * Chooses the paths of the files kept beside the program. The settings file goes beside the
 * program while its folder takes a file, else into a per-user configuration folder. The window
 * file always goes into that per-user folder. The help file stays beside the program unless only
 * an installed copy exists.
 */
#include "programmordner.h"

#include "plattform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quenlar {

namespace {
QString benutzerordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/quenlar");
}
} // namespace

QString einstellungsPfad(const QString &programmordner, bool zumSchreiben)
{
    if (plattform::ordnerBeschreibbar(programmordner))
        return QDir(programmordner).filePath(QStringLiteral("PEVU.ein"));
    const QString eigen = benutzerordner();
    if (zumSchreiben)
        QDir().mkpath(eigen);
    return eigen + QStringLiteral("/PEVU.ein");
}

QString fensterablagePfad()
{
    return benutzerordner() + QStringLiteral("/fenster.ini");
}

QString hilfePfad(const QString &programmordner)
{
    const QDir ordner(programmordner);
    const QString daneben = ordner.filePath(QStringLiteral("PEVU.hlp"));
    const QString installiert = QDir::cleanPath(ordner.filePath(QStringLiteral("../share/quenlar/PEVU.hlp")));
    // The installed copy wins only when none lies beside the program; if neither exists, the path
    // beside the program comes back.
    return !QFileInfo::exists(daneben) && QFileInfo::exists(installiert) ? installiert : daneben;
}

} // namespace quenlar
