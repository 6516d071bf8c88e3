// quenlar-cli: the decision engine and the pupil files for scripting and batch work.

#include "decide.h"
#include "falldateibefehle.h"
#include "gefaehrdung.h"
#include "importbefehl.h"
#include "liste.h"
#include "mappe.h"
#include "meldungen.h"

#include "base/plattform.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

// Qt's own words (no XDG_RUNTIME_DIR under cron or sudo, the font set-up) are no message of this
// tool, whose messages are German and written by its own hand; only Qt's failures pass.
void qtMeldung(QtMsgType art, const QMessageLogContext &, const QString &text)
{
    if (art == QtCriticalMsg || art == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

bool istHilfe(const char *arg)
{
    return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace quenlar::cli;
    quenlar::plattform::konsoleEinrichten();
    qInstallMessageHandler(qtMeldung);
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
        return ausgabe(QByteArray("quenlar-cli " QUENLAR_VERSION "\n")) ? Erledigt : Dateifehler;
    // "COMMAND --help" anywhere after the command, and "--help" alone.
    for (int i = 1; i < argc; ++i)
        if (istHilfe(argv[i])) {
            const QString befehl = i > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
            if (!befehl.isEmpty() && aufruf(argv[1]).isEmpty())
                break;
            QString text = hilfe(befehl).replace(u'\r', u'\n') + u'\n';
            return ausgabe(text.toUtf8()) ? Erledigt : Dateifehler;
        }
    // Lists are drawn with fonts, which need a GUI application instead of this one.
    if (argc >= 2 && std::strcmp(argv[1], "liste") == 0)
        return liste(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "mappe") == 0)
        return mappe(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "gefaehrdung") == 0)
        return gefaehrdung(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString befehl = args.value(1);
    if (befehl == u"decide")
        return decide(args.mid(2).contains(QStringLiteral("--begruendung")));
    if (befehl == u"show")
        return show(args.mid(2));
    if (befehl == u"decide-file")
        return decideFile(args.mid(2));
    if (befehl == u"export")
        return exportDatei(args.mid(2));
    if (befehl == u"import")
        return importDatei(args.mid(2));
    ausgeben((befehl.isEmpty() ? QString() : QStringLiteral("Unbekannter Befehl: %1\r").arg(befehl)) + hilfe());
    return Aufruffehler;
}
