#pragma once
// The pupil list "Schülerliste": a tool window on top of the main window that lists every case
// and shows the one clicked.

#include <QStringList>
#include <QWidget>

class QListWidget;

namespace quenlar {

class Schuelerliste : public QWidget {
    Q_OBJECT
public:
    explicit Schuelerliste(QWidget *eltern);

    QListWidget *listen() const { return listen_; }
    // Refills the list only when its lines changed, so a click in progress is not disturbed, and
    // marks the current case (1-based; 0 marks none).
    void fuellen(const QStringList &zeilen, int aktuell);

signals:
    void geklickt(int zeile);

private:
    QListWidget *listen_;
};

} // namespace quenlar
