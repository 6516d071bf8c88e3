// quenlar-testdatei: writes the sample Testdatei that ships as data/testdatei.hst.
#include "selftest/testdatei.h"

#include <QCoreApplication>

#include <cstdio>

// Exactly one argument, the target path, is expected; any other count prints the usage line and
// ends with exit code 2.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: quenlar-testdatei ZIELDATEI.hst\n");
        return 2;
    }
    QString fehler;
    if (!quenlar::Testdatei::schreiben(QString::fromLocal8Bit(argv[1]), fehler)) {
        // Carriage returns in the message become line breaks for the console, and a failed write
        // ends with exit code 1.
        std::fprintf(stderr, "%s\n", qPrintable(fehler.replace(u'\r', u'\n')));
        return 1;
    }
    return 0;
}
