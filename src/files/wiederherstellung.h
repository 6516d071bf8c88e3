#pragma once
// The recovery copy: while the open class file has unsaved changes, its table is copied into the
// user's data folder at the latest a minute after a change, so that a crash, a kill or a power
// cut loses at most that minute. A normal end, a save or discarding the changes removes it; the
// next start offers the copies whose program no longer runs.

#include "files/fallsatz.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace quenlar {

class Falltabelle;

struct Wiederherstellungskopie {
    QString pfad;       // the copy
    QString original;   // the class file it belongs to
    QString rechner;
    qint64 prozess = 0;
    QDateTime zeit;     // when it was written
    int aktuellerFall = 1;
    QList<Fallsatz> faelle;
};

// Says when a copy is due: a timer in the program, a hand in the tests.
class Sicherungstakt {
public:
    virtual ~Sicherungstakt() = default;
    // Calls `faellig` once after `ms`, unless stopped first.
    virtual void starten(int ms, std::function<void()> faellig) = 0;
    virtual bool laeuft() const = 0;
    virtual void anhalten() = 0;
};

// Sicherungstakt on a QTimer.
std::unique_ptr<Sicherungstakt> uhrTakt();

class Wiederherstellung {
public:
    static constexpr int SpaetestensMs = 60 * 1000;

    // `ordner`: where the copies live (created owner-only when the first copy is written).
    Wiederherstellung(const QString &ordner, const Falltabelle &tabelle);
    ~Wiederherstellung();

    // The user's data folder for the copies.
    static QString standardOrdner();
    const QString &ordner() const { return ordner_; }
    // The copy that belongs to the class file `original`: named after it.
    QString kopiePfad(const QString &original) const;

    void setTakt(std::unique_ptr<Sicherungstakt> takt);
    Sicherungstakt &takt() { return *takt_; }
    // Whether the open table may have a copy at all (not the self-test's Testdatei, not a file
    // opened read-only). Without it: always.
    std::function<bool()> erlaubt;
    // Told once per run when a copy cannot be written; editing and saving go on.
    std::function<void(const QString &)> melden;

    // The table may have changed: a copy is due within the minute, or no longer needed.
    void geaendert();
    // Writes the copy now (when the table still has unsaved changes).
    void sichern();
    // The changes are discarded or the program ends in order: the copy goes.
    void verwerfen();
    // A restored copy now belongs to this program: it is replaced or removed like its own.
    void uebernehmen(const Wiederherstellungskopie &k);
    // The copy this program wrote last, or empty.
    const QString &geschrieben() const { return geschrieben_; }

    // Copies in the folder whose program does not run any more, oldest first.
    QList<Wiederherstellungskopie> verwaiste() const;
    static bool lesen(const QString &pfad, Wiederherstellungskopie &k, QString &fehler);
    static void entfernen(const QString &kopie);

private:
    bool noetig() const;

    QString ordner_;
    const Falltabelle &tabelle_;
    std::unique_ptr<Sicherungstakt> takt_;
    QString geschrieben_;
    bool gemeldet_ = false;
};

} // namespace quenlar
