// One program start for the start-up benchmark: "quenlar" starts the main window as the program
// does, "leer" a bare Qt window of the same size, "text" the same window showing one label (it pays
// for loading the fonts, as every window with text does). At the first painted frame the process writes one
// byte to the file descriptor in argv[2] and ends at once.

#include "shell/hauptfenster.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <cstring>
#include <memory>
#include <unistd.h>

namespace {
class ErstesBild : public QObject {
public:
    explicit ErstesBild(int fd) : fd_(fd) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !gemeldet_) {
            gemeldet_ = true;
            // After this paint has been flushed.
            QTimer::singleShot(0, [fd = fd_] {
                const char b = 'x';
                if (::write(fd, &b, 1) != 1)
                    _exit(2);
                _exit(0);
            });
        }
        return false;
    }

private:
    int fd_;
    bool gemeldet_ = false;
};
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4)
        return 1;
    QApplication app(argc, argv);
    ErstesBild melder(std::atoi(argv[2]));
    app.installEventFilter(&melder);
    std::unique_ptr<QWidget> fenster;
    if (std::strcmp(argv[1], "quenlar") == 0) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        quenlar::deutscheDialogeLaden();
        auto *f = new quenlar::Hauptfenster(QString::fromLocal8Bit(argv[3]));
        fenster.reset(f);
        f->zeigen();
    } else if (std::strcmp(argv[1], "text") == 0) {
        auto *l = new QLabel(QStringLiteral("Quenlar"));
        fenster.reset(l);
        l->setWindowTitle(QStringLiteral("Quenlar"));
        l->resize(818, 569);
        l->show();
    } else {
        fenster = std::make_unique<QWidget>();
        fenster->setWindowTitle(QStringLiteral("Quenlar"));
        fenster->resize(818, 569);
        fenster->show();
    }
    return app.exec();
}
