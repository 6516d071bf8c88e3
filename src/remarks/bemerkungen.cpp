/*
 * Builds the remarks window and the template window only on first request, parents both to the
 * main window and wires them back: remark edits are passed on as geaendert, name edits go into the
 * settings through k_.setFeldName, and a template transfer is pasted into the remarks window.
 * zeigen() pushes the current case's remarks, caption and transfer state into whichever windows
 * exist, and each creator calls it at once, so a new window never starts empty. testmodus()
 * remembers which windows were visible, hides them and brings those back afterwards.
 */
#include "bemerkungen.h"

#include "files/dateibefehle.h"
#include "files/falluebergabe.h"
#include "remarks/vorlagenfenster.h"
#include "remarks/bemerkungsfenster.h"

#include <utility>

namespace quenlar {

Bemerkungen::Bemerkungen(const Arbeitskontext &kontext)
    : QObject(kontext.fenster), k_(kontext)
{
}

Bemerkungsfenster *Bemerkungen::bemPF()
{
    if (bemPF_)
        return bemPF_;
    bemPF_ = new Bemerkungsfenster(&k_.dialoge, k_.fenster);
    std::array<QString, Bemerkungsfenster::Seiten> namen;
    // Page k takes setting name 8 + k: k = 1 reads feldName(9) into namen[0].
    for (int k = 1; k <= Bemerkungsfenster::Seiten; ++k)
        namen[k - 1] = k_.feldName(8 + k);
    bemPF_->setNamen(namen);
    connect(bemPF_, &Bemerkungsfenster::geaendert, this, &Bemerkungen::geaendert);
    // Names 9 to 11 of the settings, written at program end.
    connect(bemPF_, &Bemerkungsfenster::umbenannt, this, [this](int k, const QString &t) { k_.setFeldName(8 + k, t); });
    // This refreshes the other window too if it exists; the new one gets the current remarks
    // before it is ever shown.
    zeigen();
    return bemPF_;
}

Vorlagenfenster *Bemerkungen::bemAuswahl()
{
    if (bemAuswahl_)
        return bemAuswahl_;
    bemAuswahl_ = new Vorlagenfenster(&k_.dialoge, k_.programmordner, k_.fenster, &k_.befehle.wache);
    connect(bemAuswahl_, &Vorlagenfenster::uebertragen, this, &Bemerkungen::uebertragen);
    zeigen();
    return bemAuswahl_;
}

void Bemerkungen::zeigen()
{
    const Dateibefehle &b = k_.befehle;
    if (bemPF_)
        bemPF_->zeigen(k_.uebergabe.daten().bemerkungen, b.bemerkungenTitel);
    if (bemAuswahl_)
        bemAuswahl_->setUebertragen(b.moeglich.tabelleBearbeitbar, b.uebertragenTitel);
}

void Bemerkungen::testmodus(bool an)
{
    if (an) {
        // A second test without the decision mode between keeps what the first remembered.
        pfVorTest_ = pfVorTest_ || (bemPF_ && bemPF_->isVisible());
        auswahlVorTest_ = auswahlVorTest_ || (bemAuswahl_ && bemAuswahl_->isVisible());
        if (bemPF_)
            bemPF_->hide();
        if (bemAuswahl_)
            bemAuswahl_->hide();
        return;
    }
    // std::exchange clears the flag as it reads it, so a second testmodus(false) reopens nothing.
    if (std::exchange(pfVorTest_, false))
        bemerkungenUmschalten();
    if (std::exchange(auswahlVorTest_, false))
        bemAuswahl()->show();
}

bool Bemerkungen::vorlagenFreigeben()
{
    // Without a template window there is nothing unsaved to ask about.
    return !bemAuswahl_ || bemAuswahl_->trotzdemFortfahren();
}

void Bemerkungen::uebertragen(int k)
{
    // The teacher sees where the passage went.
    bemerkungenUmschalten();
    bemPF()->einfuegen(k);
}

void Bemerkungen::bemerkungenUmschalten()
{
    bemPF()->show();
    // bemPF_ is set here, since bemPF() on the line above made the window if needed.
    bemPF_->raise();
}

void Bemerkungen::vorlagenfensterOeffnen()
{
    bemAuswahl()->show();
    bemAuswahl_->raise();
}

void Bemerkungen::bemerkungsfensterOeffnen()
{
    // The remarks first: they get the best place, the templates and the list what is left.
    k_.nebeneinander({bemPF(), bemAuswahl(), k_.schuelerliste()});
    bemPF_->raise();
}

void Bemerkungen::bemerkungsfensterSchliessen()
{
    if (bemAuswahl_)
        bemAuswahl_->close();
    if (bemPF_)
        bemPF_->close();
    k_.schuelerliste()->close();
}

} // namespace quenlar
