/*
 * Runs the liste command. It parses the file, --art, the optional --ueberschrift and -o, turns the
 * kind's name into a PdfListe, reads the case file, and writes the list as a PDF under the rules
 * of the settings' school year. Kinds that need decisions are refused with NichtEntschieden unless
 * every case is decided.
 */
#include "liste.h"

#include "meldungen.h"

#include "files/falltabelle.h"
#include "lists/schnelldruck.h"

#include <QGuiApplication>

#include <memory>

namespace quenlar::cli {

namespace {

struct Aufruf {
    QString datei, art, ueberschrift, ziel;
};

// Each option once; "--art" and "-o" are needed.
bool zerlegen(const QStringList &args, Aufruf &a, QString &fehler)
{
    if (!argumenteZerlegen(args, a.datei, {{"--art", &a.art}, {"--ueberschrift", &a.ueberschrift}, {"-o", &a.ziel}}, {},
                           fehler))
        return false;
    if (a.datei.isEmpty())
        fehler = QStringLiteral("Es fehlt die Falldatei.");
    else if (a.art.isEmpty())
        fehler = QStringLiteral("Es fehlt die Art der Liste (--art).");
    else if (a.ziel.isEmpty())
        fehler = QStringLiteral("Es fehlt die Zieldatei (-o DATEI.pdf).");
    return fehler.isEmpty();
}

} // namespace

int liste(int argc, char *argv[])
{
    zeichnenOhneFenster();
    QGuiApplication app(argc, argv);
    Aufruf a;
    QString fehler;
    PdfListe art;
    // mid(2) skips the program name and "liste".
    if (!zerlegen(app.arguments().mid(2), a, fehler)) {
        ausgeben(fehler + u'\r' + aufruf("liste"));
        return Aufruffehler;
    }
    // An unknown kind name is a usage error and is reported with the usage text.
    if (!PdfListe::ausName(a.art, art)) {
        ausgeben(QStringLiteral("Unbekannte Art der Liste: %1\r").arg(a.art) + aufruf("liste"));
        return Aufruffehler;
    }
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return Dateifehler;
    FehlerDialoge meldungen;
    const bool pruefen = art.brauchtEntscheidung();
    // Only kinds whose brauchtEntscheidung is true require every case to be decided.
    if (pruefen && !alleEntschieden(*tabelle, &meldungen))
        return NichtEntschieden;
    return zumZiel(a.ziel, [&](const QString &pfad, QString &f) { return listeAlsPdf(*tabelle, art, a.ueberschrift, pfad, f,
                                                                         regelwerkImSchuljahr(werkzeugEinstellungen().schuljahr())); })
        ? Erledigt
        : Dateifehler;
}

} // namespace quenlar::cli
