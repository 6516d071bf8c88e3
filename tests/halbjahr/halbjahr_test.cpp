// The half-year conference: who is at risk and what the letter names; the school's letterhead file.

#include "support/hilfe.h"

#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "entry/notenmodell.h"
#include "halbjahr/briefsatz.h"
#include "halbjahr/elternbrief.h"
#include "support/pdftext.h"
#include "support/seitenpruefung.h"
#include "halbjahr/gefaehrdung.h"
#include "halbjahr/schulangaben.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <set>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace quenlar;
using namespace quenlar::test;

namespace {

// Assigns each case after incrementing fallanzahl, so cases are numbered from 1 in list order. An
// empty list gives a table with no cases.
std::unique_ptr<Falltabelle> tabelle(const QList<Fallsatz> &faelle)
{
    auto t = std::make_unique<Falltabelle>();
    for (const Fallsatz &r : faelle)
        t->fall(++t->fallanzahl) = r;
    return t;
}

// Sets the E course first for classes 7 to 9, then writes each grade into its slot. A later pair
// for the same slot overwrites an earlier one.
Fallsatz mitNoten(const QString &name, int klasse, std::initializer_list<std::pair<int, const char *>> noten)
{
    Fallsatz r = importfall(name, klasse);
    if (klasse >= 7 && klasse <= 9)
        r.setKursEE(true);   // class 9 needs an E course to be decided
    for (const auto &[slot, note] : noten)
        r.setNote(slot, QString::fromLatin1(note));
    return r;
}

// Every class level with no deficit, one, two and three.
QList<Fallsatz> jedeKlasse()
{
    QList<Fallsatz> l;
    // Each level from 6 to 11 gets five pupils: a has no deficit, b one 5, c two 5s, d a 6 and two
    // 5s, e a single 6. That makes 30 cases.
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
    // Decides a copy, so the table passed in, and the gefaehrdungen call on it, sees no changed
    // cells.
    auto kopie = std::make_unique<Falltabelle>(t);
    Notenmodell modell;
    modell.schuljahrWaehlen(schuljahr);
    Falluebergabe uebergabe(modell, *kopie);
    uebergabe.jedenFallEntscheiden();
    std::map<int, bool> nein;
    for (int n = 1; n <= kopie->fallanzahl; ++n) {
        const Fallsatz &r = kopie->fall(n);
        // For a Klasse10B case the deciding cell is 5, otherwise cell 1. A case counts as at risk
        // exactly when that cell reads "nein".
        nein[n] = (r.klasse() == Klasse10B ? r.zelle(5) : r.zelle(1)) == u"nein";
    }
    return nein;
}

} // namespace

// Checks gefaehrdungen against deciding every case in place. This is done for the shipped test
// file and for the synthesized class, in both school years.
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
            // Every case number is preset to false. The map comparison then names each case on
            // which the two methods disagree, instead of one map merely lacking a key.
            for (int n = 1; n <= t->fallanzahl; ++n)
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
    // Strictly fewer than all cases, since each level's pupil a has no deficit.
    EXPECT_LT(int(liste.size()), eigene->fallanzahl);
}

TEST(Gefaehrdung, ArtUndGezaehlteFaecherMitFuenfOderSechs)
{
    // Albers, class 7, has five grades of 5 or 6, but Musik is excluded by its status and Kunst is
    // shown without being counted. That leaves Mathematik, Englisch and Sport.
    Fallsatz r = mitNoten("Albers", 7, {{Mathematik, "5"}, {Englisch, "6"}, {Musik, "5"}, {Kunst, "6"}, {Sport, "5"}});
    r.setStatus(Musik, 3);                  // excluded
    r.setGezeigtNichtGezaehlt(Kunst, true); // shown, not counted
    r.setStatus(Kunst, 0);
    const auto t = tabelle({r, mitNoten("Berg", 9, {{Deutsch, "6"}, {Mathematik, "6"}}),
                            mitNoten("Cem", 10, {{Deutsch, "6"}, {Mathematik, "6"}}),
                            mitNoten("Dora", 11, {{Deutsch, "6"}, {Mathematik, "6"}})});
    // Byte image of all cases before the call, compared at the end.
    const QByteArray vorher = [&] {
        QByteArray b;
        for (int n = 1; n <= t->fallanzahl; ++n)
            b += t->fall(n).bytes();
        return b;
    }();
    // Evaluates school year 2 with no comparison table.
    const auto liste = gefaehrdungen(*t, 2);
    // The list keeps table order: Albers, Berg, Cem, Dora.
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].art, Gefaehrdungsart::Versetzung);
    EXPECT_EQ(faecherText(liste[0].defizite), "Mathematik 5, Englisch 6, Sport 5");
    EXPECT_EQ(liste[0].mitteilen, liste[0].defizite);
    EXPECT_TRUE(liste[0].mitteilung);
    EXPECT_EQ(liste[0].name, "Albers");
    // Berg in class 9 risks both; Cem in class 10 and Dora, created with level 11, risk only the
    // leaving certificate.
    EXPECT_EQ(liste[1].art, Gefaehrdungsart::VersetzungUndAbschluss);
    EXPECT_EQ(liste[2].art, Gefaehrdungsart::Abschluss);
    EXPECT_EQ(liste[3].art, Gefaehrdungsart::Abschluss);
    // The level passed as 11 is printed as Klasse 10 Typ B.
    EXPECT_EQ(klassenText(liste[3].jahrgang), "Klasse 10 Typ B");
    EXPECT_EQ(artText(liste[1].art), "Versetzung und Abschluss");

    QByteArray nachher;
    for (int n = 1; n <= t->fallanzahl; ++n)
        nachher += t->fall(n).bytes();
    EXPECT_EQ(nachher, vorher);   // undecided cases stay undecided: the open table is untouched
}

TEST(Gefaehrdung, VergleichNenntNurWasSeitherAufFuenfOderSechsFiel)
{
    const auto jetzt = tabelle({mitNoten("Albers", 8, {{Deutsch, "5"}, {Mathematik, "5"}}),
                                mitNoten("Berg", 8, {{Deutsch, "6"}}),
                                mitNoten("Cem", 8, {{Deutsch, "6"}, {Erdkunde, "5"}}),
                                mitNoten("Doppelt", 8, {{Deutsch, "6"}, {Erdkunde, "6"}})});
    // The comparison table holds Doppelt twice, and Albers with surrounding blanks and lower case
    // in both name fields.
    Fallsatz doppelt = mitNoten("Doppelt", 8, {{Deutsch, "5"}});
    Fallsatz albers = mitNoten(" albers ", 8, {{Deutsch, "5"}});
    albers.setVorname(QStringLiteral("vorname albers "));
    const auto halbjahr = tabelle({albers, mitNoten("Berg", 8, {{Deutsch, "5"}}),
                                   doppelt, doppelt});
    // The third argument is the half-year comparison table. The list is still built from the
    // current table, so all four pupils appear.
    const auto liste = gefaehrdungen(*jetzt, 2, halbjahr.get());
    ASSERT_EQ(liste.size(), 4u);

    EXPECT_TRUE(liste[0].verglichen);   // names match without case and surrounding blanks
    // Deutsch was 5 at half-year already, so only Mathematik is new and is told. The full deficit
    // list keeps both.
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
    // The settings path is derived from a .ein path by giving it the .sch file name, as the check
    // below shows.
    const QString pfad = schulangabenPfad(ordner.filePath(QStringLiteral("PEVU.ein")));
    EXPECT_EQ(QFileInfo(pfad).fileName(), "PEVU.sch");
    Schulangaben s;
    EXPECT_TRUE(s.leer());
    // Reading a file that does not exist fails.
    EXPECT_FALSE(s.lesen(pfad));
    s.setText(Schulangaben::Schule, QStringLiteral("Städtische Hauptschule Am Rübenfeld – Ganztag"));
    s.setText(Schulangaben::Postleitzahl, QStringLiteral("45127"));
    s.setText(Schulangaben::Klassenleitung, QString(70, u'x'));
    QString fehler;
    ASSERT_TRUE(s.schreiben(pfad, fehler)) << fehler.toStdString();
    // The file has a fixed size whatever the text lengths are.
    EXPECT_EQ(QFileInfo(pfad).size(), Schulangaben::Groesse);

    Schulangaben gelesen;
    ASSERT_TRUE(gelesen.lesen(pfad));
    EXPECT_TRUE(gelesen.zurueckgesetzt().isEmpty());
    EXPECT_EQ(gelesen.text(Schulangaben::Schule), "Städtische Hauptschule Am Rübenfeld – Ganztag");
    // The 70 characters written read back as 50, so the field keeps at most 50 characters.
    EXPECT_EQ(gelesen.text(Schulangaben::Klassenleitung), QString(50, u'x'));
    EXPECT_FALSE(gelesen.leer());

    // A postcode of letters and a name with a control byte read as empty and are named.
    QByteArray b = gelesen.bytes();
    // Offset at which the test rewrites six bytes of the postcode field with a byte followed by a
    // five-character postcode containing a letter.
    const int plz = 81 + 61;
    b.replace(plz, 6, QByteArray("\x05" "45a27", 6));
    // These two writes at the start of the record put a control byte into the school name.
    b[0] = char(3);
    b[2] = '\x01';
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    f.close();
    Schulangaben kaputt;
    ASSERT_TRUE(kaputt.lesen(pfad));
    // Exactly the two damaged fields are reset and named, in this order. Klassenleitung keeps its
    // 50 characters.
    EXPECT_EQ(kaputt.zurueckgesetzt(), QStringList({"Name der Schule", "Postleitzahl"}));
    EXPECT_TRUE(kaputt.text(Schulangaben::Schule).isEmpty());
    EXPECT_EQ(kaputt.text(Schulangaben::Klassenleitung), QString(50, u'x'));

    // A FIFO is no settings file: reading it neither blocks nor succeeds.
    const QString fifo = ordner.filePath(QStringLiteral("fifo"));
    // Creates a named pipe with owner-only permissions. Opening it for reading with no writer
    // would wait, so lesen must refuse it instead.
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

    // Options with a date and no further consequences chosen by the teacher.
    Elternbrief b = elternbrief(g, schule, {QStringLiteral("17.12.2026"), {}});
    // With no street set, the head is just the school name and "postcode place".
    EXPECT_EQ(b.briefkopf, QStringList({"Hauptschule Nord", "45127 Essen"}));
    EXPECT_EQ(b.ortDatum, "Essen, 17.12.2026");
    EXPECT_EQ(b.empfaenger, "An die Erziehungsberechtigten von Marie-Thérèse Öztürk, Klasse 9");
    EXPECT_EQ(b.betreff, "Gefährdung der Versetzung und des Abschlusses");
    // A 5 is written as mangelhaft (5), and a 6 as ungenügend (6).
    EXPECT_EQ(b.faecher, QStringList({"Mathematik: mangelhaft (5)", "Englisch: ungenügend (6)"}));
    // Risking both promotion and the certificate brings repetition and no certificate, in that
    // order.
    EXPECT_EQ(b.folgen, QStringList({folgeText(Folge::Wiederholung), folgeText(Folge::KeinAbschluss)}));
    EXPECT_EQ(b.unterschriften, QStringList({"Klassenlehrerin/Klassenlehrer\nFrau Berg", "Schulleiterin/Schulleiter"}));
    EXPECT_TRUE(b.abschnitt.first().contains("Marie-Thérèse Öztürk, Klasse 9"));
    EXPECT_EQ(b.kenntnisnahme, "Kenntnisnahme: Datum, Unterschrift der Erziehungsberechtigten");

    // The teacher's further consequences, in the letter's order; no letterhead, no place.
    g.art = Gefaehrdungsart::Versetzung;
    g.jahrgang = 7;
    // Empty school details: no letterhead, and the place is dropped from the date line.
    b = elternbrief(g, Schulangaben(), {QStringLiteral("01.02.2027"), {Folge::Schulformwechsel, Folge::Verweildauer}});
    EXPECT_TRUE(b.briefkopf.isEmpty());
    EXPECT_EQ(b.ortDatum, "01.02.2027");
    EXPECT_EQ(b.betreff, "Gefährdung der Versetzung");
    EXPECT_EQ(b.folgesatz, "Bleibt das bestehende Leistungsbild unverändert, wird die Versetzung am Schuljahresende "
                           "nicht erreicht. Das hätte folgende Folgen:");
    // Repetition comes first. The teacher's two choices follow in the letter's own order, which is
    // Verweildauer before Schulformwechsel, the reverse of how they were passed.
    EXPECT_EQ(b.folgen, QStringList({folgeText(Folge::Wiederholung), folgeText(Folge::Verweildauer),
                                     folgeText(Folge::Schulformwechsel)}));
}

namespace {

// Builds a Klasse10B certificate case with long accented names. Subjects 1 to faecher get 5 for
// odd numbers and 6 for even ones, and every deficit is also told. The subject name is built from
// data() and size(), so no terminator is needed.
Gefaehrdung langerFall(int faecher)
{
    Gefaehrdung g;
    g.nr = 7;
    g.name = QStringLiteral("Öhlschläger-Straßburger");
    g.vorname = QStringLiteral("Marie-Thérèse Zoë");
    g.jahrgang = Klasse10B;
    g.art = Gefaehrdungsart::Abschluss;
    for (int k = 1; k <= faecher; ++k)
        g.defizite.push_back({QString::fromUtf8(fachName(k).data(), qsizetype(fachName(k).size())), k % 2 ? "5" : "6"});
    g.mitteilen = g.defizite;
    return g;
}

// Every letterhead field holds long text so the layout has the most to fit.
Schulangaben volleSchule()
{
    Schulangaben s;
    s.setText(Schulangaben::Schule, QStringLiteral("Städtische Gemeinschaftshauptschule an der Rübenfeldstraße – Ganztagsschule"));
    s.setText(Schulangaben::Strasse, QStringLiteral("Rübenfeldstraße 123"));
    s.setText(Schulangaben::Postleitzahl, QStringLiteral("45127"));
    s.setText(Schulangaben::Ort, QStringLiteral("Essen-Rüttenscheid"));
    s.setText(Schulangaben::Telefon, QStringLiteral("0201 123456-78"));
    s.setText(Schulangaben::Klassenleitung, QStringLiteral("Frau Dr. Berg-Overbeck"));
    s.setText(Schulangaben::Schulleitung, QStringLiteral("Herr Müller-Lüdenscheidt"));
    return s;
}

} // namespace

TEST(Elternbrief, SeiteHaeltJedenTeilInnerhalbDerRaenderOhneUeberlappung)
{
    const Schulangaben schule = volleSchule();
    const Briefoptionen o{QStringLiteral("17.12.2026"), {Folge::Verweildauer, Folge::Schulformwechsel}};
    // A usual letter fits on one page; nineteen subjects push the slip, whole, onto a second.
    for (const auto &[faecher, seiten] : {std::pair{3, 1}, std::pair{19, 2}}) {
        SCOPED_TRACE(faecher);
        const Gefaehrdung g = langerFall(faecher);
        const Seitenlayout l = elternbriefSetzen(g, schule, o);
        const Gelesen gelesen = pruefeDokument(l);
        EXPECT_EQ(l.anzahl(), seiten);
        const Elternbrief b = elternbrief(g, schule, o);
        // The head is checked from its second line on. Each other part of the letter must be found
        // in the text read back from the set pages.
        QStringList teile = b.briefkopf.mid(1);
        teile << b.ortDatum << b.empfaenger << b.betreff << b.einleitung << b.faecher << b.folgesatz << b.folgen
              << b.gespraech << b.termin << b.gruss << b.abschnittTitel << b.abschnitt << b.kenntnisnahme;
        QString alles;
        for (const QStringList &s : gelesen.seitentexte)
            alles += s.join(u' ') + u' ';
        for (QString t : teile) {
            if (t == b.briefkopf.mid(1).join(u'\n'))
                continue;
            EXPECT_TRUE(buchstaben(alles).contains(buchstaben(t))) << t.toStdString();
        }
        // The acknowledgement slip sits on the letter's last page, while the principal's signature
        // stays on the first.
        EXPECT_EQ(seiteMit(gelesen, QStringLiteral("Kenntnisnahme")), seiten);
        EXPECT_EQ(seiteMit(gelesen, QStringLiteral("Schulleiterin/Schulleiter Herr Müller-Lüdenscheidt")), 1);
    }
    // Several letters: each its own, one after the other.
    const Seitenlayout alle = elternbriefeSetzen({langerFall(2), langerFall(19), langerFall(4)}, schule, o);
    // With 2, 19 and 4 subjects the letters take 1, 2 and 1 pages, 4 in all.
    EXPECT_EQ(alle.anzahl(), 4);
}

TEST(Gefaehrdungsliste, ZeilenGanzMitNamenUndFaechern)
{
    // An empty list must still produce a page saying nobody is at risk.
    for (int anzahl : {0, 1, 33}) {
        SCOPED_TRACE(anzahl);
        std::vector<Gefaehrdung> liste;
        for (int i = 0; i < anzahl; ++i) {
            // Subject counts cycle from 1 to 6, and the index appended to the first name keeps
            // rows apart.
            Gefaehrdung g = langerFall(1 + i % 6);
            g.nr = i + 1;
            g.vorname += QString::number(i);
            liste.push_back(g);
        }
        const Seitenlayout l = gefaehrdungslisteSetzen(liste, QStringLiteral("10b.hst"), QStringLiteral("17.12.2026"));
        const Gelesen g = pruefeDokument(l);
        EXPECT_EQ(l.kopf, "Gefährdete Versetzungen und Abschlüsse");
        EXPECT_TRUE(l.fuss.contains(QStringLiteral("10b.hst")));
        if (anzahl == 0) {
            EXPECT_GT(seiteMit(g, QStringLiteral("niemand gefährdet")), 0);
        }
        for (int i = 0; i < anzahl; ++i) {
            // Cells are keyed by row and column. Column 1 holds "name, first name" and column 4
            // the counted deficits.
            EXPECT_EQ(buchstaben(g.zellen.at({i, 1})), buchstaben(liste[size_t(i)].name + ", " + liste[size_t(i)].vorname));
            EXPECT_EQ(buchstaben(g.zellen.at({i, 4})), buchstaben(faecherText(liste[size_t(i)].defizite)));
        }
    }
}

TEST(GefaehrdungKommandozeile, BriefeUndListeAlsPdfOhneDieKlassendateiZuAendern)
{
    QTemporaryDir ordner;
    const QString klasse = ordner.filePath(QStringLiteral("9b.hst"));
    // Works on a copy so the shipped test file is never at risk.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUENLAR_TESTDATEI), klasse));
    const QByteArray vorher = leseDatei(klasse);
    Falltabelle t;
    QString fehler;
    ASSERT_TRUE(t.oeffnen(klasse, fehler));
    // The expected pupils come from the library for school year 1 and must not be empty, or the
    // letter checks would prove nothing.
    const auto erwartet = gefaehrdungen(t, 1);
    ASSERT_FALSE(erwartet.empty());

    const QString briefe = ordner.filePath(QStringLiteral("briefe.pdf")), liste = ordner.filePath(QStringLiteral("liste.pdf"));
    QProcess p;
    p.start(QStringLiteral(QUENLAR_CLI), {QStringLiteral("gefaehrdung"), klasse, QStringLiteral("--datum"),
                                          QStringLiteral("03.02.2027"), QStringLiteral("--liste"), liste,
                                          QStringLiteral("-o"), briefe});
    // Waits up to 60 seconds for the command-line tool to finish.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(leseDatei(klasse), vorher);
    for (const QString &pdf : {briefe, liste})
        EXPECT_EQ(QFileInfo(pdf).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    const QStringList seiten = pdfSeitentexte(briefe);
    const QString listentext = pdfSeitentexte(liste).join(u' ');
    int brief = 0;
    for (const Gefaehrdung &g : erwartet) {
        const QString name = g.vorname + u' ' + g.name;
        EXPECT_TRUE(buchstaben(listentext).contains(buchstaben(g.name))) << g.name.toStdString();
        // Each pupil's letter comes in file order and carries the date.
        while (brief < seiten.size() && !buchstaben(seiten[brief]).contains(buchstaben(name)))
            ++brief;
        ASSERT_LT(brief, seiten.size()) << name.toStdString();
        EXPECT_TRUE(seiten[brief].contains(QStringLiteral("03.02.2027")));
    }

    // A wrong call is 2, an unreadable class file 1; neither writes a letter.
    const QString ohne = ordner.filePath(QStringLiteral("ohne.pdf"));
    // Missing options and an impossible date exit with 2, and a folder given as the class file
    // exits with 1. None of the three may create the output file.
    for (const auto &[args, code] : {std::pair{QStringList{QStringLiteral("gefaehrdung"), klasse}, 2},
                                     std::pair{QStringList{QStringLiteral("gefaehrdung"), klasse, QStringLiteral("--datum"),
                                                           QStringLiteral("31.02.2027"), QStringLiteral("-o"), ohne}, 2},
                                     std::pair{QStringList{QStringLiteral("gefaehrdung"), ordner.path(),
                                                           QStringLiteral("-o"), ohne}, 1}}) {
        p.start(QStringLiteral(QUENLAR_CLI), args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), code) << args.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(ohne));
    }
}
