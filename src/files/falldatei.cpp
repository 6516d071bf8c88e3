#include "falldatei.h"

#include "files/dateifehler.h"
#include "files/ersetzen.h"

#include <QFile>
#include <QFileInfo>

namespace quenlar {

bool Falldatei::lesen(const QString &pfad, qsizetype hoechstens, QList<TFallSatz> &saetze, QString &fehler)
{
    const QString name = QFileInfo(pfad).fileName();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\r%2").arg(name, dateifehler(f, pfad, false));
        return false;
    }
    // The size decides before anything is read, so an oversized file costs no memory.
    const qint64 anzahl = f.size() / TFallSatz::Groesse;
    if (anzahl > hoechstens) {
        fehler = QStringLiteral("Die Datei %1 enthält %2 Fälle.\rEs lassen sich höchstens %3 Fälle öffnen.")
                     .arg(name).arg(anzahl).arg(hoechstens);
        return false;
    }
    QList<TFallSatz> gelesen(anzahl);
    for (auto &satz : gelesen) {
        if (!satz.setBytes(f.read(TFallSatz::Groesse))) {
            fehler = QStringLiteral("Die Datei %1 lässt sich nicht vollständig lesen:\r%2").arg(name, dateifehler(f, pfad, false));
            return false;
        }
    }
    saetze.swap(gelesen);
    return true;
}

bool Falldatei::schreiben(const QString &pfad, const TFallSatz *erster, qsizetype anzahl, QString &fehler)
{
    QByteArray daten;
    daten.reserve(anzahl * TFallSatz::Groesse);
    for (qsizetype i = 0; i < anzahl; ++i)
        daten += erster[i].bytes();
    QString grund;
    if (ersetzeDatei(pfad, daten, grund))
        return true;
    fehler = QStringLiteral("Die Datei %1 lässt sich nicht speichern:\r%2").arg(QFileInfo(pfad).fileName(), grund);
    return false;
}

QString mitEndung(const QString &pfad, const QString &endung)
{
    const qsizetype trenner = qMax(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\'));
    const qsizetype punkt = pfad.lastIndexOf(u'.');
    return (punkt > trenner ? pfad.left(punkt) : pfad) + endung;
}

} // namespace quenlar
