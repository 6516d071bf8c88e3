#include "dateibefehle.h"

#include "files/falldatei.h"
#include "files/sperre.h"
#include "files/wiederherstellung.h"

#include <QCollator>
#include <QFileInfo>

#include <utility>

namespace quenlar {

namespace {
const QString leerFeld = QStringLiteral("----------");
const QString keine = QStringLiteral("keine");
constexpr int NameMax = 20;
constexpr int FeldMax = 80;

QString klassenText(Jahrgang j)
{
    const auto t = jahrgangKurztext(j);
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}
} // namespace

void klasseUmlegen(Fallsatz &r, Jahrgang neu)
{
    const Jahrgang alt = istGueltigerJahrgang(r.klasse()) ? r.klasse() : 6;
    for (int k = Religion; k <= Sport; ++k) {
        const int s = r.status(k);
        if (s == 3)
            continue;   // an exclusion is the teacher's
        // The old class had no say for the teacher where its layout switched the label off (WPU
        // in class 6, and in class 10B once decided) or showed the subject uncounted (class 10A).
        const bool labelAus = k == WPU && (alt == 6 || alt == Klasse10B);
        const bool eigeneWahl = !labelAus && !r.gezeigtNichtGezaehlt(k) && (s == NichtGezaehlt || s == Gruppe2)
            && s != klassenGruppe(alt, k);
        if (eigeneWahl)
            continue;
        const Fachgruppe g = klassenGruppe(neu, k);
        r.setStatus(k, g);
        r.setGezeigtNichtGezaehlt(k, neu == Klasse10A && g == NichtGezaehlt);
    }
    r.setKlasse(neu);
}

// The key a German telephone book files a name under: ä as ae, ö as oe, ü as ue, ß as ss.
static QString telefonbuchSchluessel(QString s)
{
    static const std::pair<QChar, QLatin1StringView> ersatz[] = {
        {u'ä', QLatin1StringView("ae")}, {u'ö', QLatin1StringView("oe")}, {u'ü', QLatin1StringView("ue")},
        {u'Ä', QLatin1StringView("Ae")}, {u'Ö', QLatin1StringView("Oe")}, {u'Ü', QLatin1StringView("Ue")},
        {u'ß', QLatin1StringView("ss")}};
    for (const auto &[zeichen, text] : ersatz)
        s.replace(zeichen, text);
    return s;
}

bool nameVor(const QString &a, const QString &b)
{
    // German collation on the telephone-book key without regard to case, then with case, and the
    // Windows-1252 bytes only to order names that the collation holds equal.
    static const QCollator ohneFall = [] {
        QCollator c(QLocale(QLocale::German, QLocale::Germany));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    static const QCollator mitFall(QLocale(QLocale::German, QLocale::Germany));
    if (const int v = ohneFall.compare(telefonbuchSchluessel(a), telefonbuchSchluessel(b)))
        return v < 0;
    if (const int v = mitFall.compare(a, b))
        return v < 0;
    const QByteArray x = nachCp1252(a), y = nachCp1252(b);
    const qsizetype n = qMin(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i)
        if (quint8(x[i]) != quint8(y[i]))
            return quint8(x[i]) < quint8(y[i]);
    return x.size() < y.size();
}

Dateibefehle::Dateibefehle(Notenmodell &modell, Falltabelle &tabelle, Falluebergabe &uebergabe, Dialoge *dialoge)
    : wache(dialoge), modell_(modell), tabelle_(tabelle), uebergabe_(uebergabe), dialoge_(dialoge)
{
}

Dateibefehle::~Dateibefehle() = default;

void Dateibefehle::sperreLoesen()
{
    sperre_.reset();
    nurLesen = false;
}

void Dateibefehle::meldeFehler(const QString &text)
{
    if (dialoge_)
        dialoge_->meldung(Dialoge::Art::Fehler, text);
}

bool Dateibefehle::trotzdemFortfahren()
{
    if (!tabelle_.ungespeichert() || testmodus)
        return true;
    return vorVerlustFragen(dialoge_, QStringLiteral("Datei oder Fall noch nicht gespeichert!\r         Trotzdem fortfahren? "),
                            [this] {
                                // Without a file the single case in the entry is what can be kept:
                                // it goes into a file.
                                if (tabelle_.fallanzahl == 0)
                                    return fallInAndereDatei();
                                dateiSpeichern();
                                return !tabelle_.ungespeichert();
                            });
}

void Dateibefehle::tabelleFreigeben(bool an)
{
    moeglich.tabelleBearbeitbar = an;
    moeglich.umordnenMoeglich = false;
    // "Datei speichern" writes only to the file the table was read from or saved to.
    // Without a path of its own the table is saved under a name.
    moeglich.speichernMoeglich = an;
    moeglich.fallInAndereDatei = an;
}

void Dateibefehle::zuordnen(int n)
{
    const auto &d = uebergabe_.daten();
    const QString name = d.nachname, vorname = d.vorname;
    uebergabe_.fallZeigen(n);
    // The name fields' change handlers refill the list when showing changes them.
    if (d.nachname != name || d.vorname != vorname)
        listeFuellen();
}

void Dateibefehle::zeigeFall(int n, bool entscheiden)
{
    modell_.fallLaden = true;
    tabelle_.aktuellerFall = n;
    zuordnen(n);
    if (entscheiden)
        modell_.entscheide();
    modell_.fallLaden = false;
}

void Dateibefehle::schuljahrWechseln(int index)
{
    modell_.fallLaden = true;
    modell_.schuljahrWaehlen(index);
    modell_.fallLaden = false;
    if (tabelle_.fallanzahl > 0 && !testmodus)
        zeigeFall(tabelle_.aktuellerFall, true);
}

void Dateibefehle::schuelerdatenLeeren()
{
    auto &d = uebergabe_.daten();
    Fallsatz &r = tabelle_.fall(tabelle_.aktuellerFall);
    const bool wpuGeaendert = d.wpuText != leerFeld;
    d.nachname = d.vorname = d.wpuText = leerFeld;
    r.setName(leerFeld);
    r.setVorname(leerFeld);
    r.setWpu(leerFeld);
    for (int k = 1; k <= Fallsatz::Felder; ++k) {
        d.freieFelder[k - 1] = leerFeld;
        r.setFeld(k, leerFeld);
    }
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k) {
        d.bemerkungen[k - 1] = keine;
        r.setBemerkung(k, keine);
    }
    // The WPU designation names the elective in the stored re-examination subjects.
    if (wpuGeaendert)
        modell_.entscheide();
}

void Dateibefehle::neueDateiAnlegen()
{
    if (!trotzdemFortfahren())
        return;
    moeglich.datenBearbeitbar = true;
    modell_.gruppenZuruecksetzen();
    // The new table belongs to no file until it is saved under a name.
    tabelle_.dateipfad.clear();
    sperreLoesen();
    tabelleFreigeben(true);
    const int alt = tabelle_.fallanzahl;
    tabelle_.aktuellerFall = 1;
    tabelle_.fall(1) = Fallsatz();
    schuelerdatenLeeren();
    uebergabe_.daten().fallnummer = QStringLiteral("1[1]");
    modell_.normieren();
    uebergabe_.zumNotensatz(1);
    for (int i = 2; i <= alt; ++i)
        tabelle_.fall(i) = tabelle_.fall(1);
    tabelle_.fallanzahl = 1;
    if (titel)
        titel(QString());
    modell_.klasseWaehlen(6);
    uebergabe_.daten().klassentext = QStringLiteral("Klasse 6");
    // Nothing a teacher typed is in the new table yet: closing it untouched loses nothing.
    tabelle_.standMerken();
    listeFuellen();
}

void Dateibefehle::dateiOeffnen()
{
    if (!trotzdemFortfahren() || !dialoge_)
        return;
    const QString pfad = dialoge_->dateiOeffnen(QStringLiteral("Datei öffnen"), QStringLiteral("Falldateien (*.hst)"), dialogordner);
    if (pfad.isEmpty())
        return;
    oeffnen(pfad);
}

bool Dateibefehle::oeffnen(const QString &pfad)
{
    // Who else has the file open is asked before anything changes: "Abbrechen" keeps the file
    // that is open now, with its lock.
    auto sperre = std::make_unique<Dateisperre>();
    bool lesend = false;
    QString hinweis;
    // The file this window has open already is read again under its own lock.
    const bool schonGesperrt = sperre_ && QFileInfo(sperre_->datei()).absoluteFilePath() == QFileInfo(pfad).absoluteFilePath();
    switch (schonGesperrt ? Dateisperre::Ergebnis::Gesperrt : sperre->sperren(pfad)) {
    case Dateisperre::Ergebnis::Gesperrt:
        break;
    case Dateisperre::Ergebnis::Uebernommen:
        hinweis = QStringLiteral("Die Sperre von %1 auf %2 (seit %3) war verwaist und wurde übernommen.")
                      .arg(sperre->andere().benutzer, sperre->andere().rechner,
                           sperre->andere().seit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy, HH:mm")));
        break;
    case Dateisperre::Ergebnis::NichtMoeglich:
        // A read-only share or a CD: the file opens as it always did.
        hinweis = QStringLiteral("%1 ist nicht gegen gleichzeitiges Bearbeiten gesperrt: %2")
                      .arg(QFileInfo(pfad).fileName(), sperre->fehler());
        sperre.reset();
        break;
    case Dateisperre::Ergebnis::Belegt: {
        const int wahl = dialoge_ ? dialoge_->auswahl(Dialoge::Art::Warnung,
                                                      belegtSatz(pfad, sperre->andere())
                                                          + QStringLiteral("\rWer zuletzt speichert, überschreibt die "
                                                                           "Änderungen des anderen."),
                                                      {QStringLiteral("Nur lesen"), QStringLiteral("Trotzdem bearbeiten"),
                                                       QStringLiteral("Abbrechen")})
                                  : 2;
        if (wahl != 0 && wahl != 1)
            return false;
        lesend = wahl == 0;
        // The other program keeps its lock: it still has the file open.
        sperre.reset();
        break;
    }
    }
    QString fehler;
    // Read into a separate list first: a file that cannot be read leaves the open table alone.
    if (!tabelle_.oeffnen(pfad, fehler)) {
        meldeFehler(fehler);
        return false;
    }
    if (!schonGesperrt)
        sperre_ = std::move(sperre);
    nurLesen = lesend;
    wache.merken(tabelle_.dateipfad);
    if (!hinweis.isEmpty() && status)
        status(hinweis);
    tabelle_.standMerken();
    tabelleFreigeben(true);
    if (titel)
        titel(tabelle_.dateiname);
    moeglich.testdateiDruckbar = true;
    testdateiPfad = tabelle_.dateipfad;
    dialogordner = QFileInfo(pfad).absolutePath();
    if (tabelle_.fallanzahl == 0) {
        // An empty file gets one new case, so what is typed has a place and is saved with Ctrl+S.
        leererFall(1);
    } else {
        zeigeFall(1, false);
        modell_.entscheide();
    }
    moeglich.datenBearbeitbar = true;
    listeFuellen();
    return true;
}

bool Dateibefehle::wiederherstellen(const Wiederherstellungskopie &kopie)
{
    if (!oeffnen(kopie.original))
        return false;
    // The copy's cases replace the file's, unsaved: the file on disk is what it was.
    const int n = int(qMin<qsizetype>(kopie.faelle.size(), Falltabelle::Plaetze));
    for (int i = 1; i <= n; ++i)
        tabelle_.fall(i) = kopie.faelle[i - 1];
    tabelle_.fallanzahl = n;
    zeigeFall(qBound(1, kopie.aktuellerFall, n), false);
    listeFuellen();
    return true;
}

bool Dateibefehle::tabelleSchreiben(const QString &pfad)
{
    QString fehler;
    const bool gleicherPfad = QFileInfo(pfad).absoluteFilePath() == tabelle_.dateipfad;
    switch (wache.ueberschreiben(pfad, [&] {
        return gleicherPfad ? tabelle_.speichern(tabelle_.fallanzahl, fehler) : tabelle_.speichernUnter(pfad, fehler);
    })) {
    case Dateiwache::Ergebnis::Geschrieben:
        return true;
    case Dateiwache::Ergebnis::Fehlgeschlagen:
        meldeFehler(fehler);
        return false;
    case Dateiwache::Ergebnis::AndererName:
        dateiSpeichernUnter();
        return false;
    case Dateiwache::Ergebnis::Abgebrochen:
        return false;
    }
    return false;
}

void Dateibefehle::dateiSpeichern()
{
    if (!moeglich.speichernMoeglich)
        return;
    // A file opened read-only is never written over: the table goes under a new name.
    if (tabelle_.dateipfad.isEmpty() || nurLesen) {
        dateiSpeichernUnter();
        return;
    }
    if (!tabelleSchreiben(tabelle_.dateipfad))
        return;
    tabelle_.standMerken();
    if (titel)
        titel(tabelle_.dateiname);
}

QString Dateibefehle::speicherZiel(const QString &titel, const QString &filter, bool ersetzenFragen)
{
    const QString pfad =
        quenlar::speicherZiel(*dialoge_, titel, filter, dialogordner, speicherVorschlag, QStringLiteral(".hst"), ersetzenFragen);
    // Whatever was typed, the file is a Falldatei; the dialog offers this name next time.
    if (!pfad.isEmpty())
        speicherVorschlag = pfad;
    return pfad;
}

void Dateibefehle::dateiSpeichernUnter()
{
    if (!dialoge_)
        return;
    const QString pfad = speicherZiel(QStringLiteral("Datei speichern unter"), QStringLiteral("Falldateien (*.hst)"), true);
    if (pfad.isEmpty())
        return;
    // Another program's open file is not written over under its feet, also not under a new name.
    const bool eigene = QFileInfo(pfad).absoluteFilePath() == tabelle_.dateipfad && !nurLesen;
    if (const auto wer = Dateisperre::inhaber(pfad); wer && !eigene) {
        meldeFehler(belegtSatz(pfad, *wer) + QStringLiteral("\rBitte wählen Sie einen anderen Namen."));
        return;
    }
    const QString vorher = tabelle_.dateipfad;
    if (!tabelleSchreiben(pfad))
        return;
    if (tabelle_.dateipfad != vorher || nurLesen) {
        // From now on this file is the one being edited: it gets the lock, the old one loses it.
        sperreLoesen();
        auto sperre = std::make_unique<Dateisperre>();
        const auto e = sperre->sperren(tabelle_.dateipfad);
        if (e == Dateisperre::Ergebnis::Gesperrt || e == Dateisperre::Ergebnis::Uebernommen)
            sperre_ = std::move(sperre);
    }
    moeglich.speichernMoeglich = true;
    tabelle_.standMerken();
    if (titel)
        titel(tabelle_.dateiname);
    dialogordner = QFileInfo(pfad).absolutePath();
}

void Dateibefehle::tabelleSchliessen()
{
    tabelle_.fallanzahl = 0;
    tabelle_.aktuellerFall = 1;
    // Nothing is open any more that "Datei speichern" could write to.
    tabelle_.dateipfad.clear();
    sperreLoesen();
    modell_.normieren();
    if (modell_.jahrgang != 6)
        modell_.klasseWaehlen(6);
    schuelerdatenLeeren();
    zuordnen(1);
    tabelleFreigeben(false);
    moeglich.datenBearbeitbar = false;
    if (titel)
        titel(QString());
    tabelle_.standMerken();
    listeFuellen();
}

void Dateibefehle::dateiSchliessen()
{
    if (trotzdemFortfahren())
        tabelleSchliessen();
}

bool Dateibefehle::fallInAndereDatei()
{
    if (!uebergabe_.abspeicherbar() || !dialoge_)
        return false;
    // The file is appended to, never replaced: nothing to ask.
    const QString pfad = speicherZiel(QStringLiteral("Fall in eine Datei speichern"), QStringLiteral("Falldateien (*.hst)"), false);
    if (pfad.isEmpty())
        return false;
    // The next "Datei speichern" would write the open table back over the appended case.
    if (tabelle_.fallanzahl > 0 && !tabelle_.dateipfad.isEmpty()
        && QFileInfo(pfad).absoluteFilePath() == QFileInfo(tabelle_.dateipfad).absoluteFilePath()) {
        dialoge_->meldung(Dialoge::Art::Warnung,
                          QStringLiteral("Die Datei %1 ist gerade geöffnet.\rEinen Fall fügen Sie ihr mit „Neuer Fall für "
                                         "aktuelle Datei“ hinzu; wählen Sie hier eine andere Datei.")
                              .arg(QFileInfo(pfad).fileName()));
        return false;
    }

    QList<Fallsatz> saetze;
    QString fehler;
    // A file that exists but cannot be read is never replaced by the single new case.
    if (QFileInfo::exists(pfad) && !Falldatei::lesen(pfad, Falltabelle::Plaetze, saetze, fehler)) {
        meldeFehler(fehler);
        return false;
    }
    if (saetze.size() >= Falltabelle::Plaetze) {
        dialoge_->meldung(Dialoge::Art::Einfach, QStringLiteral("Mehr als 100 Datensätze nicht möglich!"));
        return false;
    }
    Fallsatz neu;
    uebergabe_.zumNotensatz(neu);
    saetze.append(neu);
    if (QFileInfo::exists(pfad))
        wache.merken(pfad);   // as just read
    const auto ergebnis =
        wache.ueberschreiben(pfad, [&] { return Falldatei::schreiben(pfad, saetze.constData(), saetze.size(), fehler); });
    if (ergebnis == Dateiwache::Ergebnis::Fehlgeschlagen)
        meldeFehler(fehler);
    if (ergebnis != Dateiwache::Ergebnis::Geschrieben)
        return false;
    // Without an open file the case in the entry is all there is, and now it is kept.
    if (tabelle_.fallanzahl == 0)
        tabelle_.standMerken();
    dialoge_->meldung(Dialoge::Art::Einfach, QStringLiteral("Die Falldatei ") + QFileInfo(pfad).fileName()
                                                 + QStringLiteral(" wurde auf \r") + QString::number(saetze.size())
                                                 + QStringLiteral(" Fälle erweitert !"));
    return true;
}

void Dateibefehle::ersterFall()
{
    zeigeFall(1, true);
}

void Dateibefehle::vorherigerFall()
{
    const int n = tabelle_.aktuellerFall;
    zeigeFall(n > 1 ? n - 1 : n, true);
}

void Dateibefehle::naechsterFall()
{
    const int n = tabelle_.aktuellerFall;
    zeigeFall(n < tabelle_.fallanzahl ? n + 1 : n, true);
}

void Dateibefehle::letzterFall()
{
    zeigeFall(qMax(tabelle_.fallanzahl, 1), true);
}

void Dateibefehle::neuerFall()
{
    if (tabelle_.fallanzahl >= Falltabelle::Plaetze) {
        if (dialoge_)
            dialoge_->meldung(Dialoge::Art::Einfach, QStringLiteral("Mehr als 100 Datensätze nicht möglich!"));
        return;
    }
    // A repeated import rebuilds the table from the import file and would drop this case.
    moeglich.umordnenMoeglich = false;
    leererFall(tabelle_.fallanzahl + 1);
    listeFuellen();
}

void Dateibefehle::leererFall(int n)
{
    tabelle_.fallanzahl = n;
    tabelle_.aktuellerFall = n;
    // A slot freed by a deletion still holds a pupil's bytes; the new pupil starts empty.
    tabelle_.fall(n) = Fallsatz();
    schuelerdatenLeeren();
    modell_.normieren();
    uebergabe_.daten().fallnummer = QStringLiteral("%1[%2]").arg(n).arg(n);
    uebergabe_.zumNotensatz(n);
}

void Dateibefehle::fallLoeschen()
{
    if (!dialoge_
        || !dialoge_->frage(QStringLiteral("Nr.%1 löschen?").arg(tabelle_.aktuellerFall), Dialoge::Art::Warnung))
        return;
    if (tabelle_.fallanzahl < 2) {
        dialoge_->meldung(Dialoge::Art::Einfach, QStringLiteral("Satz lässt sich nicht löschen!"));
        return;
    }
    for (int j = tabelle_.aktuellerFall; j < tabelle_.fallanzahl; ++j)
        tabelle_.fall(j) = tabelle_.fall(j + 1);
    tabelle_.fallanzahl -= 1;
    moeglich.umordnenMoeglich = false;
    // Decided without handing over: the panels must not keep showing the deleted pupil's result.
    zeigeFall(1, true);
    listeFuellen();
}

void Dateibefehle::nachNamenSortieren()
{
    const int n = tabelle_.fallanzahl;
    for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j)
            if (nameVor(tabelle_.fall(j).name(), tabelle_.fall(i).name()))
                std::swap(tabelle_.fall(i), tabelle_.fall(j));
    moeglich.umordnenMoeglich = false;
    ersterFall();
}

void Dateibefehle::fallAusListe(int zeile)
{
    if (zeile < 0 || zeile >= tabelle_.fallanzahl)
        return;
    zeigeFall(zeile + 1, false);
    modell_.entscheide();
}

void Dateibefehle::listeFuellen()
{
    liste.clear();
    for (int i = 1; i <= tabelle_.fallanzahl; ++i) {
        const Fallsatz &r = tabelle_.fall(i);
        liste.append((QStringLiteral("  ") + QString::number(i)).right(3) + QStringLiteral("  ") + r.name()
                     + QStringLiteral(", ") + r.vorname());
    }
    const Fallsatz &a = tabelle_.fall(qBound(1, tabelle_.aktuellerFall, Falltabelle::Plaetze));
    const QString wer = a.name() + QStringLiteral(", ") + a.vorname();
    bemerkungenTitel = QStringLiteral(" Bemerkungen:  ") + wer;
    uebertragenTitel = QStringLiteral("Übertragen nach ") + wer;
}

void Dateibefehle::nameGeaendert(const QString &text)
{
    uebergabe_.daten().nachname = text;
    tabelle_.fall(tabelle_.aktuellerFall).setName(text.left(NameMax));
    listeFuellen();
}

void Dateibefehle::vornameGeaendert(const QString &text)
{
    uebergabe_.daten().vorname = text;
    tabelle_.fall(tabelle_.aktuellerFall).setVorname(text.left(NameMax));
    listeFuellen();
}

void Dateibefehle::wpuTextGeaendert(const QString &text)
{
    uebergabe_.daten().wpuText = text;
    tabelle_.fall(tabelle_.aktuellerFall).setWpu(text.left(NameMax));
    modell_.entscheide();
}

void Dateibefehle::freiesFeldGeaendert(int k, const QString &text)
{
    uebergabe_.daten().freieFelder[k - 1] = text;
    tabelle_.fall(tabelle_.aktuellerFall).setFeld(k, text.left(FeldMax));
}

void Dateibefehle::bemerkungGeaendert(int k, const QString &text)
{
    uebergabe_.daten().bemerkungen[k - 1] = text;
    tabelle_.fall(tabelle_.aktuellerFall).setBemerkung(k, text);
}

void Dateibefehle::fachFuerAlleUmschalten(int slot, bool nurShift)
{
    if (slot < Religion || slot > Sport)
        return;
    modell_.alleDeaktivieren = modell_.fach[slot].wahl == Fachwahl::Gewaehlt;
    if (nurShift && dialoge_) {
        const auto caption = fachBeschriftung(slot);
        const QString frage = QString::fromUtf8(caption.data(), qsizetype(caption.size()))
            + QStringLiteral(" für alle Schüler") + u'\r'
            + (modell_.alleDeaktivieren ? QStringLiteral("deaktivieren?") : QStringLiteral("aktivieren?"));
        if (dialoge_->frage(frage, Dialoge::Art::Information)) {
            const int merk = tabelle_.aktuellerFall;
            modell_.alleSchueler = true;
            alleLaeuft = true;
            for (int i = 1; i <= tabelle_.fallanzahl; ++i) {
                zeigeFall(i, false);
                modell_.fachUmschalten(slot);
                if (zwischendurch)
                    zwischendurch();
            }
            zeigeFall(merk, false);
            alleLaeuft = false;
        }
    }
    modell_.alleSchueler = false;
}

void Dateibefehle::fachFuerAlleAusMenue(int position)
{
    fachFuerAlleUmschalten(Religion + position, true);
}

void Dateibefehle::vorKlassenwahl()
{
    vorKlickFall_ = tabelle_.fallanzahl > 0 ? tabelle_.aktuellerFall : 0;
    if (vorKlickFall_)
        vorKlick_ = tabelle_.fall(vorKlickFall_);
}

void Dateibefehle::klasseFuerAlleSetzen(Jahrgang klasse, bool nurShift)
{
    const int vorKlick = std::exchange(vorKlickFall_, 0);
    if (!nurShift || !dialoge_)
        return;
    if (!dialoge_->frage(QStringLiteral("Alle Datensätze auf Klasse ") + klassenText(klasse) + QStringLiteral(" setzen?")))
        return;
    // The click has laid the shown case out for the new class already, with the teacher's own
    // subject states lost; it starts from where it stood before, like every other case.
    if (vorKlick == tabelle_.aktuellerFall && vorKlick <= tabelle_.fallanzahl)
        tabelle_.fall(vorKlick) = vorKlick_;
    // A class byte changed alone would leave every case with the old class's subjects and
    // decisions (WPU switched off after an import in class 6): each case is laid out for the new
    // class and decided there, shown one after the other as the subject change does.
    const int merk = tabelle_.aktuellerFall;
    alleLaeuft = true;
    modell_.umschaltmeldungAus = false;
    for (int i = 1; i <= tabelle_.fallanzahl; ++i) {
        klasseUmlegen(tabelle_.fall(i), klasse);
        zeigeFall(i, false);
        modell_.umschaltmeldung = QStringLiteral("Klasse ") + klassenText(klasse) + QStringLiteral(" für ")
            + tabelle_.fall(i).name();
        modell_.entscheide();
        if (zwischendurch)
            zwischendurch();
    }
    zeigeFall(merk, true);
    alleLaeuft = false;
}

} // namespace quenlar
