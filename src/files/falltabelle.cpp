/*
 * Loads, saves and tracks the in-memory case slots against their Falldatei. Loading goes through
 * anhaengen, which oeffnen wraps after setting the count to zero. standMerken snapshots the slots
 * so that ungespeichert can later compare their content.
 */
#include "falltabelle.h"

#include "files/falldatei.h"

#include <QFileInfo>

namespace quenlar {

bool Falltabelle::anhaengen(const QString &pfad, QString &fehler)
{
    QList<Fallsatz> saetze;
    // Only the free slots are offered as the limit, so a file that does not fit is refused before
    // any slot is written.
    if (!Falldatei::lesen(pfad, Plaetze - fallanzahl, saetze, fehler))
        return false;
    for (const Fallsatz &s : saetze)
        slots_[fallanzahl++] = s;
    return true;
}

bool Falltabelle::speichern(int n, QString &fehler) const
{
    // Clamping keeps the write inside the 100 slots whatever n the caller passes.
    return Falldatei::schreiben(dateipfad, slots_.data(), qBound(0, n, Plaetze), fehler);
}

bool Falltabelle::oeffnen(const QString &pfad, QString &fehler)
{
    const int vorher = fallanzahl;
    fallanzahl = 0;
    if (!anhaengen(pfad, fehler)) {
        // lesen fills no slot on failure, so restoring the count restores the whole table.
        fallanzahl = vorher;
        return false;
    }
    aktuellerFall = 1;
    dateiname = QFileInfo(pfad).fileName();
    dateipfad = QFileInfo(pfad).absoluteFilePath();
    return true;
}

bool Falltabelle::speichernUnter(const QString &pfad, QString &fehler)
{
    if (!Falldatei::schreiben(pfad, slots_.data(), fallanzahl, fehler))
        return false;
    dateiname = QFileInfo(pfad).fileName();
    dateipfad = QFileInfo(pfad).absoluteFilePath();
    return true;
}

void Falltabelle::standMerken()
{
    // At least one slot is kept, so the working record in slot 1 is tracked even with no file
    // open.
    const int n = qBound(1, fallanzahl, Plaetze);
    stand_ = QList<Fallsatz>(slots_.begin(), slots_.begin() + n);
    standAnzahl_ = fallanzahl;
}

bool Falltabelle::ungespeichert() const
{
    const int n = qBound(1, fallanzahl, Plaetze);
    if (fallanzahl != standAnzahl_ || stand_.size() != n)
        return true;
    for (int i = 0; i < n; ++i)
        if (!gleicherInhalt(slots_[i], stand_[i]))
            return true;
    return false;
}

bool alleEntschieden(const Falltabelle &tabelle, Dialoge *dialoge)
{
    bool ergebnis = true;
    for (int i = 1; i <= tabelle.fallanzahl; ++i)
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
