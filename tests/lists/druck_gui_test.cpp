// The quick prints in the window: the menus switched by the file commands, the heading panel, the
// preview window with its zoom ladder, pages, "Drucken", "PDF speichern" and "Abbruch", and the
// paper that shows the preview's pages.

#include "support/faelle.h"
#include "support/pdftext.h"
#include "support/fensterfixture.h"

#include "lists/listendruck.h"
#include "report/vorschauansicht.h"
#include "report/vorschaufenster.h"

#include <QAction>
#include <QBuffer>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>

using namespace quenlar;
using namespace quenlar::test;

namespace {

struct Druck : Fenster {
    QBuffer puffer;
    std::unique_ptr<QPdfWriter> pdf;

    void SetUp() override
    {
        Fenster::SetUp();
        puffer.open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(&puffer);
        pdf->setResolution(300);
        w->listendruck()->drucker = pdf.get();
    }
    // Writes the cases as a file and opens it through the menu.
    void oeffne(const QList<Fallsatz> &faelle)
    {
        const QString p = ordner.filePath("klasse.hst");
        ASSERT_TRUE(schreibeDatei(p, alsDatei(faelle)));
        dialoge.namen.push_back(p);
        ausloesen("Oeffnen");
    }
    void ausloesen(const char *name)
    {
        QAction *a = finde<QAction>(name);
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QApplication::processEvents();
    }
    void klick(QWidget *knopf, Qt::MouseButton taste = Qt::LeftButton)
    {
        QTest::mouseClick(knopf, taste, {}, QPoint(10, 10));
        QApplication::processEvents();
    }
    int pdfSeiten() const
    {
        return int(QString::fromLatin1(puffer.data()).count(QRegularExpression("/Type\\s*/Page[^s]")));
    }
    static QList<Fallsatz> klasse(int n)
    {
        QList<Fallsatz> l;
        for (int i = 1; i <= n; ++i)
            l << entschieden(QStringLiteral("Kind%1").arg(i), 7, i % 2 ? "ja" : "nein");
        return l;
    }
    Vorschaufenster *vorschau() const { return w->listendruck()->vorschau(); }
    // The preview's buttons by name.
    QPushButton *knopf(const char *name) const
    {
        auto *k = vorschau()->findChild<QPushButton *>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    Vorschauansicht *ansicht() const { return vorschau()->Preview(); }
    // The printed PDF's text, page by page, as pdftotext reads it.
    QStringList pdfTexte() const
    {
        const QString datei = ordner.filePath("gedruckt.pdf");
        EXPECT_TRUE(schreibeDatei(datei, puffer.data()));
        return pdfSeitentexte(datei);
    }
};

// The names in the first and the last row of each page.
QList<QStringList> ersteUndLetzte(const Seitenlayout &l)
{
    QList<QStringList> r;
    for (const Seite &s : l.seiten) {
        QStringList namen;
        for (const Seitenelement &e : s.elemente)
            if (e.rolle == Seitenelement::Zelle && e.spalte == 2)
                namen << e.text;
        r << QStringList{namen.first(), namen.last()};
    }
    return r;
}

} // namespace

TEST_F(Druck, MenuesFolgenDenDateibefehlen)
{
    entscheidungsmodus();
    EXPECT_FALSE(finde<QMenu>("DS_Druck")->menuAction()->isEnabled());
    oeffne(klasse(3));
    EXPECT_TRUE(finde<QMenu>("DS_Druck")->menuAction()->isEnabled());
    EXPECT_TRUE(finde<QMenu>("Drucken")->menuAction()->isEnabled());
    for (const char *name : {"mitEntscheidung1", "ohneEntscheidung1", "mitEntscheidung2", "ohneEntscheidung2",
                             "NP_normal", "NP_10B", "NP_QV", "mEnt", "oEnt"})
        EXPECT_TRUE(finde<QAction>(name)->isEnabled()) << name;
    EXPECT_EQ(finde<QAction>("NP_10B")->text(), "Versetzung  B");
    dialoge.antworten.push_back(true);   // close without saving the decision of case 1
    ausloesen("Dateiende");
    EXPECT_FALSE(finde<QMenu>("DS_Druck")->menuAction()->isEnabled());
}

TEST_F(Druck, UnentschiedenZeigtDieWarnungUndKeinPanel)
{
    entscheidungsmodus();
    oeffne({entschieden("A", 7), importfall("Offen", 7)});
    auto *panel = w->listendruck()->druckpanel();
    ausloesen("NP_normal");
    EXPECT_FALSE(panel->isVisible());
    ASSERT_EQ(dialoge.meldungen.size(), 1);
    EXPECT_TRUE(dialoge.meldungen[0].contains("Versetzungsentscheidung"));
    ausloesen("mitEntscheidung1");   // the grade list: the same check, before any printer dialog
    EXPECT_EQ(dialoge.meldungen.size(), 2);
    ausloesen("ohneEntscheidung2");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(dialoge.meldungen.size(), 2);
    klick(finde<QPushButton>("DruckAbB"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(puffer.data().isEmpty());
}

TEST_F(Druck, VorschauMitZoomSeitenDruckUndPdf)
{
    entscheidungsmodus();
    oeffne(klasse(60));
    ausloesen("mitEntscheidung2");
    auto *panel = w->listendruck()->druckpanel();
    ASSERT_TRUE(panel->isVisible());
    QTRY_COMPARE(fokusName(), "UeberE");
    tippe("Klasse 7b");
    klick(finde<QPushButton>("VorschB"));
    EXPECT_FALSE(panel->isVisible());
    QTRY_VERIFY(vorschau()->isVisible());
    EXPECT_EQ(vorschau()->windowTitle(), "Namensliste mit Entscheidung");
    ASSERT_EQ(ansicht()->anzahl(), 2);
    EXPECT_EQ(ansicht()->seite(), 1);
    EXPECT_EQ(finde<QLabel>("SeiteL")->text(), "Seite 1 von 2");
    // The page's whole width is in view.
    QWidget *box = ansicht()->seitenbox();
    EXPECT_EQ(ansicht()->zoom(), 75);
    EXPECT_LE(box->width() + 30, ansicht()->viewport()->width());

    // The zoom ladder: left steps up, right steps down, both stop at the ends.
    QList<int> stufen;
    for (int i = 0; i < 5; ++i) {
        klick(box);
        stufen << ansicht()->zoom();
    }
    EXPECT_EQ(stufen, QList<int>({100, 150, 200, 200, 200}));
    EXPECT_EQ(box->width(), qRound(ansicht()->layout().blatt().width() * 96 / 72 * 2.0));
    ansicht()->setZoom(100);
    stufen.clear();
    for (int i = 0; i < 3; ++i) {
        klick(box, Qt::RightButton);
        stufen << ansicht()->zoom();
    }
    EXPECT_EQ(stufen, QList<int>({75, 50, 50}));
    ansicht()->setZoom(25);
    klick(box);
    EXPECT_EQ(ansicht()->zoom(), 25);
    ansicht()->setZoom(300);
    EXPECT_EQ(ansicht()->zoom(), 25);
    ansicht()->setZoom(100);

    QTest::keyClick(vorschau(), Qt::Key_Plus);
    EXPECT_EQ(ansicht()->zoom(), 150);
    QTest::keyClick(vorschau(), Qt::Key_Minus);
    EXPECT_EQ(ansicht()->zoom(), 100);

    klick(knopf("VorB"));
    EXPECT_EQ(ansicht()->seite(), 2);
    EXPECT_FALSE(knopf("VorB")->isEnabled());
    EXPECT_EQ(finde<QLabel>("SeiteL")->text(), "Seite 2 von 2");
    QTest::keyClick(vorschau(), Qt::Key_PageUp);
    EXPECT_EQ(ansicht()->seite(), 1);
    QTest::keyClick(vorschau(), Qt::Key_PageDown);
    EXPECT_EQ(ansicht()->seite(), 2);

    // "Drucken" prints the pages just shown: as many, breaking after the same rows, under the job
    // title; and the window stays.
    klick(knopf("VorschauDruckenB"));
    EXPECT_EQ(pdfSeiten(), 2);
    EXPECT_EQ(pdf->title(), QString::fromUtf8("Quenlar – Namensliste mit Entscheidung"));
    const QStringList texte = pdfTexte();
    const QList<QStringList> zeilen = ersteUndLetzte(ansicht()->layout());
    ASSERT_EQ(texte.size(), zeilen.size());
    for (int n = 0; n < texte.size(); ++n)
        for (const QString &name : zeilen[n])
            EXPECT_TRUE(texte[n].contains(name)) << n << name.toStdString();
    EXPECT_TRUE(vorschau()->isVisible());

    const QString ziel = ordner.filePath("liste");
    dialoge.namen.push_back(ziel);
    klick(knopf("PdfB"));
    EXPECT_TRUE(leseDatei(ziel + ".pdf").startsWith("%PDF"));
    // An existing file is replaced only after "Ja".
    ASSERT_TRUE(schreibeDatei(ziel + ".pdf", "alt"));
    dialoge.namen.push_back(ziel + ".pdf");
    klick(knopf("PdfB"));
    EXPECT_TRUE(dialoge.fragen.last().contains("liste.pdf ist schon vorhanden"));
    EXPECT_EQ(leseDatei(ziel + ".pdf"), "alt");
    dialoge.namen.push_back(ziel + ".pdf");
    dialoge.antworten.push_back(true);
    klick(knopf("PdfB"));
    EXPECT_TRUE(leseDatei(ziel + ".pdf").startsWith("%PDF"));

    klick(knopf("VorschauAbbruchB"));
    EXPECT_FALSE(vorschau()->isVisible());
    // The heading stays for the next list.
    ausloesen("NP_normal");
    EXPECT_EQ(w->listendruck()->druckpanel()->UeberE()->text(), "Klasse 7b");
}

TEST_F(Druck, DruckenImPanelDrucktOhneVorschau)
{
    entscheidungsmodus();
    oeffne(klasse(3));
    ausloesen("NP_normal");
    klick(finde<QPushButton>("DruckB"));
    EXPECT_FALSE(w->listendruck()->druckpanel()->isVisible());
    EXPECT_FALSE(vorschau()->isVisible());
    EXPECT_EQ(pdfSeiten(), 1);
    EXPECT_EQ(pdf->title(), QString::fromUtf8("Quenlar – Nachprüfungen Versetzung A"));
    // The list names the children with a Nachprüfung A as the table holds them (case 1 was decided anew).
    const QString text = pdfTexte().join(u'\n');
    for (int i = 1; i <= w->tabelle().fallanzahl; ++i) {
        const Fallsatz &r = w->tabelle().fall(i);
        EXPECT_EQ(text.contains(r.name() + ", " + r.vorname()), r.zelle(2) == u"ja") << i;
    }
}

TEST_F(Druck, ZensurenlisteDruckenAendertDieDateiNicht)
{
    entscheidungsmodus();
    QList<Fallsatz> faelle = klasse(40);
    faelle[1].setZelle(1, "nein");   // its export row says versz "nicht"; its record says nothing
    oeffne(faelle);
    ausloesen("Speichern");   // the decisions made on opening are in the file now
    ASSERT_FALSE(w->tabelle().ungespeichert());
    // The grade list of the open file, with "Drucken" in the printer set-up dialog.
    struct DruckerJa : SkriptDialoge {
        bool druckerEinrichten() override { return true; }
    } ja;
    Schnelldruck s(w->tabelle(), &ja);
    ASSERT_TRUE(s.zensurenlisteBereit());
    QString fehler;
    EXPECT_TRUE(dokumentDrucken(s.seiten(pdf.get(), ZensurenMit), *pdf, fehler));
    EXPECT_EQ(pdfSeiten(), 2);
    EXPECT_EQ(pdf->title(), QString::fromUtf8("Quenlar – Zensurenliste mit Entscheidung"));
    // Only printed: closing asks nothing.
    EXPECT_FALSE(w->tabelle().ungespeichert());
    EXPECT_EQ(w->tabelle().fall(2).versz(), "");
    const int fragen = int(dialoge.fragen.size());
    ausloesen("Dateiende");
    EXPECT_EQ(dialoge.fragen.size(), fragen);
}
