// decide --begruendung: two extra fields, and without the option the very same bytes as before.

#include "begruendungjson.h"
#include "decide.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace quenlar::cli;

namespace {

// Builds one decide input line from a class number and the first nineteen characters of `noten`,
// each becoming a grade string, with '-' giving an empty grade; `mehr` is pasted raw after the
// array, so it must begin with a comma. Example: zeile(7, "55--4…") yields "noten":
// ["5","5","","","4",…].
QByteArray zeile(int klasse, const char *noten, const char *mehr = "")
{
    QByteArray z = "{\"klasse\": " + QByteArray::number(klasse) + ", \"noten\": [";
    for (int i = 0; i < 19; ++i) {
        // Only the first grade goes without a leading comma.
        z += i ? ",\"" : "\"";
        if (noten[i] != '-')
            z += noten[i];
        z += '"';
    }
    return z + "]" + mehr + "}";
}

// Each tuple becomes one {"fach","von","nach"} object; the array is one set of grade changes that
// together would be enough, the form the expected "wasFehlt" alternatives take.
QJsonArray satz(std::initializer_list<std::tuple<int, const char *, const char *>> faecher)
{
    QJsonArray s;
    for (auto [fach, von, nach] : faecher)
        s.append(QJsonObject{{"fach", fach}, {"von", von}, {"nach", nach}});
    return s;
}

} // namespace

TEST(DecideBegruendung, HaengtZweiFelderAnUndLaesstDenRestGleich)
{
    struct Fall {
        QByteArray eingabe;
        QJsonObject wasFehlt;
        const char *regel;
    };
    const std::vector<Fall> faelle{
        // Class 7, Deutsch and Mathematik 5: either one improved is enough.
        {zeile(7, "55--4444444-4444444"),
         QJsonObject{{"A", QJsonArray{satz({{1, "5", "4"}}), satz({{2, "5", "4"}})}}}, "Regel HS_03: "},
        // Class 10 Typ B: B needs one of three 5s improved, the Vermerk stays out of reach.
        {zeile(11, "53--333335333335333"),
         QJsonObject{{"B", QJsonArray{satz({{1, "5", "4"}}), satz({{10, "5", "4"}}), satz({{16, "5", "4"}})}},
                     {"QV", QJsonArray{}}},
         "Regel neu_04: "},
        // Class 8 with four 5s: only pairs help.
        {zeile(8, "54--444445444445544"),
         QJsonObject{{"A", QJsonArray{satz({{1, "5", "4"}, {10, "5", "4"}}), satz({{1, "5", "4"}, {16, "5", "4"}}),
                                      satz({{1, "5", "4"}, {17, "5", "4"}}), satz({{10, "5", "4"}, {16, "5", "4"}}),
                                      satz({{10, "5", "4"}, {17, "5", "4"}}), satz({{16, "5", "4"}, {17, "5", "4"}})}}},
         "Regel HS_01: "},
        // All reached: nothing to ask.
        {zeile(6, "3333333333333333333"), QJsonObject{}, "Regel HS_02: "},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        // The same input is decided once without and once with the explanation, so the two outputs
        // can be compared byte for byte.
        const QByteArray ohne = entscheideZeile(f.eingabe);
        const QByteArray mit = entscheideZeile(f.eingabe, true);
        ASSERT_TRUE(ohne.endsWith('}'));
        // The new fields must follow every existing one: the plain answer minus its closing brace
        // is a prefix of the extended answer.
        EXPECT_TRUE(mit.startsWith(ohne.left(ohne.size() - 1) + ",\"begruendung\":\""));
        QJsonParseError fehler;
        const QJsonObject o = QJsonDocument::fromJson(mit, &fehler).object();
        ASSERT_EQ(fehler.error, QJsonParseError::NoError);
        const QString text = o.value("begruendung").toString();
        EXPECT_TRUE(text.startsWith(u"Begründung für Klasse"));
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.regel)));
        EXPECT_TRUE(text.contains(u'\n'));
        // QJsonObject equality ignores key order, but the order of the alternatives and of the
        // changes within each set is compared.
        EXPECT_EQ(o.value("wasFehlt").toObject(), f.wasFehlt);
    }
    // A line in error stays as it was.
    EXPECT_EQ(entscheideZeile("kein json", true), entscheideZeile("kein json"));
}

TEST(DecideBegruendung, OptionAufDerKommandozeile)
{
    // Runs the real tool twice, once without and once with the flag, on the same two lines.
    for (bool option : {false, true}) {
        QProcess p;
        QStringList args{QStringLiteral("decide")};
        if (option)
            args << QStringLiteral("--begruendung");
        p.start(QStringLiteral(QUENLAR_CLI), args);
        ASSERT_TRUE(p.waitForStarted());
        // The second line passes an extra "kursM" field through `mehr`.
        p.write(zeile(7, "55--4444444-4444444") + "\n" + zeile(9, "2---222222222222222", ", \"kursM\": \"E\"")
                + "\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0);
        const QList<QByteArray> zeilen = p.readAllStandardOutput().split('\n');
        // Output that ends in a newline splits into the two answers plus an empty tail.
        ASSERT_EQ(zeilen.size(), 3);   // two lines and the end
        for (int i = 0; i < 2; ++i) {
            const QJsonObject o = QJsonDocument::fromJson(zeilen[i]).object();
            // Both fields appear together, and only when the flag was given.
            EXPECT_EQ(o.contains("begruendung"), option);
            EXPECT_EQ(o.contains("wasFehlt"), option);
        }
    }
}
