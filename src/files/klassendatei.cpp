/*
 * Holds the case table and builds the transfer and the file commands on it, turning the commands'
 * callbacks into signals. Each public command hands one Dateibefehle call to ausfuehren, which
 * does nothing while a change for all pupils runs and emits geaendert after it has run. The three
 * changes for all pupils also emit fuerAlleBeendet afterwards, whether or not ausfuehren let them
 * run.
 */
#include "klassendatei.h"

namespace quenlar {

// Members are built in declaration order: tabelle_ exists before uebergabe_ gets a reference to
// it, and uebergabe_ before befehle_ dereferences it.
Klassendatei::Klassendatei(Notenmodell &modell, Dialoge *dialoge, QObject *parent)
    : QObject(parent),
      uebergabe_(std::make_unique<Falluebergabe>(modell, tabelle_, dialoge)),
      befehle_(std::make_unique<Dateibefehle>(modell, tabelle_, *uebergabe_, dialoge))
{
    // The commands know nothing of Qt signals; these lambdas forward their caption, status and
    // intermediate-state reports.
    befehle_->titel = [this](const QString &t) { emit dateinameGeaendert(t); };
    befehle_->status = [this](const QString &t) { emit statusmeldung(t); };
    befehle_->zwischendurch = [this] { emit zwischenstand(); };
}

// Members are destroyed in reverse order, so befehle_ goes first, then uebergabe_, then the table
// both of them refer to.
Klassendatei::~Klassendatei() = default;

void Klassendatei::neueDatei()
{
    ausfuehren([this] { befehle_->neueDateiAnlegen(); });
}

void Klassendatei::oeffnen()
{
    ausfuehren([this] { befehle_->dateiOeffnen(); });
}

bool Klassendatei::oeffnen(const QString &pfad)
{
    bool offen = false;
    // Captured by reference; when a change for all pupils runs, the lambda never runs and false is
    // returned.
    ausfuehren([&] { offen = befehle_->oeffnen(pfad); });
    return offen;
}

bool Klassendatei::wiederherstellen(const Wiederherstellungskopie &kopie)
{
    bool offen = false;
    ausfuehren([&] { offen = befehle_->wiederherstellen(kopie); });
    return offen;
}

void Klassendatei::speichern()
{
    ausfuehren([this] { befehle_->dateiSpeichern(); });
}

void Klassendatei::speichernUnter()
{
    ausfuehren([this] { befehle_->dateiSpeichernUnter(); });
}

void Klassendatei::schliessen()
{
    ausfuehren([this] { befehle_->dateiSchliessen(); });
}

void Klassendatei::zumachen()
{
    ausfuehren([this] { befehle_->tabelleSchliessen(); });
}

void Klassendatei::fallInAndereDatei()
{
    ausfuehren([this] { befehle_->fallInAndereDatei(); });
}

void Klassendatei::nachNamenSortieren()
{
    ausfuehren([this] { befehle_->nachNamenSortieren(); });
}

void Klassendatei::neuerFall()
{
    ausfuehren([this] { befehle_->neuerFall(); });
}

void Klassendatei::fallLoeschen()
{
    ausfuehren([this] { befehle_->fallLoeschen(); });
}

void Klassendatei::blaettern(Richtung r)
{
    ausfuehren([this, r] {
        switch (r) {
        case Richtung::Anfang: befehle_->ersterFall(); break;
        case Richtung::Zurueck: befehle_->vorherigerFall(); break;
        case Richtung::Vor: befehle_->naechsterFall(); break;
        case Richtung::Ende: befehle_->letzterFall(); break;
        }
    });
}

void Klassendatei::fallWaehlen(int zeile)
{
    ausfuehren([this, zeile] { befehle_->fallAusListe(zeile); });
}

void Klassendatei::listeFuellen()
{
    ausfuehren([this] { befehle_->listeFuellen(); });
}

void Klassendatei::datenBearbeitet(int zeile, const QString &text)
{
    // Rows from 3 onward are the free fields counted from 1: row 3 edits free field 1, row 5 free
    // field 3.
    ausfuehren([&] {
        if (zeile == 0)
            befehle_->nameGeaendert(text);
        else if (zeile == 1)
            befehle_->vornameGeaendert(text);
        else if (zeile == 2)
            befehle_->wpuTextGeaendert(text);
        else
            befehle_->freiesFeldGeaendert(zeile - 2, text);
    });
}

void Klassendatei::bemerkungBearbeitet(int k, const QString &text)
{
    ausfuehren([&] { befehle_->bemerkungGeaendert(k, text); });
}

void Klassendatei::fachFuerAlle(int slot, bool nurShift)
{
    ausfuehren([&] { befehle_->fachFuerAlleUmschalten(slot, nurShift); });
    // Emitted even when ausfuehren refused the command, so listeners always learn that the run is
    // over.
    emit fuerAlleBeendet();
}

void Klassendatei::fachFuerAlleAusMenue(int position)
{
    ausfuehren([&] { befehle_->fachFuerAlleAusMenue(position); });
    emit fuerAlleBeendet();
}

void Klassendatei::klasseFuerAlle(Jahrgang klasse, bool nurShift)
{
    ausfuehren([&] { befehle_->klasseFuerAlleSetzen(klasse, nurShift); });
    emit fuerAlleBeendet();
}

} // namespace quenlar
