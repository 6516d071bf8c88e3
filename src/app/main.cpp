#include "shell/zimhaupt.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    quenlar::deutscheDialogeLaden();

    quenlar::TZIMHaupt fenster(QApplication::applicationDirPath());
    fenster.zeigen();
    return app.exec();
}
