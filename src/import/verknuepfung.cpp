/*
 * Joins two import files line by line through a model that the window drives. dateiWaehlen reads a
 * chosen file only to check it, and keeps its path and line count. verknuepfen refuses until both
 * files are chosen with equal counts, then reads both again, joins them with verbinden, encodes
 * the result with alsDatei and writes it with schreiben. The first read or write that fails stops
 * the chain, and its message is shown. Without dialoge_ both methods do nothing.
 */
#include "verknuepfung.h"

#include "base/bytesatz.h"
#include "base/ersetzen.h"
#include "import/importtext.h"

#include <QFileInfo>

namespace quenlar {

namespace Verknuepfung {

// QStringList::value gives an empty string beyond the end, so every joined line holds one ";". For
// example, with 2 lines in a, 3 in b and anzahl 3, the third line is ";" followed by b's third
// line.
QStringList verbinden(const QStringList &a, const QStringList &b, int anzahl)
{
    QStringList z;
    z.reserve(anzahl);
    for (int i = 0; i < anzahl; ++i)
        z.append(a.value(i) + u';' + b.value(i));
    return z;
}

QByteArray alsDatei(const QStringList &zeilen)
{
    // CR LF also ends the last line; an empty list gives empty text rather than a lone line end.
    const QString text = zeilen.isEmpty() ? QString() : zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // A character that Windows-1252 cannot hold makes the round trip back differ from the text,
    // and that difference chooses UTF-8 below.
    const QByteArray cp = nachCp1252(text);
    // A name such as "Yağmur" from a UTF-8 list would lose its letter in Windows-1252.
    if (ausCp1252(cp) == text)
        return cp;
    // The byte-order mark makes Importtext::lesen take the linked file as UTF-8 when it is
    // imported later.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool schreiben(const QString &pfad, const QByteArray &inhalt, QString &fehler)
{
    QString grund;
    if (!ersetzeDatei(pfad, inhalt, grund)) {
        // "\r" breaks the message, so the reason from ersetzeDatei stands on a line of its own.
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht schreiben:\r%2").arg(pfad, grund);
        return false;
    }
    return true;
}

} // namespace Verknuepfung

void Verknuepfmodell::dateiWaehlen(int k)
{
    if (!dialoge_ || (k != 1 && k != 2))
        return;
    const QString pfad = dialoge_->dateiOeffnen(QStringLiteral("%1. Datei").arg(k), QStringLiteral("Importdatei (*.txt)"),
                                                ordner ? *ordner : QString());
    if (pfad.isEmpty())
        return;
    Datei &d = datei[k - 1];
    // The slot is cleared before reading, so a failed read leaves it without a path and
    // verknuepfen refuses until the file is chosen again. Cancelling the dialog above keeps the
    // earlier choice.
    d = Datei();
    QStringList zeilen;
    QString fehler;
    if (!Importtext::lesen(pfad, zeilen, fehler)) {
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
        return;
    }
    d.pfad = pfad;
    // Counts every line that lesen returns, the heading and blank lines included; a quoted field
    // with line breaks still counts as one line.
    d.zeilen = int(zeilen.size());
    d.status = QStringLiteral("Datei %1: ").arg(k) + pfad;
    dialoge_->meldung(Dialoge::Art::Einfach, QStringLiteral("Die Datei ") + QFileInfo(pfad).fileName()
                                                 + QStringLiteral(" enthält ") + QString::number(d.zeilen)
                                                 + QStringLiteral(" Datensätze"));
}

void Verknuepfmodell::verknuepfen()
{
    if (!dialoge_)
        return;
    if (datei[0].pfad.isEmpty() || datei[1].pfad.isEmpty()) {
        dialoge_->meldung(Dialoge::Art::Fehler,
                          QStringLiteral("Erst beide Dateien wählen: \"1. Datei\" und \"2. Datei\"!"));
        return;
    }
    if (datei[0].zeilen != datei[1].zeilen) {
        dialoge_->meldung(Dialoge::Art::Fehler, QStringLiteral("Die Dateien können nicht verknüpft werden\rDie Anzahl "
                                                               "der Datensätze stimmt nicht überein!"));
        return;
    }
    const QString ziel = dialoge_->dateiSpeichern(QStringLiteral("Verknüpfte Datei speichern"),
                                                  QStringLiteral("Textdatei (*.txt)"), ordner ? *ordner : QString(), {});
    if (ziel.isEmpty())
        return;
    QStringList a, b;
    QString fehler;
    // Both files are read again here, but the count from choosing time is kept. A file that has
    // grown since loses its extra lines, and one that has shrunk contributes empty ones. The first
    // failure leaves its message in fehler.
    if (!Importtext::lesen(datei[0].pfad, a, fehler) || !Importtext::lesen(datei[1].pfad, b, fehler)
        || !Verknuepfung::schreiben(ziel, Verknuepfung::alsDatei(Verknuepfung::verbinden(a, b, datei[0].zeilen)),
                                    fehler)) {
        dialoge_->meldung(Dialoge::Art::Fehler, fehler);
        return;
    }
    dialoge_->meldung(Dialoge::Art::Einfach,
                      QStringLiteral("Die verknüpfte Datei finden Sie unter:\r") + QFileInfo(ziel).absoluteFilePath());
}

} // namespace quenlar
