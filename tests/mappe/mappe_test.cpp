// The Konferenzmappe: one decision of each case for every part, who gets a section, sections that
// run on naming their pupil, the pages through the document checker; the command-line tool's PDF.

#include "support/hilfe.h"
#include "support/faelle.h"
#include "support/pdftext.h"
#include "support/seitenpruefung.h"

#include "files/entscheidungsspalten.h"
#include "files/falltabelle.h"
#include "mappe/mappensatz.h"
#include "engine/fach.h"
#include "overview/klassenuebersicht.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quenlar;
using namespace quenlar::test;

namespace {

Falltabelle testdatei()
{
    Falltabelle t;
    QString fehler;
    EXPECT_TRUE(t.oeffnen(QStringLiteral(QUENLAR_TESTDATEI), fehler)) << fehler.toStdString();
    return t;
}

// The overview's cells of pupil `nr` by column heading.
std::map<QString, QString> zeileVon(const Mappeninhalt &m, int nr)
{
    std::map<QString, QString> z;
    for (const QStringList &zeile : m.uebersicht.zeilen)
        if (zeile.value(0) == QString::number(nr))
            for (int s = 0; s < m.uebersicht.koepfe.size(); ++s)
                z[m.uebersicht.koepfe[s]] = zeile.value(s);
    return z;
}

} // namespace

// The column letter of a decision's name under either rule set.
QString spalteVon(const QString &name)
{
    for (Regelwerk r : {Regelwerk::apo2005, Regelwerk::apo2026})
        for (int c = 6; c <= Klasse10B; ++c)
            for (auto [s, buchstabe] : {std::pair{Fallsatz::SpalteA, "A"}, {Fallsatz::SpalteB, "B"},
                                        {Fallsatz::SpalteQV, "QV"}})
                if (entscheidungsname(c, s, r) == name)
                    return QString::fromLatin1(buchstabe);
    return {};
}

TEST(Konferenzmappe, JederTeilSagtDieEineEntscheidungUnterDemSchuljahrDesDeckblatts)
{
    const Falltabelle t = testdatei();
    QList<Fallsatz> vorher;
    for (int i = 1; i <= t.fallanzahl; ++i)
        vorher << t.fall(i);
    for (int jahr : {1, 2, 5, 22}) {
        SCOPED_TRACE(jahr);
        Mappenoptionen o;
        o.schuljahr = jahr;
        const Mappeninhalt m = mappeninhalt(t, o);
        EXPECT_EQ(m.schuljahr, QStringLiteral("Schuljahr %1/%2").arg(2004 + jahr).arg(2005 + jahr));
        EXPECT_EQ(m.regeln, jahr >= 22 ? u"Entschieden nach APO-S I in der Fassung vom 1.8.2026"
                                       : u"Entschieden nach APO-S I vom 29.4.2005 einschließlich der Änderungen vom 13.7.2005");
        std::set<int> mitAbschnitt;
        for (const Mappenabschnitt &a : m.abschnitte) {
            mitAbschnitt.insert(a.nr);
            const auto zeile = zeileVon(m, a.nr);
            // Every possible Nachprüfung of the section stands in the pupil's overview row.
            for (const QString &np : a.nachpruefung) {
                const QString spalte = spalteVon(np.section(QStringLiteral(": "), 0, 0));
                EXPECT_EQ(zeile.at(QStringLiteral("NP-Fächer ") + spalte), np.section(QStringLiteral(": "), 1))
                    << a.nr;
            }
        }
        // And every row with a possible Nachprüfung has its section.
        for (const QStringList &zeile : m.uebersicht.zeilen)
            for (const char *k : {"NP-Fächer A", "NP-Fächer B", "NP-Fächer QV"}) {
                const int s = int(m.uebersicht.koepfe.indexOf(QString::fromUtf8(k)));
                if (s >= 0 && !zeile.value(s).isEmpty()) {
                    EXPECT_TRUE(mitAbschnitt.count(zeile.value(0).toInt())) << zeile.join(u' ').toStdString();
                }
            }
    }
    Mappenoptionen alle;
    alle.alle = true;
    EXPECT_EQ(int(mappeninhalt(t, alle).abschnitte.size()), t.fallanzahl);
    EXPECT_EQ(mappeninhalt(t, alle).ueberschrift, u"Zeugniskonferenz testdatei");

    // Making a Mappe never changes the open table.
    QList<Fallsatz> nachher;
    for (int i = 1; i <= t.fallanzahl; ++i)
        nachher << t.fall(i);
    EXPECT_EQ(alsDatei(nachher), alsDatei(vorher));
}

TEST(Konferenzmappe, AbschnittNurWennDieBeschlussspalteNeinSagtOderEineNachpruefungGeht)
{
    // Grades that reach A but not B in class 9, and B but not the QV in class 10 Typ B: no section;
    // class 7 with three fives: not promoted, a section.
    Fallsatz neun = importfall(QStringLiteral("Neun"), 9), zehn = importfall(QStringLiteral("Zehn"), 11),
              sieben = importfall(QStringLiteral("Sieben"), 7);
    for (Fallsatz *r : {&neun, &zehn})
        for (int k = 1; k <= 19; ++k)
            r->setNote(k, QStringLiteral("3"));
    for (int k : {Deutsch, Mathematik})
        zehn.setNote(k, QStringLiteral("4"));
    for (int k : {Deutsch, Mathematik, Englisch})
        neun.setNote(k, QStringLiteral("4"));
    for (int k : {Deutsch, Mathematik, Englisch})
        sieben.setNote(k, QStringLiteral("5"));
    Falltabelle t;
    fuellen(t, {neun, zehn, sieben});
    Mappenoptionen o;
    o.alle = true;
    const Mappeninhalt alle = mappeninhalt(t, o);
    ASSERT_EQ(alle.abschnitte.size(), 3u);
    EXPECT_EQ(alle.abschnitte[0].klasse, u"Klasse 9");
    EXPECT_EQ(alle.abschnitte[0].ergebnisse, QStringList({"Versetzung A: ja", "Versetzung B: nein"}));
    // Class 10 Typ B names its A for what it is there.
    EXPECT_EQ(alle.abschnitte[1].klasse, u"Klasse 10 Typ B");
    EXPECT_EQ(alle.abschnitte[1].ergebnisse,
              QStringList({"Abschluss A: ja", "Abschluss B: ja", "Qualifikationsvermerk: nein"}));
    EXPECT_TRUE(alle.abschnitte[2].ergebnisse.first().startsWith(QStringLiteral("Versetzung A: nein")));
    o.alle = false;
    const Mappeninhalt besprochen = mappeninhalt(t, o);
    ASSERT_EQ(besprochen.abschnitte.size(), 1u);
    EXPECT_EQ(besprochen.abschnitte[0].nr, 3);
}

TEST(Konferenzmappe, SeitenGeprueftUndLangeAbschnitteNennenIhrenSchueler)
{
    Falltabelle t = testdatei();
    // A long name and three long remarks: a section over more than one page.
    t.fall(2).setName(QStringLiteral("Müller-Lüdenscheidt"));
    QString lang;
    for (int i = 0; i < 200; ++i)
        lang += QStringLiteral("Punkt %1\r\n").arg(i);
    for (int k = 1; k <= 3; ++k)
        t.fall(2).setBemerkung(k, lang.left(990));
    t.fall(3).setBemerkung(1, QStringLiteral("  zwei  Blanks   und\r\nneue Zeile "));
    Mappenoptionen o;
    o.alle = true;
    o.ueberschrift = QStringLiteral("Zeugniskonferenz 9b");
    const Mappeninhalt m = mappeninhalt(t, o);
    const Mappensatz satz(m);
    const Seitenlayout &l = satz.seiten;
    const Gelesen g = pruefeDokument(l);
    ASSERT_GT(l.anzahl(), 3);
    EXPECT_EQ(l.seiten[1].ausrichtung, QPageLayout::Landscape);   // the overview
    EXPECT_TRUE(seiteMit(g, QStringLiteral("zwei Blanks und")));

    // A section's pages: the first under its name, every further one starting with
    // "Name (Fortsetzung)"; the decision field whole on one of them; a heading never last on a page.
    for (const Mappenabschnitt &a : m.abschnitte) {
        SCOPED_TRACE(a.name.toStdString());
        const int anfang = seiteMit(g, QStringLiteral("%1. %2").arg(a.nr).arg(a.name));
        ASSERT_GT(anfang, 0);
        int beschluss = anfang;
        while (beschluss <= l.anzahl()) {
            QStringList texte = g.seitentexte[size_t(beschluss - 1)];
            if (beschluss > anfang)
                EXPECT_EQ(texte.value(0), a.name + QStringLiteral(" (Fortsetzung)"));
            else   // the texts of this section only
                texte = texte.mid(texte.indexOf(QStringLiteral("%1. %2").arg(a.nr).arg(a.name)));
            if (texte.contains(QStringLiteral("Beschluss der Konferenz:")))
                break;
            ++beschluss;
        }
        ASSERT_LE(beschluss, l.anzahl());
        if (a.nr == 2) {
            EXPECT_GT(beschluss, anfang);
        }
    }
    for (const auto &seite : l.seiten) {
        const Seitenelement *letzter = nullptr;
        for (const Seitenelement &e : seite.elemente)
            if (e.art == Seitenelement::Text && e.rolle == Seitenelement::Inhalt
                && (!letzter || e.rect.top() > letzter->rect.top()))
                letzter = &e;
        if (letzter) {
            for (const char *titel : {"Bemerkung 1", "Bemerkung 2", "Bemerkung 3", "Begründung", "Was fehlt?"})
                EXPECT_NE(letzter->text, QString::fromUtf8(titel));
        }
    }
}

#ifdef QUENLAR_CLI
TEST(Konferenzmappe, KommandozeileSchreibtPdfNurFuerDenBesitzer)
{
    QTemporaryDir ordner;
    const QString klasse = ordner.filePath(QStringLiteral("9b.hst")), pdf = ordner.filePath(QStringLiteral("mappe.pdf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLAR_TESTDATEI), klasse));
    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("mappe"), klasse, QStringLiteral("--datum"),
                                          QStringLiteral("17.06.2026"), QStringLiteral("-o"), pdf});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(QFile::permissions(pdf) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFileDevice::Permissions());

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext fehlt (poppler-utils)";
    const QString inhalt = pdfSeitentexte(pdf).join(u'\f');
    const Falltabelle t = testdatei();
    for (int i = 1; i <= t.fallanzahl; ++i)
        EXPECT_TRUE(inhalt.contains(t.fall(i).name())) << t.fall(i).name().toStdString();
    EXPECT_TRUE(inhalt.contains(QStringLiteral("17.06.2026")));

    // An undecided case: the same warning as the decision lists, and no file.
    const QString offen = ordner.filePath(QStringLiteral("offen.hst")), ziel = ordner.filePath(QStringLiteral("x.pdf"));
    ASSERT_TRUE(schreibeDatei(offen, alsDatei({entschieden("Anna", 7), importfall("Offen", 8)})));
    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("mappe"), offen, QStringLiteral("-o"), ziel});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_FALSE(QFile::exists(ziel));
}
#endif
