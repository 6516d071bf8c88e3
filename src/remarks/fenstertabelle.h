#pragma once
// The remark windows are built from tables of their controls, row by row as designed: kind,
// object name, caption and place. A '#' in a name or caption stands for the page number k of a
// control that each of the three pages carries.

#include "entry/gestaltung.h"

#include <QRect>
#include <QString>
#include <QTabWidget>

#include <array>

namespace quenlar {

struct Bemerkungssteuer {
    enum class Art { Seiten, Bearbeiten, Memo, Knopf, Regler, Anzeige };
    Art art;
    const char *name;
    const char *text;   // UTF-8
    QRect ort;          // on its page, for a control of each page
    bool jeSeite;
};

// `muster` with '#' replaced by k.
inline QString fuerSeite(const char *muster, int k)
{
    return QString::fromUtf8(muster).replace(u'#', QString::number(k));
}

// Builds the rows of `tabelle` on `flaeche`. The row of kind Seiten makes the tab control with
// three pages named by `seitenname` and captioned "Bemerkung k"; `erzeuge(row, k, parent)` makes
// every other control. Name, place and font come from the row. Returns the tab control.
template <std::size_t N, class Erzeuge>
QTabWidget *baueAusTabelle(const std::array<Bemerkungssteuer, N> &tabelle, QWidget *flaeche, const char *seitenname,
                           Erzeuge erzeuge)
{
    constexpr int Seiten = 3;
    QTabWidget *seiten = nullptr;
    for (const Bemerkungssteuer &s : tabelle)
        for (int k = 1; k <= (s.jeSeite ? Seiten : 1); ++k) {
            QWidget *w = nullptr;
            if (s.art == Bemerkungssteuer::Art::Seiten) {
                seiten = new QTabWidget(flaeche);
                for (int n = 1; n <= Seiten; ++n) {
                    auto *tab = new QWidget;
                    tab->setObjectName(fuerSeite(seitenname, n));
                    seiten->addTab(tab, QStringLiteral("Bemerkung %1").arg(n));
                }
                w = seiten;
            } else {
                w = erzeuge(s, k, s.jeSeite ? seiten->widget(k - 1) : flaeche);
            }
            w->setObjectName(fuerSeite(s.name, k));
            w->setGeometry(s.ort);
            setSchrift(w, 11);
        }
    return seiten;
}

} // namespace quenlar
