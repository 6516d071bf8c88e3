#pragma once
// The import window "Importieren": the fields of the import file, the assignment to the case
// fields, the filter, and the buttons. It shows the import model and passes clicks to it.

#include "base/fenstertabelle.h"
#include "import/importmodell.h"

#include <QDialog>

#include <span>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quenlar {

// Makes `fenster` a modal window of the fixed inner size `innen`, titled `titel`, filled by a pale
// yellow panel `panelName` that carries the controls of `tabelle`; returns the panel. The import
// and the linking window share this frame.
QFrame *baueImportfenster(QDialog *fenster, const char *name, const QString &titel, QSize innen,
                          const char *panelName, std::span<const Steuerzeile> tabelle);

class Importfenster : public QDialog {
    Q_OBJECT
public:
    Importfenster(Importmodell &modell, QWidget *eltern);

    static std::span<const Steuerzeile> steuerelemente();

    // Rebuilds the target list from the captions, shows the model, and opens the window modally.
    void zeigen();
    // Shows the model's state.
    void aktualisieren();

signals:
    // The import changed the table: the main window shows it.
    void geaendert();

private:
    template <class T> T *kind(const char *name) const;
    int gewaehlt(QListWidget *liste) const;
    // Runs a model command, shows the result, and tells the main window when `tabelle` is set.
    template <class F> void befehl(F &&f, bool tabelle = false);

    Importmodell &modell_;
    QListWidget *importListe_, *zuordnung_, *zielfelder_;
    QPushButton *filterspalte_, *importKnopf_, *umordnenKnopf_;
    QLineEdit *filtertext_;
    QRadioButton *enthaelt_, *gleich_;
    QWidget *filtertafel_, *filtertextLabel_;
    QLabel *dateiStatus_;
};

} // namespace quenlar
