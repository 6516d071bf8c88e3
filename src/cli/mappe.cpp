/*
 * Builds the Konferenzmappe PDF of one class file without a window. mappe picks the windowless
 * platform, makes the GUI application and splits the words after "mappe" into an Aufruf. It then
 * reads the file and refuses it while any case is undecided. Last, it fills Mappenoptionen from
 * the call and the tool's settings and hands the resulting Mappensatz to zumZiel, which writes the
 * named file or standard output. Each failure returns its Rueckgabe code after a message.
 */
#include "mappe.h"

#include "meldungen.h"

#include "files/falltabelle.h"
#include "mappe/mappensatz.h"

#include <QDate>
#include <QGuiApplication>

#include <memory>

namespace quenlar::cli {

namespace {

struct Aufruf {
    QString datei, ueberschrift, datum, ziel;
    bool alle = false;
};

// Checks run in order, so only the first gap is reported: file, then target, then a date QDate
// cannot read as dd.MM.yyyy (for example "31.02.2025"); an empty date passes and becomes today's
// in mappe.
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
    // Must come before the QGuiApplication, which reads QT_QPA_PLATFORM when it is constructed.
    zeichnenOhneFenster();
    QGuiApplication app(argc, argv);
    Aufruf a;
    QString fehler;
    // mid(2) drops the program name and "mappe".
    if (!zerlegen(app.arguments().mid(2), a, fehler)) {
        ausgeben(fehler + u'\r' + aufruf("mappe"));
        return Aufruffehler;
    }
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return Dateifehler;
    FehlerDialoge meldungen;
    if (!alleEntschieden(*tabelle, &meldungen))
        return NichtEntschieden;

    const Einstellungen einstellungen = werkzeugEinstellungen();
    Mappenoptionen o;
    o.ueberschrift = a.ueberschrift;
    o.datum = a.datum.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : a.datum;
    o.alle = a.alle;
    o.schuljahr = einstellungen.schuljahr();
    // The three remark titles are settings names 9, 10 and 11.
    for (int k = 0; k < 3; ++k)
        o.bemerkungTitel[size_t(k)] = einstellungen.name(9 + k);
    const Mappensatz satz(mappeninhalt(*tabelle, o));
    return zumZiel(a.ziel, [&](const QString &pfad, QString &f) { return mappeAlsPdf(satz, pfad, QStringLiteral("Konferenzmappe"), f); })
        ? Erledigt
        : Dateifehler;
}

} // namespace quenlar::cli
