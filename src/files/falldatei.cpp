#include "falldatei.h"

#include "engine/fach.h"
#include "base/dateifehler.h"
#include "base/ersetzen.h"
#include "base/plattform.h"

#include <QFile>
#include <QFileInfo>

namespace quenlar {

namespace {

// The name a message gives the file: without its folder, or as given when that leaves nothing
// ("klasse/" names a folder).
QString dateiname(const QString &pfad)
{
    const QString name = QFileInfo(pfad).fileName();
    return name.isEmpty() ? pfad : name;
}

QString utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// What the program never writes into a record: a file holding it is no Falldatei (a text file
// that happens to have the right length) or was damaged. Empty when the record is sound.
QString satzFehler(const Fallsatz &s)
{
    const QByteArray &b = s.bytes();
    const auto byte = [&b](qsizetype off) { return quint8(b[off]); };
    if (!istGueltigerJahrgang(byte(0)))
        return QStringLiteral("die Klasse %1 gibt es nicht").arg(byte(0));
    for (int k = 1; k <= Fallsatz::Noten; ++k) {
        const quint8 laenge = byte(2 * k - 1), zeichen = byte(2 * k);
        if (laenge == 0 || (laenge == 1 && istGueltigeNote(Note(zeichen))))
            continue;
        const QString fach = k == Fallsatz::MutterNote ? utf8(herkunftsspracheName(Regelwerk::apo2005)) : utf8(fachName(k));
        if (laenge > 1)
            return QStringLiteral("die Note im Fach %1 ist %2 Zeichen lang").arg(fach).arg(laenge);
        return QStringLiteral("„%1“ ist keine Note (Fach %2)").arg(ausCp1252(QByteArray(1, char(zeichen))), fach);
    }
    for (const Textfeld &f : textfelder())
        if (byte(f.off) > f.max)
            return QStringLiteral("das Feld %1 gibt %2 Zeichen an, Platz ist für %3").arg(f.name).arg(byte(f.off)).arg(f.max);
    return {};
}

} // namespace

const QList<Textfeld> &textfelder()
{
    static const QList<Textfeld> felder = [] {
        QList<Textfeld> f{{63, 20, QStringLiteral("WPU")}, {84, 20, QStringLiteral("Name")},
                          {105, 20, QStringLiteral("Vorname")}, {1118, 5, QStringLiteral("Versetzungsvermerk")},
                          {1184, Fallsatz::NachpruefungMax, QStringLiteral("Nachprüfungsfächer A")},
                          {1345, Fallsatz::NachpruefungMax, QStringLiteral("Nachprüfungsfächer QV")},
                          {1506, Fallsatz::NachpruefungMax, QStringLiteral("Nachprüfungsfächer B")}};
        for (int k = 1; k <= Fallsatz::Felder; ++k)
            f.append({45 + 81 * k, 80, QStringLiteral("Feld %1").arg(k)});
        for (int j = 1; j <= Fallsatz::Zellen; ++j)
            f.append({1119 + 5 * j, 4, QStringLiteral("Entscheidung %1").arg(j)});
        return f;
    }();
    return felder;
}

bool gleicherInhalt(const Fallsatz &a, const Fallsatz &b)
{
    if (a == b)
        return true;
    const QByteArray &x = a.bytes(), &y = b.bytes();
    // A text's bytes behind its end mean nothing: writing a longer text and then the old one
    // again changes nothing a reader sees.
    const auto kurzGleich = [&](qsizetype off, int max) {
        const int n = qMin(int(quint8(x[off])), max);
        return x[off] == y[off] && x.mid(off + 1, n) == y.mid(off + 1, n);
    };
    for (int k = 1; k <= Fallsatz::Noten; ++k)
        if (!kurzGleich(2 * k - 1, 1))
            return false;
    for (const Textfeld &f : textfelder())
        if (!kurzGleich(f.off, f.max))
            return false;
    for (int k = 1; k <= Fallsatz::Bemerkungen; ++k)
        if (a.bemerkung(k) != b.bemerkung(k))
            return false;
    // The bytes that are no text: class, Testmarke, courses, shown-not-counted flags, states.
    for (auto [von, bis] : {std::pair{0, 0}, {41, 62}, {1098, 1117}})
        if (x.mid(von, bis - von + 1) != y.mid(von, bis - von + 1))
            return false;
    return true;
}

bool Falldatei::lesen(const QString &pfad, qsizetype hoechstens, QList<Fallsatz> &saetze, QString &fehler)
{
    const QString name = dateiname(pfad);
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        const int code = letzterSystemfehler();
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\r%2").arg(name, dateifehler(f, pfad, false, code));
        return false;
    }
    const plattform::Quelle quelle = plattform::quelleVon(f.handle());
    if (quelle == plattform::Quelle::Anderes) {
        fehler = QStringLiteral("Die Datei %1 lässt sich nicht öffnen:\rUnter diesem Namen steht weder eine Datei noch ein "
                                "Datenstrom.").arg(name);
        return false;
    }
    const auto unvollstaendig = [&](qint64 laenge) {
        fehler = QStringLiteral("Die Datei %1 ist keine Falldatei oder ist unvollständig; sie bleibt unverändert.\r"
                                "(Ihre Länge von %2 Bytes ist kein Vielfaches der Falllänge von %3 Bytes.)")
                     .arg(name)
                     .arg(laenge)
                     .arg(Fallsatz::Groesse);
        return false;
    };
    const auto zuViele = [&](const QString &anzahl) {
        fehler = QStringLiteral("Die Datei %1 enthält %2 Fälle.\rEs lassen sich höchstens %3 Fälle öffnen.")
                     .arg(name, anzahl).arg(hoechstens);
        return false;
    };
    // A regular file tells its size before anything is read, so an oversized file costs no memory.
    // A length that is no whole number of records: the file was cut off or is no Falldatei.
    // Reading its whole records would lose the rest for good at the next save.
    if (quelle == plattform::Quelle::Datei) {
        if (f.size() % Fallsatz::Groesse != 0)
            return unvollstaendig(f.size());
        if (f.size() / Fallsatz::Groesse > hoechstens)
            return zuViele(QString::number(f.size() / Fallsatz::Groesse));
    }
    // Read until the source ends: a pipe or a device has no size, and a file may change while it is
    // read. One byte beyond the records the table takes is enough to refuse.
    const qint64 grenze = qint64(hoechstens) * Fallsatz::Groesse;
    QByteArray daten;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(block.data(), qMin<qint64>(block.size(), grenze + 1 - daten.size()));
        if (n < 0) {
            const int code = letzterSystemfehler();
            fehler = QStringLiteral("Die Datei %1 lässt sich nicht vollständig lesen:\r%2").arg(name, dateifehler(f, pfad, false, code));
            return false;
        }
        if (n == 0)
            break;
        daten.append(block.constData(), n);
        if (daten.size() > grenze)
            return zuViele(QStringLiteral("mehr als %1").arg(hoechstens));
    }
    if (daten.size() % Fallsatz::Groesse != 0)
        return unvollstaendig(daten.size());
    QList<Fallsatz> gelesen(daten.size() / Fallsatz::Groesse);
    for (qsizetype i = 0; i < gelesen.size(); ++i)
        gelesen[i].setBytes(daten.mid(i * Fallsatz::Groesse, Fallsatz::Groesse));
    for (qsizetype i = 0; i < gelesen.size(); ++i) {
        const QString grund = satzFehler(gelesen[i]);
        if (!grund.isEmpty()) {
            fehler = QStringLiteral("Die Datei %1 ist keine Falldatei oder ist beschädigt (Fall %2: %3).").arg(name).arg(i + 1).arg(grund);
            return false;
        }
    }
    saetze.swap(gelesen);
    return true;
}

bool Falldatei::schreiben(const QString &pfad, const Fallsatz *erster, qsizetype anzahl, QString &fehler, bool nurNeu)
{
    QByteArray daten;
    daten.reserve(anzahl * Fallsatz::Groesse);
    for (qsizetype i = 0; i < anzahl; ++i)
        daten += erster[i].bytes();
    QString grund;
    if (nurNeu ? neueDatei(pfad, daten, grund) : ersetzeDatei(pfad, daten, grund))
        return true;
    fehler = QStringLiteral("Die Datei %1 lässt sich nicht speichern:\r%2").arg(dateiname(pfad), grund);
    return false;
}

QString mitEndung(const QString &pfad, const QString &endung)
{
    const qsizetype trenner = qMax(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\'));
    const qsizetype punkt = pfad.lastIndexOf(u'.');
    return (punkt > trenner ? pfad.left(punkt) : pfad) + endung;
}

QString speicherZiel(Dialoge &dialoge, const QString &titel, const QString &filter, const QString &ordner,
                     const QString &vorschlag, const QString &endung, bool ersetzenFragen)
{
    const QString gewaehlt = dialoge.dateiSpeichern(titel, filter, ordner, vorschlag);
    if (gewaehlt.isEmpty())
        return {};
    const QString pfad = mitEndung(gewaehlt, endung);
    if (ersetzenFragen && QFileInfo::exists(pfad)
        && !dialoge.frage(QStringLiteral("Die Datei %1 ist schon vorhanden.\rSoll sie ersetzt werden?")
                              .arg(QFileInfo(pfad).fileName()),
                          Dialoge::Art::Warnung))
        return {};
    return pfad;
}

} // namespace quenlar
