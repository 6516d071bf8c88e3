// quenlar-cli decide: one answer line per input line, errors in German, the batch going on.

#include "begruendungjson.h"
#include "decide.h"
#include "entry/notenmodell.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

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

TEST(Decide, FehlerSagenWasFalschIst)
{
    const QString noten = QStringLiteral("\"noten\": [\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\","
                                         "\"4\",\"4\",\"4\",\"4\",\"4\",\"4\",\"4\"]");
    const struct {
        QString zeile;
        const char *fehler;
    } faelle[] = {
        {"{\"klasse\": 7, \"x\": " + QString(100000, u'[') + QString(100000, u']') + ", " + noten + "}", "Zeile ist zu tief verschachtelt"},
        {"{\"klasse\": 1e400, " + noten + "}", "Zeile enthält eine Zahl außerhalb des Bereichs"},
        {"{\"klasse\": 7, \"x\": -2.5E+999, " + noten + "}", "Zeile enthält eine Zahl außerhalb des Bereichs"},
        {"{\"klasse\": 7., " + noten + "}", "Zeile enthält eine ungültige Zahl"},
        // Integers beyond 64 bits are out of range too, not malformed.
        {"{\"klasse\": 100000000000000000000000, " + noten + "}", "Zeile enthält eine Zahl außerhalb des Bereichs"},
        {"{\"klasse\": 7, \"x\": -9223372036854775809, " + noten + "}", "Zeile enthält eine Zahl außerhalb des Bereichs"},
        // A text that looks like a number speaks for no other field.
        {"{\"klasse\": 7, \"x\": \"1e999\", \"y\": 01, " + noten + "}", "Zeile enthält eine ungültige Zahl"},
        {"{\"klasse\": 7, \"x\": \"\\\"1e999\", \"y\": 1., " + noten + "}", "Zeile enthält eine ungültige Zahl"},
        {"{\"klasse\": 7, \"x\": \"01\", \"y\": 1e999, " + noten + "}", "Zeile enthält eine Zahl außerhalb des Bereichs"},
        // Half a UTF-16 pair has no UTF-8 form; a whole pair is a character like any other.
        {"{\"klasse\": 7, \"x\": \"\\ud800\", " + noten + "}", "Zeile ist kein gültiges UTF-8"},
        {"{\"klasse\": 7, \"x\": \"a\\udc00b\", " + noten + "}", "Zeile ist kein gültiges UTF-8"},
        {"{\"klasse\": 7, \"x\": \"\\ud800\\u0041\", " + noten + "}", "Zeile ist kein gültiges UTF-8"},
        {"{\"klasse\": 7, \"x\": \"\\ud83d\\ude00\", " + noten + "}", ""},
        {"{\"klasse\": 7, \"x\": \"\\q\", " + noten + "}", "Zeile ist kein JSON-Objekt"},
        {"kein json", "Zeile ist kein JSON-Objekt"},
        {"[1,2]", "Zeile ist kein JSON-Objekt"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(antwort(f.zeile.toStdString()).value("error").toString(), QString::fromUtf8(f.fehler)) << f.zeile.left(60).toStdString();
    // Bytes that are no UTF-8 at all.
    EXPECT_EQ(antwort("{\"klasse\": 7, \"x\": \"\xFF\", " + noten.toStdString() + "}").value("error").toString(),
              QStringLiteral("Zeile ist kein gültiges UTF-8"));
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
// UTF-8, and a last line without a line end. Only invalid UTF-8 is now named as such, where the
// earlier tool said "kein JSON-Objekt".
namespace {
QByteArray testdatei(const char *name)
{
    QFile f(QStringLiteral(QUENLAR_TESTDATEN "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

void gleicheZeilen(const QByteArray &ist, const QByteArray &soll)
{
    ASSERT_EQ(ist.count('\n'), soll.count('\n'));
    const QList<QByteArray> a = ist.split('\n'), b = soll.split('\n');
    for (qsizetype i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "Zeile " << i + 1;
}
} // namespace

TEST(Decide, AntwortenBytegleichMitFrueherenAntworten)
{
    gleicheZeilen(stapel(testdatei("decide-eingabe.jsonl")), testdatei("decide-erwartet.jsonl"));
}

// "regeln": "2005" is what a line without the key gets: every earlier answer, byte for byte.
TEST(Decide, RegelnZweitausendfuenfIstDieVorgabe)
{
    QByteArray mitSchluessel;
    for (const QByteArray &z : testdatei("decide-eingabe.jsonl").split('\n')) {
        mitSchluessel += z.startsWith("{\"klasse\"") ? "{\"regeln\": \"2005\", " + z.mid(1) : z;
        mitSchluessel += '\n';
    }
    mitSchluessel.chop(1);
    gleicheZeilen(stapel(mitSchluessel), testdatei("decide-erwartet.jsonl"));
}

// Each change of the rules of 2026 once without the key and once with "regeln": "2026"; the school
// year that 2026 ignores, an explicit "2005", wrong values and a key given twice.
TEST(Decide, RegelnZweitausendsechsundzwanzig)
{
    gleicheZeilen(stapel(testdatei("decide-regeln-eingabe.jsonl")), testdatei("decide-regeln-erwartet.jsonl"));
}

TEST(Decide, HilfeNenntDieRegeln)
{
    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("decide"), QStringLiteral("--help")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString hilfe = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(hilfe.contains(QStringLiteral("\"regeln\": \"2005\" (Vorgabe) oder \"2026\""))) << hilfe.toStdString();
    EXPECT_TRUE(hilfe.contains(QStringLiteral("\"schuljahr\""))) << hilfe.toStdString();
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
    const Zusatzfelder zusatz = [](Antwortzeile &a, const quenlar::Notensatz &) {
        a.text("extra", "\"ä\"\n");
        a.texte("liste", {"a", "b"});
        a.zahl("n", -3);
    };
    const std::string gut = antwortZeile("{\"klasse\": 6, \"noten\": " + noten().toStdString() + "}", zusatz);
    EXPECT_TRUE(gut.ends_with(R"("versB":"nein","extra":"\"ä\"\n","liste":["a","b"],"n":-3})")) << gut;
    EXPECT_EQ(antwortZeile("{}", zusatz), R"({"error":"\"klasse\" muss eine Zahl von 6 bis 11 sein"})");
}

// The tool decides on copies of the window's states, not in the window's model; for every class,
// school year, course, "aus" and "rot" (repeated, on disabled, grey or excluded subjects too) it
// must answer as the teacher's choices in the window do.
TEST(Decide, EntscheidetWieDieKlicksImFenster)
{
    using namespace quenlar;
    std::mt19937 zufall(4711);
    const auto wuerfel = [&](int n) { return int(zufall() % unsigned(n)); };
    // Grades drawn around a level of each pupil's own, so that the rarer rules come up too.
    static const char *notenwahl[] = {"1", "2", "3", "4", "5", "6", ""};
    static const char *mutterwahl[] = {"", "1", "2", "12", "5", "\xEF\xBB\xBF" "1"};
    std::set<std::string> regeln;
    for (int fall = 0; fall < 4000; ++fall) {
        const int klasse = 6 + wuerfel(6), schuljahr = 1 + wuerfel(6);
        const bool mE = wuerfel(2), eE = wuerfel(2), hsa9 = wuerfel(3) == 0;
        const char *mutter = mutterwahl[wuerfel(6)];
        const int stufe = 1 + wuerfel(3);
        std::array<const char *, FachAnzahl> noten;
        for (auto &n : noten)
            n = notenwahl[wuerfel(40) == 0 ? 6 : std::min(5, stufe + wuerfel(3) - (wuerfel(4) == 0))];
        std::vector<int> aus(size_t(wuerfel(4))), rot(size_t(wuerfel(4)));
        for (int &s : aus)
            s = Religion + wuerfel(Sport - Religion + 1);
        for (int &s : rot)
            s = 1 + wuerfel(FachAnzahl);

        std::string zeile = "{\"klasse\": " + std::to_string(klasse) + ", \"schuljahr\": " + std::to_string(schuljahr)
            + ", \"kursM\": \"" + (mE ? "E" : "G") + "\", \"kursE\": \"" + (eE ? "E" : "G") + "\", \"pruefenAuf\": \""
            + (hsa9 ? "HSA9" : "10A") + "\", \"mutter\": \"" + mutter + "\", \"noten\": [";
        for (int i = 0; i < FachAnzahl; ++i)
            zeile += std::string(i ? ",\"" : "\"") + noten[size_t(i)] + '"';
        const auto liste = [](const std::vector<int> &v) {
            std::string t = "[";
            for (size_t i = 0; i < v.size(); ++i)
                t += (i ? "," : "") + std::to_string(v[i]);
            return t + "]";
        };
        zeile += "], \"aus\": " + liste(aus) + ", \"rot\": " + liste(rot) + "}";

        Notenmodell m;
        m.schuljahrWaehlen(schuljahr);
        m.klasseWaehlen(klasse);
        if (klasse == 9 && hsa9)
            m.pruefenAuf(Pruefziel::Abschluss9);
        m.kursWaehlen(Mathematik, mE ? Kurs::E : Kurs::G);
        m.kursWaehlen(Englisch, eE ? Kurs::E : Kurs::G);
        for (int k = 1; k <= FachAnzahl; ++k)
            m.fach[k].note = QString::fromUtf8(noten[size_t(k - 1)]);
        m.mutter = QString::fromUtf8(mutter);
        for (int s : aus)
            m.fachUmschalten(s);
        for (int s : rot)
            m.fachAusschliessen(s);
        m.entscheide();

        SCOPED_TRACE(zeile);
        // The explanation is slow to build, so only some lines carry it.
        const bool mitBegruendung = fall % 8 == 0;
        const std::string antwort = antwortZeile(zeile, mitBegruendung ? begruendungsfelder() : Zusatzfelder());
        const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(antwort)).object();
        const Entscheidung &r = m.ergebnis;
        ASSERT_EQ(o.value("key").toString().toStdString(), r.Fallanzeige);
        regeln.insert(std::string(r.Fallanzeige));
        const std::pair<const char *, bool> spalten[] = {{"versA", r.versA}, {"NPRa", r.NPRa}, {"versB", r.versB},
                                                         {"NPRb", r.NPRb}, {"quali", r.quali}, {"QPR", r.QPR}};
        for (const auto &[name, ja] : spalten)
            EXPECT_EQ(o.value(name).toString(), ja ? "ja" : "nein") << name;
        EXPECT_EQ(o.value("label10a").toBool(), r.label10a);
        EXPECT_EQ(o.value("labelErw").toBool(), r.labelErw);
        QJsonArray listen;
        for (const Kandidatenliste &l : r.listen) {
            QJsonArray eintraege;
            for (const std::string &t : l.texte())
                eintraege.append(QString::fromStdString(t));
            listen.append(eintraege);
        }
        EXPECT_EQ(o.value("lists").toArray(), listen);
        // The explanation reads the grade set the decision left behind.
        if (mitBegruendung) {
            EXPECT_TRUE(antwort.ends_with(begruendungJson(m.notensatz()) + "}"));
        }
    }
    // The cases reach most rules that can end a decision, so the comparison covers them.
    EXPECT_GE(regeln.size(), 12u) << [&] { std::string t; for (const auto &r : regeln) t += r + " "; return t; }();
}
