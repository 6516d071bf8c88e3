/*
 * Holds the entry's editable state (each subject's grade text, group and flags, class, courses,
 * school year) and turns each edit into a new decision. Edit handlers change fields and then call
 * entscheide. entscheide builds a Notensatz, runs the decider, copies back the groups it changed,
 * and hands the result to anbindung_ unless a case is being loaded. A class change runs
 * klasseWaehlen, klasseAuslegen, then auslegen, which resets groups, WPU, learning areas and
 * courses, and ends in a decision. merk10A_ keeps two grades across a trip from 10A to 10B and
 * back.
 */
#include "notenmodell.h"

#include <utility>

namespace quenlar {

namespace {
constexpr std::array<int, 6> imLernbereich10A{Biologie, Physik, Chemie, Technik, Wirtschaft, Hauswirtschaft};

QString nameVon(int slot)
{
    const auto n = fachName(slot);
    return QString::fromUtf8(n.data(), qsizetype(n.size()));
}
} // namespace

// Slots outside Religion to Sport, or subjects not in the class, are silently locked. An excluded
// subject has to be re-included first.
Hindernis FachZustand::umschaltHindernis(int slot) const
{
    if (slot < Religion || slot > Sport || !inDerKlasse)
        return Hindernis::Gesperrt;
    return ausgeschlossen() ? Hindernis::Ausgeschlossen : Hindernis::Keins;
}

// Switching a subject out of the count also erases its grade.
void FachZustand::schalten(Fachgruppe neu)
{
    gruppe = neu;
    wahlNachGruppe();
    if (neu == NichtGezaehlt)
        note.clear();
}

void FachZustand::wahlNachGruppe()
{
    // Any group above NichtGezaehlt asks for a grade.
    wahl = gruppe == NichtGezaehlt ? Fachwahl::Abgewaehlt : Fachwahl::Gewaehlt;
    noteGefragt = gruppe > NichtGezaehlt;
}

Hindernis FachZustand::ausschlussHindernis() const
{
    if (!inDerKlasse)
        return Hindernis::Gesperrt;
    return abgewaehlt() ? Hindernis::Abgewaehlt : Hindernis::Keins;
}

Notenmodell::Notenmodell(Dialoge *dialoge)
    : dialoge_(dialoge)
{
    // A fresh entry: every grade "4", the core subjects in group I, class 6 laid out.
    for (int k = 1; k <= FachAnzahl; ++k)
        fach[k].gruppe = klassenGruppe(6, k);
    fach[Arbeitslehre].gruppe = NichtGezaehlt;
    fach[Naturwissenschaften].gruppe = NichtGezaehlt;
    auslegen();
}

bool Notenmodell::istGueltigeNote(const QString &text)
{
    return quenlar::istGueltigeNote(alsNote(text));
}

Note Notenmodell::alsNote(const QString &text)
{
    // Only the first character counts: "45" reads as 4, and empty text reads as 0.
    return quenlar::alsNote(text.isEmpty() ? 0 : text[0].unicode());
}

Regelwerk Notenmodell::regelwerk() const
{
    // The regeln2005 switch overrides the rules the school year would select.
    return regeln2005 ? Regelwerk::apo2005 : regelwerkImSchuljahr(schuljahr);
}

Notensatz Notenmodell::notensatz() const
{
    Notensatz ns;
    ns.jahrgang = jahrgang;
    ns.kursM = kursM;
    ns.kursE = kursE;
    ns.mutter = mutter.toStdString();
    ns.abschluss = abschluss();
    ns.schuljahr = schuljahr;
    ns.regeln = regelwerk();
    for (int k = 1; k <= FachAnzahl; ++k) {
        ns.note[k] = alsNote(fach[k].note);
        ns.gruppe[k] = fach[k].gruppe;
        ns.rot[k] = fach[k].ausgeschlossen();
    }
    return ns;
}

void Notenmodell::melde(const QString &text)
{
    if (dialoge_)
        dialoge_->meldung(Dialoge::Art::Einfach, text);
}

// The decider may change groups in `ns`; they are copied back so the entry shows what was decided.
// A withdrawn WPU stops asking for its grade.
void Notenmodell::entscheide()
{
    Notensatz ns = notensatz();
    ergebnis = entscheider_.entscheide(ns);
    for (int k = 1; k <= FachAnzahl; ++k)
        fach[k].gruppe = ns.gruppe[k];
    if (ns.wpuZurueckgezogen) {
        fach[WPU].noteGefragt = false;
        fach[WPU].inDerKlasse = false;
    }
    // The lists are corrected before the hand-over, so the stored case holds what the entry shows.
    if (!fallLaden && anbindung_)
        anbindung_->zumNotensatz();
}

void Notenmodell::klasseWaehlen(Jahrgang j)
{
    if (j == Klasse10B)
        klasse10BWaehlen();
    else
        klasseAuslegen(j);
}

// std::exchange clears merk10A_ on every class change, so the saved grades survive only one step.
// They come back only when going from 10B straight to 10A with both fields still empty.
void Notenmodell::klasseAuslegen(Jahrgang j)
{
    // Back from a look at class 10 Typ B: the two grades it hid come back, unless changed since.
    const auto merk = std::exchange(merk10A_, std::nullopt);
    if (merk && j == Klasse10A && jahrgang == Klasse10B && fach[Arbeitslehre].note.isEmpty()
        && fach[Naturwissenschaften].note.isEmpty()) {
        fach[Arbeitslehre].note = (*merk)[0];
        fach[Naturwissenschaften].note = (*merk)[1];
    }
    jahrgang = j;
    // Every class starts by checking for promotion into class 10 Typ A.
    pruefziel = Pruefziel::Versetzung10A;
    auslegen();
    aktuelleKlasse = j;
    entscheide();
}

// merk10A_ must be set after klasseAuslegen, which clears it. Coming from any class but 10A stores
// nothing.
void Notenmodell::klasse10BWaehlen()
{
    // Class 10 Typ B has no place for these two grades, so a stored 10B case holds none; they
    // are kept aside for the way back to Typ A.
    std::optional<std::array<QString, 2>> merk;
    if (jahrgang == Klasse10A)
        merk = std::array<QString, 2>{fach[Arbeitslehre].note, fach[Naturwissenschaften].note};
    fach[Arbeitslehre].note.clear();
    fach[Naturwissenschaften].note.clear();
    klasseAuslegen(Klasse10B);
    merk10A_ = merk;
}

void Notenmodell::typ10AVergessen()
{
    merk10A_.reset();
}

// English is skipped, so its choice survives group resets.
void Notenmodell::wahlNachGruppe(int slot)
{
    if (slot != Englisch)
        fach[slot].wahlNachGruppe();
}

void Notenmodell::gruppenZuruecksetzen()
{
    for (int k = 1; k <= FachAnzahl; ++k) {
        // Slots up to English start in group I; the rest start in group II.
        fach[k].gruppe = k <= Englisch ? Gruppe1 : Gruppe2;
        wahlNachGruppe(k);
    }
}

void Notenmodell::wpuAnbieten(bool an)
{
    fach[WPU].inDerKlasse = an;
    fach[WPU].noteGefragt = an;
    fach[WPU].gruppe = an ? Gruppe2 : NichtGezaehlt;
}

// With `an` set, Arbeitslehre and Naturwissenschaften count in group I, and the six subjects
// inside them stop counting.
void Notenmodell::lernbereicheAuslegen(bool an)
{
    for (int k : {int(Arbeitslehre), int(Naturwissenschaften)}) {
        fach[k].gruppe = an ? Gruppe1 : NichtGezaehlt;
        fach[k].inDerKlasse = an;
        fach[k].noteGefragt = an;
    }
    for (int k : imLernbereich10A) {
        fach[k].gruppe = an ? NichtGezaehlt : Gruppe2;
        fach[k].imLernbereich = an;
    }
}

// Also clears the mother tongue and returns both courses to G.
void Notenmodell::auslegen()
{
    gruppenZuruecksetzen();
    pruefzielGewaehlt = false;
    wpuAnbieten(jahrgang != 6);
    fach[Englisch].gruppe = Gruppe1;
    lernbereicheAuslegen(false);
    mutter.clear();
    // Setting a course in code runs a decision when it changes: a decision mid-layout.
    setKursM(Kurs::G);
    setKursE(Kurs::G);

    switch (jahrgang) {
    case 8:
    case 9:
    case Klasse10B:
        fach[Englisch].gruppe = Gruppe2;
        break;
    case Klasse10A:
        lernbereicheAuslegen(true);
        fach[Englisch].gruppe = Gruppe2;
        break;
    default:
        break;
    }
}

void Notenmodell::pruefenAuf(Pruefziel z)
{
    pruefziel = z;
    pruefzielGewaehlt = true;
    entscheide();
}

// Setting the same course again runs no decision.
void Notenmodell::setKursM(Kurs k)
{
    if (kursM == k)
        return;
    kursM = k;
    entscheide();
}

void Notenmodell::setKursE(Kurs k)
{
    if (kursE == k)
        return;
    kursE = k;
    entscheide();
}

// Does nothing unless courses are selectable; subjects other than Mathematik and Englisch are
// ignored.
void Notenmodell::kursWaehlen(int fach, Kurs k)
{
    if (!kurseWaehlbar())
        return;
    if (fach == Mathematik)
        setKursM(k);
    else if (fach == Englisch)
        setKursE(k);
}

// Out-of-range slots and locked subjects are ignored silently. An excluded subject gets a hint,
// and during a test nothing switches.
void Notenmodell::fachUmschalten(int slot)
{
    if (slot < 1 || slot > FachAnzahl)
        return;
    auto &f = fach[slot];
    switch (f.umschaltHindernis(slot)) {
    case Hindernis::Keins:
        break;
    case Hindernis::Ausgeschlossen:
        melde(QStringLiteral("Erst mit rechter Maustaste Fach anklicken."));
        return;
    default:
        return;
    }
    if (zurBeurteilung)
        return;

    // In all-pupils mode the group is fixed, NichtGezaehlt or Gruppe2, whatever the subject's
    // current state.
    const Fachgruppe neu = alleSchueler ? (alleDeaktivieren ? NichtGezaehlt : Gruppe2) : f.umgeschaltet();
    f.schalten(neu);
    if (anbindung_)
        anbindung_->zustandSchreiben(slot, neu);

    umschaltmeldung = nameVon(slot) + QStringLiteral(" für ") + (anbindung_ ? anbindung_->name() : QString())
        + u' ' + (neu == NichtGezaehlt ? QStringLiteral("deaktiviert") : QStringLiteral("aktiviert"));
    umschaltmeldungAus = neu == NichtGezaehlt;
    entscheide();
}

void Notenmodell::fachAusschliessen(int slot)
{
    if (slot < 1 || slot > FachAnzahl)
        return;
    auto &f = fach[slot];
    switch (f.ausschlussHindernis()) {
    case Hindernis::Keins:
        break;
    case Hindernis::Abgewaehlt:
        melde(QStringLiteral("Erst Doppelklick auf Fach."));
        return;
    default:
        return;
    }
    f.ausschlussUmkehren();
    entscheide();
}

// Loading ends even when the grade is invalid. An invalid grade returns false without a decision.
bool Notenmodell::noteBestaetigen(int slot)
{
    fallLaden = false;
    if (!istGueltigeNote(fach[slot].note))
        return false;
    entscheide();
    return true;
}

// A non-empty text waits for confirmation; emptying the field decides at once.
bool Notenmodell::noteGeaendert(int slot, const QString &text)
{
    fach[slot].note = text;
    if (!text.isEmpty())
        return false;
    fallLaden = false;
    entscheide();
    return true;
}

// An empty mother tongue decides without a check and leaves fallLaden as it is.
bool Notenmodell::mutterBestaetigen()
{
    if (mutter.isEmpty()) {
        entscheide();
        return true;
    }
    fallLaden = false;
    if (!istGueltigeNote(mutter))
        return false;
    entscheide();
    return true;
}

// Digits 1 to 6 replace the grade and confirm it, and '\r' confirms the current text. Any other
// character is accepted without effect.
bool Notenmodell::zeichenNehmen(int slot, QChar c)
{
    const bool ziffer = c >= u'1' && c <= u'6';
    if (ziffer)
        fach[slot].note = QString(c);
    if (ziffer || c == u'\r')
        return noteBestaetigen(slot);
    return true;
}

bool Notenmodell::noteGetippt(int slot, QChar c)
{
    if (zurBeurteilung) {
        melde(QStringLiteral("Während des Tests lassen sich\rkeine Noten eingeben !"));
        return true;
    }
    return zeichenNehmen(slot, c);
}

void Notenmodell::normieren()
{
    for (int k = 1; k <= FachAnzahl; ++k)
        fach[k].note = QStringLiteral("4");
    entscheide();
}

// Left and right jump seven slots; slots 1 to 3 have no side neighbour. From the target it steps
// one slot at a time in that direction, past fields that ask no grade, and returns 0 when it runs
// off either end. For example, slot 5 Links gives -2, so the result is 0.
int Notenmodell::naechstesFeld(int slot, Richtung r) const
{
    int ziel = 0;
    int richtung = 0;
    switch (r) {
    case Richtung::Hoch: ziel = slot - 1; richtung = -1; break;
    case Richtung::Runter: ziel = slot + 1; richtung = 1; break;
    case Richtung::Links:
        if (slot < 4)
            return 0;
        ziel = slot - 7; richtung = -1; break;
    case Richtung::Rechts:
        if (slot < 4)
            return 0;
        ziel = slot + 7; richtung = 1; break;
    case Richtung::Anfang: ziel = 1; richtung = 1; break;
    case Richtung::Ende: ziel = FachAnzahl; richtung = -1; break;
    }
    while (ziel >= 1 && ziel <= FachAnzahl && !fach[ziel].noteGefragt)
        ziel += richtung;
    return ziel >= 1 && ziel <= FachAnzahl ? ziel : 0;
}

// The index is stored as the school year, which can change the rule set; the layout is then reset.
void Notenmodell::schuljahrWaehlen(int index)
{
    schuljahr = index;
    auslegen();
    entscheide();
}

} // namespace quenlar
