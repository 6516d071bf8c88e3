// The class overview's model without a window: rows and cells per class level, the summary line,
// German sorting, the filters, updates of a changed case and the text for the clipboard.

#include "engine/fach.h"
#include "files/entscheidungsspalten.h"
#include "overview/klassenuebersicht.h"
#include "support/seitenpruefung.h"
#include "support/skriptdialoge.h"

#include <QFont>
#include <QFontMetrics>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quenlar;

namespace {

using K = Klassenuebersicht;

// A decided case: grade 3 wherever the class level counts a subject, the given outcome cells
// (versA, NPRa, versB, NPRb, quali, QPR), each column's Nachprüfung subjects "Deutsch".
Fallsatz fall(const QString &name, int klasse, const QStringList &ergebnis = {"ja", "nein"})
{
    // The body sets more than the comment above promises: every subject slot from 1 to FachAnzahl
    // gets grade "3", including slots the class level does not count. Hiding those is left to the
    // model; Arbeitslehre in class 9 shows as empty below.
    Fallsatz r;
    r.setKlasse(klasse);
    r.setName(name);
    r.setVorname(QStringLiteral("V.") + name);
    for (int k = 1; k <= FachAnzahl; ++k) {
        r.setStatus(k, klassenGruppe(klasse, k));
        r.setNote(k, QStringLiteral("3"));
    }
    // Outcome i lands in cell 1+i for i 0–1, 3+i for i 2–3 and 5+i for i 4–5, so the six entries
    // go to cells 1, 2, 5, 6, 9 and 10, and cells 3, 4, 7 and 8 stay unset. For example {"ja",
    // "nein"} only fills cells 1 and 2.
    for (int i = 0; i < ergebnis.size(); ++i)
        r.setZelle(i < 2 ? 1 + i : i < 4 ? 3 + i : 5 + i, ergebnis[i]);
    // The subjects go into all three Nachprüfung columns whatever the level, so an empty FaecherA
    // or FaecherQV in the expectations below comes from the model, not from this helper.
    for (auto s : {Fallsatz::SpalteA, Fallsatz::SpalteB, Fallsatz::SpalteQV})
        r.setNachpruefung(s, QStringLiteral("Deutsch"));
    return r;
}

// Cases in the table count from 1 while model rows count from 0, so case i+1 becomes row i.
// Setting fallanzahl makes the model read exactly these cases.
void fuellen(Falltabelle &t, const QList<Fallsatz> &faelle)
{
    for (int i = 0; i < faelle.size(); ++i)
        t.fall(i + 1) = faelle[i];
    t.fallanzahl = int(faelle.size());
}

// A cell with no data for the role gives an invalid QVariant, which reads as the empty string
// here. So "" in an expectation also covers cells the model leaves unset.
QString zelle(const QAbstractItemModel &m, int zeile, int spalte, int rolle = Qt::DisplayRole)
{
    return m.index(zeile, spalte).data(rolle).toString();
}

QStringList spalte(const QAbstractItemModel &m, int s)
{
    QStringList l;
    for (int i = 0; i < m.rowCount(); ++i)
        l << zelle(m, i, s);
    return l;
}

// The outcome cells of a row, A to QV.
QStringList ergebnisse(const QAbstractItemModel &m, int zeile)
{
    QStringList l;
    // This assumes the nine outcome columns, from VersA to FaecherQV, are numbered without gaps,
    // which is why every expected list below has nine entries.
    for (int s = K::VersA; s <= K::FaecherQV; ++s)
        l << zelle(m, zeile, s);
    return l;
}

TEST(Klassenuebersicht, JedeKlassenstufeZeigtIhreErgebnisspalten)
{
    Falltabelle t;
    fuellen(t, {fall("Sechs", 6, {"ja", "nein"}), fall("Sieben", 7, {"nein", "ja"}),
                fall("Neun", 9, {"ja", "nein", "nein", "ja"}), fall("ZehnA", 10, {"nein", "nein"}),
                fall("ZehnB", 11, {"ja", "ja", "ja", "nein", "nein", "ja"}), fall("Acht", 8, {"ja", "nein"})});
    K m(t);
    ASSERT_EQ(m.rowCount(), 6);
    // The level is stored as 10 or 11 but shown as "10A" or "10B". Rows keep table order, since
    // the model alone does not sort.
    EXPECT_EQ(spalte(m, K::Klasse), QStringList({"6", "7", "9", "10A", "10B", "8"}));
    EXPECT_EQ(spalte(m, K::Nr), QStringList({"1", "2", "3", "4", "5", "6"}));
    const QString D = QStringLiteral("Deutsch");
    // Class 6 has no Nachprüfung; B only in class 9 and 10 Typ B, QV only in 10 Typ B; A in every
    // class, in 10 Typ B as the certificate A a pupil without certificate B can still reach.
    EXPECT_EQ(ergebnisse(m, 0), QStringList({"ja", "", "", "", "", "", "", "", ""}));
    // Class 7 with {"nein", "ja"} fills VersA and NachprA; FaecherA then shows the helper's
    // "Deutsch", and everything from B onwards stays empty.
    EXPECT_EQ(ergebnisse(m, 1), QStringList({"nein", "ja", D, "", "", "", "", "", ""}));
    EXPECT_EQ(ergebnisse(m, 2), QStringList({"ja", "nein", D, "nein", "ja", D, "", "", ""}));
    EXPECT_EQ(ergebnisse(m, 3), QStringList({"nein", "nein", D, "", "", "", "", "", ""}));
    EXPECT_EQ(ergebnisse(m, 4), QStringList({"ja", "ja", D, "ja", "nein", D, "nein", "ja", D}));
    EXPECT_EQ(ergebnisse(m, 5), QStringList({"ja", "nein", D, "", "", "", "", "", ""}));

    // Screen readers hear the column with the outcome; certificates are named so.
    EXPECT_EQ(zelle(m, 1, K::VersA, Qt::AccessibleTextRole), u"Versetzung A: nein");
    // The label follows the row's level: column A reads "Versetzung" in class 7 but "Abschluss" in
    // class 10.
    EXPECT_EQ(zelle(m, 3, K::VersA, Qt::AccessibleTextRole), u"Abschluss A: nein");
    EXPECT_EQ(zelle(m, 4, K::VersB, Qt::AccessibleTextRole), u"Abschluss B: ja");
    EXPECT_EQ(zelle(m, 4, K::VersA, Qt::AccessibleTextRole), u"Abschluss A: ja");
    EXPECT_EQ(zelle(m, 2, K::VersB, Qt::AccessibleTextRole), u"Versetzung B: nein");
    EXPECT_EQ(zelle(m, 4, K::Quali, Qt::AccessibleTextRole), u"Qualifikationsvermerk: nein");
    // An empty outcome cell is read out as "leer" rather than as silence.
    EXPECT_EQ(zelle(m, 0, K::NachprA, Qt::AccessibleTextRole), u"Nachprüfung A: leer");
    EXPECT_EQ(m.headerData(K::VersA, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
              u"Versetzung/Abschluss A");

    // Only columns some class level has are in use.
    for (int s : std::initializer_list<int>{K::VersA, K::NachprA, K::VersB, K::Quali, K::FaecherQV, K::MutterNote,
                  K::notenspalte(Arbeitslehre), K::notenspalte(WPU)})
        EXPECT_TRUE(m.spalteGenutzt(s)) << s;
}

TEST(Klassenuebersicht, UnterDenRegelnVon2026HeissenDieAbschluesseWieHeute)
{
    Falltabelle t;
    fuellen(t, {fall("Neun", 9, {"ja", "nein", "nein", "ja"}), fall("ZehnA", 10, {"nein", "nein"}),
                fall("ZehnB", 11, {"ja", "ja", "ja", "nein", "nein", "ja"})});
    K m(t);
    // Changing the rules after construction renames the certificates only. The class 9 row below
    // keeps "Versetzung A".
    m.setRegelwerk(Regelwerk::apo2026);
    EXPECT_EQ(zelle(m, 0, K::VersA, Qt::AccessibleTextRole), u"Versetzung A: ja");
    EXPECT_EQ(zelle(m, 1, K::VersA, Qt::AccessibleTextRole), u"Erweiterter Erster Schulabschluss: nein");
    EXPECT_EQ(zelle(m, 2, K::VersB, Qt::AccessibleTextRole), u"Mittlerer Schulabschluss (Fachoberschulreife): ja");
    EXPECT_EQ(zelle(m, 2, K::Quali, Qt::AccessibleTextRole),
              u"Berechtigung zum Besuch der gymnasialen Oberstufe: nein");
    EXPECT_EQ(m.headerData(K::VersA, Qt::Horizontal, Qt::ToolTipRole).toString(),
              u"Versetzung A/Erweiterter Erster Schulabschluss");
    // Short headings stay short; paper spells them out in its legend.
    EXPECT_EQ(m.headerData(K::VersB, Qt::Horizontal).toString(), u"Vers./Abschl.\nB");
    EXPECT_EQ(m.headerData(K::notenspalte(Arbeitslehre), Qt::Horizontal).toString(), u"WAW");
    EXPECT_EQ(m.headerData(K::MutterNote, Qt::Horizontal).toString(), u"HSU");
    // The widths list is empty here. The test only needs the paper legend, which spells out the
    // short heading "QV".
    const Tabellensatz papier = alsTabellensatz(m, {K::Name, K::VersA, K::Quali}, {}, u"Konferenz"_qs, m.regelwerk());
    EXPECT_TRUE(papier.legende.join(u' ').contains(
        u"QV: Berechtigung zum Besuch der gymnasialen Oberstufe."_qs));
    // Switching back to the older rules restores the old names, and the legend then holds nothing
    // but the grade legend.
    m.setRegelwerk(Regelwerk::apo2005);
    EXPECT_EQ(zelle(m, 2, K::VersB, Qt::AccessibleTextRole), u"Abschluss B: ja");
    EXPECT_EQ(uebersichtslegende(Regelwerk::apo2005), QStringList{notenlegende()});
}

TEST(Klassenuebersicht, NotenWieDerExportMitFarbenDerFachzustaende)
{
    Fallsatz r = fall("Acar", 9);
    r.setKursME(true);
    r.setNote(Physik, QString());
    r.setStatus(Physik, NichtGezaehlt);    // switched off for this pupil
    r.setStatus(Musik, 3);                 // excluded
    r.setNote(Arbeitslehre, QStringLiteral("2"));   // not a class 9 subject: not shown
    r.setNote(Fallsatz::MutterNote, QStringLiteral("2"));
    Fallsatz sechs = fall("Berg", 6);
    sechs.setNote(WPU, QStringLiteral("1"));
    Fallsatz zehnA = fall("Celik", 10);
    for (int k : {int(Biologie), int(Physik)})
        zehnA.setGezeigtNichtGezaehlt(k, true);
    Fallsatz zehnB = fall("Dorn", 11);
    zehnB.setStatus(WPU, NichtGezaehlt);   // withdrawn by the decision, not by the teacher
    zehnB.setNote(WPU, QString());
    Falltabelle t;
    fuellen(t, {r, sechs, zehnA, zehnB});
    K m(t);
    auto note = [&](int zeile, int slot) { return zelle(m, zeile, K::notenspalte(slot)); };
    auto grund = [&](int zeile, int slot) {
        return m.index(zeile, K::notenspalte(slot)).data(Qt::BackgroundRole).value<QColor>();
    };
    // With setKursME set, Mathematik shows "3e" while Englisch, given the same grade, stays "3".
    EXPECT_EQ(note(0, Mathematik), u"3e");
    EXPECT_EQ(note(0, Englisch), u"3");
    EXPECT_EQ(note(0, Arbeitslehre), u"");
    EXPECT_EQ(zelle(m, 0, K::MutterNote), u"2");
    EXPECT_EQ(note(1, WPU), u"");
    EXPECT_EQ(note(2, Arbeitslehre), u"3");

    // A subject set to NichtGezaehlt with no grade gets a grey background and is read out as
    // "deaktiviert".
    EXPECT_EQ(grund(0, Physik), QColor(214, 214, 214));
    EXPECT_EQ(zelle(m, 0, K::notenspalte(Physik), Qt::AccessibleTextRole), u"Physik: deaktiviert");
    // Status 3 (excluded) keeps its grade but draws it in red and adds "ausgeschlossen" to the
    // spoken text.
    EXPECT_EQ(m.index(0, K::notenspalte(Musik)).data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(zelle(m, 0, K::notenspalte(Musik), Qt::AccessibleTextRole), u"Musik: 3, ausgeschlossen");
    // A grade shown but not counted is set in italics.
    EXPECT_TRUE(m.index(2, K::notenspalte(Biologie)).data(Qt::FontRole).value<QFont>().italic());
    // Subjects the class level does not count are no switched-off subjects.
    EXPECT_FALSE(grund(0, Arbeitslehre).isValid());
    EXPECT_FALSE(grund(1, WPU).isValid());
    EXPECT_FALSE(grund(3, WPU).isValid());
    EXPECT_FALSE(grund(0, Deutsch).isValid());
}

TEST(Klassenuebersicht, ErgebniszellenInDenFarbenDerLehrkraft)
{
    Falltabelle t;
    fuellen(t, {fall("A", 7, {"nein", "ja"})});
    K m(t);
    QSignalSpy geaendert(&m, &K::dataChanged);
    // The first colour becomes the NachprA background and the second the VersA background. The
    // text colour is picked against each one, white on dark blue and black on yellow, and the
    // whole change arrives as a single dataChanged.
    m.setFarben(QColor(255, 255, 0), QColor(0, 0, 128));
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(m.index(0, K::VersA).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 128));
    EXPECT_EQ(m.index(0, K::VersA).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m.index(0, K::NachprA).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
    EXPECT_EQ(m.index(0, K::NachprA).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

// One row of the table-driven test: a label for the failure output, the cases to load and the
// expected summary.
struct Zusammenfassung {
    const char *fall;
    QList<Fallsatz> faelle;
    const char *text;
};

TEST(Klassenuebersicht, ZusammenfassungZaehltNachKlassenstufe)
{
    // The outcome "x" is a case never decided, while "" stands for a damaged cell. Both count as
    // "offen" and show the same text.
    Fallsatz nieEntschieden = fall("x", 8, {"x"});
    Fallsatz beschaedigt = fall("?", 8, {""});
    // Trace of "Versetzungen": a and b pass (2 versetzt) and c has a Nachprüfung (1). The class 9
    // case d counts only its column A "nein" despite a "ja" in B, and the class 6 case e counts as
    // not passed because class 6 has no Nachprüfung; that gives 2 nicht versetzt, plus the 2
    // offen. In "Abschluesse" each class 11 case is counted by its versB/NPRb pair.
    const QList<Zusammenfassung> faelle = {
        {"leer", {}, "0 Schüler: 0 versetzt, 0 mit Nachprüfung, 0 nicht versetzt, 0 offen"},
        {"Versetzungen",
         {fall("a", 7), fall("b", 7), fall("c", 8, {"nein", "ja"}), fall("d", 9, {"nein", "nein", "ja", "ja"}),
          fall("e", 6, {"nein", "ja"}), nieEntschieden, beschaedigt},
         "7 Schüler: 2 versetzt, 1 mit Nachprüfung, 2 nicht versetzt, 2 offen"},
        // 10 Typ B counts its certificate B, not the hidden column A.
        {"Abschluesse",
         {fall("a", 10), fall("b", 10, {"nein", "ja"}), fall("c", 11, {"nein", "nein", "ja", "nein"}),
          fall("d", 11, {"ja", "ja", "nein", "ja"}), fall("e", 11, {"ja", "ja", "nein", "nein"})},
         "5 Schüler: 2 mit Abschluss, 2 mit Nachprüfung, 1 ohne Abschluss, 0 offen"},
        {"gemischt", {fall("a", 9), fall("b", 10, {"nein", "nein"}), fall("c", 7, {"nein", "nein"}), fall("d", 11, {"x"})},
         "4 Schüler: 1 versetzt, 0 mit Abschluss, 0 mit Nachprüfung, 1 nicht versetzt, 1 ohne Abschluss, 1 offen"},
    };
    // The summary's wording follows the levels present. Only promotion words appear without class
    // 10 or 11, only certificate words in "Abschluesse", and both in "gemischt"; the empty table
    // uses the promotion words.
    for (const auto &f : faelle) {
        Falltabelle t;
        fuellen(t, f.faelle);
        K m(t);
        EXPECT_EQ(m.zusammenfassung(), QString::fromUtf8(f.text)) << f.fall;
    }
    Falltabelle t;
    fuellen(t, {nieEntschieden, beschaedigt});
    K m(t);
    EXPECT_EQ(zelle(m, 0, K::VersA), u"noch nicht entschieden");
    EXPECT_EQ(zelle(m, 1, K::VersA), u"noch nicht entschieden");
    // An undecided case has no Nachprüfung to show, so NachprA stays empty.
    EXPECT_EQ(zelle(m, 0, K::NachprA), u"");
}

TEST(Klassenuebersicht, SortiertNamenDeutschUndNummernAlsZahlen)
{
    Falltabelle t;
    QList<Fallsatz> l;
    for (const char *n : {"Zimmer", "Özdemir", "Acar", "Peters", "Äbi", "Otto", "Weiß", "Weiss", "Wagner", "Becker",
                          "Celik", "Demir"})
        l << fall(QString::fromUtf8(n), 7);
    fuellen(t, l);
    K m(t);
    Uebersichtsfilter f;
    f.setSourceModel(&m);
    // The umlauts sort with their base letter: "Äbi" comes before "Acar" because b precedes c, and
    // "Otto" comes before "Özdemir". "Weiss" sorts before "Weiß".
    f.sort(K::Name);
    EXPECT_EQ(spalte(f, K::Name), QStringList({"Äbi", "Acar", "Becker", "Celik", "Demir", "Otto", "Özdemir", "Peters",
                                               "Wagner", "Weiss", "Weiß", "Zimmer"}));
    f.sort(K::Nr, Qt::DescendingOrder);
    // Numbers compare as numbers. Read as text, "9" would come ahead of "12" in descending order.
    EXPECT_EQ(spalte(f, K::Nr).first(4), QStringList({"12", "11", "10", "9"}));
}

TEST(Klassenuebersicht, JederFilterZeigtSeineZeilen)
{
    Falltabelle t;
    fuellen(t, {fall("versetzt", 7), fall("np", 7, {"nein", "ja"}), fall("nicht", 7, {"nein", "nein"}),
                fall("offen", 7, {"x"}), fall("abschluss", 10), fall("ohne", 11, {"ja", "ja", "nein", "nein"})});
    K m(t);
    Uebersichtsfilter f;
    f.setSourceModel(&m);
    const std::pair<Uebersichtsfilter::Filter, QStringList> faelle[] = {
        {Uebersichtsfilter::Alle, {"versetzt", "np", "nicht", "offen", "abschluss", "ohne"}},
        {Uebersichtsfilter::NurNachpruefung, {"np"}},
        {Uebersichtsfilter::NurNichtErreicht, {"nicht", "ohne"}},
        {Uebersichtsfilter::NurOffen, {"offen"}},
    };
    for (const auto &[filter, namen] : faelle) {
        f.setFilter(filter);
        EXPECT_EQ(spalte(f, K::Name), namen) << filter;
    }
    // This table holds both promotion and certificate levels, so the text names both kinds of
    // failure.
    EXPECT_EQ(nichtErreichtText(m.zaehlung()), u"nicht versetzt oder ohne Abschluss");
}

TEST(Klassenuebersicht, EinGeaenderterFallAendertNurSeineZeileUndDieZaehlung)
{
    Falltabelle t;
    fuellen(t, {fall("a", 7), fall("b", 7), fall("c", 7)});
    K m(t);
    Uebersichtsfilter f;
    f.setSourceModel(&m);
    f.setFilter(Uebersichtsfilter::NurNichtErreicht);
    QSignalSpy geaendert(&m, &K::dataChanged), gezaehlt(&m, &K::gezaehlt);

    // The model compares the case with what it last showed, so an unchanged case emits nothing.
    m.fallGeaendert(2);   // nothing changed
    EXPECT_EQ(geaendert.count(), 0);

    // Case 2 is row 1. The signal range checked below starts and ends in that row only.
    t.fall(2).setNote(Deutsch, QStringLiteral("6"));
    t.fall(2).setZelle(1, QStringLiteral("nein"));
    m.fallGeaendert(2);
    ASSERT_EQ(geaendert.count(), 1);
    EXPECT_EQ(geaendert[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(geaendert[0][1].toModelIndex().row(), 1);
    EXPECT_EQ(zelle(m, 1, K::ErsteNote), u"6");
    EXPECT_EQ(m.zusammenfassung(), u"3 Schüler: 2 versetzt, 0 mit Nachprüfung, 1 nicht versetzt, 0 offen");
    // Recounting emits gezaehlt once. The NurNichtErreicht filter then shows "b", whose outcome is
    // now "nein".
    EXPECT_EQ(gezaehlt.count(), 1);
    // The filter follows the changed row.
    EXPECT_EQ(spalte(f, K::Name), QStringList({"b"}));

    // A new case at the end, then the first case deleted: the rows follow the table.
    t.fall(4) = fall("d", 10);
    t.fallanzahl = 4;
    m.fallGeaendert(4);
    EXPECT_EQ(spalte(m, K::Name), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(m.zusammenfassung(),
              u"4 Schüler: 2 versetzt, 1 mit Abschluss, 0 mit Nachprüfung, 1 nicht versetzt, 0 ohne Abschluss, 0 offen");
    // Cases 2 to 4 move down one place. After that only tabelleGeaendert brings the rows in line,
    // shown as a single rowsRemoved, and Nr is counted again from 1.
    for (int i = 1; i < 4; ++i)
        t.fall(i) = t.fall(i + 1);
    t.fallanzahl = 3;
    QSignalSpy entfernt(&m, &K::rowsRemoved);
    m.tabelleGeaendert();
    EXPECT_EQ(entfernt.count(), 1);
    EXPECT_EQ(spalte(m, K::Name), QStringList({"b", "c", "d"}));
    EXPECT_EQ(spalte(m, K::Nr), QStringList({"1", "2", "3"}));
}

TEST(Klassenuebersicht, TabellentextFuerDieTabellenkalkulation)
{
    Fallsatz r = fall(QStringLiteral("Mit\tTab"), 7, {"nein", "ja"});
    r.setVorname(QStringLiteral("Zwei\r\nZeilen"));
    Falltabelle t;
    fuellen(t, {fall("Otto", 7), r});
    K m(t);
    Uebersichtsfilter f;
    f.setSourceModel(&m);
    f.setFilter(Uebersichtsfilter::NurNachpruefung);
    // The tab in the name becomes one space, and CR and LF in the first name become one space
    // each, giving "Zwei  Zeilen". Rows end in CRLF. The filter leaves only case 2, which keeps
    // its Nr 2, and ErsteNote is headed "Deutsch".
    EXPECT_EQ(alsTabellentext(f, {K::Nr, K::Name, K::Vorname, K::ErsteNote, K::VersA, K::NachprA, K::FaecherA}),
              QStringLiteral("Nr.\tName\tVorname\tDeutsch\tVersetzung A\tNachprüfung A\tNachprüfungsfächer A\r\n"
                             "2\tMit Tab\tZwei  Zeilen\t3\tnein\tja\tDeutsch\r\n"));
}

TEST(Klassenuebersicht, AufPapierStehenDieNachpruefungsfaecherGanzUndNichtGezaehlteNotenInKlammern)
{
    // The screen keeps the subject column at 160 pixels and cuts; paper wraps it whole.
    Fallsatz r = fall(QStringLiteral("Lang"), 7, {"nein", "ja"});
    r.setNachpruefung(Fallsatz::SpalteA,
                      QStringLiteral(" Deutsch,  Religion, Geschichte/Politik, Wahlpflichtunterricht(Darstellen/Gestalten)"));
    // On paper an excluded grade stands in brackets, giving "(3)" in column 3.
    r.setStatus(Deutsch, 3);   // excluded
    Falltabelle t;
    fuellen(t, {r});
    K m(t);
    const QList<int> spalten{K::Nr, K::Name, K::Vorname, K::ErsteNote, K::VersA, K::NachprA, K::FaecherA};
    // The width given for each column is in pixels. At these widths the page is laid out in
    // landscape.
    const Tabellensatz satz = alsTabellensatz(m, spalten, {30, 80, 80, 20, 40, 40, 160}, QStringLiteral("Klassenübersicht"));
    const Seitenlayout l = satz.layouten();
    const test::Gelesen g = test::pruefeDokument(l);
    ASSERT_EQ(l.anzahl(), 1);
    EXPECT_EQ(l.seiten[0].ausrichtung, QPageLayout::Landscape);
    // The leading space and the double space of the stored text are gone on paper.
    EXPECT_EQ(g.zellen.at({0, 6}).split(u'\n').join(u' '),
              QStringLiteral("Deutsch, Religion, Geschichte/Politik, Wahlpflichtunterricht(Darstellen/Gestalten)"));
    EXPECT_EQ(g.zellen.at({0, 3}), QStringLiteral("(3)"));
    // Some page carries the grade legend that explains the bracketed grade.
    EXPECT_TRUE(test::seiteMit(g, notenlegende()));
}

} // namespace
