/*
 * Runs the gefaehrdung command. It parses the arguments, reads the case file and an optional
 * comparison file, takes the entries from gefaehrdungen, writes the optional conference list, and
 * then writes the parents' letters as a PDF. Only entries with mitteilung set become letters. When
 * none has it set, a message is printed instead of a letters PDF, and the command still returns
 * Erledigt. The school's details come from a file whose path is derived from the application's
 * directory.
 */
#include "gefaehrdung.h"

#include "meldungen.h"

#include "base/programmordner.h"
#include "files/falltabelle.h"
#include "halbjahr/briefsatz.h"
#include "halbjahr/schulangaben.h"
#include "report/seitenpdf.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>

#include <memory>

namespace quenlar::cli {

namespace {

struct Aufruf {
    QString datei, vergleich, datum, liste, ziel;
};

// argumenteZerlegen fills the file and the four options. Then the first missing piece, or a
// --datum that is not in dd.MM.yyyy form, sets fehler, and success means fehler is still empty.
// Example: day 31 in February fails because QDate rejects it.
bool zerlegen(const QStringList &args, Aufruf &a, QString &fehler)
{
    if (!argumenteZerlegen(args, a.datei,
                           {{"--vergleich", &a.vergleich}, {"--datum", &a.datum}, {"--liste", &a.liste}, {"-o", &a.ziel}},
                           {}, fehler))
        return false;
    if (a.datei.isEmpty())
        fehler = QStringLiteral("Es fehlt die Falldatei.");
    else if (a.ziel.isEmpty())
        fehler = QStringLiteral("Es fehlt die Zieldatei (-o BRIEFE.pdf).");
    else if (!a.datum.isEmpty() && !QDate::fromString(a.datum, QStringLiteral("dd.MM.yyyy")).isValid())
        fehler = QStringLiteral("Das Datum %1 ist kein Datum der Form TT.MM.JJJJ.").arg(a.datum);
    return fehler.isEmpty();
}

} // namespace

int gefaehrdung(int argc, char *argv[])
{
    zeichnenOhneFenster();
    QGuiApplication app(argc, argv);
    Aufruf a;
    QString fehler;
    // mid(2) drops the program name and "gefaehrdung".
    if (!zerlegen(app.arguments().mid(2), a, fehler)) {
        ausgeben(fehler + u'\r' + aufruf("gefaehrdung"));
        return Aufruffehler;
    }
    auto tabelle = std::make_unique<Falltabelle>();
    if (!falldateiLesen(a.datei, *tabelle))
        return Dateifehler;
    std::unique_ptr<Falltabelle> vergleich;
    if (!a.vergleich.isEmpty()) {
        vergleich = std::make_unique<Falltabelle>();
        if (!falldateiLesen(a.vergleich, *vergleich))
            return Dateifehler;
    }
    Schulangaben schule;
    schule.lesen(schulangabenPfad(einstellungsPfad(QCoreApplication::applicationDirPath())));

    // Without --datum the letters carry today's date; the list always carries today's date.
    const QString datum = a.datum.isEmpty() ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : a.datum;
    // Without --vergleich the comparison table is passed as a null pointer.
    const auto liste = gefaehrdungen(*tabelle, werkzeugEinstellungen().schuljahr(), vergleich.get());
    const auto briefe = [&] {
        std::vector<Gefaehrdung> b;
        for (const Gefaehrdung &g : liste)
            if (g.mitteilung)
                b.push_back(g);
        return b;
    }();
    // The list is written before the letters, so it is kept even when the letters PDF fails. It
    // covers every entry, including those without mitteilung.
    if (!a.liste.isEmpty()) {
        const Seitenlayout l = gefaehrdungslisteSetzen(liste, tabelle->dateiname,
                                                       QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        if (!zumZiel(a.liste, [&](const QString &pfad, QString &f) { return seitenAlsPdf(l, pfad, f); }))
            return Dateifehler;
    }
    // An empty list means nobody is at risk. A non-empty list without any mitteilung gets the
    // message about the comparison file.
    if (briefe.empty()) {
        // No empty PDF that could be printed and sent: the absence is said, not drawn.
        ausgeben(liste.empty() ? QStringLiteral("Nach den eingegebenen Noten ist in dieser Datei niemand gefährdet; "
                                                "es wurden keine Briefe geschrieben.")
                               : QStringLiteral("Seit der Vergleichsdatei ist bei niemandem ein Fach auf 5 oder 6 "
                                                "gefallen; es wurden keine Briefe geschrieben."));
        return Erledigt;
    }
    const Seitenlayout b = elternbriefeSetzen(briefe, schule, Briefoptionen{datum, {}});
    return zumZiel(a.ziel, [&](const QString &pfad, QString &f) { return seitenAlsPdf(b, pfad, f); }) ? Erledigt
                                                                                                     : Dateifehler;
}

} // namespace quenlar::cli
