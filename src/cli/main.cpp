// quenlar-cli: the decision engine and the pupil files for scripting and batch work.

#include "decide.h"
#include "falldateibefehle.h"
#include "importbefehl.h"
#include "liste.h"
#include "mappe.h"

#include "base/plattform.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {
void hilfe()
{
    std::fputs("Aufruf: quenlar-cli decide [--begruendung] < notensaetze.jsonl\n"
               "          (je Zeile optional \"regeln\": \"2005\" (Vorgabe) oder \"2026\"; die Regeln von 2026\n"
               "          beachten \"schuljahr\" nicht)\n"
               "        quenlar-cli show DATEI.hst\n"
               "        quenlar-cli decide-file EIN.hst -o AUS.hst\n"
               "        quenlar-cli export DATEI.hst (--ziffern | --worte) -o AUS.txt\n"
               "        quenlar-cli import LISTE.txt --zuordnung \"Name=FELD,...\" [--filter \"FELD=TEXT\"] [--gleich]\n"
               "                   -o KLASSE.hst [--ersetzen]\n"
               "        quenlar-cli liste DATEI.hst --art ART [--ueberschrift TEXT] -o AUS.pdf\n"
               "        quenlar-cli mappe KLASSE.hst [--ueberschrift TEXT] [--datum TT.MM.JJJJ] [--alle] -o MAPPE.pdf\n",
               stderr);
}
} // namespace

int main(int argc, char *argv[])
{
    quenlar::plattform::konsoleEinrichten();
    // Lists are drawn with fonts, which need a GUI application instead of this one.
    if (argc >= 2 && std::strcmp(argv[1], "liste") == 0)
        return quenlar::cli::liste(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "mappe") == 0)
        return quenlar::cli::mappe(argc, argv);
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
    if (args.size() >= 2 && args[1] == u"import")
        return quenlar::cli::importDatei(args.mid(2));
    hilfe();
    return 2;
}
