#include "importbefehl.h"

#include "meldungen.h"

#include "files/falldatei.h"
#include "files/falluebergabe.h"
#include "import/importtext.h"

#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace quenlar::cli {

namespace {

namespace I = Importtext;

const QString aufruf = QStringLiteral(
    "\rAufruf: quenlar-cli import LISTE.txt --zuordnung \"Name=FELD,Vorname=FELD,...,Bemerk.=FELD\"\r"
    "        [--filter \"FELD=TEXT\"] [--gleich] -o KLASSE.hst [--ersetzen]\r"
    "Ziele: Name, Vorname, WPU, Feld1 bis Feld7, Bemerk.; FELD ist ein Feldname der Kopfzeile.");

struct Aufruf {
    QString liste, ziel, zuordnung, filter;
    bool gleich = false, ersetzen = false, mitZuordnung = false, mitFilter = false;
};

bool zerlege(const QStringList &args, Aufruf &a, QString &fehler)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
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
    const qsizetype gl = text.indexOf(u'=');
    if (gl <= 0)
        return false;
    links = text.left(gl).trimmed();
    rechts = text.mid(gl + 1);
    return true;
}

// The column of a heading name; the last of several, as the window's assignment takes it.
int spalteVon(const QStringList &importListe, const QString &name, QString &fehler)
{
    const qsizetype i = importListe.lastIndexOf(name);
    if (i < 0)
        fehler = QStringLiteral("Die Kopfzeile der Liste hat kein Feld \"%1\".\rIhre Felder: %2")
                     .arg(name, importListe.join(QStringLiteral(", ")));
    return I::spalteDesEintrags(importListe, i);
}

bool spaltenAus(const QString &zuordnung, const QStringList &importListe, I::Spalten &spalten, QString &fehler)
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
        spalten[j] = spalteVon(importListe, feld, fehler);
        if (!fehler.isEmpty())
            return false;
    }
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
    if (!zerlege(args, a, fehler)) {
        ausgeben(fehler + aufruf);
        return 2;
    }
    if (QFileInfo::exists(a.ziel) && !a.ersetzen) {
        ausgeben(QStringLiteral("Die Datei %1 gibt es schon; mit --ersetzen wird sie ersetzt.").arg(a.ziel));
        return 1;
    }
    QStringList zeilen;
    if (!I::lesen(a.liste, zeilen, fehler)) {
        ausgeben(fehler);
        return 1;
    }
    if (zeilen.isEmpty()) {
        ausgeben(QStringLiteral("Die Datei %1 ist leer.").arg(QFileInfo(a.liste).fileName()));
        return 1;
    }
    const QStringList kopf = I::zerlegen(zeilen.first());
    const QStringList importListe = I::importListe(kopf);
    I::Spalten spalten;
    I::Filter filter;
    filter.gleich = a.gleich;
    if (!spaltenAus(a.zuordnung, importListe, spalten, fehler)) {
        ausgeben(fehler + aufruf);
        return 2;
    }
    if (a.mitFilter) {
        QString feld;
        if (!paar(a.filter, feld, filter.text)) {
            ausgeben(QStringLiteral("Der Filter \"%1\" hat nicht die Form FELD=TEXT.").arg(a.filter) + aufruf);
            return 2;
        }
        filter.spalte = spalteVon(importListe, feld, fehler);
        if (!fehler.isEmpty()) {
            ausgeben(fehler);
            return 2;
        }
    }
    if (kopf.size() >= I::MaxFelder)
        ausgeben(QStringLiteral("Maximal 30 Felder importiert!"));

    auto tabelle = std::make_unique<Falltabelle>();
    const I::Ergebnis e = I::fuellen(*tabelle, zeilen, spalten, filter, 0, I::zielnamen());
    if (e.anzahl == 0) {
        ausgeben(QStringLiteral("Keinen  Datensatz gefunden!\rNichts wurde geschrieben."));
        return 1;
    }
    FehlerDialoge dialoge;
    Notenmodell modell(&dialoge);
    modell.Schuljahr(werkzeugEinstellungen().schuljahr());
    Falluebergabe uebergabe(modell, *tabelle, &dialoge);
    uebergabe.jedenFallEntscheiden();
    if (!Falldatei::schreiben(a.ziel, &tabelle->fall(1), tabelle->Fallanzahl, fehler)) {
        ausgeben(fehler);
        return 1;
    }
    ausgeben(I::erfolgsMeldung(e).trimmed(), stdout);
    const QString ersetzt = I::ersetzungsMeldung(e.ersetzungen);
    if (!ersetzt.isEmpty())
        ausgeben(ersetzt);
    return 0;
}

} // namespace quenlar::cli
