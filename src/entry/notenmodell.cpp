#include "notenmodell.h"

#include <utility>

namespace quenlar {

namespace {
const QString versetzung = QStringLiteral("Versetzung  in die");
const QString versetzung9 = QStringLiteral("Versetzung   in die");
const QString abschlussNach = QStringLiteral(" Abschluss    nach");

constexpr std::array<int, 6> nurKlasse10A{Biologie, Physik, Chemie, Technik, Wirtschaft, Hauswirtschaft};

QString nameVon(int slot)
{
    const auto n = fachName(slot);
    return QString::fromUtf8(n.data(), qsizetype(n.size()));
}
} // namespace

Notenmodell::Notenmodell(Dialoge *dialoge)
    : dialoge_(dialoge)
{
    // The designed form: every grade "4", the core subjects in group I, class 6 laid out.
    for (int k = 1; k <= FachAnzahl; ++k)
        fach[k].gruppe = klassenGruppe(6, k);
    fach[Arbeitslehre].gruppe = NichtGezaehlt;
    fach[Naturwissenschaften].gruppe = NichtGezaehlt;
    Anpassen();
}

bool Notenmodell::istGueltigeNote(const QString &text)
{
    return quenlar::istGueltigeNote(alsNote(text));
}

Note Notenmodell::alsNote(const QString &text)
{
    return quenlar::alsNote(text.isEmpty() ? 0 : text[0].unicode());
}

Regelwerk Notenmodell::regelwerk() const
{
    return regeln2005 ? Regelwerk::apo2005 : regelwerkImSchuljahr(schuljahr);
}

Notensatz Notenmodell::notensatz() const
{
    Notensatz ns;
    ns.jahrgang = jahrgang;
    ns.kursM = kursM;
    ns.kursE = kursE;
    ns.mutter = mutter.toStdString();
    ns.abschluss = abschluss;
    ns.schuljahr = schuljahr;
    ns.regeln = regelwerk();
    for (int k = 1; k <= FachAnzahl; ++k) {
        ns.note[k] = alsNote(fach[k].note);
        ns.gruppe[k] = fach[k].gruppe;
        ns.rot[k] = fach[k].farbe == LabelFarbe::Rot;
    }
    return ns;
}

void Notenmodell::melde(const QString &text)
{
    if (dialoge_)
        dialoge_->meldung(Dialoge::Art::Einfach, text);
}

void Notenmodell::entscheide()
{
    Notensatz ns = notensatz();
    ergebnis = entscheider_.entscheide(ns);
    for (int k = 1; k <= FachAnzahl; ++k)
        fach[k].gruppe = ns.gruppe[k];
    if (ns.wpuZurueckgezogen) {
        fach[WPU].feldSichtbar = false;
        fach[WPU].labelAktiv = false;
    }
    // The lists are corrected before the hand-over, so the stored case shows what the panels show.
    if (!fallLaden && anbindung_)
        anbindung_->zumNotensatz();
}

void Notenmodell::klasseKlick(Jahrgang j)
{
    if (j == Klasse10B)
        klasse10BWaehlen();
    else
        klasseAuslegen(j);
}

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
    abschluss = j == Klasse10A;
    pruefenAufSichtbar = j == 9;
    // The mode is "Vers. 10A" after every class change, so the buttons say so too.
    hs9 = false;
    Anpassen();
    aktuelleKlasse = j;
    entscheide();
}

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

void Notenmodell::Typ10AVergessen()
{
    merk10A_.reset();
}

void Notenmodell::FachTaggen(int slot)
{
    if (slot == Englisch)
        return;
    auto &f = fach[slot];
    f.farbe = f.gruppe == NichtGezaehlt ? LabelFarbe::Grau : LabelFarbe::Schwarz;
    f.feldSichtbar = f.gruppe > NichtGezaehlt;
}

void Notenmodell::Fachnormieren()
{
    for (int k = 1; k <= FachAnzahl; ++k) {
        fach[k].gruppe = k <= Englisch ? Gruppe1 : Gruppe2;
        FachTaggen(k);
    }
}

void Notenmodell::WPUZeig(bool an)
{
    fach[WPU].labelAktiv = an;
    fach[WPU].feldSichtbar = an;
    fach[WPU].gruppe = an ? Gruppe2 : NichtGezaehlt;
}

void Notenmodell::MutterU(bool an)
{
    mutterSichtbar = an;
    if (!an)
        mutter.clear();
}

void Notenmodell::klasse10ASatz(bool an)
{
    for (int k : {int(Arbeitslehre), int(Naturwissenschaften)}) {
        fach[k].gruppe = an ? Gruppe1 : NichtGezaehlt;
        fach[k].labelAktiv = an;
        fach[k].feldSichtbar = an;
    }
    for (int k : nurKlasse10A) {
        fach[k].gruppe = an ? NichtGezaehlt : Gruppe2;
        fach[k].kursiv = an;
    }
}

void Notenmodell::Anpassen()
{
    Fachnormieren();
    labelA = versetzung;
    labelAAktiv = true;
    labelB = versetzung;
    labelBAktiv = false;
    labelQVAktiv = false;
    klA = QStringLiteral("Klasse 10A");

    const bool ab7 = jahrgang != 6;
    nprALAktiv = ab7;
    nachprASichtbar = ab7;
    WPUZeig(ab7);

    panelB = false;
    panelA = true;
    panelQV = false;
    fach[Englisch].gruppe = Gruppe1;
    klasse10ASatz(false);
    MutterU(false);

    if (jahrgang == 6)
        klA = QStringLiteral("Klasse 7");
    else if (jahrgang == 7)
        klA = QStringLiteral("Klasse 8");
    else if (jahrgang == 8)
        klA = QStringLiteral("Klasse 9");

    kurseAktiv = jahrgang >= 7 && jahrgang <= 9;
    // Checking a button in code runs its handler when its state changes: a decision mid-layout.
    setKursM(Kurs::G);
    setKursE(Kurs::G);

    switch (jahrgang) {
    case 8:
        fach[Englisch].gruppe = Gruppe2;
        break;
    case 9:
        panelB = true;
        fach[Englisch].gruppe = Gruppe2;
        labelA = versetzung9;
        labelBAktiv = true;
        MutterU(true);
        break;
    case Klasse10A:
        klasse10ASatz(true);
        fach[Englisch].gruppe = Gruppe2;
        MutterU(true);
        labelA = abschlussNach;
        break;
    case Klasse10B:
        panelB = true;
        panelA = false;
        panelQV = true;
        fach[Englisch].gruppe = Gruppe2;
        labelB = abschlussNach;
        labelBAktiv = true;
        labelAAktiv = false;
        labelQVAktiv = true;
        MutterU(true);
        break;
    default:
        break;
    }
    benennen();
}

void Notenmodell::benennen()
{
    const Regelwerk r = regelwerk();
    klB = QStringLiteral("Klasse 10  B");
    labelQV = QStringLiteral("Qualifikation        für");
    klQV = QStringLiteral("Klasse 11");
    const bool heute = r == Regelwerk::apo2026;
    pruefenAufAbschluss = heute ? QStringLiteral("ESA  9") : QStringLiteral("HSA  9");
    pruefenAufAbschlussName = heute ? QStringLiteral("Prüfen auf Erster Schulabschluss nach Klasse 9")
                                    : QStringLiteral("Prüfen auf Hauptschulabschluss nach Klasse 9");
    // Today's name runs on from the heading into the box below it, as the old words did: the
    // last word in the box.
    const auto teilen = [&](Spalte s, QString &kopf, QString &kasten) {
        const auto name = abschlussname(r, jahrgang, s, abschluss);
        if (name.empty())
            return;
        const QString ganz = QString::fromUtf8(name.data(), qsizetype(name.size()));
        const qsizetype blank = ganz.lastIndexOf(u' ');
        kopf = ganz.left(blank);
        kasten = ganz.mid(blank + 1);
    };
    teilen(Spalte::A, labelA, klA);
    teilen(Spalte::B, labelB, klB);
    teilen(Spalte::QV, labelQV, klQV);
}

void Notenmodell::HS9_Anpassen(bool wert)
{
    abschluss = wert;
    labelA = versetzung;
    klA = QStringLiteral("Klasse 10A");
    if (wert) {
        labelA = abschlussNach;
        klA = QStringLiteral("Klasse 9");
    }
    benennen();
    entscheide();
}

void Notenmodell::aufVersetzung10APruefen()
{
    hs9 = false;
    HS9_Anpassen(false);
}

void Notenmodell::aufAbschluss9Pruefen()
{
    hs9 = true;
    HS9_Anpassen(true);
}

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

void Notenmodell::kursKlickM(Kurs k)
{
    if (kurseAktiv)
        setKursM(k);
}

void Notenmodell::kursKlickE(Kurs k)
{
    if (kurseAktiv)
        setKursE(k);
}

void Notenmodell::fachUmschalten(int slot)
{
    // Only the group II labels have the handler; a disabled label gets no mouse input.
    if (slot < Religion || slot > Sport || !fach[slot].labelAktiv)
        return;
    auto &f = fach[slot];
    if (f.farbe == LabelFarbe::Rot) {
        melde(QStringLiteral("Erst mit rechter Maustaste Fach anklicken."));
        return;
    }
    if (testLaeuft)
        return;

    const Fachgruppe neu = alleSchueler ? (alleDeaktivieren ? NichtGezaehlt : Gruppe2) : Fachgruppe(2 - f.gruppe);
    f.gruppe = neu;
    FachTaggen(slot);
    if (neu == NichtGezaehlt)
        f.note.clear();
    if (anbindung_)
        anbindung_->zustandSchreiben(slot, neu);

    aktivText = nameVon(slot) + QStringLiteral(" für ") + (anbindung_ ? anbindung_->name() : QString())
        + u' ' + (neu == NichtGezaehlt ? QStringLiteral("deaktiviert") : QStringLiteral("aktiviert"));
    aktivDeaktiviert = neu == NichtGezaehlt;
    entscheide();
}

void Notenmodell::fachAusschliessen(int slot)
{
    if (slot < 1 || slot > FachAnzahl || !fach[slot].labelAktiv)
        return;
    auto &f = fach[slot];
    if (f.farbe == LabelFarbe::Grau) {
        melde(QStringLiteral("Erst Doppelklick auf Fach."));
        return;
    }
    f.farbe = f.farbe == LabelFarbe::Schwarz ? LabelFarbe::Rot : LabelFarbe::Schwarz;
    entscheide();
}

bool Notenmodell::noteVerlassen(int slot)
{
    fallLaden = false;
    if (!istGueltigeNote(fach[slot].note))
        return false;
    entscheide();
    return true;
}

bool Notenmodell::noteGeaendert(int slot, const QString &text)
{
    fach[slot].note = text;
    if (!text.isEmpty())
        return false;
    fallLaden = false;
    entscheide();
    return true;
}

bool Notenmodell::herkunftsspracheVerlassen()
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

bool Notenmodell::Keytest(int slot, QChar c)
{
    const bool ziffer = c >= u'1' && c <= u'6';
    if (ziffer)
        fach[slot].note = QString(c);
    if (ziffer || c == u'\r')
        return noteVerlassen(slot);
    return true;
}

bool Notenmodell::noteEingegeben(int slot, QChar c)
{
    if (testLaeuft) {
        melde(QStringLiteral("Während des Tests lassen sich\rkeine Noten eingeben !"));
        return true;
    }
    return Keytest(slot, c);
}

void Notenmodell::notenNormieren()
{
    for (int k = 1; k <= FachAnzahl; ++k)
        fach[k].note = QStringLiteral("4");
    entscheide();
}

int Notenmodell::Pfeiltest(int slot, int key) const
{
    int ziel = 0;
    int richtung = 0;
    switch (key) {
    case taste::Hoch: ziel = slot - 1; richtung = -1; break;
    case taste::Runter: ziel = slot + 1; richtung = 1; break;
    case taste::Links:
        if (slot < 4)
            return 0;
        ziel = slot - 7; richtung = -1; break;
    case taste::Rechts:
        if (slot < 4)
            return 0;
        ziel = slot + 7; richtung = 1; break;
    case taste::BildHoch:
    case taste::Pos1: ziel = 1; richtung = 1; break;
    case taste::BildRunter:
    case taste::Ende: ziel = FachAnzahl; richtung = -1; break;
    default: return 0;
    }
    while (ziel >= 1 && ziel <= FachAnzahl && !fach[ziel].feldSichtbar)
        ziel += richtung;
    return ziel >= 1 && ziel <= FachAnzahl ? ziel : 0;
}

void Notenmodell::Schuljahr(int index)
{
    schuljahr = index;
    Anpassen();
    entscheide();
}

} // namespace quenlar
