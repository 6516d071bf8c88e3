#pragma once
// The remarks subsystem in the main window: the remarks window and the template window, made
// when first opened, kept in step with the current case, and the commands that show, arrange
// and close them. The main window creates one, forwards the menu items and the BBem button to
// it and writes the remarks it reports into the current case.

#include "files/arbeitskontext.h"

#include <QObject>
#include <QString>

namespace quenlar {

class Vorlagenfenster;
class Bemerkungsfenster;

class Bemerkungen : public QObject {
    Q_OBJECT
public:
    explicit Bemerkungen(const Arbeitskontext &kontext);

    // The windows, made on first use.
    Bemerkungsfenster *bemPF();
    Vorlagenfenster *bemAuswahl();
    // The windows if made already, else null.
    Bemerkungsfenster *bemPFWennDa() const { return bemPF_; }
    Vorlagenfenster *bemAuswahlWennDa() const { return bemAuswahl_; }

    void bemerkungenUmschalten();
    void vorlagenfensterOeffnen();
    void bemerkungsfensterOeffnen();
    void bemerkungsfensterSchliessen();

    // The test mode shows drawn pupils of a Testdatei: remarks typed there would go nowhere. The
    // windows close for it (keeping their contents) and those that were open come back after it.
    void testmodus(bool an);

    // Before the program ends: unsaved templates get their question. False: the teacher keeps them.
    bool vorlagenFreigeben();

    // Shows the current case's remarks and names in the windows made so far.
    void zeigen();

signals:
    // Remark k of the current case edited: the whole text in the record's form.
    void geaendert(int k, const QString &satztext);

private:
    void uebertragen(int k);

    Arbeitskontext k_;
    Bemerkungsfenster *bemPF_ = nullptr;
    Vorlagenfenster *bemAuswahl_ = nullptr;
    bool pfVorTest_ = false, auswahlVorTest_ = false;
};

} // namespace quenlar
