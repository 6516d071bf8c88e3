// Two programs on one class file, a file rewritten behind the window's back, and the recovery
// copy after a killed program, through the real window.

#include "support/dateienfixture.h"
#include "handtakt.h"

#include "files/falldatei.h"
#include "files/sperre.h"
#include "files/wiederherstellung.h"
#include "remarks/bemerkungen.h"
#include "remarks/bemvorlagen.h"
#include "remarks/vorlagenfenster.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>

#include <cstdio>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Set for the program that a test starts and kills: the file it opens and its data folder.
const QString kindVariable = QStringLiteral("QUENLAR_GETOETETES_PROGRAMM");
// Holds the path of the parent's temporary data folder; in the child, SetUp uses it as
// XDG_DATA_HOME, so the killed program's recovery copy lands where the parent's kopien() can count
// it.
const QString kindDaten = QStringLiteral("QUENLAR_GETOETETES_DATEN");

// The answers for the lock question are indices into this list: 0 is "Nur lesen", 1 is "Trotzdem
// bearbeiten" and 2 is "Abbrechen", as the tests' auswahlAntworten use them.
const QStringList lockKnoepfe{QStringLiteral("Nur lesen"), QStringLiteral("Trotzdem bearbeiten"), QStringLiteral("Abbrechen")};
// The question expected when klasse.hst was rewritten on disk after opening. In the tests, answer
// 2 leaves the disk file alone and answer 1 saves under another name.
const QString geaendertFrage = QStringLiteral("Die Datei klasse.hst wurde seit dem Öffnen von einem anderen Programm geändert.");

// Swaps the window's recovery timer for a hand-turned one. The window takes ownership through the
// unique_ptr, so the returned pointer is only good while that window lives and keeps this Takt.
Handtakt *handtakt(Hauptfenster &f)
{
    auto t = std::make_unique<Handtakt>();
    Handtakt *p = t.get();
    f.wiederherstellung().setTakt(std::move(t));
    return p;
}

// The user's data folder is the test's own, so the copies of one test are not another's; the
// killed program shares its parent's.
struct Mehrere : Dateien {
    // The test's own data folder, set as XDG_DATA_HOME in SetUp.
    QTemporaryDir daten;
    // The previous XDG_DATA_HOME, put back in TearDown.
    QByteArray altDaten;
    // The hand clock of the current window w; uhrStellen replaces it after each restart.
    Handtakt *takt = nullptr;
    // The non-empty status bar messages since the last uhrStellen. Cleared messages are skipped,
    // so a test can count exactly the messages the window showed.
    QStringList statuszeilen;

    void SetUp() override
    {
        altDaten = qgetenv("XDG_DATA_HOME");
        // The child is recognised by kindVariable being set; it then takes the parent's folder
        // from kindDaten instead of its own.
        const bool kind = !qEnvironmentVariableIsEmpty(kindVariable.toLatin1().constData());
        // This must happen before Dateien::SetUp, so the window that exists after it already uses
        // this data folder.
        qputenv("XDG_DATA_HOME", kind ? qgetenv(kindDaten.toLatin1().constData()) : daten.path().toLocal8Bit());
        Dateien::SetUp();
        // Needs w, so it has to come after the base SetUp.
        uhrStellen();
    }
    void TearDown() override
    {
        Dateien::TearDown();
        // Restored only after the base TearDown, so the window closes while the test's folder is
        // still in effect.
        qputenv("XDG_DATA_HOME", altDaten);
    }
    void uhrStellen()
    {
        takt = handtakt(*w);
        statuszeilen.clear();
        // w is the context object, so this connection ends with the window. A restart therefore
        // has to connect again.
        QObject::connect(w->statusBar(), &QStatusBar::messageChanged, w.get(), [this](const QString &t) {
            if (!t.isEmpty())
                statuszeilen << t;
        });
    }
    void neuStartenMitUhr()
    {
        // The restart gives a new window whose timer and status bar are not yet hooked up;
        // uhrStellen does that.
        neuStarten();
        uhrStellen();
    }
    QStringList kopien() const
    {
        // Returns bare file names, not paths, of the files in the recovery folder.
        return QDir(w->wiederherstellung().ordner()).entryList(QDir::Files);
    }
    void tippeNote(const char *note)
    {
        // The focus is set first so the typed keys reach the Deutsch field.
        feld(Deutsch)->setFocus();
        tippe(note);
    }
    // klasse.hst open with a typed grade that is in a recovery copy: the copy's path.
    QString offenMitKopie(const char *note)
    {
        oeffne(datei("klasse.hst", nummeriert(2)));
        tippeNote(note);
        // ausloesen returns false if typing the grade did not start the timer, so this also checks
        // that the change was noticed.
        EXPECT_TRUE(takt->ausloesen());
        const QStringList k = kopien();
        EXPECT_EQ(k.size(), 1);
        // Returns an empty path when there is no copy, so callers fail an assertion instead of
        // indexing an empty list.
        return k.isEmpty() ? QString() : w->wiederherstellung().ordner() + u'/' + k[0];
    }
    // Closed with "Ja" to the unsaved-changes question: the changes are left behind.
    void ohneSpeichernSchliessen()
    {
        // Queues the answer before close(), because the unsaved-changes question is asked during
        // it.
        dialoge.antworten = {true};
        w->close();
    }
    // A second program on the same folder.
    std::unique_ptr<Hauptfenster> zweites(SkriptDialoge &d)
    {
        // A second window on the same folder, with its own dialog script d, so its questions stay
        // apart from the first window's.
        auto z = std::make_unique<Hauptfenster>(ordner.path(), &d);
        z->zeigen();
        z->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(z.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return z->aufgebaut(); }));
        z->entscheidungsmodusStarten();
        // Drops the questions asked at startup, so that d.fragen[0] is the first one asked while
        // opening.
        d.fragen.clear();
        return z;
    }
    static void oeffneIn(Hauptfenster &z, SkriptDialoge &d, const QString &p)
    {
        // The file dialog answers with the queued name, so the path must be queued before the
        // action fires.
        d.namen.push_back(p);
        QAction *oeffnen = z.findChild<QAction *>(QStringLiteral("Oeffnen"));
        ASSERT_TRUE(oeffnen && oeffnen->isEnabled());
        oeffnen->trigger();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(Mehrere, DasZweiteProgrammFragtUndNurLesenSchreibtNieDarueber)
{
    const QString p = datei("klasse.hst", nummeriert(3));
    oeffne(p);
    // The lock lives beside the file as ".~<name>#" and exists while the first program has it
    // open.
    ASSERT_TRUE(QFile::exists(pfad(".~klasse.hst#")));
    const QByteArray vorher = leseDatei(p);

    // "Abbrechen" opens nothing.
    SkriptDialoge d;
    auto zweiter = zweites(d);
    // 2 is "Abbrechen".
    d.auswahlAntworten = {2};
    oeffneIn(*zweiter, d, p);
    ASSERT_EQ(d.auswahlKnoepfe.size(), 1);
    EXPECT_EQ(d.auswahlKnoepfe[0], lockKnoepfe);
    // Reads who holds the lock, so the question's opening sentence can be compared with belegtSatz
    // for that holder.
    const auto wer = Dateisperre::inhaber(p);
    ASSERT_TRUE(wer.has_value());
    EXPECT_TRUE(d.fragen[0].startsWith(belegtSatz(p, *wer))) << d.fragen[0].toStdString();
    EXPECT_EQ(zweiter->tabelle().fallanzahl, 0);

    // "Nur lesen": the file is shown, the caption says so, no recovery copy is due.
    Handtakt *zweiterTakt = handtakt(*zweiter);
    d.auswahlAntworten = {0};
    oeffneIn(*zweiter, d, p);
    EXPECT_EQ(zweiter->tabelle().fallanzahl, 3);
    EXPECT_TRUE(zweiter->windowTitle().contains(QStringLiteral("schreibgeschützt"))) << zweiter->windowTitle().toStdString();
    zweiter->notenpanel()->feld(Deutsch)->setFocus();
    QTest::keyClick(zweiter->notenpanel()->feld(Deutsch), '1');
    QApplication::processEvents();
    EXPECT_FALSE(zweiterTakt->laeuft());

    // Its Ctrl+S asks for a name; the open file itself is refused.
    zweiter->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(zweiter.get()));
    d.namen = {p};
    // The queued "Ja" answers the replace question. The refusal of the open file must still come,
    // so the bytes stay as before.
    d.antworten = {true};   // "schon vorhanden, ersetzen?"
    QTest::keyClick(zweiter.get(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_FALSE(d.dateiTitel.isEmpty());
    EXPECT_EQ(d.dateiTitel.last(), QStringLiteral("Datei speichern unter"));
    ASSERT_FALSE(d.meldungen.isEmpty());
    EXPECT_TRUE(d.meldungen.last().startsWith(QStringLiteral("Die Datei klasse.hst ist bereits geöffnet: von ")));
    EXPECT_EQ(leseDatei(p), vorher);

    // Under a name of its own it is saved and edited like any file.
    d.namen = {pfad("kopie.hst")};
    QTest::keyClick(zweiter.get(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(gelesen(pfad("kopie.hst")).size(), 3);
    EXPECT_FALSE(zweiter->windowTitle().contains(QStringLiteral("schreibgeschützt")));
    // Saving under its own name ends read-only mode and takes a lock on kopie.hst.
    EXPECT_TRUE(QFile::exists(pfad(".~kopie.hst#")));
    EXPECT_EQ(leseDatei(p), vorher);

    zweiter->close();
    zweiter.reset();
    // Closing the second window removes only its own lock.
    EXPECT_FALSE(QFile::exists(pfad(".~kopie.hst#")));
    EXPECT_TRUE(QFile::exists(pfad(".~klasse.hst#"))) << "the first program still has it open";
    dialoge.antworten = {true};
    w->close();
    EXPECT_FALSE(QFile::exists(pfad(".~klasse.hst#")));
}

TEST_F(Mehrere, TrotzdemBearbeitenSpeichertUndLaesstDieFremdeSperreStehen)
{
    const QString p = datei("klasse.hst", nummeriert(2));
    oeffne(p);
    // The first program's lock bytes, compared after the second program ends.
    const QByteArray sperre = leseDatei(pfad(".~klasse.hst#"));
    SkriptDialoge d;
    auto zweiter = zweites(d);
    // 1 is "Trotzdem bearbeiten": the save goes in place without a dialog, and closing must not
    // remove the other program's lock.
    d.auswahlAntworten = {1};
    oeffneIn(*zweiter, d, p);
    EXPECT_FALSE(zweiter->windowTitle().contains(QStringLiteral("schreibgeschützt")));
    zweiter->klassendatei().speichern();
    EXPECT_FALSE(d.dateiTitel.contains(QStringLiteral("Datei speichern unter"))) << "saved in place";
    EXPECT_TRUE(d.meldungen.isEmpty()) << d.meldungen.join(u'|').toStdString();
    zweiter.reset();
    EXPECT_EQ(leseDatei(pfad(".~klasse.hst#")), sperre);
}

TEST_F(Mehrere, EineAufDerPlatteGeaenderteDateiWirdNichtUngefragtUeberschrieben)
{
    const QString p = datei("klasse.hst", nummeriert(3));
    oeffne(p);
    tippeNote("2");
    const QByteArray fremd = alsDatei(nummeriert(5));
    // The file is rewritten behind the window's back, so the next save must ask first.
    ASSERT_TRUE(schreibeDatei(p, fremd));

    dialoge.auswahlAntworten = {2};
    speichernMitStrgS();
    EXPECT_EQ(dialoge.fragen.last(), geaendertFrage);
    EXPECT_EQ(leseDatei(p), fremd);
    EXPECT_TRUE(t().ungespeichert());

    // "Unter anderem Namen speichern …" leaves it too and writes the table elsewhere.
    dialoge.auswahlAntworten = {1};
    dialoge.namen = {pfad("meine.hst")};
    speichernMitStrgS();
    EXPECT_EQ(leseDatei(p), fremd);
    EXPECT_EQ(gelesen(pfad("meine.hst"))[0].note(Deutsch), u"2");
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("meine.hst")));
    EXPECT_FALSE(t().ungespeichert());

    // What the window wrote itself needs no question the next time.
    const auto fragen = dialoge.fragen.size();
    tippeNote("3");
    speichernMitStrgS();
    EXPECT_EQ(dialoge.fragen.size(), fragen);
    EXPECT_EQ(gelesen(pfad("meine.hst"))[0].note(Deutsch), u"3");
}

TEST_F(Mehrere, VorlagendateiGeaendertFragtVorDemSpeichern)
{
    const QString bem = pfad("vorlagen.bem");
    Bemerkungsvorlagen v;
    v.setText(1, QStringLiteral("alt"));
    QString fehler;
    ASSERT_TRUE(v.schreiben(bem, fehler));
    Vorlagenfenster *f = w->bemerkungen()->bemAuswahl();
    dialoge.namen = {bem};
    f->vorlagenOeffnen();
    f->vorlage(1)->setPlainText(QStringLiteral("meine"));
    // The template file is rewritten after it was opened in the window; answer 2 then keeps the
    // disk version and the unsaved state, and answer 0 overwrites it.
    v.setText(2, QStringLiteral("von nebenan"));
    ASSERT_TRUE(v.schreiben(bem, fehler));
    const QByteArray fremd = leseDatei(bem);

    dialoge.auswahlAntworten = {2};
    f->vorlagenSpeichern();
    EXPECT_EQ(dialoge.fragen.last(), QStringLiteral("Die Datei vorlagen.bem wurde seit dem Öffnen von einem anderen Programm geändert."));
    EXPECT_EQ(leseDatei(bem), fremd);
    EXPECT_TRUE(f->ungespeichert());
    dialoge.auswahlAntworten = {0};
    f->vorlagenSpeichern();
    ASSERT_TRUE(v.lesen(bem, fehler));
    EXPECT_EQ(v.text(1), u"meine");
}

// The program that the next test kills: it runs only as that test's child.
TEST_F(Mehrere, GetoetetesProgramm)
{
    const QString p = qEnvironmentVariable(kindVariable.toLatin1().constData());
    // Without the variable this runs as an ordinary test and does nothing.
    if (p.isEmpty())
        GTEST_SKIP() << "runs as the program that NachDemAbsturz kills";
    oeffne(p);
    tippeNote("1");
    ASSERT_TRUE(takt->laeuft());
    // The real interval must be at most one minute; the hand clock only records what was asked
    // for.
    EXPECT_LE(takt->gestelltMs, 60 * 1000);
    ASSERT_TRUE(takt->ausloesen());
    ASSERT_EQ(kopien().size(), 1);
    // The marker is printed only once the copy exists; the parent waits for it before it kills
    // this process.
    std::printf("\nbereit\n");
    std::fflush(stdout);
    // Waits far longer than the parent's kill, so the process never ends on its own.
    QTest::qWait(10 * 60 * 1000);   // killed long before
}

TEST_F(Mehrere, NachDemAbsturzKommtDieArbeitZurueck)
{
    const QString p = datei("klasse.hst", nummeriert(3));
    const QByteArray original = leseDatei(p);
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(kindVariable, p);
    umgebung.insert(kindDaten, daten.path());
    kind.setProcessEnvironment(umgebung);
    // Starts this same test binary, filtered to the child test, with the file and data folder in
    // its environment.
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Mehrere.GetoetetesProgramm")});
    QByteArray aus;
    const bool bereit = QTest::qWaitFor([&] {
        aus += kind.readAllStandardOutput();
        // Stops early if the child ends without the marker, so the assertion below can show its
        // output instead of waiting the full two minutes.
        return aus.contains("\nbereit\n") || kind.state() == QProcess::NotRunning;
    }, 120 * 1000);
    ASSERT_TRUE(bereit && aus.contains("\nbereit\n")) << aus.toStdString();
    // A kill skips every cleanup, so the lock and the copy stay behind, as after a crash.
    kind.kill();
    ASSERT_TRUE(kind.waitForFinished());
    EXPECT_EQ(leseDatei(p), original);
    ASSERT_TRUE(QFile::exists(pfad(".~klasse.hst#"))) << "the killed program's lock is left";
    ASSERT_EQ(kopien().size(), 1);

    // 0 is "Wiederherstellen", the first of the three buttons checked below.
    dialoge.auswahlAntworten = {0};
    neuStartenMitUhr();
    ASSERT_FALSE(dialoge.auswahlKnoepfe.isEmpty());
    EXPECT_EQ(dialoge.auswahlKnoepfe.last(),
              (QStringList{QStringLiteral("Wiederherstellen"), QStringLiteral("Verwerfen"), QStringLiteral("Später")}));
    // The question names the file and the copy's time as day.month.year, hours:minutes.
    static const QRegularExpression frage(
        QStringLiteral("^Ungesicherte Änderungen an klasse\\.hst vom \\d\\d\\.\\d\\d\\.\\d{4}, \\d\\d:\\d\\d wiederherstellen\\?$"));
    EXPECT_TRUE(frage.match(dialoge.fragen.last()).hasMatch()) << dialoge.fragen.last().toStdString();

    // The grade is back, unsaved; the file is as it was; the dead program's lock is ours.
    EXPECT_EQ(feld(Deutsch)->text(), u"1");
    EXPECT_TRUE(t().ungespeichert());
    EXPECT_EQ(leseDatei(p), original);
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("klasse.hst")));
    const auto wer = Dateisperre::inhaber(p);
    ASSERT_TRUE(wer.has_value());
    // The lock left by the dead process now names this process as its holder.
    EXPECT_EQ(wer->prozess, QCoreApplication::applicationPid());

    speichernMitStrgS();
    EXPECT_EQ(gelesen(p)[0].note(Deutsch), u"1");
    // Saving makes the recovery copy unnecessary and removes it.
    EXPECT_TRUE(kopien().isEmpty());
}

TEST_F(Mehrere, NachEinemNormalenEndeKeineFrage)
{
    ASSERT_FALSE(offenMitKopie("5").isEmpty());
    // A normal close removes both the copy and the lock, so the next start has nothing to offer.
    ohneSpeichernSchliessen();
    EXPECT_TRUE(kopien().isEmpty());
    neuStartenMitUhr();
    EXPECT_TRUE(dialoge.auswahlKnoepfe.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad(".~klasse.hst#")));
}

TEST_F(Mehrere, SpaeterFragtBeimNaechstenStartWiederVerwerfenNicht)
{
    const QString kopie = offenMitKopie("4");
    ASSERT_FALSE(kopie.isEmpty());
    // Rewrites the process id in the copy to one that has ended, so it looks like the copy left by
    // a killed program.
    const QByteArray verwaist = alsVerwaist(leseDatei(kopie));
    ohneSpeichernSchliessen();
    // Written back after the close, because the close deletes the copy.
    ASSERT_TRUE(schreibeDatei(kopie, verwaist));

    const struct {
        int antwort;
        bool gefragt, bleibt;
    } starts[] = {{2, true, true}, {1, true, false}, {-1, false, false}};
    for (const auto &s : starts) {
        SCOPED_TRACE(s.antwort);
        dialoge.auswahlKnoepfe.clear();
        dialoge.auswahlAntworten = {s.antwort};
        neuStartenMitUhr();
        EXPECT_EQ(dialoge.auswahlKnoepfe.size(), s.gefragt ? 1 : 0);
        EXPECT_EQ(QFile::exists(kopie), s.bleibt);
        EXPECT_EQ(t().fallanzahl, 0) << "nothing opened";
    }
    // None of the three starts touched the class file itself.
    EXPECT_EQ(leseDatei(pfad("klasse.hst")), alsDatei(nummeriert(2)));
}

TEST_F(Mehrere, OhneSperreUndOhneKopieWirdTrotzdemGearbeitetUndGespeichert)
{
    const QString p = datei("klasse.hst", nummeriert(2));
    // A folder stands where the lock would go, and a file where the copies' folder would be.
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral(".~klasse.hst#")));
    const QString kopieOrdner = w->wiederherstellung().ordner();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kopieOrdner).absolutePath()));
    // A plain file in place of the recovery folder makes every copy fail.
    ASSERT_TRUE(schreibeDatei(kopieOrdner, "kein Ordner"));

    oeffne(p);
    ASSERT_EQ(t().fallanzahl, 2);
    EXPECT_TRUE(dialoge.auswahlKnoepfe.isEmpty());
    for (const char *note : {"2", "3"}) {
        tippeNote(note);
        ASSERT_TRUE(takt->ausloesen());
    }
    // Both failures show up only in the status bar, with no dialog: exactly two lines, the lock
    // warning first and then the copy failure.
    ASSERT_EQ(statuszeilen.size(), 2) << statuszeilen.join(u'|').toStdString();
    EXPECT_TRUE(statuszeilen[0].contains(QStringLiteral("nicht gegen gleichzeitiges Bearbeiten gesperrt")));
    EXPECT_TRUE(statuszeilen[1].startsWith(QStringLiteral("Die Wiederherstellungskopie lässt sich nicht schreiben")));
    EXPECT_TRUE(dialoge.meldungen.isEmpty());
    speichernMitStrgS();
    // Saving still works without a lock or a copy.
    EXPECT_EQ(gelesen(p)[0].note(Deutsch), u"3");
}
