// quenlar-cli: the decision engine and the pupil files for scripting and batch work.

#include "decide.h"
#include "falldateibefehle.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
void hilfe()
{
    std::fputs("Aufruf: quenlar-cli decide [--begruendung] < notensaetze.jsonl\n"
               "        quenlar-cli show DATEI.hst\n"
               "        quenlar-cli decide-file EIN.hst -o AUS.hst\n"
               "        quenlar-cli export DATEI.hst (--ziffern | --worte) -o AUS.txt\n",
               stderr);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == u"decide")
        return quenlar::cli::decide(args.mid(2).contains(QStringLiteral("--begruendung")));
    if (args.size() >= 2 && args[1] == u"show")
        return quenlar::cli::show(args.mid(2));
    if (args.size() >= 2 && args[1] == u"decide-file")
        return quenlar::cli::decideFile(args.mid(2));
    if (args.size() >= 2 && args[1] == u"export")
        return quenlar::cli::exportDatei(args.mid(2));
    hilfe();
    return 2;
}
