#include "importanbindung.h"

#include "import/importform.h"
#include "import/verknuepfform.h"
#include "shell/zimhaupt.h"

#include <QMenu>

namespace quenlar {

Importanbindung::Importanbindung(TZIMHaupt &haupt, QMenu *extras)
    : QObject(&haupt), haupt_(haupt), modell_(haupt.tabelle(), haupt.uebergabe(), haupt.befehle(), &haupt.dialoge()),
      verknuepfung_(&haupt.dialoge())
{
    setObjectName(QStringLiteral("Importanbindung"));
    modell_.trotzdemFortfahren = [this] { return haupt_.trotzdemFortfahren(); };
    modell_.zumachen = [this] { haupt_.Zumachen(); };
    modell_.fensterZeigen = [this] { form()->zeigen(); };
    modell_.feldNamen = [this] {
        QStringList n;
        for (int k = 1; k <= 7; ++k)
            n << haupt_.feldName(k);
        return n;
    };
    verknuepfung_.ordner = &haupt_.Dialogordner();

    QMenu *importM = extras->addMenu(QStringLiteral("&Import einer Textdatei"));
    importM->setObjectName(QStringLiteral("ImportM"));
    importM->menuAction()->setObjectName(QStringLiteral("ImportM"));
    QAction *neu = importM->addAction(QStringLiteral("&Neu importieren"));
    neu->setObjectName(QStringLiteral("NeuimportM"));
    connect(neu, &QAction::triggered, this, &Importanbindung::NeuimportMClick);
    umordnenM_ = importM->addAction(QStringLiteral("Felder &umordnen"));
    umordnenM_->setObjectName(QStringLiteral("UmordnenM"));
    umordnenM_->setEnabled(false);
    connect(umordnenM_, &QAction::triggered, this, &Importanbindung::UmordnenMClick);
    QAction *verk = extras->addAction(QStringLiteral("&Verknüpfen von Dateien"));
    verk->setObjectName(QStringLiteral("Verkuepf"));
    connect(verk, &QAction::triggered, this, &Importanbindung::VerkuepfClick);
}

TImportForm *Importanbindung::form()
{
    if (!importForm_) {
        importForm_ = new TImportForm(modell_, &haupt_);
        connect(importForm_, &TImportForm::geaendert, this, &Importanbindung::zeigeHaupt);
    }
    return importForm_;
}

void Importanbindung::zeigeHaupt()
{
    haupt_.zeigeModell();
    haupt_.zeigeDateien();
}

void Importanbindung::NeuimportMClick()
{
    modell_.NeuimportMClick();
    umordnenM_->setEnabled(modell_.umordnenMAktiv);
    zeigeHaupt();
}

void Importanbindung::UmordnenMClick()
{
    modell_.UmordnenMClick();
}

void Importanbindung::VerkuepfClick()
{
    if (!verknuepfForm_)
        verknuepfForm_ = new TVerknuepfForm(verknuepfung_, &haupt_);
    verknuepfForm_->zeigen();
}

} // namespace quenlar
