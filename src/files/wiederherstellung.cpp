/*
 * Writes, finds and reads the recovery copies of an open class table. geaendert starts the
 * one-shot Sicherungstakt when the table needs a copy and removes a copy that no longer fits; when
 * it fires, sichern writes a fixed first line, key=value header lines, a blank line, then each
 * case's record bytes. lesen parses that layout back and rejects it unless the record bytes match
 * the stated count exactly. verwaiste collects the readable copies in the folder, skipping this
 * program's own and those whose process still runs on this host. geschrieben_ holds the path last
 * written or adopted, which verwerfen deletes.
 */
#include "wiederherstellung.h"

#include "files/falltabelle.h"
#include "files/sperre.h"
#include "base/ersetzen.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>

namespace quenlar {

namespace {

// lesen rejects any file that does not start with exactly this line, so changing it makes the
// copies already on disk unreadable.
const QByteArray kennzeile = QByteArrayLiteral("Quenlar-Wiederherstellung 1\n");
const QString endung = QStringLiteral(".wiederherstellung");

// starten replaces the stored callback and restarts the single-shot timer, so only the latest
// callback runs, once.
class UhrTakt : public Sicherungstakt {
public:
    UhrTakt()
    {
        uhr_.setSingleShot(true);
        QObject::connect(&uhr_, &QTimer::timeout, [this] {
            if (faellig_)
                faellig_();
        });
    }
    void starten(int ms, std::function<void()> faellig) override
    {
        faellig_ = std::move(faellig);
        uhr_.start(ms);
    }
    bool laeuft() const override { return uhr_.isActive(); }
    void anhalten() override { uhr_.stop(); }

private:
    QTimer uhr_;
    std::function<void()> faellig_;
};

} // namespace

std::unique_ptr<Sicherungstakt> uhrTakt()
{
    return std::make_unique<UhrTakt>();
}

Wiederherstellung::Wiederherstellung(const QString &ordner, const Falltabelle &tabelle)
    : ordner_(ordner), tabelle_(tabelle), takt_(uhrTakt())
{
}

Wiederherstellung::~Wiederherstellung()
{
    verwerfen();
}

QString Wiederherstellung::standardOrdner()
{
    // Beside the user's other data of the program, whatever the executable is called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quenlar/Wiederherstellung");
}

QString Wiederherstellung::kopiePfad(const QString &original) const
{
    // Two classes called klasse.hst in two folders get two copies.
    const QString ganz = QFileInfo(original).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(ganz.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
    return ordner_ + u'/' + QFileInfo(original).fileName() + u'-' + QString::fromLatin1(hash) + endung;
}

void Wiederherstellung::setTakt(std::unique_ptr<Sicherungstakt> takt)
{
    takt_ = std::move(takt);
}

bool Wiederherstellung::noetig() const
{
    // A table without a file path or without cases never gets a copy; an unset erlaubt counts as
    // allowed.
    return (!erlaubt || erlaubt()) && tabelle_.fallanzahl > 0 && !tabelle_.dateipfad.isEmpty() && tabelle_.ungespeichert();
}

void Wiederherstellung::geaendert()
{
    // A copy of another file (opened since) or of changes that are saved or gone is of no use.
    if (!geschrieben_.isEmpty() && (!noetig() || geschrieben_ != kopiePfad(tabelle_.dateipfad)))
        verwerfen();
    // Stopping here keeps a pending timer from calling sichern for a table that has been saved in
    // the meantime.
    if (!noetig()) {
        takt_->anhalten();
        return;
    }
    // The minute counts from the first change not yet in a copy.
    if (!takt_->laeuft())
        takt_->starten(SpaetestensMs, [this] { sichern(); });
}

void Wiederherstellung::sichern()
{
    // Stopping first lets a direct call replace the pending one; noetig is checked again because
    // the table may have been saved since the timer started.
    takt_->anhalten();
    if (!noetig())
        return;
    QByteArray daten = kennzeile;
    const Sperrinhaber ich = Dateisperre::ich();
    // Piece by piece: a path may hold a "%1" of its own.
    daten += (QStringLiteral("original=") + tabelle_.dateipfad + QStringLiteral("\nrechner=") + ich.rechner
              + QStringLiteral("\nprozess=") + QString::number(ich.prozess) + QStringLiteral("\nzeit=")
              + ich.seit.toString(Qt::ISODate) + QStringLiteral("\naktuell=") + QString::number(tabelle_.aktuellerFall)
              + QStringLiteral("\nanzahl=") + QString::number(tabelle_.fallanzahl) + QStringLiteral("\n\n"))
                 .toUtf8();
    // Every case's record follows the header; lesen expects each to be Fallsatz::Groesse bytes
    // long.
    for (int i = 1; i <= tabelle_.fallanzahl; ++i)
        daten += tabelle_.fall(i).bytes();
    const QString pfad = kopiePfad(tabelle_.dateipfad);
    QString fehler;
    // The copies hold pupils' data: the folder is the owner's alone, as each copy is.
    const bool ordnerDa = QDir().mkpath(ordner_)
        && QFile::setPermissions(ordner_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // When the folder cannot be created or restricted, nothing is written and the message names
    // the folder.
    if (!ordnerDa)
        fehler = QStringLiteral("Der Ordner %1 lässt sich nicht anlegen.").arg(QDir::toNativeSeparators(ordner_));
    // geschrieben_ changes only on success, so after a failed write it still names the previous
    // copy.
    if (ordnerDa && ersetzeDatei(pfad, daten, fehler)) {
        geschrieben_ = pfad;
        return;
    }
    // gemeldet_ is never reset, so this object reports a failure only once; carriage returns in
    // the error text become spaces.
    if (!gemeldet_ && melden) {
        gemeldet_ = true;
        melden(QStringLiteral("Die Wiederherstellungskopie lässt sich nicht schreiben (%1). Speichern Sie bitte "
                              "selbst öfter.")
                   .arg(QString(fehler).replace(u'\r', u' ')));
    }
}

// The destructor calls this too, so an orderly end deletes the copy; with nothing written it only
// stops the timer.
void Wiederherstellung::verwerfen()
{
    takt_->anhalten();
    if (!geschrieben_.isEmpty())
        entfernen(geschrieben_);
    geschrieben_.clear();
}

void Wiederherstellung::uebernehmen(const Wiederherstellungskopie &k)
{
    // From now on geaendert compares this path with kopiePfad of the open file, and sichern
    // overwrites it when they match.
    geschrieben_ = k.pfad;
}

void Wiederherstellung::entfernen(const QString &kopie)
{
    QFile::remove(kopie);
}

bool Wiederherstellung::lesen(const QString &pfad, Wiederherstellungskopie &k, QString &fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = f.errorString();
        return false;
    }
    const QByteArray alles = f.readAll();
    // Only the first blank line ends the header; record bytes after it may contain "\n\n"
    // themselves.
    const qsizetype kopfEnde = alles.indexOf("\n\n");
    if (!alles.startsWith(kennzeile) || kopfEnde < 0) {
        fehler = QStringLiteral("keine Wiederherstellungskopie");
        return false;
    }
    Wiederherstellungskopie neu;
    neu.pfad = pfad;
    int anzahl = -1;
    // Lines without '=' and unknown keys are ignored, a value may contain further '=', and a
    // repeated key keeps its last value.
    for (const QByteArray &zeile : alles.mid(kennzeile.size(), kopfEnde - kennzeile.size()).split('\n')) {
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich < 0)
            continue;
        const QByteArray schluessel = zeile.left(gleich);
        const QString wert = QString::fromUtf8(zeile.mid(gleich + 1));
        if (schluessel == "original")
            neu.original = wert;
        else if (schluessel == "rechner")
            neu.rechner = wert;
        else if (schluessel == "prozess")
            neu.prozess = wert.toLongLong();
        else if (schluessel == "zeit")
            neu.zeit = QDateTime::fromString(wert, Qt::ISODate);
        else if (schluessel == "aktuell")
            neu.aktuellerFall = wert.toInt();
        else if (schluessel == "anzahl")
            anzahl = wert.toInt();
    }
    const QByteArray saetze = alles.mid(kopfEnde + 2);
    // A missing anzahl stays -1 and fails; for anzahl=3 exactly 3 × Fallsatz::Groesse bytes must
    // follow the blank line.
    if (neu.original.isEmpty() || anzahl < 1 || anzahl > Falltabelle::Plaetze
        || saetze.size() != qsizetype(anzahl) * Fallsatz::Groesse) {
        fehler = QStringLiteral("unvollständige Wiederherstellungskopie");
        return false;
    }
    for (int i = 0; i < anzahl; ++i) {
        Fallsatz s;
        s.setBytes(saetze.mid(qsizetype(i) * Fallsatz::Groesse, Fallsatz::Groesse));
        neu.faelle.append(s);
    }
    // A missing or non-numeric aktuell reads as 0 and becomes 1; one beyond the count becomes
    // anzahl.
    neu.aktuellerFall = qBound(1, neu.aktuellerFall, anzahl);
    // k is assigned only on success, so on failure the caller's object keeps its old contents.
    k = std::move(neu);
    return true;
}

QList<Wiederherstellungskopie> Wiederherstellung::verwaiste() const
{
    QList<Wiederherstellungskopie> liste;
    const QDir dir(ordner_);
    // Only regular files with the copy extension are read; unreadable ones are skipped without a
    // message, and a missing folder gives an empty list.
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*") + endung}, QDir::Files)) {
        Wiederherstellungskopie k;
        QString fehler;
        if (info.absoluteFilePath() == geschrieben_ || !lesen(info.absoluteFilePath(), k, fehler))
            continue;
        // Another window that is still open keeps its copy up to date itself.
        if (k.rechner == QSysInfo::machineHostName() && prozessLaeuft(k.prozess))
            continue;
        liste.append(k);
    }
    std::sort(liste.begin(), liste.end(), [](const auto &a, const auto &b) { return a.zeit < b.zeit; });
    return liste;
}

} // namespace quenlar
