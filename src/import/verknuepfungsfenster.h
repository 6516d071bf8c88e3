#pragma once
// The window "Verknüpfen": choosing two import files and joining them line by line.

#include "base/fenstertabelle.h"
#include "import/importfenster.h"
#include "import/verknuepfung.h"

#include <QDialog>

class QLabel;

namespace quenlar {

class Verknuepfungsfenster : public QDialog {
    Q_OBJECT
public:
    Verknuepfungsfenster(Verknuepfmodell &modell, QWidget *eltern);

    static std::span<const Steuerzeile> steuerelemente();

    // Shows the model and opens the window modally.
    void zeigen();
    void aktualisieren();

private:
    Verknuepfmodell &modell_;
    QLabel *ersteDateiStatus_, *zweiteDateiStatus_;
};

} // namespace quenlar
