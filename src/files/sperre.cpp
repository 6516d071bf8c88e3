#include "sperre.h"

#include "base/dateifehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace quenlar {

namespace {

// A lock this old is taken over whoever wrote it: nobody keeps a class file open for a day.
constexpr qint64 HoechstesAlterSekunden = 24 * 60 * 60;

} // namespace

bool prozessLaeuft(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!h)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool laeuft = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return laeuft;
#else
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

namespace {

QString alsText(const Sperrinhaber &s, quint64 kennung)
{
    // Put together piece by piece: a name may hold a "%1" of its own.
    return QStringLiteral("benutzer=") + s.benutzer + QStringLiteral("\nrechner=") + s.rechner
        + QStringLiteral("\nprozess=") + QString::number(s.prozess) + QStringLiteral("\nseit=")
        + s.seit.toUTC().toString(Qt::ISODate) + QStringLiteral("\nkennung=") + QString::number(kennung, 16)
        + u'\n';
}

// The lock's text, or a null string when there is none (or it cannot be read).
QString lesen(const QString &sperrdatei)
{
    QFile f(sperrdatei);
    // A folder of that name is no lock: no lock can be made there.
    if (!QFileInfo(sperrdatei).isFile() || !f.open(QIODevice::ReadOnly))
        return {};
    // A lock is a few lines; anything larger is no lock of ours.
    return QString::fromUtf8(f.read(4096));
}

Sperrinhaber zerlegen(const QString &text, const QString &sperrdatei)
{
    Sperrinhaber s;
    for (const QString &zeile : text.split(u'\n')) {
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich < 0)
            continue;
        const QString wert = zeile.mid(gleich + 1);
        const QStringView schluessel = QStringView(zeile).left(gleich);
        if (schluessel == u"benutzer")
            s.benutzer = wert;
        else if (schluessel == u"rechner")
            s.rechner = wert;
        else if (schluessel == u"prozess")
            s.prozess = wert.toLongLong();
        else if (schluessel == u"seit")
            s.seit = QDateTime::fromString(wert, Qt::ISODate);
    }
    // A lock written by hand or by something else still says that somebody has the file open.
    if (s.benutzer.isEmpty())
        s.benutzer = QStringLiteral("unbekannt");
    if (s.rechner.isEmpty())
        s.rechner = QStringLiteral("unbekannt");
    if (!s.seit.isValid())
        s.seit = QFileInfo(sperrdatei).lastModified();
    return s;
}

// The program that wrote the lock is gone: it ran on this computer and its process is not
// there, or the lock is older than a day.
bool verwaist(const Sperrinhaber &s)
{
    if (s.seit.isValid() && s.seit.secsTo(QDateTime::currentDateTimeUtc()) > HoechstesAlterSekunden)
        return true;
    return s.rechner == QSysInfo::machineHostName() && !prozessLaeuft(s.prozess);
}

} // namespace

QString Dateisperre::sperrdatei(const QString &datei)
{
    const QFileInfo info(datei);
    return info.absolutePath() + QStringLiteral("/.~") + info.fileName() + u'#';
}

Sperrinhaber Dateisperre::ich()
{
    QString benutzer = qEnvironmentVariable("USER");
    if (benutzer.isEmpty())
        benutzer = qEnvironmentVariable("USERNAME");
    // Without the variables (a service, a bare root shell) the home folder names the user.
    if (benutzer.isEmpty())
        benutzer = QDir::home().dirName();
    if (benutzer.isEmpty())
        benutzer = QStringLiteral("unbekannt");
    return {benutzer, QSysInfo::machineHostName(), QCoreApplication::applicationPid(),
            QDateTime::currentDateTimeUtc()};
}

std::optional<Sperrinhaber> Dateisperre::inhaber(const QString &datei)
{
    const QString pfad = sperrdatei(datei);
    const QString text = lesen(pfad);
    if (text.isNull())
        return std::nullopt;
    const Sperrinhaber s = zerlegen(text, pfad);
    if (verwaist(s))
        return std::nullopt;
    return s;
}

Dateisperre::Ergebnis Dateisperre::sperren(const QString &datei)
{
    freigeben();
    fehler_.clear();
    const QString ziel = sperrdatei(datei);
    // Two windows of one program are two holders: the key tells their locks apart.
    const QString inhalt = alsText(ich(), QRandomGenerator::global()->generate64());
    // Written whole under a name of its own, then renamed into place: a reader never sees half a
    // lock, and the rename fails when a lock is there already.
    const QString entwurf = ziel + QStringLiteral(".%1.neu").arg(QCoreApplication::applicationPid());
    QFile f(entwurf);
    const QByteArray bytes = inhalt.toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
        fehler_ = dateifehler(f, ziel, true);
        f.close();
        f.remove();
        return Ergebnis::NichtMoeglich;
    }
    f.close();
    Ergebnis ergebnis = Ergebnis::Gesperrt;
    if (!QFile::rename(entwurf, ziel)) {
        const QString text = lesen(ziel);
        if (text.isNull()) {
            // No lock to read there and still no rename: the folder takes no new names.
            fehler_ = QFileInfo(ziel).isDir() ? QStringLiteral("An der Stelle der Sperrdatei steht ein Ordner.")
                                              : QStringLiteral("Die Sperrdatei lässt sich nicht anlegen.");
            QFile::remove(entwurf);
            return Ergebnis::NichtMoeglich;
        }
        andere_ = zerlegen(text, ziel);
        if (!verwaist(andere_)) {
            QFile::remove(entwurf);
            return Ergebnis::Belegt;
        }
        QFile::remove(ziel);
        if (!QFile::rename(entwurf, ziel)) {
            // Another program took the lost lock in the same moment.
            QFile::remove(entwurf);
            const QString neu = lesen(ziel);
            if (neu.isNull()) {
                fehler_ = QStringLiteral("Die Sperrdatei lässt sich nicht anlegen.");
                return Ergebnis::NichtMoeglich;
            }
            andere_ = zerlegen(neu, ziel);
            return Ergebnis::Belegt;
        }
        ergebnis = Ergebnis::Uebernommen;
    }
    datei_ = datei;
    inhalt_ = inhalt;
    return ergebnis;
}

void Dateisperre::freigeben()
{
    if (datei_.isEmpty())
        return;
    const QString pfad = sperrdatei(datei_);
    if (lesen(pfad) == inhalt_)
        QFile::remove(pfad);
    datei_.clear();
    inhalt_.clear();
}

QString belegtSatz(const QString &datei, const Sperrinhaber &wer)
{
    return QStringLiteral("Die Datei %1 ist bereits geöffnet: von %2 auf %3 seit %4.")
        .arg(QFileInfo(datei).fileName(), wer.benutzer, wer.rechner, wer.seit.toLocalTime().toString(QStringLiteral("HH:mm")));
}

} // namespace quenlar
