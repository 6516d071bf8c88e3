// The printed lists: the grade list's pages and cells, the band lists' selection, numbering and
// class rules, the all-decided check, and the PDFs of quenlar-cli liste.

#include "faelle.h"

#include "lists/schnelldruck.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace quenlar;
using namespace quenlar::test;

namespace {

std::unique_ptr<Falltabelle> tabelle(const QList<TFallSatz> &faelle)
{
    auto t = std::make_unique<Falltabelle>();
    fuellen(*t, faelle);
    return t;
}

QStringList werte(const TNamenForm &f, const char *feld)
{
    return static_cast<const TAlField *>(f.report.element(QString::fromLatin1(feld)))->werte();
}

// Texts at a given top on a page, left to right.
QStringList zeile(const TDrawMetaFile &seite, int y)
{
    QStringList t;
    for (const AlSchritt &s : seite.schritte())
        if (s.art == AlSchritt::Text && s.rect.top() == y)
            t << s.text;
    return t;
}

const AlSchritt *text(const TDrawMetaFile &seite, const QString &quelle)
{
    for (const AlSchritt &s : seite.schritte())
        if (s.art == AlSchritt::Text && s.quelle == quelle)
            return &s;
    return nullptr;
}

} // namespace

TEST(Zensurenliste, ZweiunddreissigFaelleJeSeiteMitWiederholterKopfzeile)
{
    QList<TFallSatz> faelle;
    for (int i = 1; i <= 40; ++i)
        faelle << entschieden(QStringLiteral("S%1").arg(i), 7);
    auto t = tabelle(faelle);
    const int dpi = 600, breite = 6600;
    const tPages seiten = zensurenliste(*t, true, dpi, breite, 4800);
    ASSERT_EQ(seiten.size(), 2u);
    const int w = breite / 90, L = dpi * 10 / 72 * 130 / 100, x0 = 3 * w / 2 + 30;
    for (const auto &s : seiten) {
        const QStringList kopf = zeile(*s, 30);
        ASSERT_EQ(kopf.size(), 34);
        EXPECT_EQ(kopf.first(), "Nr");
        EXPECT_EQ(kopf.last(), "F2Q");
    }
    const QStringList erste = zeile(*seiten[1], L + 35);
    ASSERT_FALSE(erste.isEmpty());
    EXPECT_EQ(erste.first(), "33");
    EXPECT_EQ(zeile(*seiten[0], 32 * L + 35).first(), "32");
    EXPECT_EQ(zeile(*seiten[1], 8 * L + 35).first(), "40");

    // MEU one unit right of its title; verA under its title; class 7: no B or QV cells.
    const auto bei = [&](const TDrawMetaFile &s, int x, int y) -> QString {
        for (const AlSchritt &a : s.schritte())
            if (a.art == AlSchritt::Text && a.rect.topLeft() == QPoint(x, y))
                return a.text;
        return QStringLiteral("<nichts>");
    };
    t->fall(1).setNote(20, "2");
    const tPages mit = zensurenliste(*t, true, dpi, breite, 4800);
    EXPECT_EQ(bei(*mit[0], x0 + 14 * w, 30), "MEU");
    EXPECT_EQ(bei(*mit[0], x0 + 15 * w, L + 35), "2");
    EXPECT_EQ(bei(*mit[0], x0 + 45 * w, L + 35), "ja");
    EXPECT_EQ(bei(*mit[0], x0 + 48 * w, L + 35), "nein");
    EXPECT_EQ(bei(*mit[0], x0 + 57 * w, L + 35), "<nichts>");   // verB
    const tPages ohne = zensurenliste(*t, false, dpi, breite, 4800);
    EXPECT_EQ(bei(*ohne[0], x0 + 45 * w, 30), "verA");
    EXPECT_EQ(bei(*ohne[0], x0 + 45 * w, L + 35), "<nichts>");
}

TEST(Bandlisten, NachpruefungslistenZaehlenIhreEigenenZeilen)
{
    auto t = tabelle({entschieden("Anna", 7), entschieden("Bert", 8, "ja"), entschieden("Cem", 6),
                      entschieden("Dora", 9, "ja")});
    TNamenForm f;
    f.fuellen(*t, NachpruefungA, "Klasse 7b");
    EXPECT_EQ(werte(f, "NrNPFeld"), QStringList({"1", "2"}));
    EXPECT_EQ(werte(f, "NameNPFeld"), QStringList({"Bert, Vorname Bert", "Dora, Vorname Dora"}));
    EXPECT_EQ(werte(f, "NPFFeld"), QStringList({"Deutsch", "Deutsch"}));

    // Versetzung B and the Qualifikationsvermerk select on their own cells, with their own subjects.
    f.fuellen(*t, NachpruefungB, "x");
    EXPECT_EQ(werte(f, "NrNPFeld").size(), 4);
    EXPECT_EQ(werte(f, "NPFFeld").first(), "Englisch");
    f.fuellen(*t, NachpruefungQV, "x");
    EXPECT_EQ(werte(f, "NPFFeld").first(), "Chemie");

    tPages seiten;
    f.fuellen(*t, NachpruefungA, "Klasse 7b");
    f.report.RenderPreview(seiten);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(text(*seiten[0], "UeberL")->text, "Klasse 7b");
    EXPECT_EQ(text(*seiten[0], "NPL")->text, "(Versetzung A)");
    EXPECT_EQ(text(*seiten[0], "AlLabel9")->text, QString::fromUtf8("Fächer für Nachprüfung"));
    EXPECT_EQ(text(*seiten[0], "NameoFEld"), nullptr);   // the name list's bands are off
}

TEST(Bandlisten, KlassenregelnLeerenNurDieGedruckteZeile)
{
    auto t = tabelle({entschieden("Sieben", 7), entschieden("Zehn", 11), entschieden("Sechs", 6)});
    const TFallSatz vorher = t->fall(1);
    TNamenForm f;
    f.fuellen(*t, NamenMit, "Liste");
    EXPECT_EQ(werte(f, "JahrgmFeld"), QStringList({"7", "10B", "6"}));
    EXPECT_EQ(werte(f, "versAFeld"), QStringList({"ja", "ja", "ja"}));
    EXPECT_EQ(werte(f, "NPAFeld"), QStringList({"nein", "nein", ""}));
    EXPECT_EQ(werte(f, "versBFeld"), QStringList({"", "ja", ""}));
    EXPECT_EQ(werte(f, "NPBFeld"), QStringList({"", "ja", ""}));
    EXPECT_EQ(werte(f, "QVFeld"), QStringList({"", "nein", ""}));
    EXPECT_EQ(werte(f, "NPQVFeld"), QStringList({"", "ja", ""}));
    EXPECT_EQ(werte(f, "NRmFeld"), QStringList({"1", "2", "3"}));
    EXPECT_TRUE(t->fall(1) == vorher);
}

TEST(Bandlisten, NamenWerdenNach42ZeichenGekapptUndOhneAuswahlBleibtEineZeileMitTilden)
{
    TFallSatz lang = entschieden(QString(20, u'N'), 7);
    lang.setVorname(QString(20, u'V'));
    lang.setZelle(10, "nein");   // QPR
    auto t = tabelle({lang});
    TNamenForm f;
    f.fuellen(*t, NamenOhne, "x");
    EXPECT_EQ(werte(f, "NameoFEld").first(), QString(20, u'N') + ", " + QString(20, u'V'));
    EXPECT_EQ(werte(f, "NameoFEld").first().size(), 42);

    f.fuellen(*t, NachpruefungQV, "Leer");
    tPages seiten;
    f.report.RenderPreview(seiten);
    ASSERT_EQ(seiten.size(), 1u);
    for (const char *feld : {"NrNPFeld", "JahrgNPFeld", "NameNPFeld", "NPFFeld"})
        EXPECT_EQ(text(*seiten[0], feld)->text, "~") << feld;
}

TEST(Bandlisten, LangerFaechertextBrichtUmUndEndetNachZweiZeilen)
{
    TFallSatz r = entschieden("Lang", 8, "ja");
    r.setNachpruefung(TFallSatz::SpalteA, "Deutsch, Mathematik, Englisch, Geschichte, Erdkunde, Biologie, Physik, "
                                          "Chemie, Technik, Wirtschaft, Hauswirtschaft, Musik, Kunst, Sport");
    auto t = tabelle({r});
    TNamenForm f;
    f.fuellen(*t, NachpruefungA, "x");
    tPages seiten;
    f.report.RenderPreview(seiten);
    const AlSchritt *np = text(*seiten[0], "NPFFeld");
    ASSERT_NE(np, nullptr);
    EXPECT_TRUE(np->flags & Qt::TextWordWrap);
    EXPECT_EQ(np->rect.width(), alZuGeraet(382 + 346, 96) - alZuGeraet(382, 96));

    QImage bild(seiten[0]->breite(), seiten[0]->hoehe(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    seiten[0]->abspielen(p);
    p.end();
    const int zeilenhoehe = QFontMetrics(np->font).lineSpacing();
    const auto tinte = [&](int von, int bis) {
        int n = 0;
        for (int y = von; y < bis; ++y)
            for (int x = np->rect.left(); x <= np->rect.right(); ++x)
                n += qGray(bild.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(tinte(np->rect.top() + zeilenhoehe, np->rect.top() + 2 * zeilenhoehe), 0);   // wrapped
    EXPECT_EQ(tinte(np->rect.top() + 2 * zeilenhoehe, np->rect.bottom() + 1), 0);          // cut
}

TEST(Schnelldruck, AlleEntschiedenVorDenListenAusserNamenOhne)
{
    TFallSatz offen = importfall("Offen", 7);
    auto t = tabelle({entschieden("A", 7), offen});
    SkriptDialoge d;
    Schnelldruck s(*t, &d);
    EXPECT_TRUE(s.bandliste(NamenOhne));
    EXPECT_TRUE(d.meldungen.isEmpty());
    for (int art : {NamenMit, NachpruefungA, NachpruefungB, NachpruefungQV}) {
        EXPECT_FALSE(s.bandliste(art));
        EXPECT_EQ(s.art, art);   // the kind is stored before the check
    }
    EXPECT_EQ(d.meldungen.size(), 4);
    EXPECT_FALSE(s.zensurenliste(true, nullptr));
    EXPECT_EQ(d.meldungen.size(), 5);

    t->fall(2) = entschieden("B", 7);
    EXPECT_TRUE(s.bandliste(NachpruefungB));
    // A cancelled printer dialog prints nothing.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    EXPECT_FALSE(s.zensurenliste(true, &pdf));
    EXPECT_EQ(d.meldungen.size(), 5);
}

namespace {

struct Lauf {
    int code;
    QString fehler;
};

Lauf liste(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), QStringList{"liste"} + args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

struct Kommandozeile : ::testing::Test {
    QTemporaryDir ordner;
    QString datei, pdf;
    void SetUp() override
    {
        datei = ordner.filePath("klasse.hst");
        pdf = ordner.filePath("liste.pdf");
        ASSERT_TRUE(schreibeDatei(datei, alsDatei({entschieden("Anna", 7), entschieden("Bert", 9, "ja"),
                                                   importfall("Offen", 8)})));
    }
};

} // namespace

TEST_F(Kommandozeile, EinUnentschiedenerFallVerhindertDiePdfAusserBeiNamenOhne)
{
    for (const char *art : {"zensuren-mit", "zensuren-ohne", "namen-mit", "np-a", "np-b", "np-qv"}) {
        const Lauf l = liste({datei, "--art", art, "-o", pdf});
        EXPECT_EQ(l.code, 2) << art;
        EXPECT_TRUE(l.fehler.contains("Versetzungsentscheidung")) << l.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    const Lauf l = liste({datei, "--art", "namen-ohne", "--ueberschrift", QString::fromUtf8("Klasse 8 – Übersicht"), "-o", pdf});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(leseDatei(pdf).startsWith("%PDF"));
}

TEST_F(Kommandozeile, JedeListeWirdEinePdf)
{
    ASSERT_TRUE(schreibeDatei(datei, alsDatei({entschieden("Anna", 7), entschieden("Bert", 9, "ja")})));
    for (const char *art : {"zensuren-mit", "zensuren-ohne", "namen-mit", "namen-ohne", "np-a", "np-b", "np-qv"}) {
        QFile::remove(pdf);
        const Lauf l = liste({datei, "--art", art, "-o", pdf});
        EXPECT_EQ(l.code, 0) << art << l.fehler.toStdString();
        EXPECT_TRUE(leseDatei(pdf).startsWith("%PDF")) << art;
    }
}

TEST_F(Kommandozeile, FehlerImAufrufUndBeimSchreiben)
{
    struct Fall {
        QStringList args;
        int code;
        const char *meldung;
    };
    ASSERT_TRUE(schreibeDatei(ordner.filePath("blockiert"), "keine Mappe"));
    const Fall faelle[] = {
        {{datei, "-o", pdf}, 2, "--art"},
        {{datei, "--art", "bunt", "-o", pdf}, 2, "Unbekannte Art"},
        {{datei, "--art", "namen-ohne"}, 2, "Zieldatei"},
        {{datei, "--art", "namen-ohne", "-o", pdf, "--farbe"}, 2, "Unbekanntes Argument"},
        {{ordner.filePath("fehlt.hst"), "--art", "namen-ohne", "-o", pdf}, 1, ""},
        // The target's folder is a regular file: no PDF, and a German message.
        {{datei, "--art", "namen-ohne", "-o", ordner.filePath("blockiert/liste.pdf")}, 1, "konnte nicht geschrieben"},
    };
    for (const Fall &f : faelle) {
        const Lauf l = liste(f.args);
        EXPECT_EQ(l.code, f.code) << f.args.join(' ').toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.meldung))) << l.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
