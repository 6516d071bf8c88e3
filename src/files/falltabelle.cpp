#include "falltabelle.h"

#include "files/falldatei.h"

#include <QFileInfo>

namespace quenlar {

bool Falltabelle::anhaengen(const QString &pfad, QString &fehler)
{
    QList<Fallsatz> saetze;
    if (!Falldatei::lesen(pfad, Plaetze - Fallanzahl, saetze, fehler))
        return false;
    for (const Fallsatz &s : saetze)
        slots_[Fallanzahl++] = s;
    return true;
}

bool Falltabelle::Saven(int n, QString &fehler) const
{
    return Falldatei::schreiben(Dateipfad, slots_.data(), qBound(0, n, Plaetze), fehler);
}

bool Falltabelle::oeffnen(const QString &pfad, QString &fehler)
{
    const int vorher = Fallanzahl;
    Fallanzahl = 0;
    if (!anhaengen(pfad, fehler)) {
        Fallanzahl = vorher;
        return false;
    }
    aktuellerFall = 1;
    Dateiname = QFileInfo(pfad).fileName();
    Dateipfad = QFileInfo(pfad).absoluteFilePath();
    return true;
}

bool Falltabelle::speichernUnter(const QString &pfad, QString &fehler)
{
    if (!Falldatei::schreiben(pfad, slots_.data(), Fallanzahl, fehler))
        return false;
    Dateiname = QFileInfo(pfad).fileName();
    Dateipfad = QFileInfo(pfad).absoluteFilePath();
    return true;
}

void Falltabelle::standMerken()
{
    const int n = qBound(1, Fallanzahl, Plaetze);
    stand_ = QList<Fallsatz>(slots_.begin(), slots_.begin() + n);
    standAnzahl_ = Fallanzahl;
}

bool Falltabelle::ungespeichert() const
{
    const int n = qBound(1, Fallanzahl, Plaetze);
    if (Fallanzahl != standAnzahl_ || stand_.size() != n)
        return true;
    for (int i = 0; i < n; ++i)
        if (!gleicherInhalt(slots_[i], stand_[i]))
            return true;
    return false;
}

bool alleEntschieden(const Falltabelle &tabelle, Dialoge *dialoge)
{
    bool ergebnis = true;
    for (int i = 1; i <= tabelle.Fallanzahl; ++i)
        if (tabelle.fall(i).zelle(1) == u"x")
            ergebnis = false;
    if (!ergebnis && dialoge)
        dialoge->meldung(Dialoge::Art::Warnung,
                         QStringLiteral("  Sie müssen erst bei allen Schülern die\r"
                                        "  Versetzungsentscheidung prüfen! Geben Sie\r"
                                        "  bei jedem Schüler mindestens eine Note ein."));
    return ergebnis;
}

} // namespace quenlar
