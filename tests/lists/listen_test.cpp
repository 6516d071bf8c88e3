// The printed lists: the pages of every list for classes of every size with the hard cases, the
// selection of the Nachprüfung lists, the grade list's pages and cells, a painted page, the
// all-decided check, and the PDFs of quenlar-cli liste.

#include "support/pdftext.h"
#include "listenpruefung.h"

#include "base/einstellungen.h"
#include "files/textexport.h"
#include "lists/schnelldruck.h"

#include <QDate>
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

std::unique_ptr<Falltabelle> tabelle(const QList<Fallsatz> &faelle)
{
    auto t = std::make_unique<Falltabelle>();
    fuellen(*t, faelle);
    t->standMerken();
    return t;
}

QByteArray bytes(const Falltabelle &t)
{
    QByteArray b;
    for (int i = 1; i <= t.fallanzahl; ++i)
        b += t.fall(i).bytes();
    return b;
}

constexpr int alleListen[] = {NamenOhne, NamenMit, NachpruefungA, NachpruefungB, NachpruefungQV, ZensurenMit, ZensurenOhne};

// The texts of column `spalte` over all pages, row by row.
QStringList spaltentexte(const Seitenlayout &l, int spalte)
{
    std::map<int, QString> z;
    for (const Seite &s : l.seiten)
        for (const Seitenelement &e : s.elemente)
            if (e.rolle == Seitenelement::Zelle && e.spalte == spalte)
                z[e.zeile] = e.text;
    QStringList t;
    for (const auto &[zeile, text] : z)
        t << text;
    return t;
}

} // namespace

TEST(Listen, JedeListeIstVollstaendigLesbarUndInnerhalbDerRaender)
{
    for (int n : {1, 32, 33, 100}) {
        auto t = tabelle(konferenzklasse(n));
        const QByteArray vorher = bytes(*t);
        for (int art : alleListen) {
            SCOPED_TRACE(std::to_string(n) + " Kinder, " + listenname(art).toStdString());
            const Tabellensatz s = listensatz(*t, art, QStringLiteral("Konferenz 7b"));
            const Seitenlayout l = s.layouten();
            EXPECT_EQ(l.titel, listenname(art));
            pruefeSeiten(l, s);
            // The same table laid out for a printer with wide unprintable borders stays inside them.
            const Seitenlayout breit = s.layouten(QMarginsF(20, 20, 20, 20));
            EXPECT_NEAR(breit.innen().left(), 20 / 25.4 * 72, 0.01);
            pruefeSeiten(breit, s);
        }
        // Printing reads the table and changes nothing in it.
        EXPECT_FALSE(t->ungespeichert());
        EXPECT_EQ(bytes(*t), vorher);
    }
}

TEST(Listen, NachpruefungslistenNennenGenauDieKinderMitMoeglicherNachpruefung)
{
    // Class 6 keeps a stored "ja" for Nachprüfung A that the window does not show.
    auto t = tabelle({entschieden("Anna", 7), entschieden("Bert", 8, "ja"), entschieden("Cem", 6, "ja"),
                      entschieden("Dora", 9, "ja"), entschieden("Emil", 11, "ja"), entschieden("Fee", 10, "ja")});
    const auto namen = [&](int art) { return spaltentexte(listenlayout(*t, art, "x"), 2); };
    const auto nummern = [&](int art) { return spaltentexte(listenlayout(*t, art, "x"), 0); };
    EXPECT_EQ(namen(NachpruefungA), QStringList({"Bert, Vorname Bert", "Dora, Vorname Dora", "Emil, Vorname Emil",
                                                 "Fee, Vorname Fee"}));
    // Each pupil by its number in the file, as in the grade list; class 10 Typ B keeps its A.
    EXPECT_EQ(nummern(NachpruefungA), QStringList({"2", "4", "5", "6"}));
    EXPECT_EQ(namen(NachpruefungB), QStringList({"Dora, Vorname Dora", "Emil, Vorname Emil"}));
    EXPECT_EQ(namen(NachpruefungQV), QStringList({"Emil, Vorname Emil"}));
    EXPECT_EQ(spaltentexte(listenlayout(*t, NachpruefungB, "x"), 3), QStringList({"Englisch", "Englisch"}));
    EXPECT_EQ(spaltentexte(listenlayout(*t, NachpruefungQV, "x"), 3), QStringList({"Chemie"}));
    EXPECT_FALSE(nachpruefungMoeglich(t->fall(3), NachpruefungA));
    EXPECT_EQ(t->fall(3).zelle(2), "ja");   // the record keeps what it holds

    // The Namensliste shows the cells of the class's columns only.
    const Seitenlayout mit = listenlayout(*t, NamenMit, "x");
    EXPECT_EQ(spaltentexte(mit, 1), QStringList({"7", "8", "6", "9", "10B", "10A"}));
    EXPECT_EQ(spaltentexte(mit, 4), QStringList({"nein", "ja", "ja", "ja", "ja"}));   // no NP A in class 6
    EXPECT_EQ(spaltentexte(mit, 5), QStringList({"ja", "ja"}));                      // vers B: 9 and 10B

    // Nobody listed: heading, column headings and one line instead of rows.
    auto ohneQV = tabelle({entschieden("Anna", 7), entschieden("Bert", 9)});
    const Tabellensatz leer = listensatz(*ohneQV, NachpruefungQV, "Konferenz");
    const Seitenlayout l = leer.layouten();
    ASSERT_EQ(l.anzahl(), 1);
    pruefeSeiten(l, leer);
    EXPECT_EQ(leer.leerText,
              QString::fromUtf8("Niemand in dieser Datei kann eine Nachprüfung (Qualifikationsvermerk) ablegen."));
    for (const Seitenelement &e : l.seiten[0].elemente)
        EXPECT_FALSE(e.text.contains(u'~'));
}

TEST(Listen, NamenUndFaecherWerdenUmbrochenNieGekuerzt)
{
    auto t = tabelle(konferenzklasse(3));
    // Two long names alike but for the last letters: whole in every list, so still two pupils.
    for (int art : {NamenOhne, NamenMit}) {
        const QStringList namen = spaltentexte(listenlayout(*t, art, "x"), 2);
        EXPECT_EQ(buchstaben(namen[1]), buchstaben(QString::fromUtf8("Öhlschläger-Straßbur, Marie-Thérèse Zoe")));
        EXPECT_EQ(buchstaben(namen[2]), buchstaben(QString::fromUtf8("Öhlschläger-Straßbur, Marie-Thérèse Zita")));
    }
    const QStringList noten = spaltentexte(listenlayout(*t, ZensurenMit, "x"), 1);
    EXPECT_NE(noten[1], noten[2]);

    // Every subject of pupil 1, over as many lines as it needs; the row grows with it.
    const Seitenlayout np = listenlayout(*t, NachpruefungA, "x");
    const QString faecher = spaltentexte(np, 3)[0];
    EXPECT_GE(faecher.count(u'\n'), 1);
    EXPECT_EQ(faecher.split(u'\n').join(u' '), t->fall(1).nachpruefung(Fallsatz::SpalteA));
    EXPECT_EQ(listensatz(*t, NachpruefungA, "x").spalten[3].titel,
              QString::fromUtf8("Fächer für Nachprüfung (Versetzung A)"));
}

TEST(Listen, OhneUeberschriftNenntDerFussDieDateiUndDenTag)
{
    auto t = tabelle(konferenzklasse(2));
    t->dateiname = QStringLiteral("7b.hst");
    const Seitenlayout l = listenlayout(*t, NamenOhne, "  ");
    const Gelesen g = pruefeDokument(l);
    EXPECT_EQ(l.kopf, listenname(NamenOhne));
    EXPECT_TRUE(seiteMit(g, QStringLiteral("Datei 7b.hst, gedruckt am ") + QDate::currentDate().toString("dd.MM.yyyy")));
    EXPECT_TRUE(listenlayout(*t, NamenOhne, "Konferenz").fuss.isEmpty());
}

TEST(Listen, NichtGezaehlteNotenStehenInKlammern)
{
    Fallsatz r = entschieden("Anna", 8);
    r.setNote(1, "5");   // Deutsch
    r.setStatus(1, 3);   // excluded
    auto t = tabelle({r});
    const Tabellensatz s = listensatz(*t, ZensurenMit, "x");
    EXPECT_EQ(s.zeilen[0][3], "(5)");
    EXPECT_TRUE(s.legende.join(u' ').contains("ausgeschlossen"));
}

TEST(Zensurenliste, ZweiunddreissigFaelleJeSeiteInZehnPunktZellenOhneDieTabelleZuAendern)
{
    QList<Fallsatz> faelle;
    for (int i = 1; i <= 40; ++i)
        faelle << entschieden(QStringLiteral("S%1").arg(i), 7);
    faelle[0].setNote(20, "2");
    faelle[0].setVersz("alt");
    auto t = tabelle(faelle);
    const Tabellensatz s = listensatz(*t, ZensurenMit, "Klasse 7b");
    EXPECT_EQ(s.ueberschrift, QString::fromUtf8("Zensurenliste mit Entscheidung – Klasse 7b"));
    const Seitenlayout l = s.layouten();
    EXPECT_EQ(l.seiten[0].ausrichtung, QPageLayout::Landscape);
    ASSERT_EQ(l.anzahl(), 2);
    const Seitenzeilen zeilen = pruefeSeiten(l, s);
    EXPECT_EQ(zeilen, Seitenzeilen({{0, 31}, {32, 39}}));   // page 2 begins with case 33
    EXPECT_EQ(spaltentexte(l, 0)[32], "33");

    // Column titles and cells from the export row: MEU, verA; class 7 has no B or QV cells.
    QStringList titel;
    for (const Tabellenspalte &sp : s.spalten)
        titel << sp.titel;
    // The name after "Nr", then the export's columns.
    EXPECT_EQ(titel.mid(0, 3), QStringList({"Nr", "Name", "Kla"}));
    EXPECT_EQ(titel[8], "MEU");
    EXPECT_EQ(titel.last(), "F2Q");
    EXPECT_EQ(s.zeilen[0][1], "S1, Vorname S1");
    EXPECT_EQ(s.zeilen[0][8], "2");
    EXPECT_EQ(s.zeilen[0][23], "ja");
    EXPECT_EQ(s.zeilen[0][27], "");
    const Tabellensatz ohne = listensatz(*t, ZensurenOhne, "");
    EXPECT_EQ(ohne.ueberschrift, "Zensurenliste ohne Entscheidung");
    EXPECT_EQ(ohne.spalten[23].titel, "verA");
    EXPECT_EQ(ohne.zeilen[0][23], "");
    EXPECT_EQ(ohne.zeilen[0][3], "4");
    EXPECT_TRUE(s.legende.join(u' ').contains("F1A, F2A"));

    // A cell of 10 points is the font's whole height, not its size.
    for (const Seitenelement &e : l.seiten[0].elemente)
        if (e.rolle == Seitenelement::Zelle) {
            EXPECT_NEAR(e.rect.height(), 10.0, 0.1);
            EXPECT_LT(e.punkt, 9.5);
        }

    // The export row is computed for output only: the case keeps its versz, the file is unchanged.
    EXPECT_EQ(t->fall(1).versz(), "alt");
    EXPECT_FALSE(t->ungespeichert());
}

TEST(Listen, GemalteSeiteBleibtInDenRaendernUndSchattierungOhneLuecken)
{
    auto t = tabelle(konferenzklasse(64));
    const Seitenlayout l = listenlayout(*t, NamenMit, "Konferenz");
    // The shaded column "vers A" on page 1: from the column headings to the last row.
    QRectF schatten;
    for (const Seitenelement &e : l.seiten[0].elemente)
        if (e.art == Seitenelement::Flaeche && schatten.isNull())
            schatten = e.rect;
    ASSERT_FALSE(schatten.isNull());
    for (int dpi : {96, 150, 300}) {
        SCOPED_TRACE(dpi);
        const double f = dpi / 72.0;
        QImage bild(int(l.blatt().width() * f), int(l.blatt().height() * f), QImage::Format_RGB32);
        bild.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
        bild.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        l.zeichneSeite(p, 0);
        p.end();
        const QRect innen = QRectF(l.innen().topLeft() * f, l.innen().bottomRight() * f).toAlignedRect();
        int tinte = 0, aussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (qGray(bild.pixel(x, y)) < 250)
                    (innen.contains(x, y) ? tinte : aussen) += 1;
        EXPECT_GT(tinte, 1000);
        EXPECT_EQ(aussen, 0);

        // Down the middle of the shaded column no pixel is left white.
        const int x = int(schatten.center().x() * f);
        int weiss = 0;
        for (int y = int(schatten.top() * f) + 1; y < int(schatten.bottom() * f) - 1; ++y)
            weiss += qGray(bild.pixel(x, y)) > 245;
        EXPECT_EQ(weiss, 0);
    }
}

TEST(Schnelldruck, AlleEntschiedenVorDenListenAusserNamenOhne)
{
    Fallsatz offen = importfall("Offen", 7);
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
    EXPECT_FALSE(s.zensurenlisteBereit());
    EXPECT_EQ(d.meldungen.size(), 5);

    t->fall(2) = entschieden("B", 7);
    EXPECT_TRUE(s.bandliste(NachpruefungB));
    // A cancelled printer dialog prints nothing.
    EXPECT_FALSE(s.zensurenlisteBereit());
    EXPECT_EQ(d.meldungen.size(), 5);
}

namespace {

struct Lauf {
    int code;
    QString fehler;
};

Lauf listeAufrufen(const QStringList &args)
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
        const Lauf l = listeAufrufen({datei, "--art", art, "-o", pdf});
        EXPECT_EQ(l.code, 2) << art;
        EXPECT_TRUE(l.fehler.contains("Versetzungsentscheidung")) << l.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
    const Lauf l = listeAufrufen({datei, "--art", "namen-ohne", "--ueberschrift", QString::fromUtf8("Klasse 8 – Übersicht"), "-o", pdf});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(leseDatei(pdf).startsWith("%PDF"));
}

TEST_F(Kommandozeile, JedeListeWirdEinePdf)
{
    ASSERT_TRUE(schreibeDatei(datei, alsDatei({entschieden("Anna", 7), entschieden("Bert", 9, "ja")})));
    for (const char *art : {"zensuren-mit", "zensuren-ohne", "namen-mit", "namen-ohne", "np-a", "np-b", "np-qv"}) {
        QFile::remove(pdf);
        const Lauf l = listeAufrufen({datei, "--art", art, "-o", pdf});
        EXPECT_EQ(l.code, 0) << art << l.fehler.toStdString();
        EXPECT_TRUE(leseDatei(pdf).startsWith("%PDF")) << art;
    }
}

TEST_F(Kommandozeile, DiePdfHatDieSeitenDesFenstersMitJedemKindUndJedemFach)
{
    const QList<Fallsatz> faelle = konferenzklasse(64);
    ASSERT_TRUE(schreibeDatei(datei, alsDatei(faelle)));
    Falltabelle t;
    fuellen(t, faelle);
    const struct {
        const char *name;
        int art;
    } listen[] = {{"namen-ohne", NamenOhne}, {"namen-mit", NamenMit}, {"np-a", NachpruefungA}, {"np-b", NachpruefungB},
                  {"np-qv", NachpruefungQV}, {"zensuren-mit", ZensurenMit}, {"zensuren-ohne", ZensurenOhne}};
    for (const auto &liste : listen) {
        SCOPED_TRACE(liste.name);
        QFile::remove(pdf);
        const Lauf l = listeAufrufen({datei, "--art", liste.name, "--ueberschrift", "Konferenz 7b", "-o", pdf});
        ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
        const QStringList seiten = pdfSeitentexte(pdf);
        const Tabellensatz satz = listensatz(t, liste.art, "Konferenz 7b");
        const Seitenlayout layout = satz.layouten();
        ASSERT_EQ(seiten.size(), layout.anzahl());
        for (int n = 0; n < seiten.size(); ++n) {
            EXPECT_TRUE(seiten[n].contains(QStringLiteral("Seite %1 von %2").arg(n + 1).arg(seiten.size())));
            EXPECT_TRUE(seiten[n].contains("Konferenz 7b"));
            // Column headings on every page of rows; the legend may have a page of its own.
            const auto &el = layout.seiten[size_t(n)].elemente;
            if (std::any_of(el.begin(), el.end(), [](const Seitenelement &e) { return e.rolle == Seitenelement::Zelle; })) {
                EXPECT_TRUE(seiten[n].contains(satz.spalten.back().titel.split(u' ').first()));
            }
        }
        const QString alles = seiten.join(u'\n');
        if (liste.art >= ZensurenMit)
            continue;
        // Every word of every whole name, wherever a line broke it.
        for (const QStringList &zeile : satz.zeilen) {
            for (const QString &wort : QString(zeile[2]).replace(u'-', u' ').split(u' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(alles.contains(wort)) << wort.toStdString();
            if (liste.art >= NachpruefungA) {
                for (const QString &fach : zeile[3].split(", "))
                    EXPECT_TRUE(alles.contains(fach)) << fach.toStdString();
            }
        }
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
        const Lauf l = listeAufrufen(f.args);
        EXPECT_EQ(l.code, f.code) << f.args.join(' ').toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.meldung))) << l.fehler.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST(Listen, DieRegelnVon2026NennenAbschluesseUndFaecherMitIhrenHeutigenNamen)
{
    auto t = tabelle({entschieden("Anna", Klasse10B), entschieden("Ben", 9)});
    const auto titel = [](const Tabellensatz &s) {
        QStringList l;
        for (const Tabellenspalte &sp : s.spalten)
            l << sp.titel;
        return l;
    };
    struct Fall {
        Regelwerk regeln;
        const char *npListe, *arbeitslehre, *mutter, *legende;
    };
    const Fall faelle[] = {
        {Regelwerk::apo2005, "Nachprüfungen Qualifikationsvermerk", "AL", "MEU", "MEU: muttersprachlicher Unterricht."},
        {Regelwerk::apo2026, "Nachprüfungen Berechtigung zum Besuch der gymnasialen Oberstufe", "WAW", "HSU",
         "WAW: Wirtschaft und Arbeitswelt. HSU: Herkunftssprachlicher Unterricht."},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(int(f.regeln));
        const Tabellensatz np = listensatz(*t, NachpruefungQV, "", f.regeln);
        EXPECT_EQ(np.titel, QString::fromUtf8(f.npListe));
        EXPECT_EQ(np.zeilen.size(), 1u);
        pruefeDokument(np.layouten());
        // The grade list is headed by the export's captions.
        const Tabellensatz noten = listensatz(*t, ZensurenMit, "Konferenz", f.regeln);
        EXPECT_EQ(titel(noten)[5], QString::fromLatin1(f.arbeitslehre));
        EXPECT_EQ(titel(noten)[8], QString::fromLatin1(f.mutter));
        EXPECT_TRUE(noten.legende.join(u' ').contains(QString::fromUtf8(f.legende))) << noten.legende.join(u'\n').toStdString();
        Exportbeschriftung b;
        b.regeln = f.regeln;
        Textexport exportzeilen(*t, nullptr, b);
        EXPECT_TRUE(exportzeilen.Kopfzeile(true).startsWith(
            QStringLiteral("Nr;Kla;D;M;%1;NW;E;%2;RL;").arg(QLatin1String(f.arbeitslehre), QLatin1String(f.mutter))));
    }
    // The school year in the settings chooses the captions of every export.
    Einstellungen e;
    e.setSchuljahr(ersteSchuljahrApo2026);
    EXPECT_EQ(Exportbeschriftung::aus(e).regeln, Regelwerk::apo2026);
    e.setSchuljahr(ersteSchuljahrApo2026 - 1);
    EXPECT_EQ(Exportbeschriftung::aus(e).regeln, Regelwerk::apo2005);
}
