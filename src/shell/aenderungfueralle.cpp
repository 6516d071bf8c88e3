#include "aenderungfueralle.h"

#include <QApplication>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>

namespace quenlar {

// Swallows keys, clicks and wheel turns for every window of the program, so that nothing the
// teacher does while a change for all pupils runs acts on a half-shown case. Painting, timers
// and mouse moves go on.
class AenderungFuerAlle::Eingabesperre : public QObject {
public:
    Eingabesperre()
    {
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Eingabesperre() override
    {
        QApplication::restoreOverrideCursor();
        qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // A message shown in the middle of the run (an excluded subject) must still be answerable.
        if (QApplication::activeModalWidget())
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
            return true;
        default:
            return false;
        }
    }
};

AenderungFuerAlle::AenderungFuerAlle(QObject *parent)
    : QObject(parent)
{
}

AenderungFuerAlle::~AenderungFuerAlle() = default;

void AenderungFuerAlle::setVerdeckt(QWidget *panel, const std::array<QListWidget *, 6> &listen)
{
    panel_ = panel;
    listen_ = listen;
}

void AenderungFuerAlle::zwischendurch(const std::function<void()> &zeigen)
{
    if (!versteckt_) {
        sperre_ = std::make_unique<Eingabesperre>();
        panel_->hide();
        for (int i = 0; i < 6; ++i) {
            hoehen_[i] = listen_[i]->height();
            listen_[i]->resize(listen_[i]->width(), 0);
        }
        versteckt_ = true;
    }
    zeigen();
    QEventLoop warten;
    QTimer::singleShot(pauseMs_, &warten, &QEventLoop::quit);
    warten.exec();
}

void AenderungFuerAlle::beenden()
{
    if (versteckt_) {
        panel_->show();
        for (int i = 0; i < 6; ++i)
            listen_[i]->resize(listen_[i]->width(), hoehen_[i]);
        versteckt_ = false;
    }
    sperre_.reset();
}

} // namespace quenlar
