/*
 * Runs the import command. zerlege checks the options, and an existing target is refused unless
 * --ersetzen is given. The list is read and its heading line found, --zuordnung becomes one column
 * per target, and an optional --filter becomes a column and a text. Importtext::fuellen fills a
 * new table, every case is decided with a model set to the settings' school year, and the file is
 * written. Usage errors return Aufruffehler; file problems and an empty result return Dateifehler.
 */
#include "importbefehl.h"

#include "meldungen.h"

#include "files/falldatei.h"
#include "files/falluebergabe.h"
#include "import/importtext.h"

#include <QFileInfo>

#include <memory>

namespace quenlar::cli {

namespace {

namespace I = Importtext;

struct Aufruf {
    QString liste, ziel, zuordnung, filter;
    bool gleich = false, ersetzen = false, mitZuordnung = false, mitFilter = false;
};

// -o, --zuordnung and --filter take the next argument. --zuordnung and --filter record that they
// were given, so an empty value still counts, while -o counts only when its value is non-empty.
// Example: --zuordnung "" passes the mitZuordnung check, but -o "" later fails as a missing
// target.
bool zerlege(const QStringList &args, Aufruf &a, QString &fehler)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        // Fails when no argument follows the option or the option was already given.
        const auto wert = [&](QString &ziel, bool *gesetzt) {
            if (i + 1 >= args.size() || (gesetzt ? *gesetzt : !ziel.isEmpty())) {
                fehler = QStringLiteral("Nach %1 fehlt der Wert, oder %1 steht doppelt.").arg(arg);
                return false;
            }
            ziel = args[++i];
            if (gesetzt)
                *gesetzt = true;
            return true;
        };
        if (arg == u"-o") {
            if (!wert(a.ziel, nullptr))
                return false;
        } else if (arg == u"--zuordnung") {
            if (!wert(a.zuordnung, &a.mitZuordnung))
                return false;
        } else if (arg == u"--filter") {
            if (!wert(a.filter, &a.mitFilter))
                return false;
        } else if (arg == u"--gleich" && !a.gleich) {
            a.gleich = true;
        } else if (arg == u"--ersetzen" && !a.ersetzen) {
            a.ersetzen = true;
        } else if (!arg.startsWith(u'-') && a.liste.isEmpty()) {
            a.liste = arg;
        } else {
            fehler = QStringLiteral("Unbekanntes Argument: %1").arg(arg);
            return false;
        }
    }
    // Only the first missing piece is reported, and --gleich without --filter is refused.
    if (a.liste.isEmpty())
        fehler = QStringLiteral("Es fehlt die Importdatei.");
    else if (!a.mitZuordnung)
        fehler = QStringLiteral("Es fehlt die Zuordnung (--zuordnung).");
    else if (a.ziel.isEmpty())
        fehler = QStringLiteral("Es fehlt die Zieldatei (-o DATEI).");
    else if (a.gleich && !a.mitFilter)
        fehler = QStringLiteral("--gleich gilt nur mit --filter.");
    return fehler.isEmpty();
}

// "ZIEL=FELD" at its first "=".
bool paar(const QString &text, QString &links, QString &rechts)
{
    // Fails when there is no '=' or nothing stands before the first one. The left side is then
    // trimmed, so it may end up empty; the right side keeps its spaces and may hold more '='.
    // Example: " Name =A=B" gives "Name" and "A=B".
    const qsizetype gl = text.indexOf(u'=');
    if (gl <= 0)
        return false;
    links = text.left(gl).trimmed();
    rechts = text.mid(gl + 1);
    return true;
}

// The column of a heading name; the last of several, as the window's assignment takes it.
int spalteVon(const QStringList &importListe, const QStringList &weggelassen, const QString &name, QString &fehler)
{
    // A name that is not in the list sets fehler, with its own message when the name was among the
    // heading fields dropped beyond Importtext::MaxFelder. The index, -1 included, still goes to
    // spalteDesEintrags, so callers must check fehler.
    const qsizetype i = importListe.lastIndexOf(name);
    if (i < 0 && weggelassen.contains(name))
        fehler = QStringLiteral("Das Feld \"%1\" steht hinter den ersten %2 Feldern der Kopfzeile und lässt sich nicht "
                                "zuordnen.").arg(name).arg(I::MaxFelder);
    else if (i < 0)
        fehler = QStringLiteral("Die Kopfzeile der Liste hat kein Feld \"%1\".\rIhre Felder: %2")
                     .arg(name, importListe.join(QStringLiteral(", ")));
    return I::spalteDesEintrags(importListe, i);
}

// Starts with every target empty. For each comma-separated ZIEL=FELD entry it looks up the target
// among zielnamen, refuses an unknown or repeated target, and stores the field's column. Empty
// entries between commas are skipped. Example: "Name=Nachname,,Vorname=Vorname" fills two targets.
bool spaltenAus(const QString &zuordnung, const QStringList &importListe, const QStringList &weggelassen,
                I::Spalten &spalten, QString &fehler)
{
    const QStringList ziele = I::zielnamen();
    spalten.fill(I::LeereSpalte);
    QList<bool> belegt(I::Zielplaetze, false);
    for (const QString &eintrag : zuordnung.split(u',', Qt::SkipEmptyParts)) {
        QString ziel, feld;
        if (!paar(eintrag, ziel, feld)) {
            fehler = QStringLiteral("Die Zuordnung \"%1\" hat nicht die Form ZIEL=FELD.").arg(eintrag);
            return false;
        }
        const qsizetype j = ziele.indexOf(ziel);
        if (j < 0 || belegt[j]) {
            fehler = j < 0 ? QStringLiteral("Unbekanntes Ziel \"%1\"; Ziele: %2").arg(ziel, ziele.join(QStringLiteral(", ")))
                           : QStringLiteral("Das Ziel \"%1\" ist doppelt zugeordnet.").arg(ziel);
            return false;
        }
        belegt[j] = true;
        spalten[j] = spalteVon(importListe, weggelassen, feld, fehler);
        if (!fehler.isEmpty())
            return false;
    }
    // At least one entry must name a field. The field list shown in the message leaves out
    // importListe's last entry.
    if (!I::nenntFeld(spalten)) {
        fehler = QStringLiteral("Die Zuordnung nennt kein Feld der Liste; nichts wurde importiert.\rIhre Felder: %1")
                     .arg(importListe.mid(0, importListe.size() - 1).join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

} // namespace

int importDatei(const QStringList &args)
{
    Aufruf a;
    QString fehler;
    const auto aufrufFehler = [](const QString &text) {
        ausgeben(text + u'\r' + aufruf("import"));
        return Aufruffehler;
    };
    if (!zerlege(args, a, fehler))
        return aufrufFehler(fehler);
    // Built before the check because it is printed again if the exclusive write fails later.
    const QString gibtEs = QStringLiteral("Die Datei %1 gibt es schon; mit --ersetzen wird sie ersetzt.").arg(a.ziel);
    if (QFileInfo::exists(a.ziel) && !a.ersetzen) {
        ausgeben(gibtEs);
        return Dateifehler;
    }
    QStringList zeilen;
    if (!I::lesen(a.liste, zeilen, fehler)) {
        ausgeben(fehler);
        return Dateifehler;
    }
    // A negative index means that no heading line was found.
    const qsizetype kopfzeile = I::kopfIndex(zeilen);
    if (kopfzeile < 0) {
        ausgeben(QStringLiteral("Die Datei %1 ist leer.").arg(QFileInfo(a.liste).fileName()));
        return Dateifehler;
    }
    // Named first: an assignment that fails may fail for just this reason.
    const QStringList weggelassen = I::weggelassen(zeilen[kopfzeile]);
    if (!weggelassen.isEmpty())
        ausgeben(I::weggelasseneMeldung(weggelassen));
    // Both the mapping and the filter look up columns in this list of the heading's fields.
    const QStringList importListe = I::importListe(I::zerlegen(zeilen[kopfzeile]));
    I::Spalten spalten;
    I::Filter filter;
    filter.gleich = a.gleich;
    if (!spaltenAus(a.zuordnung, importListe, weggelassen, spalten, fehler))
        return aufrufFehler(fehler);
    if (a.mitFilter) {
        QString feld;
        // The filter's field name is trimmed by paar; its text goes into filter.text untrimmed.
        if (!paar(a.filter, feld, filter.text))
            return aufrufFehler(QStringLiteral("Der Filter \"%1\" hat nicht die Form FELD=TEXT.").arg(a.filter));
        filter.spalte = spalteVon(importListe, weggelassen, feld, fehler);
        // A filter field that is not in the list is a usage error, but its message is printed
        // without the usage text.
        if (!fehler.isEmpty()) {
            ausgeben(fehler);
            return Aufruffehler;
        }
    }

    auto tabelle = std::make_unique<Falltabelle>();
    const I::Ergebnis e = I::fuellen(*tabelle, zeilen, spalten, filter, 0, I::zielnamen());
    // When the list or the filter yields no case, nothing is written.
    if (e.anzahl == 0) {
        ausgeben(QStringLiteral("Keinen  Datensatz gefunden!\rNichts wurde geschrieben."));
        return Dateifehler;
    }
    FehlerDialoge dialoge;
    Notenmodell modell(&dialoge);
    modell.schuljahrWaehlen(werkzeugEinstellungen().schuljahr());
    Falluebergabe uebergabe(modell, *tabelle, &dialoge);
    uebergabe.jedenFallEntscheiden();
    // Without --ersetzen a file that appeared since the check above stays as it is.
    if (!Falldatei::schreiben(a.ziel, &tabelle->fall(1), tabelle->fallanzahl, fehler, !a.ersetzen)) {
        // When the exclusive write fails and the target now exists, the message about the existing
        // file replaces the one from schreiben.
        ausgeben(!a.ersetzen && QFileInfo::exists(a.ziel) ? gibtEs : fehler);
        return Dateifehler;
    }
    const QString ersetzt = I::ersetzungsMeldung(e.ersetzungen);
    if (!ersetzt.isEmpty())
        ausgeben(ersetzt);
    // The success message is trimmed and its '\r' become line ends for standard output. A failed
    // write of this message gives Dateifehler even though the file was already written.
    return ausgabe((I::erfolgsMeldung(e).trimmed().replace(u'\r', u'\n') + u'\n').toUtf8()) ? Erledigt : Dateifehler;
}

} // namespace quenlar::cli
