#include "fenstereinstellungen.h"

#include "base/programmordner.h"
#include "files/textexport.h"

#include <QDate>

namespace quenlar {

Fenstereinstellungen::Fenstereinstellungen(const QString &programmordner)
    : programmordner_(programmordner)
{
}

bool Fenstereinstellungen::lesen()
{
    const bool gelesen = werte_.lesen(einstellungsPfad(programmordner_));
    if (gelesen) {
        gelesenerZustand_ = werte_.fensterZustand();
        for (int n = 1; n <= Einstellungen::NamenAnzahl; ++n)
            feldNamen_[n] = werte_.name(n);
        // A school year the file could not give is today's, as on a first start.
        if (werte_.zurueckgesetzt().contains(QStringLiteral("Schuljahr")))
            werte_.setSchuljahr(schuljahrAm(QDate::currentDate()));
    } else {
        werte_ = Einstellungen();
        // A teacher starting today decides by today's rules; 2005/2006 is only a choice in the menu.
        werte_.setSchuljahr(schuljahrAm(QDate::currentDate()));
        erststart_ = true;
        for (int n = 1; n <= 8; ++n)
            feldNamen_[n] = QStringLiteral("Feld%1").arg(n);
    }
    // The remark titles as shown ("Bemerkung n" for an empty name), so that is what is written back.
    for (int n = 9; n <= Einstellungen::NamenAnzahl; ++n)
        feldNamen_[n] = werte_.bemerkungTitel(n - 8);
    return gelesen;
}

QStringList Fenstereinstellungen::repariert()
{
    const QStringList zurueck = werte_.zurueckgesetzt();
    if (!zurueck.isEmpty())
        werte_.schreiben(einstellungsPfad(programmordner_, true));
    return zurueck;
}

std::array<QString, Fallsatz::Felder> Fenstereinstellungen::datenfeldNamen() const
{
    std::array<QString, Fallsatz::Felder> namen;
    for (int k = 1; k <= Fallsatz::Felder; ++k)
        namen[k - 1] = k <= 8 ? feldNamen_[k] : QStringLiteral("Feld%1").arg(k);
    return namen;
}

Exportbeschriftung Fenstereinstellungen::beschriftung() const
{
    Exportbeschriftung b;
    for (int k = 1; k <= 8; ++k)
        b.felder[k - 1] = feldNamen_[k];
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k)
        if (!feldNamen_[8 + k].isEmpty())
            b.bemerkungen[k - 1] = feldNamen_[8 + k];
    return b;
}

void Fenstereinstellungen::merken(QPoint ort, int zustand, const QString &dateiname, int schuljahr)
{
    werte_.setFensterPosition(ort.x(), ort.y());
    werte_.setDateiname(dateiname.left(30));
    werte_.setFensterZustand(zustand);
    werte_.setSchuljahr(schuljahr);
    for (int n = 1; n <= Einstellungen::NamenAnzahl; ++n)
        werte_.setName(n, feldNamen_[n].left(50));
}

bool Fenstereinstellungen::schreiben(QString &fehler) const
{
    return werte_.schreiben(einstellungsPfad(programmordner_, true), &fehler);
}

QString Fenstereinstellungen::pfad() const
{
    return einstellungsPfad(programmordner_);
}

} // namespace quenlar
