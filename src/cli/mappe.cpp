#include "mappe.h"

#include "meldungen.h"

#include "files/falltabelle.h"
#include "mappe/mappensatz.h"

#include <QDate>
#include <QGuiApplication>

#include <memory>

namespace quenlar::cli {

namespace {

const char *const aufruf = "Aufruf: quenlar-cli mappe KLASSE.hst [--ueberschrift TEXT] [--datum TT.MM.JJJJ] [--alle] "
                           "-o MAPPE.pdf";

struct Aufruf {
    QString datei, ueberschrift, datum, ziel;
    bool alle = false;
};

bool zerlegen(const QStringList &args, Aufruf &a, QString &fehler)
{
    if (!argumenteZerlegen(args, a.datei,
                           {{"--ueberschrift", &a.ueberschrift}, {"--datum", &a.datum}, {"-o", &a.ziel}},
                           {{"--alle", &a.alle}}, fehler))
        return false;
    if (a.datei.isEmpty())
        fehler = QStringLiteral("Es fehlt die Falldatei.");
    else if (a.ziel.isEmpty())
        fehler = QStringLiteral("Es fehlt die Zieldatei (-o MAPPE.pdf).");
    else if (!a.datum.isEmpty() && !QDate::fromString(a.datum, QStringLiteral("dd.MM.yyyy")).isValid())
        fehler = QStringLiteral("Das Datum %1 ist kein Datum der Form TT.MM.JJJJ.").arg(a.datum);
    return fehler.isEmpty();
}

} // namespace

int mappe(int argc, char *argv[])
{
    zeichnenOhneFenster();
    QGuiApplication app(argc, argv);
    Aufruf a;
    QString fehler;
    if (!zerlegen(app.arguments().mid(2), a, fehler)) {
        ausgeben(fehler + u'\r' + QLatin1String(aufruf));
        return 2;
    }
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return 1;
    FehlerDialoge meldungen;
    if (!alleEntschieden(*tabelle, &meldungen))
        return 2;

    const TEinstellungen einstellungen = werkzeugEinstellungen();
    Mappenoptionen o;
    o.ueberschrift = a.ueberschrift;
    o.datum = a.datum.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : a.datum;
    o.alle = a.alle;
    o.schuljahr = einstellungen.schuljahr();
    for (int k = 0; k < 3; ++k)
        o.bemerkungTitel[size_t(k)] = einstellungen.name(9 + k);
    const Mappensatz satz(mappeninhalt(*tabelle, o));
    if (!mappeAlsPdf(satz, a.ziel, QStringLiteral("Konferenzmappe"), fehler)) {
        ausgeben(fehler);
        return 1;
    }
    return 0;
}

} // namespace quenlar::cli
