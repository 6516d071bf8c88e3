// File errors in German from the system's error code: one reason per cause, the system's words
// behind it in brackets; real failures that also happen to root (a folder in the file's place, a
// missing folder, a file-size limit, a full device); owner-only new files.

#include "support/hilfe.h"

#include "base/dateifehler.h"
#include "base/ersetzen.h"
#include "files/falldatei.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

int rechte(const QString &pfad)
{
    struct stat s {};
    return ::stat(QFile::encodeName(pfad).constData(), &s) == 0 ? int(s.st_mode & 07777) : -1;
}

} // namespace

TEST(Dateifehler, EinGrundJeFehlercode)
{
    QTemporaryDir dir;
    const QString neu = dir.filePath("neu.hst");
    const struct {
        int code;
        bool schreiben;
        const char *grund;
    } faelle[] = {
        {EACCES, true, "Sie haben keine Berechtigung, in diesem Ordner zu schreiben."},
        {EACCES, false, "Sie haben keine Berechtigung, die Datei zu lesen."},
        {EPERM, true, "Die Datei ist schreibgeschützt."},
        {EROFS, true, "Der Datenträger ist schreibgeschützt: er lässt sich nur lesen."},
        {ENOSPC, true, "Auf dem Datenträger ist nicht genug Platz."},
        {EDQUOT, true, "Auf dem Datenträger ist nicht genug Platz."},
        {EFBIG, true, "Die Datei wäre größer, als das System erlaubt."},
        {ENOENT, true, "Den Ordner der Datei gibt es nicht."},
        {ENOENT, false, "Die Datei gibt es nicht."},
        {ENOTDIR, true, "Den Ordner der Datei gibt es nicht."},
        {EISDIR, true, "Unter diesem Namen steht ein Ordner, keine Datei."},
        {ENAMETOOLONG, true, "Der Name der Datei ist zu lang."},
        {EIO, false, "Der Datenträger meldet einen Fehler beim Lesen oder Schreiben."},
        {0, true, ""},
        {EINVAL, true, ""},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(systemgrund(f.code, neu, f.schreiben), QString::fromUtf8(f.grund)) << f.code << " " << f.schreiben;
    // A missing file in a missing folder: the folder is what is missing.
    EXPECT_EQ(systemgrund(ENOENT, dir.filePath("fehlt/neu.hst"), false), "Den Ordner der Datei gibt es nicht.");

    // Without a reason of its own the message says so in German; English never stands alone.
    QFile f(neu);
    EXPECT_TRUE(dateifehler(f, neu, true, EINVAL).startsWith(u"Die Datei ließ sich nicht schreiben; der Grund ist unbekannt."));
}

TEST(Dateifehler, EchteFehlerAuchFuerRoot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(schreibeDatei(dir.filePath("datei"), "x"));
    QDir(dir.path()).mkdir("ordner.hst");
    const QList<Fallsatz> einer{Fallsatz()};
    QList<Fallsatz> gelesen;
    QString fehler;

    const struct {
        const char *was;
        bool lesen;
        QString pfad;
        const char *meldung;
    } faelle[] = {
        {"fehlende Datei", true, dir.filePath("fehlt.hst"), "Die Datei fehlt.hst lässt sich nicht öffnen:\rDie Datei gibt es nicht.\r(Meldung des Systems: "},
        {"Ordner statt Datei (lesen)", true, dir.filePath("ordner.hst"), "Die Datei ordner.hst lässt sich nicht öffnen:\rUnter diesem Namen steht ein Ordner, keine Datei."},
        {"Ordner statt Datei (schreiben)", false, dir.filePath("ordner.hst"), "Die Datei ordner.hst lässt sich nicht speichern:\rUnter diesem Namen steht ein Ordner, keine Datei."},
        {"Ordner mit Schrägstrich", false, dir.filePath("ordner.hst/"), "Die Datei %1 lässt sich nicht speichern:\rUnter diesem Namen steht ein Ordner, keine Datei."},
        {"Ordner ist eine Datei", false, dir.filePath("datei/neu.hst"), "Die Datei neu.hst lässt sich nicht speichern:\rDen Ordner der Datei gibt es nicht.\r(Meldung des Systems: "},
        {"fehlender Ordner", false, dir.filePath("fehlt/neu.hst"), "Die Datei neu.hst lässt sich nicht speichern:\rDen Ordner der Datei gibt es nicht.\r(Meldung des Systems: "},
    };
    for (const auto &f : faelle) {
        fehler.clear();
        const bool ok = f.lesen ? Falldatei::lesen(f.pfad, 100, gelesen, fehler)
                                : Falldatei::schreiben(f.pfad, einer.data(), 1, fehler);
        ASSERT_FALSE(ok) << f.was;
        QString meldung = QString::fromUtf8(f.meldung);
        if (meldung.contains(u"%1"))
            meldung = meldung.arg(f.pfad);
        EXPECT_TRUE(fehler.startsWith(meldung)) << f.was << ": " << fehler.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner.hst")).isDir());
}

TEST(Dateifehler, DateigroessenGrenzeUndVollesGeraet)
{
    // A file-size limit fails the write without ending the program (it works for root too); the
    // old file stays whole.
    QTemporaryDir dir;
    const QString pfad = dir.filePath("alt.hst");
    ASSERT_TRUE(schreibeDatei(pfad, Fallsatz().bytes()));
    const QList<Fallsatz> zwei{Fallsatz(), Fallsatz()};
    QString fehler;
    bool ok = true;
    {
        Dateigrenze grenze(4096);
        ok = Falldatei::schreiben(pfad, zwei.data(), 2, fehler);
    }
    ASSERT_FALSE(ok);
    EXPECT_TRUE(fehler.startsWith(u"Die Datei alt.hst lässt sich nicht speichern:\rDie Datei wäre größer, als das System erlaubt."))
        << fehler.toStdString();
    EXPECT_EQ(leseDatei(pfad), Fallsatz().bytes());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.hst"});

    // A device that is always full, written through Qt as any file is.
    QFile voll(QStringLiteral("/dev/full"));
    if (!voll.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "/dev/full fehlt";
    errno = 0;
    const bool geschrieben = voll.write(QByteArray(100000, 'x')) == 100000 && voll.flush();
    const int code = letzterSystemfehler();
    ASSERT_FALSE(geschrieben);
    EXPECT_TRUE(dateifehler(voll, voll.fileName(), true, code).startsWith(u"Auf dem Datenträger ist nicht genug Platz.\r(Meldung des Systems: "))
        << dateifehler(voll, voll.fileName(), true, code).toStdString();
}

TEST(Ersetzen, NeueDateiNurFuerDenBesitzerVorhandeneBehaeltIhreRechte)
{
    QTemporaryDir dir;
    const mode_t maske = ::umask(022);
    QString fehler;
    const QString neu = dir.filePath("neu.hst");
    EXPECT_TRUE(ersetzeDatei(neu, "eins", fehler)) << fehler.toStdString();
    EXPECT_EQ(rechte(neu), 0600);
    // Replaced, it stays owner-only; one the teacher shared keeps what she gave it.
    EXPECT_TRUE(ersetzeDatei(neu, "zwei", fehler));
    EXPECT_EQ(rechte(neu), 0600);
    const QString geteilt = dir.filePath("geteilt.hst");
    ASSERT_TRUE(schreibeDatei(geteilt, "alt"));
    ASSERT_EQ(::chmod(QFile::encodeName(geteilt).constData(), 0644), 0);
    EXPECT_TRUE(ersetzeDatei(geteilt, "neu", fehler));
    EXPECT_EQ(rechte(geteilt), 0644);
    EXPECT_EQ(leseDatei(geteilt), "neu");
    ::umask(maske);
}

namespace {

// The kind of what stands under a name, without following it into a device.
char art(const QString &pfad)
{
    struct stat s {};
    if (::lstat(QFile::encodeName(pfad).constData(), &s) != 0)
        return '-';
    return S_ISREG(s.st_mode) ? 'f' : S_ISFIFO(s.st_mode) ? 'p' : S_ISCHR(s.st_mode) ? 'c' : S_ISLNK(s.st_mode) ? 'l' : '?';
}

} // namespace

TEST(Ersetzen, ZielDasKeineGewoehnlicheDateiIstBleibtWieEsIst)
{
    // A pipe, a device node and a link to a pipe, all made here (never a device of the system, which
    // a faulty writer would replace): replacing any of them with pupils' data would break it and
    // leave the data readable by all.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.hst"), geraet = dir.filePath("null.hst"), link = dir.filePath("link.hst");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(fifo, link));
    QStringList ziele{fifo, link};
    if (::mknod(QFile::encodeName(geraet).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        ziele << geraet;
    for (const QString &ziel : ziele) {
        SCOPED_TRACE(ziel.toStdString());
        const char vorher = art(ziel);
        QString fehler;
        EXPECT_FALSE(ersetzeDatei(ziel, "Schülerdaten", fehler));
        EXPECT_EQ(fehler, QStringLiteral("Das Ziel ist keine gewöhnliche Datei."));
        fehler.clear();
        EXPECT_FALSE(neueDatei(ziel, "Schülerdaten", fehler));
        EXPECT_EQ(fehler, QStringLiteral("Das Ziel ist keine gewöhnliche Datei."));
        EXPECT_EQ(art(ziel), vorher);
        EXPECT_FALSE(Falldatei::schreiben(ziel, nullptr, 0, fehler));
        EXPECT_TRUE(fehler.endsWith(u"\rDas Ziel ist keine gewöhnliche Datei.")) << fehler.toStdString();
    }
    EXPECT_EQ(art(fifo), 'p');
    // No temporary file is left beside them.
    EXPECT_TRUE(QDir(dir.path()).entryList({".*"}, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST(Ersetzen, NeueDateiErsetztNie)
{
    QTemporaryDir dir;
    const mode_t maske = ::umask(022);
    const QString neu = dir.filePath("neu.hst");
    QString fehler;
    EXPECT_TRUE(neueDatei(neu, "eins", fehler)) << fehler.toStdString();
    EXPECT_EQ(rechte(neu), 0600);
    EXPECT_EQ(leseDatei(neu), "eins");
    EXPECT_FALSE(neueDatei(neu, "zwei", fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei gibt es schon; sie bleibt, wie sie ist."));
    EXPECT_EQ(leseDatei(neu), "eins");
    EXPECT_FALSE(neueDatei(dir.path(), "zwei", fehler));
    EXPECT_EQ(fehler, QStringLiteral("Unter diesem Namen steht ein Ordner, keine Datei."));
    EXPECT_FALSE(neueDatei(dir.filePath("fehlt/neu.hst"), "zwei", fehler));
    EXPECT_TRUE(fehler.startsWith(u"Den Ordner der Datei gibt es nicht.")) << fehler.toStdString();
    // Nothing of the attempts is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"neu.hst"});
    ::umask(maske);
}

TEST(Falldateilesen, StroemeWieDateien)
{
    // A pipe has no size: it is read to its end, so a class file comes through it whole.
    QTemporaryDir dir;
    QList<Fallsatz> faelle;
    for (const char *n : {"Abel", "Berg", "Cohn"})
        faelle << importfall(QString::fromLatin1(n));
    const QString datei = dir.filePath("klasse.hst"), fifo = dir.filePath("rohr");
    ASSERT_TRUE(schreibeDatei(datei, alsDatei(faelle)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const auto durchRohr = [&](const QByteArray &inhalt, qsizetype hoechstens, QList<Fallsatz> &saetze, QString &fehler) {
        // The writer is a process of its own: opening a pipe waits for the other end.
        const QString quelle = dir.filePath("quelle");
        EXPECT_TRUE(schreibeDatei(quelle, inhalt));
        QProcess schreiber;
        schreiber.start(QStringLiteral("/bin/sh"), {"-c", "cat \"$1\" > \"$0\"", fifo, quelle});
        EXPECT_TRUE(schreiber.waitForStarted());
        const bool ok = Falldatei::lesen(fifo, hoechstens, saetze, fehler);
        schreiber.waitForFinished();
        return ok;
    };
    QList<Fallsatz> saetze;
    QString fehler;
    ASSERT_TRUE(durchRohr(alsDatei(faelle), 100, saetze, fehler)) << fehler.toStdString();
    EXPECT_EQ(saetze, faelle);

    const struct {
        QByteArray inhalt;
        qsizetype hoechstens;
        const char *meldung;
    } abgelehnt[] = {
        {alsDatei(faelle).left(3 * 4670 - 1), 100, "Die Datei rohr ist keine Falldatei oder ist unvollständig; sie bleibt "
                                                   "unverändert.\r(Ihre Länge von 14009 Bytes"},
        {alsDatei(faelle), 2, "Die Datei rohr enthält mehr als 2 Fälle.\rEs lassen sich höchstens 2 Fälle öffnen."},
    };
    for (const auto &a : abgelehnt) {
        saetze = {importfall("bleibt")};
        EXPECT_FALSE(durchRohr(a.inhalt, a.hoechstens, saetze, fehler));
        EXPECT_TRUE(fehler.startsWith(QString::fromUtf8(a.meldung))) << fehler.toStdString();
        EXPECT_EQ(saetze.size(), 1);
    }

    // Devices: one that never ends is refused after 100 records' worth, an empty one is empty.
    EXPECT_FALSE(Falldatei::lesen(QStringLiteral("/dev/zero"), 100, saetze, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei zero enthält mehr als 100 Fälle.\rEs lassen sich höchstens 100 Fälle öffnen."));
    EXPECT_TRUE(Falldatei::lesen(QStringLiteral("/dev/null"), 100, saetze, fehler)) << fehler.toStdString();
    EXPECT_TRUE(saetze.isEmpty());
}
