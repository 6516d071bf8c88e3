// The half-year conference: who is at risk and what the letter names; the school's letterhead file.

#include "hilfe.h"

#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "entry/notenmodell.h"
#include "halbjahr/elternbrief.h"
#include "halbjahr/gefaehrdung.h"
#include "halbjahr/schulangaben.h"

#include <QDir>
#include <QTemporaryDir>

#include <set>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace quenlar;
using namespace quenlar::test;

namespace {

std::unique_ptr<Falltabelle> tabelle(const QList<TFallSatz> &faelle)
{
    auto t = std::make_unique<Falltabelle>();
    for (const TFallSatz &r : faelle)
        t->fall(++t->Fallanzahl) = r;
    return t;
}

TFallSatz mitNoten(const QString &name, int klasse, std::initializer_list<std::pair<int, const char *>> noten)
{
    TFallSatz r = importfall(name, klasse);
    if (klasse >= 7 && klasse <= 9)
        r.setKursEE(true);   // class 9 needs an E course to be decided
    for (const auto &[slot, note] : noten)
        r.setNote(slot, QString::fromLatin1(note));
    return r;
}

// Every class level with no deficit, one, two and three.
QList<TFallSatz> jedeKlasse()
{
    QList<TFallSatz> l;
    for (int k : {6, 7, 8, 9, 10, 11}) {
        const QString n = QStringLiteral("K%1").arg(k);
        l << mitNoten(n + "a", k, {});
        l << mitNoten(n + "b", k, {{Mathematik, "5"}});
        l << mitNoten(n + "c", k, {{Mathematik, "5"}, {Deutsch, "5"}});
        l << mitNoten(n + "d", k, {{Englisch, "6"}, {Geschichte, "5"}, {Musik, "5"}});
        l << mitNoten(n + "e", k, {{Deutsch, "6"}});
    }
    return l;
}

// The same question asked the other way: every case decided in place, its stored cell read.
std::map<int, bool> gefaehrdetNachZellen(const Falltabelle &t, int schuljahr)
{
    auto kopie = std::make_unique<Falltabelle>(t);
    Notenmodell modell;
    modell.Schuljahr(schuljahr);
    Falluebergabe uebergabe(modell, *kopie);
    uebergabe.jedenFallEntscheiden();
    std::map<int, bool> nein;
    for (int n = 1; n <= kopie->Fallanzahl; ++n) {
        const TFallSatz &r = kopie->fall(n);
        nein[n] = (r.klasse() == Klasse10B ? r.zelle(5) : r.zelle(1)) == u"nein";
    }
    return nein;
}

} // namespace

TEST(Gefaehrdung, GenauDieFaelleMitNeinInDerEntscheidendenSpalte)
{
    Falltabelle test;
    QString fehler;
    ASSERT_TRUE(test.oeffnen(QStringLiteral(QUENLAR_TESTDATEI), fehler)) << fehler.toStdString();
    const auto eigene = tabelle(jedeKlasse());
    for (const Falltabelle *t : {&test, eigene.get()}) {
        for (int schuljahr : {1, 2}) {
            const auto erwartet = gefaehrdetNachZellen(*t, schuljahr);
            std::map<int, bool> gefunden;
            for (int n = 1; n <= t->Fallanzahl; ++n)
                gefunden[n] = false;
            for (const Gefaehrdung &g : gefaehrdungen(*t, schuljahr))
                gefunden[g.nr] = true;
            EXPECT_EQ(gefunden, erwartet) << "Schuljahr " << schuljahr;
        }
    }
    // The synthesized class has pupils at risk in every class level, and some who are not.
    const auto liste = gefaehrdungen(*eigene, 1);
    std::set<int> klassen;
    for (const Gefaehrdung &g : liste)
        klassen.insert(g.jahrgang);
    EXPECT_EQ(klassen, (std::set<int>{6, 7, 8, 9, 10, 11}));
    EXPECT_LT(int(liste.size()), eigene->Fallanzahl);
}

TEST(Gefaehrdung, ArtUndGezaehlteFaecherMitFuenfOderSechs)
{
    TFallSatz r = mitNoten("Albers", 7, {{Mathematik, "5"}, {Englisch, "6"}, {Musik, "5"}, {Kunst, "6"}, {Sport, "5"}});
    r.setStatus(Musik, 3);                  // excluded
    r.setGezeigtNichtGezaehlt(Kunst, true); // shown, not counted
    r.setStatus(Kunst, 0);
    const auto t = tabelle({r, mitNoten("Berg", 9, {{Deutsch, "6"}, {Mathematik, "6"}}),
                            mitNoten("Cem", 10, {{Deutsch, "6"}, {Mathematik, "6"}}),
                            mitNoten("Dora", 11, {{Deutsch, "6"}, {Mathematik, "6"}})});
    const QByteArray vorher = [&] {
        QByteArray b;
        for (int n = 1; n <= t->Fallanzahl; ++n)
            b += t->fall(n).bytes();
        return b;
    }();
    const auto liste = gefaehrdungen(*t, 2);
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].art, Gefaehrdungsart::Versetzung);
    EXPECT_EQ(faecherText(liste[0].defizite), "Mathematik 5, Englisch 6, Sport 5");
    EXPECT_EQ(liste[0].mitteilen, liste[0].defizite);
    EXPECT_TRUE(liste[0].mitteilung);
    EXPECT_EQ(liste[0].name, "Albers");
    EXPECT_EQ(liste[1].art, Gefaehrdungsart::VersetzungUndAbschluss);
    EXPECT_EQ(liste[2].art, Gefaehrdungsart::Abschluss);
    EXPECT_EQ(liste[3].art, Gefaehrdungsart::Abschluss);
    EXPECT_EQ(klassenText(liste[3].jahrgang), "Klasse 10 Typ B");
    EXPECT_EQ(artText(liste[1].art), "Versetzung und Abschluss");

    QByteArray nachher;
    for (int n = 1; n <= t->Fallanzahl; ++n)
        nachher += t->fall(n).bytes();
    EXPECT_EQ(nachher, vorher);   // undecided cases stay undecided: the open table is untouched
}

TEST(Gefaehrdung, VergleichNenntNurWasSeitherAufFuenfOderSechsFiel)
{
    const auto jetzt = tabelle({mitNoten("Albers", 8, {{Deutsch, "5"}, {Mathematik, "5"}}),
                                mitNoten("Berg", 8, {{Deutsch, "6"}}),
                                mitNoten("Cem", 8, {{Deutsch, "6"}, {Erdkunde, "5"}}),
                                mitNoten("Doppelt", 8, {{Deutsch, "6"}, {Erdkunde, "6"}})});
    TFallSatz doppelt = mitNoten("Doppelt", 8, {{Deutsch, "5"}});
    TFallSatz albers = mitNoten(" albers ", 8, {{Deutsch, "5"}});
    albers.setVorname(QStringLiteral("vorname albers "));
    const auto halbjahr = tabelle({albers, mitNoten("Berg", 8, {{Deutsch, "5"}}),
                                   doppelt, doppelt});
    const auto liste = gefaehrdungen(*jetzt, 2, halbjahr.get());
    ASSERT_EQ(liste.size(), 4u);

    EXPECT_TRUE(liste[0].verglichen);   // names match without case and surrounding blanks
    EXPECT_EQ(faecherText(liste[0].mitteilen), "Mathematik 5");
    EXPECT_EQ(faecherText(liste[0].defizite), "Deutsch 5, Mathematik 5");
    EXPECT_TRUE(liste[0].mitteilung);

    EXPECT_TRUE(liste[1].verglichen);   // 5 -> 6 is no new deficit: nothing to tell
    EXPECT_TRUE(liste[1].mitteilen.empty());
    EXPECT_FALSE(liste[1].mitteilung);

    EXPECT_FALSE(liste[2].verglichen);  // not in the comparison file: every deficit is told
    EXPECT_EQ(liste[2].mitteilen, liste[2].defizite);
    EXPECT_TRUE(liste[2].mitteilung);

    EXPECT_FALSE(liste[3].verglichen);  // two pupils of that name there: no comparison
    EXPECT_EQ(liste[3].mitteilen, liste[3].defizite);
}

TEST(Schulangaben, SchreibenLesenUndBeschaedigteFelder)
{
    QTemporaryDir ordner;
    const QString pfad = schulangabenPfad(ordner.filePath(QStringLiteral("PEVU.ein")));
    EXPECT_EQ(QFileInfo(pfad).fileName(), "PEVU.sch");
    Schulangaben s;
    EXPECT_TRUE(s.leer());
    EXPECT_FALSE(s.lesen(pfad));
    s.setText(Schulangaben::Schule, QStringLiteral("Städtische Hauptschule Am Rübenfeld – Ganztag"));
    s.setText(Schulangaben::Postleitzahl, QStringLiteral("45127"));
    s.setText(Schulangaben::Klassenleitung, QString(70, u'x'));
    QString fehler;
    ASSERT_TRUE(s.schreiben(pfad, fehler)) << fehler.toStdString();
    EXPECT_EQ(QFileInfo(pfad).size(), Schulangaben::Groesse);

    Schulangaben gelesen;
    ASSERT_TRUE(gelesen.lesen(pfad));
    EXPECT_TRUE(gelesen.zurueckgesetzt().isEmpty());
    EXPECT_EQ(gelesen.text(Schulangaben::Schule), "Städtische Hauptschule Am Rübenfeld – Ganztag");
    EXPECT_EQ(gelesen.text(Schulangaben::Klassenleitung), QString(50, u'x'));
    EXPECT_FALSE(gelesen.leer());

    // A postcode of letters and a name with a control byte read as empty and are named.
    QByteArray b = gelesen.bytes();
    const int plz = 81 + 61;
    b.replace(plz, 6, QByteArray("\x05" "45a27", 6));
    b[0] = char(3);
    b[2] = '\x01';
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    Schulangaben kaputt;
    ASSERT_TRUE(kaputt.lesen(pfad));
    EXPECT_EQ(kaputt.zurueckgesetzt(), QStringList({"Name der Schule", "Postleitzahl"}));
    EXPECT_TRUE(kaputt.text(Schulangaben::Schule).isEmpty());
    EXPECT_EQ(kaputt.text(Schulangaben::Klassenleitung), QString(50, u'x'));

    // A FIFO is no settings file: reading it neither blocks nor succeeds.
    const QString fifo = ordner.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    EXPECT_FALSE(Schulangaben().lesen(fifo));
}

TEST(Elternbrief, NenntSchuelerFaecherFolgenUndSchule)
{
    Gefaehrdung g;
    g.name = QStringLiteral("Öztürk");
    g.vorname = QStringLiteral("Marie-Thérèse");
    g.jahrgang = 9;
    g.art = Gefaehrdungsart::VersetzungUndAbschluss;
    g.mitteilen = {{"Mathematik", "5"}, {"Englisch", "6"}};
    Schulangaben schule;
    schule.setText(Schulangaben::Schule, QStringLiteral("Hauptschule Nord"));
    schule.setText(Schulangaben::Postleitzahl, QStringLiteral("45127"));
    schule.setText(Schulangaben::Ort, QStringLiteral("Essen"));
    schule.setText(Schulangaben::Klassenleitung, QStringLiteral("Frau Berg"));

    Elternbrief b = elternbrief(g, schule, {QStringLiteral("17.12.2026"), {}});
    EXPECT_EQ(b.briefkopf, QStringList({"Hauptschule Nord", "45127 Essen"}));
    EXPECT_EQ(b.ortDatum, "Essen, 17.12.2026");
    EXPECT_EQ(b.empfaenger, "An die Erziehungsberechtigten von Marie-Thérèse Öztürk, Klasse 9");
    EXPECT_EQ(b.betreff, "Gefährdung der Versetzung und des Abschlusses");
    EXPECT_EQ(b.faecher, QStringList({"Mathematik: mangelhaft (5)", "Englisch: ungenügend (6)"}));
    EXPECT_EQ(b.folgen, QStringList({folgeText(Folge::Wiederholung), folgeText(Folge::KeinAbschluss)}));
    EXPECT_EQ(b.unterschriften, QStringList({"Klassenlehrerin/Klassenlehrer\nFrau Berg", "Schulleiterin/Schulleiter"}));
    EXPECT_TRUE(b.abschnitt.first().contains("Marie-Thérèse Öztürk, Klasse 9"));
    EXPECT_EQ(b.abschnitt.last(), "Kenntnisnahme: Datum, Unterschrift der Erziehungsberechtigten");

    // The teacher's further consequences, in the letter's order; no letterhead, no place.
    g.art = Gefaehrdungsart::Versetzung;
    g.jahrgang = 7;
    b = elternbrief(g, Schulangaben(), {QStringLiteral("01.02.2027"), {Folge::Schulformwechsel, Folge::Verweildauer}});
    EXPECT_TRUE(b.briefkopf.isEmpty());
    EXPECT_EQ(b.ortDatum, "01.02.2027");
    EXPECT_EQ(b.betreff, "Gefährdung der Versetzung");
    EXPECT_EQ(b.folgesatz, "Bleibt das bestehende Leistungsbild unverändert, wird die Versetzung am Schuljahresende "
                           "nicht erreicht. Das hätte folgende Folgen:");
    EXPECT_EQ(b.folgen, QStringList({folgeText(Folge::Wiederholung), folgeText(Folge::Verweildauer),
                                     folgeText(Folge::Schulformwechsel)}));
}
