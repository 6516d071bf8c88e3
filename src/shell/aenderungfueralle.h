#pragma once
// A change for all pupils as the window shows it: while it runs, no input reaches any window, the
// subject panel and the result lists are out of the way, and every case stands for a moment.

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QListWidget;

namespace quenlar {

class AenderungFuerAlle : public QObject {
public:
    explicit AenderungFuerAlle(QObject *parent = nullptr);
    ~AenderungFuerAlle() override;

    // What is hidden while the change runs.
    void setVerdeckt(QWidget *panel, const std::array<QListWidget *, 6> &listen);
    // How long each case stands (0 in tests).
    void setPause(int ms) { pauseMs_ = ms; }
    // Between two cases: on the first, input is refused and the lists are hidden; `zeigen` shows
    // the case, then the run waits.
    void zwischendurch(const std::function<void()> &zeigen);
    // The run is over (or never started): the lists back, input free again.
    void beenden();

private:
    class Eingabesperre;
    std::unique_ptr<Eingabesperre> sperre_;
    QWidget *panel_ = nullptr;
    std::array<QListWidget *, 6> listen_{};
    // Set while the lists are hidden: their heights to restore.
    std::array<int, 6> hoehen_{};
    bool versteckt_ = false;
    int pauseMs_ = 200;
};

} // namespace quenlar
