/*
 * Ties import and linking to the main window. The constructor builds both models from the work
 * context, routes the import model's callbacks to the context, and adds the menu items with their
 * slots. Each window is created on first use and kept, with the main window as its parent. A new
 * import refreshes the main window's table, and "Felder umordnen" follows the model's kopfGelesen.
 */
#include "importanbindung.h"

#include "files/dateibefehle.h"
#include "import/importfenster.h"
#include "import/verknuepfungsfenster.h"

#include <QMenu>

namespace quenlar {

// modell_ and verknuepfung_ take references into k_, so k_ must stay declared before them; members
// are initialised in declaration order.
Importanbindung::Importanbindung(const Arbeitskontext &kontext, QMenu *extras)
    : QObject(kontext.fenster), k_(kontext), modell_(k_.tabelle, k_.uebergabe, k_.befehle, &k_.dialoge),
      verknuepfung_(&k_.dialoge)
{
    setObjectName(QStringLiteral("Importanbindung"));
    // These callbacks replace the model's defaults, the file commands' own, with the context's.
    // They capture this, which lives as long as the model.
    modell_.trotzdemFortfahren = [this] { return k_.trotzdemFortfahren(); };
    modell_.zumachen = [this] { k_.zumachen(); };
    modell_.fensterZeigen = [this] { form()->zeigen(); };
    modell_.feldNamen = [this] {
        QStringList n;
        // The captions of free fields 1..7 are read at each call, so a caption renamed later
        // appears the next time the window is shown.
        for (int k = 1; k <= 7; ++k)
            n << k_.feldName(k);
        return n;
    };
    verknuepfung_.ordner = &k_.befehle.dialogordner;

    QMenu *importM = extras->addMenu(QStringLiteral("&Import einer Textdatei"));
    importM->setObjectName(QStringLiteral("ImportM"));
    importM->menuAction()->setObjectName(QStringLiteral("ImportM"));
    QAction *neu = importM->addAction(QStringLiteral("&Neu importieren"));
    neu->setObjectName(QStringLiteral("NeuimportM"));
    connect(neu, &QAction::triggered, this, &Importanbindung::neuimportStarten);
    umordnenAktion_ = importM->addAction(QStringLiteral("Felder &umordnen"));
    umordnenAktion_->setObjectName(QStringLiteral("UmordnenM"));
    // The item stays disabled until neuimportStarten finds a heading was read.
    umordnenAktion_->setEnabled(false);
    connect(umordnenAktion_, &QAction::triggered, this, &Importanbindung::umordnenStarten);
    QAction *verk = extras->addAction(QStringLiteral("&Verknüpfen von Dateien"));
    verk->setObjectName(QStringLiteral("Verkuepf"));
    connect(verk, &QAction::triggered, this, &Importanbindung::verknuepfungOeffnen);
}

Importfenster *Importanbindung::form()
{
    // Built once and reused. Its geaendert signal makes the main window show the table again.
    if (!importfenster_) {
        importfenster_ = new Importfenster(modell_, k_.fenster);
        connect(importfenster_, &Importfenster::geaendert, this, &Importanbindung::zeigeHaupt);
    }
    return importfenster_;
}

void Importanbindung::zeigeHaupt()
{
    k_.tabelleGeaendert();
}

void Importanbindung::neuimportStarten()
{
    modell_.neuimportStarten();
    umordnenAktion_->setEnabled(modell_.kopfGelesen);
    zeigeHaupt();
}

void Importanbindung::umordnenStarten()
{
    modell_.umordnenStarten();
}

void Importanbindung::verknuepfungOeffnen()
{
    if (!verknuepfungsfenster_)
        verknuepfungsfenster_ = new Verknuepfungsfenster(verknuepfung_, k_.fenster);
    verknuepfungsfenster_->zeigen();
}

} // namespace quenlar
