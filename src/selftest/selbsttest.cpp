/*
 * Runs a quiz over the cases of a loaded Testdatei. The user chooses decision items, in groups of
 * three, and class levels. testStarten reloads the file and marks the eligible cases, and
 * neuerTestfall draws one marked case at random, shows it and has Notenmodell decide it.
 * antwortenBewerten then compares the user's yes/no answers and subject marks with that decision.
 * Choosing an item offers the next one in its group, and unchoosing withdraws the ones after it.
 * The counters anzahlMoeglich, anzahlGetestet and anzahlRichtig feed the report.
 */
#include "selbsttest.h"

#include "entry/notenmodell.h"
#include "files/dateibefehle.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "base/einstellungen.h"

#include <QDateTime>
#include <QFileInfo>

namespace quenlar {

namespace {
// The outcome each decision item is compared with.
bool ergebnisJa(const Entscheidung &e, int j)
{
    // Items 1, 2, 4, 5 and 7 map to their own result fields; every other item compares with QPR.
    switch (j) {
    case 1: return e.versA;
    case 2: return e.NPRa;
    case 4: return e.versB;
    case 5: return e.NPRb;
    case 7: return e.quali;
    default: return e.QPR;
    }
}

// The two lists of subject item j.
std::pair<const Kandidatenliste &, const Kandidatenliste &> listenVon(const Entscheidung &e, int j)
{
    // Each subject item owns two adjacent lists: j = 3 gives lists 0 and 1, j = 6 gives 2 and 3,
    // and j = 9 gives 4 and 5.
    const int erste = 2 * (j / 3 - 1);
    return {e.listen[erste], e.listen[erste + 1]};
}
} // namespace

Selbsttest::Selbsttest(Notenmodell &modell, Falltabelle &tabelle, Falluebergabe &uebergabe, Dateibefehle &befehle,
                       Dialoge *dialoge)
    : modell_(modell), tabelle_(tabelle), uebergabe_(uebergabe), befehle_(befehle), dialoge_(dialoge)
{
    // The first item of each group is always offered; the items after it depend on the choices.
    for (int j : {1, 4, 7})
        angeboten[j] = true;
}

void Selbsttest::setGewaehlt(int j, bool an)
{
    // The early return on no change ends the recursion between setGewaehlt and
    // folgepunkteAnbieten. Example: unchoosing 1 withdraws and clears 2, which runs the cascade
    // again and clears 3.
    if (gewaehlt[j] == an)
        return;
    gewaehlt[j] = an;
    // Only the first two items of a group carry the cascade.
    if (j % 3 != 0)
        folgepunkteAnbieten(j - (j - 1) % 3);
}

void Selbsttest::folgepunkteAnbieten(int erster)
{
    for (int oben = erster; oben <= erster + 1; ++oben) {
        const int unten = oben + 1;
        if (gewaehlt[oben]) {
            angeboten[unten] = true;
        } else {
            angeboten[unten] = false;
            setGewaehlt(unten, false);
        }
    }
}

void Selbsttest::alleKlassenWaehlen(bool an)
{
    alleKlassen = an;
    // Class levels run from 6 up to Klasse10B.
    for (Jahrgang k = 6; k <= Klasse10B; ++k)
        klasseGewaehlt[k] = an;
}

void Selbsttest::einstellungenMerken()
{
    // Until this runs, einstellungenSichern writes nothing back.
    einstellungenGemerkt = true;
    if (dialoge_)
        dialoge_->meldung(Dialoge::Art::Einfach, QStringLiteral("Einstellungen werden abgespeichert."));
}

void Selbsttest::einstellungenUebernehmen(const Einstellungen &e)
{
    for (int j = 1; j <= Punkte; ++j)
        setGewaehlt(j, e.testWahl(j - 1));
    for (int i = 0; i < Einstellungen::KlassenWahlen; ++i)
        klasseGewaehlt[6 + i] = e.klassenWahl(i);
}

void Selbsttest::einstellungenSichern(Einstellungen &e) const
{
    if (!einstellungenGemerkt)
        return;
    for (int j = 1; j <= Punkte; ++j)
        e.setTestWahl(j - 1, gewaehlt[j]);
    for (int i = 0; i < Einstellungen::KlassenWahlen; ++i)
        e.setKlassenWahl(i, klasseGewaehlt[6 + i]);
}

QString Selbsttest::testdatei() const
{
    return befehle_.testdateiPfad;
}

bool Selbsttest::testdateiGeladen() const
{
    return !befehle_.testdateiPfad.isEmpty();
}

bool Selbsttest::testdateiLaden(const QString &programmordner)
{
    if (!dialoge_)
        return false;
    // The file dialog starts in the current Testdatei's folder, or else in programmordner.
    const QString ordner = testdateiGeladen() ? QFileInfo(befehle_.testdateiPfad).absolutePath() : programmordner;
    const QString pfad = dialoge_->dateiOeffnen(QStringLiteral("Testdatei laden"), QStringLiteral("Falldateien (*.hst)"),
                                                ordner);
    if (pfad.isEmpty())
        return false;
    // Read first: a file that cannot be read leaves the Testdatei loaded before (or none, and
    // "Teststart" stays off).
    const int vorher = tabelle_.fallanzahl;
    // A count of 0 makes anhaengen fill the table from its start rather than append. The old count
    // is restored if reading fails.
    tabelle_.fallanzahl = 0;
    QString fehler;
    if (!tabelle_.anhaengen(QFileInfo(pfad).absoluteFilePath(), fehler)) {
        tabelle_.fallanzahl = vorher;
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
        return false;
    }
    // The Testdatei is remembered apart from dateipfad: "Datei speichern" must never write the
    // test's cases over it.
    tabelle_.dateiname = QFileInfo(pfad).fileName();
    befehle_.testdateiPfad = QFileInfo(pfad).absoluteFilePath();
    // The title callback is optional.
    if (befehle_.titel)
        befehle_.titel(tabelle_.dateiname);
    befehle_.tabelleFreigeben(true);
    befehle_.moeglich.testdateiDruckbar = true;
    dialoge_->meldung(Dialoge::Art::Einfach, QStringLiteral("Testdatei mit ") + QString::number(tabelle_.fallanzahl)
                                                 + QStringLiteral(" Fällen geladen."));
    return true;
}

bool Selbsttest::punktGewaehlt() const
{
    for (int j = 1; j <= Punkte; ++j)
        if (gewaehlt[j])
            return true;
    return false;
}

void Selbsttest::testfaelleMarkieren()
{
    // Cases of a chosen class from 6 to Klasse10B get testmarke 1, and every other case 0; ziehe
    // only draws marked cases.
    anzahlMoeglich = 0;
    for (int i = 1; i <= tabelle_.fallanzahl; ++i) {
        Fallsatz &r = tabelle_.fall(i);
        const int k = r.klasse();
        const bool moeglich = k >= 6 && k <= Klasse10B && klasseGewaehlt[k];
        r.setTestmarke(moeglich ? 1 : 0);
        anzahlMoeglich += moeglich ? 1 : 0;
    }
}

void Selbsttest::testStarten()
{
    // The file is read again on every start, so the table holds only the Testdatei's cases with
    // fresh marks.
    tabelle_.fallanzahl = 0;
    anzahlGetestet = 0;
    QString fehler;
    if (befehle_.testdateiPfad.isEmpty() || !tabelle_.anhaengen(befehle_.testdateiPfad, fehler)) {
        if (dialoge_)
            dialoge_->meldung(Dialoge::Art::Warnung, QStringLiteral("Erst eine Falldatei laden"));
        return;
    }
    if (!punktGewaehlt()) {
        if (dialoge_)
            dialoge_->meldung(Dialoge::Art::Warnung, QStringLiteral("Worauf wollen Sie denn testen ?"));
        return;
    }
    anzahlRichtig = 0;
    testfaelleMarkieren();
    if (anzahlMoeglich == 0) {
        if (dialoge_)
            dialoge_->meldung(Dialoge::Art::Fehler, QStringLiteral("Es gibt keinen Testfall !"));
        return;
    }
    // festerStartwert makes the draws repeatable; otherwise the seed is the low 32 bits of the
    // current time in milliseconds.
    zufall_.seed(festerStartwert ? *festerStartwert
                                 : std::uint32_t(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
    laeuft = true;
    loesungGezeigt = false;
    alleBeurteilt = false;
    neuerTestfall();
}

int Selbsttest::ziehe()
{
    // Draws until it hits a marked case. neuerTestfall only calls this while anzahlGetestet <
    // anzahlMoeglich, and each draw unmarks one case, so a marked case always remains.
    std::uniform_int_distribution<int> verteilung(1, tabelle_.fallanzahl);
    int k = 0;
    do
        k = verteilung(zufall_);
    while (tabelle_.fall(k).testmarke() != 1);
    return k;
}

void Selbsttest::neuerTestfall()
{
    // The subject marks are cleared even when no case is left.
    for (auto &spalte : marke)
        spalte.fill(false);
    if (anzahlGetestet >= anzahlMoeglich)
        return;
    anzahlGetestet += 1;
    const int k = ziehe();
    // Unmarked so the same case is never drawn twice in a run.
    tabelle_.fall(k).setTestmarke(0);

    // The case is shown without being handed anywhere; aktuellerFall stays as it is.
    modell_.fallLaden = true;
    uebergabe_.fallZeigen(k);
    fortschritt = QString::number(anzahlGetestet) + QStringLiteral(" von ") + QString::number(anzahlMoeglich);
    const auto kurz = jahrgangKurztext(modell_.aktuelleKlasse);
    fallKlasse = QString::fromLatin1(kurz.data(), qsizetype(kurz.size()));
    naechsterFallMoeglich = false;
    fallstand = Fallstand::Offen;
    dateiNr = k;
    // Every chosen item is asked afresh: unanswered, unjudged.
    for (int j = 1; j <= Punkte; ++j) {
        // Subject items keep their answer state; their marks were cleared above.
        if (!istFachpunkt(j))
            antwort[j] = Antwort::Keine;
        urteil[j] = Urteil::Offen;
        gefragt[j] = gewaehlt[j];
    }
    fallGezogen = true;
    // The model's ergebnis is the reference for antwortenBewerten.
    modell_.entscheide();
    modell_.fallLaden = false;

    // Withdraw the items that do not apply to the case's class.
    auto &listen = modell_.ergebnis.listen;
    auto zurueckziehen = [&](int von, int bis) {
        for (int j = von; j <= bis; ++j) {
            gefragt[j] = false;
            if (istFachpunkt(j)) {
                listen[2 * (j / 3 - 1)].clear();
                listen[2 * (j / 3 - 1) + 1].clear();
            }
        }
    };
    const Jahrgang klasse = modell_.aktuelleKlasse;
    // Klasse10B withdraws items 1–3, class 9 withdraws items 7–9, and every other class withdraws
    // items 4–9. A withdrawn subject item's lists are emptied.
    if (klasse == Klasse10B)
        zurueckziehen(1, 3);
    else if (klasse == 9)
        zurueckziehen(7, 9);
    else
        zurueckziehen(4, 9);
}

void Selbsttest::fachWaehlen(int k, int eintrag)
{
    // k is the subject group j / 3. Entry 0 clears the group's marks, and any other entry toggles
    // one subject slot.
    if (k < 1 || k > 3 || eintrag < 0 || eintrag > FachAnzahl)
        return;
    if (eintrag == 0) {
        marke[k].fill(false);
        return;
    }
    // A subject the case's class level does not use cannot be chosen.
    if (modell_.fach[eintrag].inDerKlasse)
        marke[k][eintrag] = !marke[k][eintrag];
}

void Selbsttest::fachmarkenLoeschen(int slot)
{
    // Only acts while a test is running; clears the slot in all three groups.
    if (!laeuft || slot < 1 || slot > FachAnzahl)
        return;
    for (int k = 1; k <= 3; ++k)
        marke[k][slot] = false;
}

void Selbsttest::antwortenBewerten()
{
    fallstand = Fallstand::Beurteilt;
    // A further case is offered only while undrawn cases remain.
    if (anzahlGetestet < anzahlMoeglich)
        naechsterFallMoeglich = true;
    bool alleRichtig = true;
    for (int j = 1; j <= Punkte; ++j)
        if (gefragt[j] && !punktBeurteilen(j))
            alleRichtig = false;
    if (alleRichtig)
        anzahlRichtig += 1;
    if (anzahlGetestet == anzahlMoeglich)
        alleBeurteilt = true;
}

bool Selbsttest::loesungJa(int j) const
{
    return ergebnisJa(modell_.ergebnis, j);
}

bool Selbsttest::punktBeurteilen(int j)
{
    bool ok = false;
    if (istFachpunkt(j)) {
        ok = faecherRichtig(j);
    } else {
        const bool ja = loesungJa(j);
        // An unanswered item (Antwort::Keine) counts as wrong.
        ok = (ja && antwort[j] == Antwort::Ja) || (!ja && antwort[j] == Antwort::Nein);
    }
    urteil[j] = ok ? Urteil::Richtig : Urteil::Falsch;
    return ok;
}

bool Selbsttest::faecherRichtig(int j) const
{
    const auto [oben, unten] = listenVon(modell_.ergebnis, j);
    const int n = oben.size() + unten.size();
    QString t;
    for (const Kandidatenliste *l : {&oben, &unten})
        for (int i = 0; i < l->size(); ++i)
            t += QString::fromStdString(l->text(i)) + u'\n';
    // Counted as the teacher sees it: a listed subject scores, a wrong one costs; a subject
    // listed twice can therefore never be matched.
    int score = 0;
    const int k = j / 3;
    for (int slot = 1; slot <= FachAnzahl; ++slot) {
        if (!marke[k][slot])
            continue;
        const auto name = fachName(slot);
        // Example: the lists hold A and B, so n = 2. Marking A and B scores 2 and is right. Adding
        // C scores 1, and marking only A scores 1; both are wrong.
        score += t.contains(QString::fromLatin1(name.data(), qsizetype(name.size()))) ? 1 : -1;
    }
    return score == n;
}

void Selbsttest::loesungZeigen()
{
    loesungGezeigt = true;
}

void Selbsttest::loesungVerbergen()
{
    loesungGezeigt = false;
}

QString Selbsttest::berichtText() const
{
    // A grid: blanks line the numbers up only in a font of equal widths, which a message box
    // does not use.
    const auto zeile = [](const QString &text, int zahl) {
        // One table row, with the number right-aligned.
        return QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>").arg(text).arg(zahl);
    };
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">")
        + zeile(QStringLiteral("Anzahl der möglichen Fälle:"), anzahlMoeglich)
        + zeile(QStringLiteral("Anzahl der getesteten Fälle:"), anzahlGetestet)
        + zeile(QStringLiteral("Anzahl der richtig entschiedenen Fälle:"), anzahlRichtig) + QStringLiteral("</table>");
}

void Selbsttest::berichtZeigen()
{
    if (dialoge_)
        dialoge_->meldung(Dialoge::Art::Einfach, berichtText());
}

void Selbsttest::testAbschliessen()
{
    // The counters are kept, so the report still works after the test ends.
    laeuft = false;
    loesungGezeigt = false;
    fallGezogen = false;
}

void Selbsttest::modus(bool test)
{
    // In test mode the model gets no binding to uebergabe_; outside it, the model is bound to
    // uebergabe_ again.
    modell_.setAnbindung(test ? nullptr : &uebergabe_);
    // The Testdatei's answers were written by the rules of 2005, whatever the school year.
    modell_.regeln2005 = test;
    // Switching modes either way ends a running test.
    testAbschliessen();
}

} // namespace quenlar
