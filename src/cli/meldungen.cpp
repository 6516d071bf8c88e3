/*
 * Gives the commands their shared voice and plumbing. ausgeben turns each \r of a message into a
 * line break, and hilfe and aufruf build usage texts from one table of commands. argumenteZerlegen
 * splits a drawing command's arguments, and zumZiel with ausgabe delivers a written file where it
 * was asked or, for "-", whole to standard output. falldateiLesen, werkzeugEinstellungen and
 * zeichnenOhneFenster are the common first steps of a command, the last one before any GUI
 * application is made.
 */
#include "meldungen.h"

#include "base/dateifehler.h"
#include "base/plattform.h"
#include "base/programmordner.h"
#include "files/falltabelle.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace quenlar::cli {

// Taken by value, so replace leaves the caller's string as it was; one newline follows every
// message.
void ausgeben(QString text, std::FILE *wohin)
{
    text.replace(u'\r', u'\n');
    std::fputs(text.toUtf8().constData(), wohin);
    std::fputc('\n', wohin);
}

namespace {

// One row per command; both texts are UTF-8 with \r as line breaks.
struct Befehl {
    const char *name;
    const char *aufruf;    // lines after "Aufruf: ", joined by \r
    const char *wirkung;
};

// This order is the order of the usage lines in the general help; befehlNamens matches the names
// exactly, with case.
const Befehl befehle[] = {
    {"decide", "quenlar-cli decide [--begruendung] < NOTENSAETZE.jsonl",
     "Entscheidet jede JSON-Zeile der Standardeingabe und schreibt zu jeder eine Antwortzeile; eine\r"
     "fehlerhafte Zeile bekommt {\"error\": \"...\"}, und der Stapel läuft weiter.\r"
     "Je Zeile wählt \"regeln\": \"2005\" (Vorgabe) oder \"2026\" das Regelwerk; die Regeln von 2026\r"
     "beachten \"schuljahr\" nicht."},
    {"show", "quenlar-cli show DATEI.hst", "Schreibt jeden Fall der Falldatei als eine JSON-Zeile."},
    {"decide-file", "quenlar-cli decide-file EIN.hst -o AUS.hst [--trotzdem]",
     "Entscheidet jeden Fall neu und schreibt die Datei. Hat ein Quenlar-Fenster AUS.hst geöffnet,\r"
     "wird nichts geschrieben, außer mit --trotzdem."},
    {"export", "quenlar-cli export DATEI.hst (--ziffern | --worte) -o AUS.txt",
     "Textexport für die Tabellenkalkulation; -o - schreibt ihn auf die Standardausgabe."},
    {"import",
     "quenlar-cli import LISTE.txt --zuordnung \"Name=FELD,Vorname=FELD,...,Bemerk.=FELD\"\r"
     "        [--filter \"FELD=TEXT\"] [--gleich] -o KLASSE.hst [--ersetzen]",
     "Macht aus einer Schülerliste eine Falldatei mit entschiedenen Fällen.\r"
     "Ziele: Name, Vorname, WPU, Feld1 bis Feld7, Bemerk.; FELD ist ein Feldname der Kopfzeile.\r"
     "Eine vorhandene Zieldatei wird nur mit --ersetzen ersetzt."},
    {"liste",
     "quenlar-cli liste DATEI.hst --art (zensuren-mit|zensuren-ohne|namen-mit|namen-ohne|np-a|np-b|np-qv)\r"
     "        [--ueberschrift TEXT] -o AUS.pdf",
     "Eine gedruckte Liste als PDF; -o - schreibt sie auf die Standardausgabe."},
    {"mappe", "quenlar-cli mappe KLASSE.hst [--ueberschrift TEXT] [--datum TT.MM.JJJJ] [--alle] -o MAPPE.pdf",
     "Die Konferenzmappe als PDF; -o - schreibt sie auf die Standardausgabe."},
    {"gefaehrdung",
     "quenlar-cli gefaehrdung KLASSE.hst [--vergleich HALBJAHR.hst] [--datum TT.MM.JJJJ] [--liste LISTE.pdf]\r"
     "        -o BRIEFE.pdf",
     "Die Mitteilungen an die Eltern jeder gefährdeten Schülerin und jedes gefährdeten Schülers als PDF, mit\r"
     "--liste auch die Liste für die Konferenz. Mit --vergleich (den Noten des letzten Zeugnisses) nennen die\r"
     "Briefe nur die Fächer, die seither auf 5 oder 6 gefallen sind. Die Falldatei bleibt, wie sie ist."},
};

// Every command but decide and show decides by the rules of the settings' school year.
const char *const regelnNachSchuljahr =
    "Die Befehle außer decide und show entscheiden nach dem Schuljahr der Einstellungen: ab 2026/2027\r"
    "nach der APO-S I in der Fassung vom 1.8.2026, davor nach der APO-S I vom 29.4.2005.\r";

// Closes every help text, general or for one command.
const char *const rueckgabewerte =
    "Rückgabewerte:\r"
    "  0  erledigt\r"
    "  1  eine Datei ließ sich nicht lesen oder schreiben oder ist keine Falldatei, die Zieldatei des\r"
    "     Imports gibt es schon, ein Quenlar-Fenster hat die Zieldatei von decide-file geöffnet, der\r"
    "     Import fand keinen Datensatz, oder die Ausgabe ließ sich nicht schreiben; eine vorhandene\r"
    "     Zieldatei bleibt dann, wie sie war\r"
    "  2  fehlerhafter Aufruf; bei export, liste und mappe auch: ein Fall ist noch nicht entschieden";

// An unknown or empty name gives nullptr. aufruf then returns an empty text, which main takes as
// "no such command" and so does not treat "X --help" as a help request.
const Befehl *befehlNamens(const QString &name)
{
    for (const Befehl &b : befehle)
        if (name == QLatin1String(b.name))
            return &b;
    return nullptr;
}

} // namespace

QString aufruf(const char *befehl)
{
    const Befehl *b = befehlNamens(QLatin1String(befehl));
    return b ? QStringLiteral("Aufruf: ") + QString::fromUtf8(b->aufruf) : QString();
}

QString hilfe(const QString &befehl)
{
    if (const Befehl *b = befehlNamens(befehl)) {
        // decide and show are the two commands named in regelnNachSchuljahr as exempt; every other
        // one gets the sentence about the settings' school year.
        const bool nachSchuljahr = befehl != u"decide" && befehl != u"show";
        return QStringLiteral("Aufruf: ") + QString::fromUtf8(b->aufruf) + u'\r' + QString::fromUtf8(b->wirkung) + u'\r'
            + (nachSchuljahr ? QStringLiteral("Entscheidet nach dem Regelwerk des Schuljahrs der Einstellungen.\r")
                             : QString())
            + QString::fromUtf8(rueckgabewerte);
    }
    // The first usage line gets "Aufruf: ", the others eight spaces, the same width, so they line
    // up under it.
    QString t;
    for (const Befehl &b : befehle)
        t += (t.isEmpty() ? QStringLiteral("Aufruf: ") : QStringLiteral("        ")) + QString::fromUtf8(b.aufruf) + u'\r';
    return t + QStringLiteral("        quenlar-cli BEFEHL --help   zeigt, was ein Befehl tut\r"
                              "        quenlar-cli --version\r")
        + QString::fromUtf8(regelnNachSchuljahr) + QString::fromUtf8(rueckgabewerte);
}

// systemgrund's wording comes first. Without it, strerror gives the reason for a nonzero code, and
// code 0 gets the "unknown" text.
void ausgabeFehler(int code)
{
    QString grund = systemgrund(code, QString(), true);
    if (grund.isEmpty())
        grund = code ? QString::fromLocal8Bit(std::strerror(code)) : QStringLiteral("der Grund ist unbekannt.");
    ausgeben(QStringLiteral("Die Ausgabe konnte nicht geschrieben werden: ") + grund);
}

bool ausgabe(const QByteArray &bytes)
{
    // Cleared so that errno afterwards belongs to this write; when only the stream's error flag
    // shows the failure it stays 0, and ausgabeFehler falls back to its code-0 text.
    errno = 0;
    // A full buffer is written by fwrite itself, the rest by fflush; either may fail, and an
    // earlier failure leaves only the error flag behind.
    const bool ok = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!ok)
        ausgabeFehler(errno);
    return ok;
}

bool zumZiel(const QString &ziel, const std::function<bool(const QString &pfad, QString &fehler)> &schreiben)
{
    // Stays empty when the writer already printed its own message, so gescheitert prints nothing
    // twice.
    QString fehler;
    const auto gescheitert = [&fehler] {
        if (!fehler.isEmpty())   // else the writer said it already
            ausgeben(fehler);
        return false;
    };
    // A real path is handed straight to the writer.
    if (ziel != u"-")
        return schreiben(ziel, fehler) || gescheitert();
    // Written into a private folder first, so that standard output gets all or nothing.
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        ausgeben(QStringLiteral("Die Ausgabe lässt sich nicht vorbereiten: ") + ordner.errorString());
        return false;
    }
    // A fixed name is enough, since the folder is unique to this call.
    const QString pfad = ordner.filePath(QStringLiteral("ausgabe"));
    if (!schreiben(pfad, fehler))
        return gescheitert();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        ausgeben(QStringLiteral("Die Ausgabe lässt sich nicht vorbereiten: ") + f.errorString());
        return false;
    }
    // The bytes reach standard output only after the writer succeeded, in one ausgabe call, so a
    // failed writer leaves standard output untouched.
    return ausgabe(f.readAll());
}

bool argumenteZerlegen(const QStringList &args, QString &datei,
                       std::initializer_list<std::pair<const char *, QString *>> werte,
                       std::initializer_list<std::pair<const char *, bool *>> schalter, QString &fehler)
{
    // Value options already seen; a repeat such as "--datum A --datum B" fails instead of
    // overwriting.
    QStringList gesetzt;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        QString *wert = nullptr;
        for (const auto &[name, ziel] : werte)
            if (arg == QLatin1String(name))
                wert = ziel;
        bool *an = nullptr;
        for (const auto &[name, ziel] : schalter)
            if (arg == QLatin1String(name))
                an = ziel;
        // An argument that is neither option nor switch becomes the file if it does not start with
        // "-" and no file was taken yet; a second file name counts as unknown.
        if (wert) {
            // A value option as the last argument has none: for ["K.hst", "-o"], i is 1 and i + 1
            // equals the size 2. Otherwise the next argument is taken as it stands, even "-".
            if (i + 1 >= args.size() || gesetzt.contains(arg)) {
                fehler = QStringLiteral("Nach %1 fehlt ein Wert oder %1 steht doppelt.").arg(arg);
                return false;
            }
            *wert = args[++i];
            gesetzt << arg;
        } else if (an) {
            *an = true;
        } else if (!arg.startsWith(u'-') && datei.isEmpty()) {
            datei = arg;
        } else {
            fehler = QStringLiteral("Unbekanntes Argument: %1").arg(arg);
            return false;
        }
    }
    return true;
}

bool falldateiLesen(const QString &pfad, Falltabelle &tabelle)
{
    QString fehler;
    // oeffnen's message is printed here, so callers only return their code.
    if (tabelle.oeffnen(pfad, fehler))
        return true;
    ausgeben(fehler);
    return false;
}

Einstellungen werkzeugEinstellungen()
{
    Einstellungen e;
    // The path is found from the folder of the executable, so an application object must already
    // exist.
    e.lesen(einstellungsPfad(QCoreApplication::applicationDirPath()));
    return e;
}

void zeichnenOhneFenster()
{
    // A platform the user set in QT_QPA_PLATFORM is kept; only an unset or empty variable gets the
    // windowless one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", plattform::plattformOhneFenster());
}

} // namespace quenlar::cli
