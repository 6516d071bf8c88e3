#include "falluebergabe.h"

namespace quenlar {

namespace {
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

QString nachpruefFaecher(const Kandidatenliste &oben, const Kandidatenliste &unten, const QString &wpuBezeichnung)
{
    constexpr int max = Fallsatz::NachpruefungMax;
    QString s;
    for (const Kandidatenliste *l : {&oben, &unten})
        for (int i = 0; i < l->size(); ++i)
            s = (s + QString::fromStdString(l->text(i)) + QStringLiteral(", ")).left(max);
    const qsizetype wpu = s.indexOf(QStringLiteral("WPU"));
    if (wpu >= 0) {
        s.remove(wpu, 3);
        if (!wpuBezeichnung.isEmpty())
            s.insert(wpu, QStringLiteral("Wahlpflichtunterricht(") + wpuBezeichnung + u')');
    }
    // Only the final separator goes: a text cut at the limit keeps its last characters.
    if (s.endsWith(QStringLiteral(", ")))
        s.chop(2);
    return s.left(max);
}

Falluebergabe::Falluebergabe(Notenmodell &modell, Falltabelle &tabelle, Dialoge *dialoge)
    : modell_(modell), tabelle_(tabelle), dialoge_(dialoge)
{
    modell_.setAnbindung(this);
}

Falluebergabe::~Falluebergabe()
{
    modell_.setAnbindung(nullptr);
}

void Falluebergabe::zumNotensatz()
{
    zumNotensatz(aktuell());
}

void Falluebergabe::zumNotensatz(int n)
{
    zumNotensatz(tabelle_.fall(qBound(1, n, Falltabelle::Plaetze)));
}

void Falluebergabe::zumNotensatz(Fallsatz &r)
{
    const Jahrgang klasse = modell_.aktuelleKlasse;
    r.setKlasse(klasse);

    const Entscheidung &e = modell_.ergebnis;
    const QString wpu = r.wpu();
    r.setNachpruefung(Fallsatz::SpalteA, klasse > 6 ? nachpruefFaecher(e.liste(1), e.liste(2), wpu) : QString());
    r.setNachpruefung(Fallsatz::SpalteB, klasse > 8 ? nachpruefFaecher(e.liste(3), e.liste(4), wpu) : QString());
    r.setNachpruefung(Fallsatz::SpalteQV, klasse == Klasse10B ? nachpruefFaecher(e.liste(5), e.liste(6), wpu) : QString());

    for (int k = 1; k <= FachAnzahl; ++k) {
        const FachZustand &f = modell_.fach[k];
        r.setNote(k, f.note.left(1));
        r.setStatus(k, f.gruppe);
        r.setGezeigtNichtGezaehlt(k, f.wahl == Fachwahl::Gewaehlt && f.imLernbereich && f.gruppe == NichtGezaehlt);
        if (f.wahl == Fachwahl::Ausgeschlossen)
            r.setStatus(k, 3);
    }
    // A grade of a subject that is not counted stays as it is: deactivating a subject clears its
    // grade in the entry already, and blanking a grade that was loaded from the record would
    // lose it only because the record's class and states disagree (and differently on the next
    // run, as the states written now make other subjects grey).
    r.setNote(Fallsatz::MutterNote, modell_.mutter.left(1));

    const QString zellen[Fallsatz::Zellen] = {
        text(ergebnisText(e.versA)), text(ergebnisText(e.NPRa)),
        QString::number(e.liste(1).size()), QString::number(e.liste(2).size()),
        text(ergebnisText(e.versB)), text(ergebnisText(e.NPRb)),
        QString::number(e.liste(3).size()), QString::number(e.liste(4).size()),
        text(ergebnisText(e.quali)), text(ergebnisText(e.QPR)),
        QString::number(e.liste(5).size()), QString::number(e.liste(6).size()),
    };
    for (int j = 1; j <= Fallsatz::Zellen; ++j)
        r.setZelle(j, zellen[j - 1].left(4));

    r.setKursME(modell_.kursM == Kurs::E);
    r.setKursEE(modell_.kursE == Kurs::E);
}

void Falluebergabe::fallZeigen(int n)
{
    n = qBound(1, n, Falltabelle::Plaetze);
    modell_.typ10AVergessen();
    // A copy: a caller that left fallLaden off gets decisions handed into slot n midway, and the
    // case must still be shown as it was stored.
    const Fallsatz r = tabelle_.fall(n);
    // A damaged class number has no class button; the case is shown in class 6 instead.
    const Jahrgang klasse = istGueltigerJahrgang(r.klasse()) ? r.klasse() : 6;

    if (modell_.jahrgang != klasse)
        modell_.klasseWaehlen(klasse);
    modell_.aktuelleKlasse = klasse;

    // The buttons are checked in the order ME, EE, MG, EG; only a button that becomes checked
    // decides.
    const bool mE = r.kursME(), eE = r.kursEE();
    if (mE)
        modell_.setKursM(Kurs::E);
    if (eE)
        modell_.setKursE(Kurs::E);
    if (!mE)
        modell_.setKursM(Kurs::G);
    if (!eE)
        modell_.setKursE(Kurs::G);

    for (int k = 1; k <= FachAnzahl; ++k) {
        FachZustand &f = modell_.fach[k];
        f.note = r.note(k);
        const int s = r.status(k);
        // A disabled label's subject keeps the group of the class layout: a stored group must
        // not bring back a subject that this class level does not count.
        if (f.inDerKlasse) {
            // Only the subjects with an activation switch carry a pupil's own group (0 or 2);
            // the others, and state bytes that the program never writes, count as the case's
            // class level says. Otherwise a case moved to another class would keep the groups
            // of the old one (Englisch in group I in class 8).
            const bool eigeneGruppe = k >= Religion && (s == NichtGezaehlt || s == Gruppe2);
            const Fachgruppe gruppe = s == 3 ? Fachgruppe(3) : eigeneGruppe ? Fachgruppe(s) : klassenGruppe(klasse, k);
            f.gruppe = gruppe;
            modell_.wahlNachGruppe(k);
            if (r.gezeigtNichtGezaehlt(k)) {
                f.gruppe = Gruppe2;
                modell_.wahlNachGruppe(k);
                f.gruppe = gruppe;
            }
        }
        if (s == 3) {
            f.wahl = Fachwahl::Ausgeschlossen;
            if (f.inDerKlasse)
                f.gruppe = klassenGruppe(klasse, k);
        } else if (f.wahl == Fachwahl::Ausgeschlossen) {
            // Englisch and disabled labels are not re-coloured by wahlNachGruppe; the previous
            // pupil's exclusion must not stay with this one.
            f.wahl = k != Englisch && f.gruppe == NichtGezaehlt ? Fachwahl::Abgewaehlt : Fachwahl::Gewaehlt;
        }
    }
    modell_.mutter = r.note(Fallsatz::MutterNote);

    daten_.nachname = r.name();
    daten_.vorname = r.vorname();
    const bool wpuGeaendert = daten_.wpuText != r.wpu();
    daten_.wpuText = r.wpu();
    if (wpuGeaendert)
        modell_.entscheide();
    for (int k = 1; k <= Fallsatz::Felder; ++k)
        daten_.freieFelder[k - 1] = r.feld(k);
    daten_.fallnummer = QString::number(n) + u'[' + QString::number(tabelle_.fallanzahl) + u']';
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k)
        daten_.bemerkungen[k - 1] = r.bemerkung(k);
    daten_.klassentext = QStringLiteral("Klasse ") + text(jahrgangKurztext(klasse));
}

void Falluebergabe::jedenFallEntscheiden(const std::function<void(int n)> &danach)
{
    for (int i = 1; i <= tabelle_.fallanzahl; ++i) {
        tabelle_.aktuellerFall = i;
        modell_.fallLaden = true;
        fallZeigen(i);
        modell_.fallLaden = false;
        modell_.entscheide();
        if (danach)
            danach(i);
    }
}

bool Falluebergabe::abspeicherbar()
{
    if (!modell_.ergebnis.labelErw)
        return true;
    if (dialoge_)
        dialoge_->meldung(Dialoge::Art::Fehler, QStringLiteral("Nicht abspeicherbar, da\rErweiterungskurs fehlt!"));
    return false;
}

void Falluebergabe::zustandSchreiben(int slot, Fachgruppe gruppe)
{
    aktuell().setStatus(slot, gruppe);
}

QString Falluebergabe::name() const
{
    return aktuell().name();
}

} // namespace quenlar
