/*
 * Sets up a German-locale Qt application, shows the main window for the program's folder, then
 * opens the first command-line argument as a file.
 */
#include "shell/hauptfenster.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    quenlar::deutscheDialogeLaden();

    quenlar::Hauptfenster fenster(QApplication::applicationDirPath());
    fenster.zeigen();
    if (const QStringList args = QApplication::arguments(); args.size() > 1)
        fenster.startdateiOeffnen(args[1]);
    return app.exec();
}
