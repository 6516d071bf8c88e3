#include "meldungen.h"

#include "base/plattform.h"
#include "base/programmordner.h"
#include "files/falltabelle.h"

#include <QCoreApplication>

namespace quenlar::cli {

void ausgeben(QString text, std::FILE *wohin)
{
    text.replace(u'\r', u'\n');
    std::fputs(text.toUtf8().constData(), wohin);
    std::fputc('\n', wohin);
}

bool argumenteZerlegen(const QStringList &args, QString &datei,
                       std::initializer_list<std::pair<const char *, QString *>> werte,
                       std::initializer_list<std::pair<const char *, bool *>> schalter, QString &fehler)
{
    QStringList gesetzt;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        QString *wert = nullptr;
        for (const auto &[name, ziel] : werte)
            if (arg == QLatin1String(name))
                wert = ziel;
        bool *an = nullptr;
        for (const auto &[name, ziel] : schalter)
            if (arg == QLatin1String(name))
                an = ziel;
        if (wert) {
            if (i + 1 >= args.size() || gesetzt.contains(arg)) {
                fehler = QStringLiteral("Nach %1 fehlt ein Wert oder %1 steht doppelt.").arg(arg);
                return false;
            }
            *wert = args[++i];
            gesetzt << arg;
        } else if (an) {
            *an = true;
        } else if (!arg.startsWith(u'-') && datei.isEmpty()) {
            datei = arg;
        } else {
            fehler = QStringLiteral("Unbekanntes Argument: %1").arg(arg);
            return false;
        }
    }
    return true;
}

bool falldateiLesen(const QString &pfad, Falltabelle &tabelle)
{
    QString fehler;
    if (tabelle.oeffnen(pfad, fehler))
        return true;
    ausgeben(fehler);
    return false;
}

TEinstellungen werkzeugEinstellungen()
{
    TEinstellungen e;
    e.lesen(einstellungsPfad(QCoreApplication::applicationDirPath()));
    return e;
}

void zeichnenOhneFenster()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", plattform::plattformOhneFenster());
}

} // namespace quenlar::cli
