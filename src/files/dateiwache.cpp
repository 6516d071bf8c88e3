/*
 * Keeps one snapshot per file, keyed by its absolute path, and before a write compares that
 * snapshot with the file on disk. Only a difference leads to the three-way question through
 * Dialoge. After each successful write the snapshot is taken anew, so the window's own writes
 * never later count as another program's change.
 */
#include "dateiwache.h"

#include "base/dialoge.h"

#include <QHashFunctions>
#include <QFile>
#include <QFileInfo>

namespace quenlar {

Dateistand Dateistand::von(const QString &pfad)
{
    Dateistand s;
    QFile f(pfad);
    // A file that cannot be opened gives the default state with vorhanden false, which anderer
    // never treats as changed.
    if (!f.open(QIODevice::ReadOnly))
        return s;
    s.vorhanden = true;
    s.groesse = f.size();
    // zeit is recorded but never compared: anderer goes by size and hash alone.
    s.zeit = QFileInfo(f).lastModified();
    // Told apart within one run only, from accidents rather than attackers: Qt's own hash is
    // enough and keeps opening a file quick.
    const QByteArray bytes = f.readAll();
    s.pruefsumme = qHash(QByteArrayView(bytes), 0);
    return s;
}

bool Dateistand::anderer(const Dateistand &jetzt) const
{
    if (!vorhanden || !jetzt.vorhanden)
        return false;
    return groesse != jetzt.groesse || pruefsumme != jetzt.pruefsumme;
}

QString Dateiwache::schluessel(const QString &pfad)
{
    // The absolute path is the key, so a relative and an absolute spelling of one file share an
    // entry.
    return QFileInfo(pfad).absoluteFilePath();
}

void Dateiwache::merken(const QString &pfad)
{
    staende_.insert(schluessel(pfad), Dateistand::von(pfad));
}

void Dateiwache::vergessen(const QString &pfad)
{
    staende_.remove(schluessel(pfad));
}

Dateiwache::Ergebnis Dateiwache::ueberschreiben(const QString &pfad, const std::function<bool()> &schreiben)
{
    const auto bekannt = staende_.constFind(schluessel(pfad));
    // A path never remembered is written without a question.
    if (bekannt != staende_.cend() && bekannt->anderer(Dateistand::von(pfad))) {
        // Without Dialoge there is no way to ask, so the write is dropped rather than risked.
        if (!dialoge_)
            return Ergebnis::Abgebrochen;
        const int wahl = dialoge_->auswahl(
            Dialoge::Art::Warnung,
            QStringLiteral("Die Datei %1 wurde seit dem Öffnen von einem anderen Programm geändert.")
                .arg(QFileInfo(pfad).fileName()),
            {QStringLiteral("Überschreiben"), QStringLiteral("Unter anderem Namen speichern …"),
             QStringLiteral("Abbrechen")});
        // wahl is the button index: 0 writes, 1 asks the caller for a new name, any other value
        // cancels.
        if (wahl == 1)
            return Ergebnis::AndererName;
        if (wahl != 0)
            return Ergebnis::Abgebrochen;
    }
    if (!schreiben())
        return Ergebnis::Fehlgeschlagen;
    // The new bytes become the known state, so the next save over the same file asks nothing.
    merken(pfad);
    return Ergebnis::Geschrieben;
}

} // namespace quenlar
