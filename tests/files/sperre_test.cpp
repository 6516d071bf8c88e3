// The lock beside a class file, the check before writing over a file another program changed,
// and the recovery copy, without windows.

#include "support/hilfe.h"
#include "handtakt.h"
#include "support/skriptdialoge.h"

#include "engine/fach.h"
#include "files/dateiwache.h"
#include "files/falltabelle.h"
#include "files/sperre.h"
#include "files/wiederherstellung.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// The owner's, the group's and everybody's bits, without Qt's bits for the user running the test.
constexpr int eigentuemerUndAndere = 0x7077;

// Builds a lock file's text as key=value lines, one per line, with the start time in UTC ISO form.
// Tests write it straight to the lock path so that it looks as if another program holds the file,
// and they vary the host, process id and age.
QByteArray sperrtext(const QString &rechner, qint64 pid, const QDateTime &seit)
{
    return QStringLiteral("benutzer=frau.beck\nrechner=%1\nprozess=%2\nseit=%3\nkennung=1\n")
        .arg(rechner)
        .arg(pid)
        .arg(seit.toUTC().toString(Qt::ISODate))
        .toUtf8();
}

// Each test gets its own temporary folder holding klasse.hst with one imported case. dir is
// declared before datei because datei is initialised from it, and members are initialised in
// declaration order. If SetUp cannot write the file, the test stops there.
struct Ordner : ::testing::Test {
    QTemporaryDir dir;
    QString datei = dir.filePath(QStringLiteral("klasse.hst"));
    void SetUp() override { ASSERT_TRUE(schreibeDatei(datei, alsDatei({importfall(QStringLiteral("A"))}))); }
};

using Sperre = Ordner;

// The lock is a hidden file named after the class file, placed in the same folder and holding this
// host's name and this process's id. belegtSatz names the user, the host and the start time, shown
// as local HH:mm.
TEST_F(Sperre, EinZweitesProgrammSiehtWerDieDateiOffenHatBisSieFreiIst)
{
    Dateisperre erste;
    ASSERT_EQ(erste.sperren(datei), Dateisperre::Ergebnis::Gesperrt);
    const QString sperrdatei = dir.filePath(QStringLiteral(".~klasse.hst#"));
    EXPECT_EQ(Dateisperre::sperrdatei(datei), sperrdatei);
    const QString text = QString::fromUtf8(leseDatei(sperrdatei));
    EXPECT_TRUE(text.contains(QStringLiteral("rechner=") + QSysInfo::machineHostName())) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("prozess=%1").arg(QCoreApplication::applicationPid())));

    // A second window, here in the same program, is another holder.
    Dateisperre zweite;
    // The holder's host and process are this one's, and it still counts as live. So a second
    // Dateisperre in the same process is refused and learns the holder through andere().
    EXPECT_EQ(zweite.sperren(datei), Dateisperre::Ergebnis::Belegt);
    EXPECT_EQ(zweite.andere().rechner, QSysInfo::machineHostName());
    const auto wer = Dateisperre::inhaber(datei);
    ASSERT_TRUE(wer.has_value());
    EXPECT_EQ(belegtSatz(datei, *wer),
              QStringLiteral("Die Datei klasse.hst ist bereits geöffnet: von %1 auf %2 seit %3.")
                  .arg(wer->benutzer, wer->rechner, wer->seit.toLocalTime().toString(QStringLiteral("HH:mm"))));
    // The refused one removes nothing of the holder's; the holder removes its own.
    zweite.freigeben();
    EXPECT_TRUE(QFile::exists(sperrdatei));
    erste.freigeben();
    EXPECT_FALSE(QFile::exists(sperrdatei));
    EXPECT_FALSE(Dateisperre::inhaber(datei).has_value());
    // QDir::Hidden is needed so that the dot-named lock file would show up if it were left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("klasse.hst")});
}

// A lock is taken over when its process on this host is gone or it is two days old. It is
// respected when it is ten minutes old from another host, when its process here still runs, or
// when its text cannot be read at all.
TEST_F(Sperre, VerwaisteSperrenWerdenUebernommenLebendeNicht)
{
    const QString hier = QSysInfo::machineHostName();
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    const struct {
        const char *fall;
        QByteArray inhalt;
        Dateisperre::Ergebnis erwartet;
    } faelle[] = {
        {"Programm hier beendet", sperrtext(hier, toterProzess(), jetzt), Dateisperre::Ergebnis::Uebernommen},
        {"älter als ein Tag", sperrtext(QStringLiteral("anderer-pc"), 4711, jetzt.addDays(-2)),
         Dateisperre::Ergebnis::Uebernommen},
        {"anderer Rechner, frisch", sperrtext(QStringLiteral("anderer-pc"), 4711, jetzt.addSecs(-600)),
         Dateisperre::Ergebnis::Belegt},
        {"Programm hier läuft", sperrtext(hier, QCoreApplication::applicationPid(), jetzt), Dateisperre::Ergebnis::Belegt},
        {"fremder Inhalt", QByteArrayLiteral("irgendwas"), Dateisperre::Ergebnis::Belegt},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // Each case plants its lock text first. Afterwards freigeben and the explicit remove clear
        // the path, because freigeben leaves a lock it did not create (the Belegt cases), and the
        // next case must start empty.
        ASSERT_TRUE(schreibeDatei(Dateisperre::sperrdatei(datei), f.inhalt));
        Dateisperre s;
        EXPECT_EQ(s.sperren(datei), f.erwartet);
        s.freigeben();
        QFile::remove(Dateisperre::sperrdatei(datei));
    }
}

// A folder at the lock path makes locking impossible: the result is NichtMoeglich with an error
// text, nobody is reported as holder, and no stray file is created.
TEST_F(Sperre, WoKeineSperreEntstehenKannIstNichtsGesperrt)
{
    // Where the lock would go stands a folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".~klasse.hst#")));
    Dateisperre s;
    EXPECT_EQ(s.sperren(datei), Dateisperre::Ergebnis::NichtMoeglich);
    EXPECT_FALSE(s.fehler().isEmpty());
    EXPECT_FALSE(Dateisperre::inhaber(datei).has_value());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("klasse.hst")});
}

using Wache = Ordner;

// merken records the file as it was opened, and ueberschreiben compares the file with that record
// before running the writer. Unchanged bytes, the same bytes written again, or a deleted file go
// through without a question. Changed bytes ask once, and answer 0, 1 or 2 gives Geschrieben,
// AndererName or Abgebrochen.
TEST_F(Wache, FragtNurWennEinAnderesProgrammAndereBytesGeschriebenHat)
{
    const QByteArray fremd = alsDatei({importfall(QStringLiteral("Fremd")), importfall(QStringLiteral("B"))});
    const struct {
        const char *fall;
        std::function<void()> vorher;
        QList<int> antwort;
        Dateiwache::Ergebnis erwartet;
        bool gefragt;
    } faelle[] = {
        {"unverändert", [] {}, {}, Dateiwache::Ergebnis::Geschrieben, false},
        {"gleiche Bytes neu geschrieben", [&] { schreibeDatei(datei, leseDatei(datei)); }, {},
         Dateiwache::Ergebnis::Geschrieben, false},
        {"gelöscht", [&] { QFile::remove(datei); }, {}, Dateiwache::Ergebnis::Geschrieben, false},
        {"geändert, Überschreiben", [&] { schreibeDatei(datei, fremd); }, {0}, Dateiwache::Ergebnis::Geschrieben, true},
        {"geändert, anderer Name", [&] { schreibeDatei(datei, fremd); }, {1}, Dateiwache::Ergebnis::AndererName, true},
        {"geändert, Abbrechen", [&] { schreibeDatei(datei, fremd); }, {2}, Dateiwache::Ergebnis::Abgebrochen, true},
        // Same length, one byte different: the hash sees it.
        {"ein Byte anders", [&] { QByteArray b = leseDatei(datei); b[200] = char(b[200] ^ 1); schreibeDatei(datei, b); },
         {}, Dateiwache::Ergebnis::Abgebrochen, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // The file is rewritten each round because the previous case may have deleted it, replaced
        // it or written "unser" into it.
        ASSERT_TRUE(schreibeDatei(datei, alsDatei({importfall(QStringLiteral("A"))})));
        SkriptDialoge d;
        d.auswahlAntworten = f.antwort;
        Dateiwache w(&d);
        w.merken(datei);
        f.vorher();
        // davor is read after the other program's change, so the final check proves that a refused
        // write leaves that program's bytes alone.
        const QByteArray davor = leseDatei(datei);
        bool geschrieben = false;
        // The assignment inside the lambda records whether the writer actually ran, separately
        // from the result ueberschreiben reports.
        EXPECT_EQ(w.ueberschreiben(datei, [&] { return geschrieben = schreibeDatei(datei, "unser"); }), f.erwartet);
        EXPECT_EQ(d.fragen.size(), f.gefragt ? 1 : 0);
        if (f.gefragt) {
            EXPECT_EQ(d.fragen[0], QStringLiteral("Die Datei klasse.hst wurde seit dem Öffnen von einem anderen Programm geändert."));
            EXPECT_EQ(d.auswahlKnoepfe[0], (QStringList{QStringLiteral("Überschreiben"),
                                                        QStringLiteral("Unter anderem Namen speichern …"),
                                                        QStringLiteral("Abbrechen")}));
        }
        // The writer runs only for Geschrieben. For AndererName and Abgebrochen the file keeps the
        // other program's bytes.
        EXPECT_EQ(geschrieben, f.erwartet == Dateiwache::Ergebnis::Geschrieben);
        if (!geschrieben) {
            EXPECT_EQ(leseDatei(datei), davor);
        }
    }
}

// After its own successful write the watch treats the new bytes as the known state, so the second
// write asks nothing. A writer that returns false yields Fehlgeschlagen, also without a question.
TEST_F(Wache, WasSieSelbstGeschriebenHatIstDasNeueGelesene)
{
    SkriptDialoge d;
    Dateiwache w(&d);
    w.merken(datei);
    ASSERT_EQ(w.ueberschreiben(datei, [&] { return schreibeDatei(datei, "eins"); }), Dateiwache::Ergebnis::Geschrieben);
    EXPECT_EQ(w.ueberschreiben(datei, [&] { return schreibeDatei(datei, "zwei"); }), Dateiwache::Ergebnis::Geschrieben);
    EXPECT_EQ(w.ueberschreiben(datei, [] { return false; }), Dateiwache::Ergebnis::Fehlgeschlagen);
    EXPECT_TRUE(d.fragen.isEmpty());
}

// The table is filled with two cases and given a path, and standMerken marks that state as saved.
// The Handtakt is moved into w, while takt keeps a raw pointer that stays valid as long as w
// lives, so tests can read and fire the timer by hand. melden collects every message.
struct Kopie : ::testing::Test {
    QTemporaryDir dir;
    QString ordner = dir.filePath(QStringLiteral("daten/Wiederherstellung"));
    Falltabelle tabelle;
    Handtakt *takt = nullptr;
    std::unique_ptr<Wiederherstellung> w;
    QStringList gemeldet;

    void SetUp() override
    {
        fuellen(tabelle, {importfall(QStringLiteral("A")), importfall(QStringLiteral("B"))});
        tabelle.dateipfad = dir.filePath(QStringLiteral("klasse.hst"));
        tabelle.standMerken();
        w = std::make_unique<Wiederherstellung>(ordner, tabelle);
        auto t = std::make_unique<Handtakt>();
        takt = t.get();
        w->setTakt(std::move(t));
        w->melden = [this](const QString &m) { gemeldet << m; };
    }
    // Changes one case's Deutsch grade so that the table differs from its saved state, then tells
    // the recovery copy about it.
    void aendern(int fall, const char *note)
    {
        tabelle.fall(fall).setNote(Deutsch, QString::fromLatin1(note));
        w->geaendert();
    }
};

// The first unsaved change arms the timer for at most 60 000 ms. Firing it writes the copy, with
// owner-only permissions on both the file and its folder.
TEST_F(Kopie, SpaetestensEineMinuteNachDerAenderungEigeneRechteUndLesbar)
{
    w->geaendert();
    EXPECT_FALSE(takt->laeuft()) << "nothing unsaved, nothing due";
    aendern(2, "1");
    ASSERT_TRUE(takt->laeuft());
    EXPECT_LE(takt->gestelltMs, 60 * 1000);
    // Further changes within the minute do not put it off.
    takt->gestelltMs = -1;
    aendern(2, "2");
    EXPECT_EQ(takt->gestelltMs, -1);
    tabelle.aktuellerFall = 2;
    ASSERT_TRUE(takt->ausloesen());

    const QString pfad = w->kopiePfad(tabelle.dateipfad);
    EXPECT_EQ(w->geschrieben(), pfad);
    EXPECT_TRUE(QFileInfo(pfad).fileName().startsWith(QStringLiteral("klasse.hst")));
    // The mask leaves only the owner, group and other bits, so the file must be exactly read and
    // write for its owner.
    EXPECT_EQ(QFile::permissions(pfad) & eigentuemerUndAndere, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFile::permissions(ordner) & eigentuemerUndAndere, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Wiederherstellungskopie k;
    QString fehler;
    ASSERT_TRUE(Wiederherstellung::lesen(pfad, k, fehler)) << fehler.toStdString();
    EXPECT_EQ(k.original, tabelle.dateipfad);
    EXPECT_EQ(k.aktuellerFall, 2);
    ASSERT_EQ(k.faelle.size(), 2);
    // The copy's list is zero-based and the table is one-based, so index 1 holds case 2.
    EXPECT_EQ(k.faelle[1], tabelle.fall(2));
    // This program still runs: its copy is not offered.
    EXPECT_TRUE(Wiederherstellung(ordner, tabelle).verwaiste().isEmpty());

    // Saved: the copy goes.
    tabelle.standMerken();
    // After standMerken nothing is unsaved, so geaendert deletes the copy and stops the timer.
    w->geaendert();
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_FALSE(takt->laeuft());
}

// If erlaubt returns false, or the table has no path, no timer is armed and the folder is never
// created.
TEST_F(Kopie, KeineKopieOhneDateiNameOderWennNichtErlaubt)
{
    bool erlaubt = false;
    w->erlaubt = [&] { return erlaubt; };
    aendern(1, "1");
    EXPECT_FALSE(takt->laeuft());
    erlaubt = true;
    tabelle.dateipfad.clear();
    aendern(1, "2");
    EXPECT_FALSE(takt->laeuft());
    EXPECT_FALSE(QDir(ordner).exists());
}

// The table stays unsaved while its path changes. The copy made for the old path is deleted and a
// new one is scheduled.
TEST_F(Kopie, EineAndereGeoeffneteDateiNimmtDieAlteKopieMit)
{
    aendern(1, "1");
    takt->ausloesen();
    const QString alt = w->geschrieben();
    ASSERT_TRUE(QFile::exists(alt));
    tabelle.dateipfad = dir.filePath(QStringLiteral("andere.hst"));
    w->geaendert();
    EXPECT_FALSE(QFile::exists(alt));
    EXPECT_TRUE(takt->laeuft());
}

// A plain file sits where the folder should be. The timer still fires each time, but the failure
// is reported only once and geschrieben stays empty.
TEST_F(Kopie, NichtSchreibbarSagtEsEinmalUndHaeltNichtsAuf)
{
    // Where the folder should be stands a file.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("daten"))));
    ASSERT_TRUE(schreibeDatei(ordner, "kein Ordner"));
    for (const char *note : {"1", "2", "3"}) {
        aendern(1, note);
        EXPECT_TRUE(takt->ausloesen());
    }
    ASSERT_EQ(gemeldet.size(), 1);
    EXPECT_TRUE(gemeldet[0].startsWith(QStringLiteral("Die Wiederherstellungskopie lässt sich nicht schreiben")));
    EXPECT_TRUE(w->geschrieben().isEmpty());
}

// Of the three copies in the folder, only the rewritten one whose program is gone is listed. The
// live program's own copy and the copy cut short by one byte are left out.
TEST_F(Kopie, VerwaistIstNurWessenProgrammNichtMehrLaeuft)
{
    aendern(1, "1");
    takt->ausloesen();
    const QString eigene = w->geschrieben();
    const QByteArray b = alsVerwaist(leseDatei(eigene));
    const QString tote = ordner + QStringLiteral("/alt.hst-00000000.wiederherstellung");
    ASSERT_TRUE(schreibeDatei(tote, b));
    ASSERT_TRUE(schreibeDatei(ordner + QStringLiteral("/kaputt.hst-00000000.wiederherstellung"), b.left(b.size() - 1)));

    Falltabelle leer;
    const auto liste = Wiederherstellung(ordner, leer).verwaiste();
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].pfad, tote);
    EXPECT_EQ(liste[0].faelle[0].note(Deutsch), u"1");
}

} // namespace
