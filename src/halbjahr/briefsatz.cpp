/*
 * Lays out the parent letters and the risk list as Seitenlayout pages. Briefseite is a cursor over
 * one page's type area: text, linie and unterschriften append elements to the last page at y_ and
 * move y_ down by what they used, while neu starts a new portrait page. elternbriefSetzen takes
 * the parts from elternbrief, stacks them with fixed gaps in points, then places the tear-off
 * slip, measured beforehand by abschnittHoehe, either flush with the bottom or on a fresh page.
 * elternbriefeSetzen joins the letters' pages; gefaehrdungslisteSetzen fills a Tabellensatz.
 */
#include "briefsatz.h"

#include "halbjahr/schulangaben.h"
#include "report/tabellensatz.h"

namespace quenlar {

namespace {

// A cursor down one page: each call places its lines below the last and returns their box.
class Briefseite {
public:
    // Opening the first page here guarantees that dok_.seiten.back() exists for every drawing
    // call.
    Briefseite(Seitenlayout &dok) : dok_(dok) { neu(); }

    double breite() const { return bereich_.width(); }
    // Only the placing of the slip consults this; the drawing calls never start a page themselves.
    double rest() const { return bereich_.bottom() - y_; }

    void neu()
    {
        dok_.neueSeite(QPageLayout::Portrait);
        bereich_ = dok_.satzspiegel(QPageLayout::Portrait);
        y_ = bereich_.top();
    }
    void abstand(double punkte) { y_ += punkte; }

    // `text` wrapped to the width left of `einzug`, aligned; returns the height used.
    double text(const QString &text, const Textmass &m, double einzug = 0, int ausrichtung = Qt::AlignLeft)
    {
        // The element gets height 0; the cursor advances by m.hoehe of the wrapped line count.
        const QStringList z = m.zeilen(text, breite() - einzug);
        dok_.seiten.back().elemente.push_back(
            textElement(QRectF(bereich_.left() + einzug, y_, breite() - einzug, 0), z, m, ausrichtung));
        const double h = m.hoehe(z.size());
        y_ += h;
        return h;
    }
    // Texts side by side in columns of equal width, each with a rule above it to sign on.
    void unterschriften(const QStringList &texte, const Textmass &m)
    {
        // Rule and caption are 24 points narrower than their column to leave a gap: two signatures
        // on a 480-point area give columns of 240 and rules of 216.
        const double spalte = breite() / texte.size();
        double hoch = 0;
        y_ += 28;   // room for the signature
        for (int i = 0; i < texte.size(); ++i) {
            const double x = bereich_.left() + i * spalte;
            auto &el = dok_.seiten.back().elemente;
            el.push_back(linienElement(QPointF(x, y_), QPointF(x + spalte - 24, y_)));
            const QStringList z = m.zeilen(texte[i], spalte - 24);
            el.push_back(textElement(QRectF(x, y_ + 3, spalte - 24, 0), z, m));
            // The cursor moves by the tallest caption plus its 3-point offset, so a name under one
            // rule pushes all columns down alike.
            hoch = std::max(hoch, m.hoehe(z.size()) + 3);
        }
        y_ += hoch;
    }
    void linie(double staerke = 0.5, bool gestrichelt = false)
    {
        auto &el = dok_.seiten.back().elemente;
        if (!gestrichelt) {
            el.push_back(linienElement(QPointF(bereich_.left(), y_), QPointF(bereich_.right(), y_), staerke));
            return;
        }
        // Dashes 4 points long every 8 points, the last one cut off at the right edge.
        for (double x = bereich_.left(); x < bereich_.right(); x += 8)
            el.push_back(linienElement(QPointF(x, y_), QPointF(std::min(x + 4, bereich_.right()), y_), staerke));
    }

private:
    Seitenlayout &dok_;
    QRectF bereich_;
    double y_ = 0;
};

// The slip's height, to keep it whole at the foot of the letter.
double abschnittHoehe(const Elternbrief &b, const Textmass &klein, const Textmass &text, double breite)
{
    // Adds the same steps the slip drawing in elternbriefSetzen takes: 8, the title in small type,
    // 8, each slip line plus 4, then the 28 room and 3 offset of unterschriften with one small
    // line; changing either side without the other breaks the fit.
    double h = 8 + klein.hoehe(klein.zeilen(b.abschnittTitel, breite).size()) + 8;
    for (const QString &z : b.abschnitt)
        h += text.hoehe(text.zeilen(z, breite).size()) + 4;
    return h + 28 + 3 + klein.hoehe();
}

} // namespace

Seitenlayout elternbriefSetzen(const Gefaehrdung &g, const Schulangaben &schule, const Briefoptionen &o,
                               const QMarginsF &mindestRand)
{
    const Elternbrief b = elternbrief(g, schule, o);
    Seitenlayout dok;
    dok.titel = QStringLiteral("Mitteilungen an die Erziehungsberechtigten");
    // The school's name heads the letter as the page frame's heading; without one, what it is.
    dok.kopf = b.briefkopf.isEmpty() ? QStringLiteral("Mitteilung an die Erziehungsberechtigten") : b.briefkopf.first();
    dok.setRaender(20, mindestRand);
    const Textmass klein(8.5), text(10.5), fett(10.5, true);
    Briefseite s(dok);
    // The first letterhead line is already the frame heading, so only the remaining lines appear
    // here, joined by " · " in small type.
    if (b.briefkopf.size() > 1)
        s.text(b.briefkopf.mid(1).join(QStringLiteral(" · ")), klein);
    s.abstand(4);
    s.linie();
    s.abstand(14);
    s.text(b.ortDatum, text, 0, Qt::AlignRight);
    s.abstand(8);
    s.text(b.empfaenger, text);
    s.abstand(18);
    s.text(b.betreff, fett);
    s.abstand(12);
    s.text(b.anrede, text);
    s.abstand(6);
    s.text(b.einleitung, text);
    s.abstand(4);
    for (const QString &f : b.faecher)
        s.text(QStringLiteral("– ") + f, text, 18);
    s.abstand(8);
    s.text(b.folgesatz, text);
    s.abstand(4);
    for (const QString &f : b.folgen)
        s.text(QStringLiteral("– ") + f, text, 18);
    s.abstand(8);
    s.text(b.gespraech, text);
    s.abstand(12);
    s.text(b.termin, text);
    s.abstand(14);
    s.text(b.gruss, text);
    s.unterschriften(b.unterschriften, klein);

    // The slip stays whole: at the foot of the letter, or on a page of its own.
    const double abschnitt = abschnittHoehe(b, klein, text, s.breite());
    // The slip needs its height plus 12 points: with 200 points left and a slip of 150 the cursor
    // moves down 50 so the slip ends at the bottom; with 150 left it goes on a new page.
    if (s.rest() < abschnitt + 12)
        s.neu();
    else
        s.abstand(s.rest() - abschnitt);
    s.linie(0.5, true);
    s.abstand(8);
    s.text(b.abschnittTitel, klein, 0, Qt::AlignHCenter);
    s.abstand(8);
    for (const QString &z : b.abschnitt) {
        s.text(z, text);
        s.abstand(4);
    }
    s.unterschriften({b.kenntnisnahme}, klein);
    dok.rahmenSetzen();
    return dok;
}

Seitenlayout elternbriefeSetzen(const std::vector<Gefaehrdung> &schueler, const Schulangaben &schule,
                                const Briefoptionen &o, const QMarginsF &mindestRand)
{
    Seitenlayout dok;
    dok.titel = QStringLiteral("Mitteilungen an die Erziehungsberechtigten");
    dok.setRaender(20, mindestRand);
    for (const Gefaehrdung &g : schueler) {
        // Each letter is set and framed on its own and its pages are moved over, so no frame is
        // set on dok itself; an empty list gives no pages.
        Seitenlayout brief = elternbriefSetzen(g, schule, o, mindestRand);
        for (Seite &seite : brief.seiten)
            dok.seiten.push_back(std::move(seite));
    }
    return dok;
}

Seitenlayout gefaehrdungslisteSetzen(const std::vector<Gefaehrdung> &schueler, const QString &dateiname,
                                     const QString &datum, const QMarginsF &mindestRand)
{
    Tabellensatz t;
    t.titel = QStringLiteral("Gefährdete Versetzungen und Abschlüsse");
    t.ueberschrift = t.titel;
    // A table that has no file name yet appears as "ohne Namen".
    t.fuss = QStringLiteral("Datei %1, gedruckt am %2")
                 .arg(dateiname.isEmpty() ? QStringLiteral("ohne Namen") : dateiname, datum);
    // Nr. and Brief get fixed widths in points; the other columns a relative breite.
    t.spalten = {{.titel = QStringLiteral("Nr."), .ausrichtung = Qt::AlignRight, .punkte = 30},
                 {.titel = QStringLiteral("Name, Vorname"), .breite = 2.2},
                 {.titel = QStringLiteral("Klasse"), .breite = 1},
                 {.titel = QStringLiteral("Gefährdet"), .breite = 1.3},
                 {.titel = QStringLiteral("Fächer"), .breite = 3},
                 {.titel = QStringLiteral("Brief"), .ausrichtung = Qt::AlignHCenter, .punkte = 40}};
    // Without a first name only the surname shows; with no counted deficits the subjects cell
    // shows "–".
    for (const Gefaehrdung &g : schueler)
        t.zeilen.push_back({QString::number(g.nr), g.vorname.isEmpty() ? g.name : g.name + QStringLiteral(", ") + g.vorname,
                            klassenText(g.jahrgang), artText(g.art),
                            g.defizite.empty() ? QStringLiteral("–") : faecherText(g.defizite),
                            g.mitteilung ? QStringLiteral("ja") : QStringLiteral("nein")});
    t.leerText = QStringLiteral("Nach den eingegebenen Noten ist in dieser Datei niemand gefährdet.");
    t.legende << QStringLiteral("Gefährdet: die Spalte, über die die Konferenz entscheidet, lautet nach den eingegebenen "
                                "Noten „nein“. Fächer: gezählte Fächer mit 5 oder 6. Brief: eine Mitteilung an die "
                                "Erziehungsberechtigten ist angekreuzt.");
    return t.layouten(mindestRand);
}

} // namespace quenlar
