#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel fenster(QStringLiteral("Quenlar"));
    fenster.setWindowTitle(QStringLiteral("Quenlar"));
    fenster.resize(818, 569);
    fenster.show();
    return app.exec();
}
