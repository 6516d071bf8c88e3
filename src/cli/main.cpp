// quenlar-cli: the decision engine and the pupil files for scripting and batch work.

#include "decide.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {
void hilfe()
{
    std::fputs("Aufruf: quenlar-cli decide  < notensaetze.jsonl\n", stderr);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 2 && args[1] == u"decide")
        return quenlar::cli::decide();
    hilfe();
    return 2;
}
