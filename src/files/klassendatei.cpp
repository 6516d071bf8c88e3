#include "klassendatei.h"

namespace quenlar {

Klassendatei::Klassendatei(Notenmodell &modell, Dialoge *dialoge, QObject *parent)
    : QObject(parent),
      uebergabe_(std::make_unique<Falluebergabe>(modell, tabelle_, dialoge)),
      befehle_(std::make_unique<Dateibefehle>(modell, tabelle_, *uebergabe_, dialoge))
{
    befehle_->titel = [this](const QString &t) { emit dateinameGeaendert(t); };
    befehle_->status = [this](const QString &t) { emit statusmeldung(t); };
    befehle_->zwischendurch = [this] { emit zwischenstand(); };
}

Klassendatei::~Klassendatei() = default;

void Klassendatei::neueDatei()
{
    ausfuehren([this] { befehle_->NeueDateianlegen1Click(); });
}

void Klassendatei::oeffnen()
{
    ausfuehren([this] { befehle_->OeffnenClick(); });
}

bool Klassendatei::oeffnen(const QString &pfad)
{
    bool offen = false;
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
    ausfuehren([this] { befehle_->SpeichernClick(); });
}

void Klassendatei::speichernUnter()
{
    ausfuehren([this] { befehle_->SpeichernUClick(); });
}

void Klassendatei::schliessen()
{
    ausfuehren([this] { befehle_->DateiendeClick(); });
}

void Klassendatei::zumachen()
{
    ausfuehren([this] { befehle_->Zumachen(); });
}

void Klassendatei::fallInAndereDatei()
{
    ausfuehren([this] { befehle_->TestfallBclick(); });
}

void Klassendatei::nachNamenSortieren()
{
    ausfuehren([this] { befehle_->NachNamen1Click(); });
}

void Klassendatei::neuerFall()
{
    ausfuehren([this] { befehle_->NeuerDateiFallClick(); });
}

void Klassendatei::fallLoeschen()
{
    ausfuehren([this] { befehle_->FallloeschenClick(); });
}

void Klassendatei::blaettern(Richtung r)
{
    ausfuehren([this, r] {
        switch (r) {
        case Richtung::Anfang: befehle_->anfangBClick(); break;
        case Richtung::Zurueck: befehle_->obenBClick(); break;
        case Richtung::Vor: befehle_->untenBClick(); break;
        case Richtung::Ende: befehle_->endeBClick(); break;
        }
    });
}

void Klassendatei::fallWaehlen(int zeile)
{
    ausfuehren([this, zeile] { befehle_->ListenClick(zeile); });
}

void Klassendatei::listeFuellen()
{
    ausfuehren([this] { befehle_->ListeFuellen(); });
}

void Klassendatei::datenBearbeitet(int zeile, const QString &text)
{
    ausfuehren([&] {
        if (zeile == 0)
            befehle_->NameEChange(text);
        else if (zeile == 1)
            befehle_->VornameEChange(text);
        else if (zeile == 2)
            befehle_->Wpf2EChange(text);
        else
            befehle_->FeldEChange(zeile - 2, text);
    });
}

void Klassendatei::bemerkungBearbeitet(int k, const QString &text)
{
    ausfuehren([&] { befehle_->BemerkungChange(k, text); });
}

void Klassendatei::fachFuerAlle(int slot, bool nurShift)
{
    ausfuehren([&] { befehle_->SpoMouseUp(slot, nurShift); });
    emit fuerAlleBeendet();
}

void Klassendatei::fachFuerAlleAusMenue(int position)
{
    ausfuehren([&] { befehle_->Religion1Click(position); });
    emit fuerAlleBeendet();
}

void Klassendatei::klasseFuerAlle(TJahrgang klasse, bool nurShift)
{
    ausfuehren([&] { befehle_->Jahr11MouseUp(klasse, nurShift); });
    emit fuerAlleBeendet();
}

} // namespace quenlar
