// quenlar-cli decide: one answer line per input line, errors in German, the batch going on.

#include "decide.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace quenlar::cli;

namespace {
QJsonObject antwort(std::string_view zeile)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(antwortZeile(zeile))).object();
}

// Runs `quenlar-cli decide` on the given input and returns its standard output.
QByteArray stapel(const QByteArray &eingabe)
{
    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("decide")});
    p.waitForStarted();
    p.write(eingabe);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    return p.readAllStandardOutput();
}

QByteArray noten(const char *klasse9Deutsch = "4")
{
    QByteArray n = "[\"";
    n += klasse9Deutsch;
    n += "\"";
    for (int i = 1; i < 19; ++i)
        n += ",\"4\"";
    return n + "]";
}
} // namespace

TEST(Decide, EntscheidetWieDasFenster)
{
    const QByteArray zeile = "{\"klasse\": 7, \"noten\": " + noten("5") + ", \"rot\": []}";
    QJsonObject o = antwort(zeile.toStdString());
    EXPECT_EQ(o.value("key").toString(), "HS_02");
    EXPECT_EQ(o.value("versA").toString(), "ja");
    EXPECT_EQ(o.value("NPRa").toString(), "nein");
    EXPECT_EQ(o.value("lists").toArray().size(), 6);
    EXPECT_FALSE(o.value("labelErw").toBool());

    // Class 9 with both courses G: B refused, warning shown; the excluded Deutsch 6 counts nothing.
    const QByteArray z9 = "{\"klasse\": 9, \"noten\": " + noten("6") + ", \"rot\": [1], \"kursE\": \"G\"}";
    o = antwort(z9.toStdString());
    EXPECT_EQ(o.value("key").toString(), "HS_04");
    EXPECT_EQ(o.value("versA").toString(), "ja");
    EXPECT_TRUE(o.value("labelErw").toBool());

    // Deactivating Deutsch is no double click target; Physik is, and a 5 there then counts nothing.
    const QByteArray aus = "{\"klasse\": 8, \"noten\": [\"5\",\"5\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"5\","
                           "\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"], \"aus\": [10]}";
    o = antwort(aus.toStdString());
    EXPECT_EQ(o.value("key").toString(), "HS_03");
    EXPECT_EQ(o.value("lists").toArray()[0].toArray(), (QJsonArray{" Deutsch", " Mathematik"}));
    EXPECT_EQ(o.value("lists").toArray()[1].toArray(), QJsonArray{});
}

TEST(Decide, FehlerhafteZeilen)
{
    const char *faelle[] = {
        "kein json",
        "",
        "[1,2]",
        "{\"klasse\": 5, \"noten\": []}",
        "{\"klasse\": 12}",
        "{\"klasse\": \"7\"}",
        "{\"klasse\": 7, \"noten\": [\"4\"]}",
        "{\"klasse\": 7, \"noten\": [\"44\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
        "{\"klasse\": 7, \"kursM\": \"X\", \"noten\": [\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
        "{\"klasse\": 7, \"aus\": [3], \"noten\": [\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
        "{\"klasse\": 7, \"schuljahr\": 7, \"noten\": [\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
        // Not JSON, though a lenient reader once took them: a bare "7.", a lone surrogate, a raw tab.
        "{\"klasse\": 7., \"noten\": [\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
        "{\"klasse\": 9, \"mutter\": \"\\ud800\", \"noten\": [\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
        "{\"klasse\": 9, \"noten\": [\"\t\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
        "{\"klasse\": 9, \"mutter\": \"\xC3\", \"noten\": [\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]}",
    };
    for (const char *z : faelle) {
        const QJsonObject o = antwort(z);
        ASSERT_TRUE(o.contains("error")) << z;
        EXPECT_FALSE(o.value("error").toString().isEmpty()) << z;
        EXPECT_EQ(o.size(), 1) << z;
    }
}

TEST(Decide, StapelLaeuftNachFehlernWeiter)
{
    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("decide")});
    ASSERT_TRUE(p.waitForStarted());
    p.write("{\"klasse\": 6, \"noten\": " + noten() + "}\n");
    p.write("Unsinn\n");
    p.write("{\"klasse\": 11, \"noten\": " + noten("6") + "}");   // last line without line end
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QList<QByteArray> zeilen = p.readAllStandardOutput().split('\n');
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_TRUE(zeilen[3].isEmpty());
    EXPECT_EQ(QJsonDocument::fromJson(zeilen[0]).object().value("key").toString(), "HS_02");
    EXPECT_TRUE(QJsonDocument::fromJson(zeilen[1]).object().contains("error"));
    const QJsonObject z10b = QJsonDocument::fromJson(zeilen[2]).object();
    EXPECT_EQ(z10b.value("key").toString(), "neu_100");
    EXPECT_TRUE(z10b.value("label10a").toBool());
}

// Answers as the earlier Qt-based tool wrote them, byte for byte: every class, course, "aus", "rot",
// school year, duplicate keys, odd numbers, escapes, deep nesting, byte-order marks, CR LF, invalid
// UTF-8, and a last line without a line end.
TEST(Decide, AntwortenBytegleichMitFrueherenAntworten)
{
    QFile ein(QStringLiteral(QUENLAR_TESTDATEN "/decide-eingabe.jsonl"));
    QFile erwartet(QStringLiteral(QUENLAR_TESTDATEN "/decide-erwartet.jsonl"));
    ASSERT_TRUE(ein.open(QIODevice::ReadOnly));
    ASSERT_TRUE(erwartet.open(QIODevice::ReadOnly));
    const QByteArray soll = erwartet.readAll();
    const QByteArray ist = stapel(ein.readAll());
    ASSERT_EQ(ist.count('\n'), soll.count('\n'));
    const QList<QByteArray> a = ist.split('\n'), b = soll.split('\n');
    for (qsizetype i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "Zeile " << i + 1;
}

TEST(Decide, ZeileLaengerAlsDerLesepuffer)
{
    // Longer than the tool's first read block, so the block must grow and the batch go on after it.
    const QByteArray lang = "{\"klasse\": 6, \"x\": \"" + QByteArray(3 << 20, 'a') + "\", \"noten\": " + noten() + "}\r\n";
    const QList<QByteArray> zeilen = stapel(lang + "\xEF\xBB\xBF{\"klasse\": 6, \"noten\": " + noten() + "}\n" + lang).split('\n');
    ASSERT_EQ(zeilen.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QJsonDocument::fromJson(zeilen[i]).object().value("key").toString(), "HS_02") << i;
}

TEST(Decide, ZusatzfelderFolgenDenEigenen)
{
    const Zusatzfelder zusatz = [](Antwortzeile &a, const quenlar::Notenmodell &) {
        a.text("extra", "\"ä\"\n");
        a.texte("liste", {"a", "b"});
        a.zahl("n", -3);
    };
    const std::string gut = antwortZeile("{\"klasse\": 6, \"noten\": " + noten().toStdString() + "}", zusatz);
    EXPECT_TRUE(gut.ends_with(R"("versB":"nein","extra":"\"ä\"\n","liste":["a","b"],"n":-3})")) << gut;
    EXPECT_EQ(antwortZeile("{}", zusatz), R"({"error":"\"klasse\" muss eine Zahl von 6 bis 11 sein"})");
}
