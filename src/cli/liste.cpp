#include "liste.h"

#include "meldungen.h"

#include "files/falltabelle.h"
#include "lists/schnelldruck.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace quenlar::cli {

namespace {

const char *const aufruf = "Aufruf: quenlar-cli liste DATEI.hst --art (zensuren-mit|zensuren-ohne|namen-mit|"
                           "namen-ohne|np-a|np-b|np-qv) [--ueberschrift TEXT] -o AUS.pdf";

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
    if (!zerlegen(app.arguments().mid(2), a, fehler)) {
        ausgeben(fehler + u'\r' + QLatin1String(aufruf));
        return 2;
    }
    if (!PdfListe::ausName(a.art, art)) {
        ausgeben(QStringLiteral("Unbekannte Art der Liste: %1\r").arg(a.art) + QLatin1String(aufruf));
        return 2;
    }
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return 1;
    FehlerDialoge meldungen;
    const bool pruefen = art.brauchtEntscheidung();
    if (pruefen && !alleEntschieden(*tabelle, &meldungen))
        return 2;
    if (!listeAlsPdf(*tabelle, art, a.ueberschrift, a.ziel, fehler)) {
        ausgeben(fehler);
        return 1;
    }
    return 0;
}

} // namespace quenlar::cli
