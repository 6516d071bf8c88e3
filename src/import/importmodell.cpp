/*
 * Holds the state of one import and runs its commands without any window. neuimportStarten asks
 * for consent, lets the user pick a file, reads it and loads its heading's fields. The window then
 * edits zuordnung and the filter, and importieren reads the file again and fills the case table.
 * Consent lives in freigegeben_: it is set when a heading loads and cleared by abgebrochen,
 * umordnenStarten and each import run, so a later run asks again. Messages appear only when
 * dialoge_ is set.
 */
#include "importmodell.h"

#include <QFileInfo>

namespace quenlar {

namespace {
const QString erstFeldnamen = QStringLiteral("Erst Feldnamen auswählen!");
}

Importmodell::Importmodell(Falltabelle &tabelle, Falluebergabe &uebergabe, Dateibefehle &befehle, Dialoge *dialoge)
    : tabelle_(tabelle), uebergabe_(uebergabe), befehle_(befehle), dialoge_(dialoge)
{
    // These are defaults from the file commands. Importanbindung replaces them with the main
    // window's own.
    trotzdemFortfahren = [this] { return befehle_.trotzdemFortfahren(); };
    zumachen = [this] { befehle_.tabelleSchliessen(); };
    zielfelder = Importtext::zielnamen();
}

void Importmodell::melde(Dialoge::Art art, const QString &text)
{
    if (dialoge_)
        dialoge_->meldung(art, text);
}

void Importmodell::aktualisieren()
{
    // Without feldNamen, the empty list makes the seven free slots "Feld1".."Feld7".
    zielfelder = Importtext::zielnamen(feldNamen ? feldNamen() : QStringList());
}

bool Importmodell::tabelleFreigeben()
{
    // An empty table skips the warning. With cases and no dialoge_ the answer counts as no;
    // otherwise the unsaved-changes question follows.
    if (tabelle_.fallanzahl > 0
        && !(dialoge_ && dialoge_->frage(QStringLiteral("ACHTUNG! Alle Daten werden gelöscht!\rTrotzdem importieren?"),
                                         Dialoge::Art::Warnung)))
        return false;
    return trotzdemFortfahren();
}

void Importmodell::neuimportStarten()
{
    // Cleared first, so every early return below leaves no consent.
    freigegeben_ = false;
    if (!tabelleFreigeben() || !dialoge_)
        return;
    // Set false before the file choice, so a cancelled or unreadable start cannot leave an earlier
    // heading counted as fresh.
    frisch = false;
    const QString gewaehlt = dialoge_->dateiOeffnen(QStringLiteral("Import einer Textdatei"),
                                                    QStringLiteral("Importdatei (*.txt)"), befehle_.dialogordner);
    if (gewaehlt.isEmpty())
        return;
    // The heading is read before the open file is closed: a file that cannot be read leaves the
    // table as it was.
    QStringList zeilen;
    QString fehler;
    if (!Importtext::lesen(gewaehlt, zeilen, fehler)) {
        melde(Dialoge::Art::Fehler, fehler);
        return;
    }
    // The heading is the first line that is not blank. -1 means the file is empty or holds only
    // blank lines.
    const qsizetype kopf = Importtext::kopfIndex(zeilen);
    if (kopf < 0) {
        melde(Dialoge::Art::Fehler, QStringLiteral("Die Datei %1 ist leer.").arg(QFileInfo(gewaehlt).fileName()));
        return;
    }
    // The open table stays until the import brings cases: "Abbruch" changes nothing.
    freigegeben_ = true;
    pfad = gewaehlt;
    const QString weg = Importtext::weggelasseneMeldung(Importtext::weggelassen(zeilen[kopf]));
    if (!weg.isEmpty())
        melde(Dialoge::Art::Warnung, weg);
    // The heading's fields followed by the extra "Leerfeld" entry.
    importListe = Importtext::importListe(Importtext::zerlegen(zeilen[kopf]));
    zuordnung.clear();
    // -1 means no assignment row is chosen, so up and down do nothing.
    position = -1;
    umordnenMAktiv = true;
    frisch = true;

    filter.text.clear();
    filter.spalte = Importtext::LeereSpalte;
    filterName.clear();
    filterBearbeitbar = false;
    filterAktiv = true;
    importAktiv = true;
    // The table is no longer the last import, so Umordnen stays off until importieren succeeds.
    befehle_.moeglich.umordnenMoeglich = false;
    aktualisieren();
    if (fensterZeigen)
        fensterZeigen();
}

void Importmodell::abgebrochen()
{
    freigegeben_ = false;
}

void Importmodell::umordnenStarten()
{
    freigegeben_ = false;
    aktualisieren();
    if (fensterZeigen)
        fensterZeigen();
}

void Importmodell::feldHinzufuegen(int zeile)
{
    // The check lets an entry be added while there are at most 10, so the assignment can reach 11
    // entries, one per target slot.
    if (zuordnung.size() > 10) {
        melde(Dialoge::Art::Einfach, QStringLiteral("Maximal 9 Felder"));
        return;
    }
    if (zeile < 0 || zeile >= importListe.size()) {
        melde(Dialoge::Art::Einfach, erstFeldnamen);
        return;
    }
    // A field may be assigned twice. spalten finds both entries by lastIndexOf, so both read the
    // same column.
    zuordnung.append(importListe[zeile]);
}

void Importmodell::feldEntfernen(int zeile)
{
    if (zeile >= 0 && zeile < zuordnung.size())
        zuordnung.removeAt(zeile);
}

void Importmodell::feldpositionWaehlen(int zeile)
{
    position = zeile;
}

void Importmodell::feldNachOben()
{
    // Example: with four entries and position 2, the entry moves to row 1 and position follows it.
    if (position > 0 && position < zuordnung.size()) {
        zuordnung.move(position, position - 1);
        --position;
    }
}

void Importmodell::feldNachUnten()
{
    if (position >= 0 && position + 1 < zuordnung.size()) {
        zuordnung.move(position, position + 1);
        ++position;
    }
}

void Importmodell::filterWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= importListe.size())
        return;
    filterName = importListe[zeile];
    // "Leerfeld", the last entry, gives LeereSpalte, and any other row gives its 1-based column,
    // so row 0 becomes column 1.
    filter.spalte = Importtext::spalteDesEintrags(importListe, zeile);
    filterBearbeitbar = true;
}

bool Importmodell::neuimportAusfuehren()
{
    if (zuordnung.isEmpty()) {
        melde(Dialoge::Art::Einfach, erstFeldnamen);
        return false;
    }
    return importieren();
}

bool Importmodell::umordnenAusfuehren()
{
    return importieren();
}

// The file is read again from pfad, so changes made to it since the heading was read take effect.
bool Importmodell::importieren()
{
    // Only "Leerfeld" assigned (or nothing, by "Umordnen"): every case would be nameless.
    const Importtext::Spalten spalten = Importtext::spalten(importListe, zuordnung);
    if (!Importtext::nenntFeld(spalten)) {
        melde(Dialoge::Art::Einfach, erstFeldnamen);
        return false;
    }
    QStringList zeilen;
    QString fehler;
    if (!Importtext::lesen(pfad, zeilen, fehler)) {
        melde(Dialoge::Art::Fehler, fehler);
        return false;
    }
    // Only a fresh import over a table that has cases or unsaved changes makes the trial run and
    // may close the open table.
    if (frisch && (tabelle_.fallanzahl > 0 || tabelle_.ungespeichert())) {
        // A first import that finds nothing leaves the open table alone: counted on a scratch table.
        Falltabelle probe;
        if (Importtext::fuellen(probe, zeilen, spalten, filter, 0, zielfelder).anzahl == 0) {
            melde(Dialoge::Art::Information, QStringLiteral("Keinen  Datensatz gefunden!"));
            return false;
        }
        // Asked already by "Neu importieren", unless the window was left and shown again since
        // (a file may have been opened meanwhile): then the same questions come again.
        if (!freigegeben_ && !tabelleFreigeben())
            return false;
        // The open table is closed only after the trial found cases.
        zumachen();
    }
    freigegeben_ = false;
    const int vorher = tabelle_.fallanzahl;
    // A repeated import keeps the first importiert_ cases and renews only cases numbered above
    // that. A fresh import renews all cases.
    const Importtext::Ergebnis e =
        Importtext::fuellen(tabelle_, zeilen, spalten, filter, frisch ? 0 : importiert_, zielfelder);
    if (e.anzahl == 0) {
        // fuellen sets fallanzahl to 0 at its start, so the former count is restored when nothing
        // matched.
        tabelle_.fallanzahl = vorher;
        melde(Dialoge::Art::Information, QStringLiteral("Keinen  Datensatz gefunden!"));
        return false;
    }
    if (befehle_.titel)
        befehle_.titel(QString());
    frisch = false;
    // This count is kept for the next Umordnen, whose cases up to it keep their other values.
    importiert_ = e.anzahl;
    uebergabe_.jedenFallEntscheiden();
    befehle_.zeigeFall(1, false);
    befehle_.moeglich.datenBearbeitbar = true;
    befehle_.tabelleFreigeben(true);
    befehle_.listeFuellen();
    importAktiv = false;
    befehle_.moeglich.umordnenMoeglich = true;
    filterAktiv = false;
    melde(Dialoge::Art::Information, Importtext::erfolgsMeldung(e));
    const QString ersetzt = Importtext::ersetzungsMeldung(e.ersetzungen);
    if (!ersetzt.isEmpty())
        melde(Dialoge::Art::Warnung, ersetzt);
    return true;
}

} // namespace quenlar
