/*
 * Provides three file subcommands. show prints each case of a Falldatei as one JSON line;
 * decide-file decides every case and writes the table to a target file; export writes the decided
 * cases through Textexport. Each one first splits its arguments with zerlege, then reads the file
 * into a Falltabelle with falldateiLesen. Argument errors are printed through aufrufFehler and
 * return Aufruffehler, file problems return Dateifehler, and export returns NichtEntschieden when
 * alleEntschieden fails.
 */
#include "falldateibefehle.h"

#include "meldungen.h"

#include "files/falldatei.h"
#include "files/sperre.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "files/textexport.h"


#include <memory>

namespace quenlar::cli {

namespace {

// Prints the message and the text of aufruf(befehl), joined by '\r', and returns Aufruffehler so
// that callers can return its result directly.
int aufrufFehler(const QString &text, const char *befehl)
{
    ausgeben(text + u'\r' + aufruf(befehl));
    return Aufruffehler;
}

// JSON text without a document: the keys keep the order in which they are written.
class JsonZeile {
public:
    // Appends one key and a value that is already encoded. The first call opens the object with
    // '{' and later calls lead with a comma. The key is not escaped, so it must be a plain
    // literal. Example: feld("a","1").feld("b","true") builds {"a":1,"b":true and ende() then adds
    // the brace.
    JsonZeile &feld(const char *key, const QByteArray &wert)
    {
        zeile_ += (zeile_.isEmpty() ? "{\"" : ",\"") + QByteArray(key) + "\":" + wert;
        return *this;
    }
    // Returns a closed copy, so the builder itself stays unchanged.
    QByteArray ende() const { return zeile_ + '}'; }

    static QByteArray text(const QString &t)
    {
        QByteArray out = "\"";
        for (const char c : t.toUtf8()) {
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (quint8(c) < 0x20)
                    out += "\\u00" + QByteArray::number(quint8(c), 16).rightJustified(2, '0');
                else
                    out += c;
            }
        }
        return out + '"';
    }
    static QByteArray zahl(int n) { return QByteArray::number(n); }
    static QByteArray wahr(bool b) { return b ? "true" : "false"; }
    // Builds a JSON array from element(von) to element(bis), both inclusive, each result already
    // encoded; when bis is below von the result is []. Example: liste(1, 3, f) gives
    // [f(1),f(2),f(3)].
    template<typename F>
    static QByteArray liste(int von, int bis, F element)
    {
        QByteArray out = "[";
        for (int i = von; i <= bis; ++i)
            out += (i > von ? "," : "") + element(i);
        return out + ']';
    }

private:
    QByteArray zeile_;
};

// FILE -o OUT with the given switches allowed once each; empty strings where missing.
struct Aufruf {
    QString datei, ziel;
    QStringList schalter;
};

// Reads the arguments in one pass. -o takes the next argument once, an allowed switch is taken
// once, and the first argument not starting with '-' is the file. Anything else fails, including a
// repeated switch or a second file name. After the pass, the file is required, and the target as
// well when mitZiel is set. Example: "f -o z --trotzdem --trotzdem" fails on the second --trotzdem
// as an unknown argument.
bool zerlege(const QStringList &args, const QStringList &erlaubt, bool mitZiel, Aufruf &a, QString &fehler)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (mitZiel && arg == u"-o") {
            // A missing value after -o and a second -o get the same message.
            if (i + 1 >= args.size() || !a.ziel.isEmpty()) {
                fehler = QStringLiteral("Nach -o fehlt der Name der Zieldatei.");
                return false;
            }
            a.ziel = args[++i];
        } else if (erlaubt.contains(arg) && !a.schalter.contains(arg)) {
            a.schalter.append(arg);
        } else if (!arg.startsWith(u'-') && a.datei.isEmpty()) {
            a.datei = arg;
        } else {
            fehler = QStringLiteral("Unbekanntes Argument: %1").arg(arg);
            return false;
        }
    }
    if (a.datei.isEmpty()) {
        fehler = QStringLiteral("Es fehlt die Falldatei.");
        return false;
    }
    if (mitZiel && a.ziel.isEmpty()) {
        fehler = QStringLiteral("Es fehlt die Zieldatei (-o DATEI).");
        return false;
    }
    return true;
}

} // namespace

// Keys are written in the order of the chain. Each list runs from 1 to its count constant, so
// "noten" and "status" both have Fallsatz::Noten entries and "kursiv" has one per subject up to
// FachAnzahl.
QByteArray fallAlsJson(int nr, const Fallsatz &r)
{
    using J = JsonZeile;
    return JsonZeile()
        .feld("nr", J::zahl(nr))
        .feld("klasse", J::zahl(r.klasse()))
        .feld("noten", J::liste(1, Fallsatz::Noten, [&](int k) { return J::text(r.note(k)); }))
        .feld("testmarke", J::zahl(r.testmarke()))
        .feld("kursME", J::wahr(r.kursME()))
        .feld("kursEE", J::wahr(r.kursEE()))
        .feld("kursiv", J::liste(1, FachAnzahl, [&](int k) { return J::wahr(r.gezeigtNichtGezaehlt(k)); }))
        .feld("wpu", J::text(r.wpu()))
        .feld("name", J::text(r.name()))
        .feld("vorname", J::text(r.vorname()))
        .feld("felder", J::liste(1, Fallsatz::Felder, [&](int k) { return J::text(r.feld(k)); }))
        .feld("status", J::liste(1, Fallsatz::Noten, [&](int k) { return J::zahl(r.status(k)); }))
        .feld("versz", J::text(r.versz()))
        .feld("zellen", J::liste(1, Fallsatz::Zellen, [&](int j) { return J::text(r.zelle(j)); }))
        .feld("npA", J::text(r.nachpruefung(Fallsatz::SpalteA)))
        .feld("npQV", J::text(r.nachpruefung(Fallsatz::SpalteQV)))
        .feld("npB", J::text(r.nachpruefung(Fallsatz::SpalteB)))
        .feld("bemerkungen", J::liste(1, Fallsatz::Bemerkungen, [&](int k) { return J::text(r.bemerkung(k)); }))
        .ende();
}

// All lines are collected in memory and written with a single ausgabe call, whose failure gives
// Dateifehler.
int show(const QStringList &args)
{
    Aufruf a;
    QString fehler;
    if (!zerlege(args, {}, false, a, fehler))
        return aufrufFehler(fehler, "show");
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return Dateifehler;
    QByteArray zeilen;
    for (int i = 1; i <= tabelle->fallanzahl; ++i)
        zeilen += fallAlsJson(i, tabelle->fall(i)) + '\n';
    return ausgabe(zeilen) ? Erledigt : Dateifehler;
}

// Checks the arguments, the lock on the target, the file and every class number before deciding
// anything; a failure at any of these steps returns before the target is written.
int decideFile(const QStringList &args)
{
    Aufruf a;
    QString fehler;
    const QString trotzdem = QStringLiteral("--trotzdem");
    if (!zerlege(args, {trotzdem}, true, a, fehler))
        return aufrufFehler(fehler, "decide-file");
    // A file a window has open would lose the teacher's next save or be lost by it.
    if (const auto wer = Dateisperre::inhaber(a.ziel); wer && !a.schalter.contains(trotzdem)) {
        ausgeben(belegtSatz(a.ziel, *wer) + QStringLiteral("\rNichts wurde geschrieben; mit --trotzdem wird sie dennoch überschrieben."));
        return Dateifehler;
    }
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return Dateifehler;
    // A class number without a class button cannot be decided; deciding it as another class
    // would store a decision the teacher never asked for.
    for (int i = 1; i <= tabelle->fallanzahl; ++i) {
        const int k = tabelle->fall(i).klasse();
        if (!istGueltigerJahrgang(k)) {
            ausgeben(QStringLiteral("Fall %1 hat die ungültige Klassennummer %2.\rNichts wurde geschrieben.")
                               .arg(i).arg(k));
            return Dateifehler;
        }
    }

    // The model takes its school year from the tool's settings, not from the file. The cases are
    // then decided through Falluebergabe, which shares the same FehlerDialoge.
    FehlerDialoge dialoge;
    Notenmodell modell(&dialoge);
    modell.schuljahrWaehlen(werkzeugEinstellungen().schuljahr());
    Falluebergabe uebergabe(modell, *tabelle, &dialoge);
    uebergabe.jedenFallEntscheiden();

    // If writing fails, the message that schreiben put into fehler is printed as it is.
    if (!Falldatei::schreiben(a.ziel, &tabelle->fall(1), tabelle->fallanzahl, fehler)) {
        ausgeben(fehler);
        return Dateifehler;
    }
    return Erledigt;
}

int exportDatei(const QStringList &args)
{
    Aufruf a;
    QString fehler;
    const QString ziffern = QStringLiteral("--ziffern"), worte = QStringLiteral("--worte");
    if (!zerlege(args, {ziffern, worte}, true, a, fehler))
        return aufrufFehler(fehler, "export");
    // zerlege allows each switch once, so here exactly one of them must be present: none, or both,
    // is a usage error.
    if (a.schalter.size() != 1)
        return aufrufFehler(QStringLiteral("Genau eines von --ziffern und --worte angeben."), "export");
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return Dateifehler;

    FehlerDialoge dialoge;
    // If any case is undecided, the command stops with NichtEntschieden before the target is
    // touched.
    if (!alleEntschieden(*tabelle, &dialoge))
        return NichtEntschieden;
    // The labels come from the tool's settings. The bool later passed to exportieren is true only
    // for --worte.
    Textexport exporter(*tabelle, &dialoge, Exportbeschriftung::aus(werkzeugEinstellungen()));
    // The export names its own failure.
    return zumZiel(a.ziel, [&](const QString &pfad, QString &) { return exporter.exportieren(pfad, a.schalter.first() == worte); })
        ? Erledigt
        : Dateifehler;
}

} // namespace quenlar::cli
