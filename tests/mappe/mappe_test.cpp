// The Konferenzmappe: who gets a section, what each section says, and the laid-out pages (margins,
// overlaps, headings, page numbers); the command-line tool's PDF.

#include "files/hilfe.h"
#include "lists/faelle.h"
#include "pdftext.h"

#include "files/falltabelle.h"
#include "mappe/mappensatz.h"
#include "overview/klassenuebersicht.h"

#include <QFile>
#include <QProcess>
#include <QSet>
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

// Who the overview says has "nein" in a shown column or a possible Nachprüfung.
QSet<int> zuBesprechen(const Falltabelle &t)
{
    Klassenuebersicht u(t);
    QSet<int> nr;
    for (int i = 0; i < u.rowCount(); ++i) {
        const auto zelle = [&](int s) { return u.data(u.index(i, s)).toString(); };
        bool nein = false;
        for (int s : {Klassenuebersicht::VersA, Klassenuebersicht::VersB, Klassenuebersicht::Quali})
            nein |= zelle(s) == u"nein";
        for (int s : {Klassenuebersicht::FaecherA, Klassenuebersicht::FaecherB, Klassenuebersicht::FaecherQV})
            nein |= !zelle(s).isEmpty();
        if (nein)
            nr << i + 1;
    }
    return nr;
}

QString seitentext(const Mappenseite &s)
{
    QStringList t;
    for (const Satzelement &e : s.elemente)
        t << e.text;
    return t.join(u' ');
}

int seiteMit(const Mappensatz &m, const QString &text)
{
    for (int i = 0; i < m.seitenzahl(); ++i)
        for (const Satzelement &e : m.seiten()[size_t(i)].elemente)
            if (e.text == text)
                return i;
    return -1;
}

} // namespace

TEST(Konferenzmappe, AbschnitteFuerGenauDieZuBesprechendenUndAlleMitAlle)
{
    const Falltabelle t = testdatei();
    const QByteArray vorher = alsDatei([&] {
        QList<TFallSatz> l;
        for (int i = 1; i <= t.Fallanzahl; ++i)
            l << t.fall(i);
        return l;
    }());
    Mappenoptionen o;
    const Mappeninhalt m = mappeninhalt(t, o);
    QSet<int> nr;
    for (const Mappenabschnitt &a : m.abschnitte)
        nr << a.nr;
    const QSet<int> erwartet = zuBesprechen(t);
    ASSERT_FALSE(erwartet.isEmpty());
    ASSERT_LT(erwartet.size(), t.Fallanzahl);
    EXPECT_EQ(nr, erwartet);
    EXPECT_EQ(m.zusammenfassung, Klassenuebersicht(t).zusammenfassung());
    EXPECT_EQ(m.ueberschrift, u"Zeugniskonferenz testdatei.hst");

    o.alle = true;
    EXPECT_EQ(int(mappeninhalt(t, o).abschnitte.size()), t.Fallanzahl);

    // Making a Mappe never changes the open table.
    QList<TFallSatz> nachher;
    for (int i = 1; i <= t.Fallanzahl; ++i)
        nachher << t.fall(i);
    EXPECT_EQ(alsDatei(nachher), vorher);
}

TEST(Konferenzmappe, AbschnittSagtRegelFaecherUndBemerkungen)
{
    Falltabelle t = testdatei();
    t.fall(1).setBemerkung(2, QStringLiteral("Fehlt oft montags"));
    Mappenoptionen o;
    o.alle = true;
    o.bemerkungTitel[1] = QStringLiteral("Sozialverhalten");
    const Mappeninhalt m = mappeninhalt(t, o);
    const Mappensatz satz(m);
    QString alles;
    for (const Mappenseite &s : satz.seiten())
        alles += seitentext(s) + u' ';
    alles.replace(u'\n', u' ');
    int mitNachpruefung = 0;
    for (const Mappenabschnitt &a : m.abschnitte) {
        EXPECT_TRUE(alles.contains(a.name)) << a.name.toStdString();
        EXPECT_FALSE(a.begruendung.isEmpty()) << a.nr;
        EXPECT_FALSE(a.ergebnisse.isEmpty()) << a.nr;
        for (const QString &zeile : a.nachpruefung) {
            ++mitNachpruefung;
            for (const QString &fach : zeile.section(QStringLiteral(": "), 1).split(QStringLiteral(", ")))
                EXPECT_TRUE(alles.contains(fach)) << a.nr << ' ' << fach.toStdString();
        }
    }
    EXPECT_GT(mitNachpruefung, 0);
    EXPECT_EQ(m.abschnitte.front().bemerkungTitel[1], u"Sozialverhalten");
    EXPECT_EQ(m.abschnitte.front().bemerkungen[1], u"Fehlt oft montags");
    EXPECT_TRUE(alles.contains(QStringLiteral("Fehlt oft montags")));
    EXPECT_TRUE(alles.contains(QStringLiteral("Klassenleitung")));
    EXPECT_TRUE(alles.contains(QStringLiteral("Vorsitz der Konferenz")));
}

TEST(Konferenzmappe, SeitenInDenRaendernOhneUeberlappungMitKopfUndSeitenzahl)
{
    Falltabelle t = testdatei();
    // A long name and a long remark: shortened in the overview, wrapped in the section.
    t.fall(2).setName(QStringLiteral("Müller-Lüdenscheidt-Oberkassel"));
    t.fall(2).setBemerkung(1, QString(900, u'x'));
    Mappenoptionen o;
    o.alle = true;
    o.ueberschrift = QStringLiteral("Zeugniskonferenz 9b");
    const Mappeninhalt m = mappeninhalt(t, o);
    const Mappensatz satz(m);
    const int n = satz.seitenzahl();
    ASSERT_GT(n, 3);
    bool quer = false;
    for (int i = 0; i < n; ++i) {
        const Mappenseite &s = satz.seiten()[size_t(i)];
        quer |= s.quer;
        const QRectF innen = Mappensatz::seite(s.quer).adjusted(Mappensatz::Rand, Mappensatz::Rand, -Mappensatz::Rand,
                                                                 -Mappensatz::Rand);
        EXPECT_GE(Mappensatz::Rand, 5 / 25.4 * 72);
        EXPECT_EQ(s.elemente.front().text, o.ueberschrift) << "Seite " << i + 1;
        EXPECT_EQ(s.elemente.back().text, QStringLiteral("Seite %1 von %2").arg(i + 1).arg(n));
        std::vector<QRectF> texte;
        for (const Satzelement &e : s.elemente) {
            const QRectF r = e.ort.normalized();
            const QRectF rand = innen.adjusted(-0.01, -0.01, 0.01, 0.01);
            EXPECT_TRUE(rand.contains(r.topLeft()) && rand.contains(r.bottomRight()))
                << "Seite " << i + 1 << ": " << e.text.toStdString();
            if (e.art == Satzelement::Art::Text && !e.text.isEmpty())
                texte.push_back(r);
        }
        for (size_t a = 0; a < texte.size(); ++a)
            for (size_t b = a + 1; b < texte.size(); ++b)
                EXPECT_FALSE(texte[a].adjusted(0.01, 0.01, -0.01, -0.01).intersects(texte[b]))
                    << "Seite " << i + 1 << ": Elemente " << a << " und " << b;
    }
    EXPECT_TRUE(quer);   // the overview
    // A section that fits on a page stays on one page.
    for (const Mappenabschnitt &a : m.abschnitte) {
        const int kopf = seiteMit(satz, QStringLiteral("%1. %2").arg(a.nr).arg(a.name));
        ASSERT_GE(kopf, 0) << a.name.toStdString();
        const auto &el = satz.seiten()[size_t(kopf)].elemente;
        const auto titel = std::find_if(el.begin(), el.end(), [&](const Satzelement &e) {
            return e.text == QStringLiteral("%1. %2").arg(a.nr).arg(a.name);
        });
        const bool beschluss = std::any_of(titel, el.end(), [](const Satzelement &e) {
            return e.text == u"Beschluss der Konferenz:";
        });
        // Split only when it would not fit on a page of its own: then it starts at a page's top.
        EXPECT_TRUE(beschluss || titel->ort.top() < Mappensatz::Rand + 40) << a.name.toStdString();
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
    for (int i = 1; i <= t.Fallanzahl; ++i)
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
