#pragma once
// The import and linking in the main window: the "Extras" items "Import einer Textdatei"
// ("Neu importieren", "Felder umordnen") and "Verknüpfen von Dateien". The windows are built when
// first opened.

#include "files/arbeitskontext.h"
#include "import/importmodell.h"
#include "import/verknuepfung.h"

#include <QObject>

class QAction;
class QMenu;

namespace quenlar {

class Importfenster;
class Verknuepfungsfenster;

class Importanbindung : public QObject {
    Q_OBJECT
public:
    // Adds the items to `extras`; lives as long as the main window.
    Importanbindung(const Arbeitskontext &kontext, QMenu *extras);

    Importmodell &modell() { return modell_; }
    Verknuepfmodell &verknuepfung() { return verknuepfung_; }

    void neuimportStarten();
    void umordnenStarten();
    void verknuepfungOeffnen();

private:
    Importfenster *form();
    // The main window shows the table and the file commands as the import left them.
    void zeigeHaupt();

    Arbeitskontext k_;
    Importmodell modell_;
    Verknuepfmodell verknuepfung_;
    QAction *umordnenAktion_ = nullptr;
    Importfenster *importfenster_ = nullptr;
    Verknuepfungsfenster *verknuepfungsfenster_ = nullptr;
};

} // namespace quenlar
