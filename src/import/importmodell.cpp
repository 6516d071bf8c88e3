#include "importmodell.h"

#include <QFileInfo>

namespace quenlar {

namespace {
const QString erstFeldnamen = QStringLiteral("Erst Feldnamen auswählen!");
}

Importmodell::Importmodell(Falltabelle &tabelle, Falluebergabe &uebergabe, Dateibefehle &befehle, Dialoge *dialoge)
    : tabelle_(tabelle), uebergabe_(uebergabe), befehle_(befehle), dialoge_(dialoge)
{
    trotzdemFortfahren = [this] { return befehle_.trotzdemFortfahren(); };
    zumachen = [this] { befehle_.Zumachen(); };
    felderBox = Importtext::zielnamen();
}

void Importmodell::melde(Dialoge::Art art, const QString &text)
{
    if (dialoge_)
        dialoge_->meldung(art, text);
}

void Importmodell::aktualisieren()
{
    felderBox = Importtext::zielnamen(feldNamen ? feldNamen() : QStringList());
}

bool Importmodell::tabelleFreigeben()
{
    if (tabelle_.Fallanzahl > 0
        && !(dialoge_ && dialoge_->frage(QStringLiteral("ACHTUNG! Alle Daten werden gelöscht!\rTrotzdem importieren?"),
                                         Dialoge::Art::Fehler)))
        return false;
    return trotzdemFortfahren();
}

void Importmodell::NeuimportMClick()
{
    if (!tabelleFreigeben() || !dialoge_)
        return;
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
    if (zeilen.isEmpty()) {
        melde(Dialoge::Art::Fehler, QStringLiteral("Die Datei %1 ist leer.").arg(QFileInfo(gewaehlt).fileName()));
        return;
    }
    zumachen();
    if (befehle_.titel)
        befehle_.titel(QString());
    pfad = gewaehlt;
    const QStringList kopf = Importtext::zerlegen(zeilen.first());
    if (kopf.size() >= Importtext::MaxFelder)
        melde(Dialoge::Art::Warnung, QStringLiteral("Maximal 30 Felder importiert!"));
    importListe = Importtext::importListe(kopf);
    feldlisteNS.clear();
    position = -1;
    umordnenMAktiv = true;
    frisch = true;

    filter.text.clear();
    filter.spalte = Importtext::LeereSpalte;
    filterName.clear();
    filterBearbeitbar = false;
    filterAktiv = true;
    importAktiv = true;
    befehle_.schalter.umordnenAktiv = false;
    aktualisieren();
    if (fensterZeigen)
        fensterZeigen();
    // The imported table gets its name with "Datei speichern unter".
    befehle_.schalter.speichernAktiv = false;
}

void Importmodell::UmordnenMClick()
{
    aktualisieren();
    if (fensterZeigen)
        fensterZeigen();
}

void Importmodell::hinzuBClick(int zeile)
{
    if (feldlisteNS.size() > 10) {
        melde(Dialoge::Art::Einfach, QStringLiteral("Maximal 9 Felder"));
        return;
    }
    if (zeile < 0 || zeile >= importListe.size()) {
        melde(Dialoge::Art::Einfach, erstFeldnamen);
        return;
    }
    feldlisteNS.append(importListe[zeile]);
}

void Importmodell::wegBClick(int zeile)
{
    if (zeile >= 0 && zeile < feldlisteNS.size())
        feldlisteNS.removeAt(zeile);
}

void Importmodell::FeldlisteNSClick(int zeile)
{
    position = zeile;
}

void Importmodell::aufClick()
{
    if (position > 0 && position < feldlisteNS.size()) {
        feldlisteNS.move(position, position - 1);
        --position;
    }
}

void Importmodell::abClick()
{
    if (position >= 0 && position + 1 < feldlisteNS.size()) {
        feldlisteNS.move(position, position + 1);
        ++position;
    }
}

void Importmodell::Filter1PClick(int zeile)
{
    if (zeile < 0 || zeile >= importListe.size())
        return;
    filterName = importListe[zeile];
    filter.spalte = Importtext::spalteDesEintrags(importListe, zeile);
    filterBearbeitbar = true;
}

void Importmodell::ImportBClick()
{
    if (feldlisteNS.isEmpty()) {
        melde(Dialoge::Art::Einfach, erstFeldnamen);
        return;
    }
    importieren();
}

void Importmodell::UmordnenBClick()
{
    importieren();
}

void Importmodell::importieren()
{
    // Only "Leerfeld" assigned (or nothing, by "Umordnen"): every case would be nameless.
    const Importtext::Spalten spalten = Importtext::spalten(importListe, feldlisteNS);
    if (!Importtext::nenntFeld(spalten)) {
        melde(Dialoge::Art::Einfach, erstFeldnamen);
        return;
    }
    // The table may have been filled since the heading was read (the window was closed and a file
    // opened): a new import replaces it only after the same questions as "Neu importieren".
    if (frisch && (tabelle_.Fallanzahl > 0 || tabelle_.ungespeichert())) {
        if (!tabelleFreigeben())
            return;
        zumachen();
    }
    QStringList zeilen;
    QString fehler;
    if (!Importtext::lesen(pfad, zeilen, fehler)) {
        melde(Dialoge::Art::Fehler, fehler);
        return;
    }
    const int vorher = tabelle_.Fallanzahl;
    const Importtext::Ergebnis e =
        Importtext::fuellen(tabelle_, zeilen, spalten, filter, frisch ? 0 : importiert_, felderBox);
    if (e.anzahl == 0) {
        tabelle_.Fallanzahl = vorher;
        melde(Dialoge::Art::Information, QStringLiteral("Keinen  Datensatz gefunden!"));
        return;
    }
    frisch = false;
    importiert_ = e.anzahl;
    uebergabe_.jedenFallEntscheiden();
    befehle_.zeigeFall(1, false);
    befehle_.schalter.datenPSichtbar = true;
    befehle_.DateiButtons(true);
    befehle_.ListeFuellen();
    importAktiv = false;
    befehle_.schalter.umordnenAktiv = true;
    filterAktiv = false;
    melde(Dialoge::Art::Information, Importtext::erfolgsMeldung(e));
    const QString ersetzt = Importtext::ersetzungsMeldung(e.ersetzungen);
    if (!ersetzt.isEmpty())
        melde(Dialoge::Art::Warnung, ersetzt);
}

} // namespace quenlar
