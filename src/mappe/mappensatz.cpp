#include "mappensatz.h"

#include "report/bandbericht.h"
#include "report/berichtpdf.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace quenlar {

namespace {

constexpr double Zeilenabstand = 1.25;   // line height as a multiple of the font size

QFont schrift(double groesse, bool fett)
{
    QFont f(Mappensatz::schriftfamilie());
    // Layout units are points; a pixel size in those units keeps measuring and painting apart from
    // any device's resolution.
    f.setPixelSize(qMax(1, qRound(groesse)));
    f.setBold(fett);
    return f;
}

double breite(const QString &t, double groesse, bool fett)
{
    return QFontMetricsF(schrift(groesse, fett)).horizontalAdvance(t);
}

// `t` shortened with "…" to fit `max`.
QString gekuerzt(const QString &t, double groesse, bool fett, double max)
{
    return QFontMetricsF(schrift(groesse, fett)).elidedText(t, Qt::ElideRight, max);
}

// The lines of `t` in `max` points: breaks at blanks, a word longer than a line is split.
QStringList umbrechen(const QString &t, double groesse, bool fett, double max)
{
    const QFontMetricsF fm(schrift(groesse, fett));
    QStringList zeilen;
    for (const QString &absatz : t.split(u'\n')) {
        QString zeile;
        for (QString wort : absatz.split(u' ')) {
            const QString probe = zeile.isEmpty() ? wort : zeile + u' ' + wort;
            if (fm.horizontalAdvance(probe) <= max) {
                zeile = probe;
                continue;
            }
            if (!zeile.isEmpty())
                zeilen << zeile;
            zeile.clear();
            while (fm.horizontalAdvance(wort) > max && wort.size() > 1) {
                qsizetype n = wort.size() - 1;
                while (n > 1 && fm.horizontalAdvance(wort.left(n)) > max)
                    --n;
                zeilen << wort.left(n);
                wort = wort.mid(n);
            }
            zeile = wort;
        }
        zeilen << zeile;
    }
    return zeilen;
}

// A block of items placed relative to its own top; pages break between blocks.
struct Block {
    double hoehe = 0;
    std::vector<Satzelement> elemente;
    bool neueSeite = false;   // starts a page of its own
    bool quer = false;
};

Satzelement textElement(const QRectF &ort, const QString &t, double groesse, bool fett = false, int ausrichtung = 0)
{
    Satzelement e;
    e.ort = ort;
    e.text = t;
    e.groesse = groesse;
    e.fett = fett;
    e.ausrichtung = ausrichtung;
    return e;
}

Satzelement linie(double x1, double y1, double x2, double y2)
{
    Satzelement e;
    e.art = Satzelement::Art::Linie;
    e.ort = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    return e;
}

double zeilenhoehe(double groesse)
{
    return groesse * Zeilenabstand;
}

} // namespace

QString Mappensatz::schriftfamilie()
{
    return alStandardSchrift().family();
}

QRectF Mappensatz::seite(bool quer)
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    return quer ? QRectF(0, 0, a4.height(), a4.width()) : QRectF(QPointF(0, 0), a4);
}

// Turns the content into blocks, then the blocks into pages.
class Mappensatz::Setzer {
public:
    Setzer(const Mappeninhalt &inhalt, std::vector<Mappenseite> &seiten) : inhalt_(inhalt), seiten_(seiten) {}

    void setzen()
    {
        deckblatt();
        uebersicht();
        bool erster = true;
        for (const Mappenabschnitt &a : inhalt_.abschnitte) {
            abschnitt(a, erster);
            erster = false;
        }
        unterschriften();
        fuesse();
    }

private:
    static constexpr double Kopf = 9, Kopfraum = 22, Fussraum = 18;

    double innenBreite(bool quer) const { return seite(quer).width() - 2 * Rand; }
    double oben() const { return Rand + Kopfraum; }
    double unten(bool quer) const { return seite(quer).height() - Rand - Fussraum; }

    void neueSeite(bool quer)
    {
        Mappenseite s;
        s.quer = quer;
        const double b = innenBreite(quer);
        s.elemente.push_back(textElement(QRectF(Rand, Rand, b, zeilenhoehe(Kopf)),
                                         gekuerzt(inhalt_.ueberschrift, Kopf, true, b), Kopf, true));
        s.elemente.push_back(linie(Rand, Rand + zeilenhoehe(Kopf) + 2, Rand + b, Rand + zeilenhoehe(Kopf) + 2));
        seiten_.push_back(std::move(s));
        y_ = oben();
    }

    // Places `b` below what the page holds, on a new page when it does not fit; a block taller than
    // a page is split between its items.
    void platziere(Block b)
    {
        if (seiten_.empty() || b.neueSeite || seiten_.back().quer != b.quer)
            neueSeite(b.quer);
        const double raum = unten(b.quer) - oben();
        if (y_ + b.hoehe > unten(b.quer) && y_ > oben())
            neueSeite(b.quer);
        if (b.hoehe <= raum || b.elemente.empty()) {
            for (Satzelement e : b.elemente) {
                e.ort.translate(0, y_);
                seiten_.back().elemente.push_back(e);
            }
            y_ += b.hoehe;
            return;
        }
        // Longer than a page: item by item, in order of their tops.
        std::stable_sort(b.elemente.begin(), b.elemente.end(),
                         [](const Satzelement &l, const Satzelement &r) { return l.ort.top() < r.ort.top(); });
        double versatz = y_;
        for (Satzelement e : b.elemente) {
            if (versatz + e.ort.bottom() > unten(b.quer)) {
                const double top = e.ort.top();
                neueSeite(b.quer);
                versatz = y_ - top;
            }
            e.ort.translate(0, versatz);
            seiten_.back().elemente.push_back(e);
            y_ = qMax(y_, e.ort.bottom());
        }
    }

    // Text lines of `t` from `x` on, `b` wide, starting at `y` within the block; returns the new y.
    double absatz(Block &blk, const QString &t, double x, double y, double b, double groesse, bool fett = false)
    {
        for (const QString &z : umbrechen(t, groesse, fett, b)) {
            blk.elemente.push_back(textElement(QRectF(x, y, b, zeilenhoehe(groesse)), z, groesse, fett));
            y += zeilenhoehe(groesse);
        }
        return y;
    }

    void deckblatt()
    {
        Block b;
        b.neueSeite = true;
        const double w = innenBreite(false);
        double y = 120;
        y = absatz(b, inhalt_.ueberschrift, Rand, y, w, 22, true) + 16;
        y = absatz(b, inhalt_.schuljahr, Rand, y, w, 14) + 4;
        if (!inhalt_.datum.isEmpty())
            y = absatz(b, QStringLiteral("Datum der Konferenz: ") + inhalt_.datum, Rand, y, w, 14) + 4;
        y += 24;
        y = absatz(b, inhalt_.zusammenfassung, Rand, y, w, 12, true) + 24;
        y = absatz(b, inhalt_.regeln, Rand, y, w, 10);
        b.hoehe = y;
        platziere(std::move(b));
    }

    void uebersicht()
    {
        const Mappenuebersicht &u = inhalt_.uebersicht;
        const int n = int(u.koepfe.size());
        if (n == 0)
            return;
        constexpr double Groesse = 7, Schmal = 14, Luft = 2;
        const double w = innenBreite(true);
        // Every column takes what its widest cell needs (narrow columns' headings run upwards and
        // need no width); names are capped and shortened, the subject columns share the rest and wrap.
        std::vector<double> spalte(size_t(n), 0);
        const auto faecherSpalte = [&](int s) { return u.links[size_t(s)] && s >= 3; };
        double fest = 0, bedarf = 0;
        std::vector<double> wunsch(size_t(n), 0);
        for (int s = 0; s < n; ++s) {
            double m = u.schmal[size_t(s)] ? Schmal - 2 * Luft : breite(u.koepfe[s], Groesse, true);
            for (const QStringList &z : u.zeilen)
                m = qMax(m, breite(z.value(s), Groesse, false));
            if (faecherSpalte(s)) {
                wunsch[size_t(s)] = qMin(m + 2 * Luft, 200.0);
                bedarf += wunsch[size_t(s)];
            } else {
                spalte[size_t(s)] = qMin(m + 2 * Luft, u.links[size_t(s)] ? 95.0 : 60.0);
                fest += spalte[size_t(s)];
            }
        }
        const double frei = qMax(w - fest, 0.0);
        for (int s = 0; s < n; ++s)
            if (faecherSpalte(s))
                spalte[size_t(s)] = bedarf > 0 ? wunsch[size_t(s)] * qMin(1.0, frei / bedarf) : 0;
        // Without subject columns to give, names give up what the table lacks.
        double summe = 0;
        for (double b : spalte)
            summe += b;
        if (summe > w)
            for (int s = 0; s < n; ++s)
                if (u.links[size_t(s)] && !faecherSpalte(s))
                    spalte[size_t(s)] = qMax(30.0, spalte[size_t(s)] - (summe - w) / 2);

        // The heading row: narrow columns' headings run upwards.
        double kopfhoehe = zeilenhoehe(Groesse);
        for (int s = 0; s < n; ++s)
            if (u.schmal[size_t(s)])
                kopfhoehe = qMax(kopfhoehe, breite(u.koepfe[s], Groesse, true) + 2 * Luft);
            else
                kopfhoehe = qMax(kopfhoehe, umbrechen(u.koepfe[s], Groesse, true, spalte[size_t(s)] - 2 * Luft).size()
                                                * zeilenhoehe(Groesse) + 2 * Luft);
        const auto kopf = [&] {
            Block b;
            b.quer = true;
            double x = Rand;
            for (int s = 0; s < n; ++s) {
                const double sw = spalte[size_t(s)];
                if (u.schmal[size_t(s)]) {
                    Satzelement e = textElement(QRectF(x, 0, sw, kopfhoehe), u.koepfe[s], Groesse, true);
                    e.hochkant = true;
                    b.elemente.push_back(e);
                } else {
                    absatz(b, u.koepfe[s], x + Luft, Luft, sw - 2 * Luft, Groesse, true);
                }
                x += sw;
            }
            b.elemente.push_back(linie(Rand, kopfhoehe, Rand + w, kopfhoehe));
            b.hoehe = kopfhoehe + 1;
            return b;
        };
        bool ersteZeile = true;
        for (const QStringList &z : u.zeilen) {
            Block b;
            b.quer = true;
            double x = Rand, h = zeilenhoehe(Groesse);
            for (int s = 0; s < n; ++s) {
                const double sw = spalte[size_t(s)] - 2 * Luft;
                const QString t = z.value(s);
                // Subjects wrap, every other text is shortened: a name never runs into the next column.
                if (faecherSpalte(s)) {
                    h = qMax(h, absatz(b, t, x + Luft, 1, sw, Groesse) - 1);
                } else {
                    b.elemente.push_back(textElement(QRectF(x + Luft, 1, sw, zeilenhoehe(Groesse)),
                                                     gekuerzt(t, Groesse, false, sw), Groesse, false,
                                                     u.links[size_t(s)] ? 0 : int(Qt::AlignHCenter)));
                }
                x += spalte[size_t(s)];
            }
            b.elemente.push_back(linie(Rand, h + 2, Rand + w, h + 2));
            b.hoehe = h + 3;
            // The heading goes before the first row and before the first row of every new page.
            const bool neu = ersteZeile || y_ + b.hoehe > unten(true);
            if (neu) {
                Block k = kopf();
                k.neueSeite = true;
                platziere(std::move(k));
            }
            ersteZeile = false;
            platziere(std::move(b));
        }
    }

    void abschnitt(const Mappenabschnitt &a, bool erster)
    {
        Block b;
        b.neueSeite = erster;
        const double w = innenBreite(false);
        double y = 6;
        b.elemente.push_back(linie(Rand, 0, Rand + w, 0));
        y = absatz(b, QStringLiteral("%1. %2").arg(a.nr).arg(a.name), Rand, y, w, 13, true);
        QString zeile = a.klasse;
        if (!a.kurse.isEmpty())
            zeile += QStringLiteral(" – Kurse: ") + a.kurse;
        y = absatz(b, zeile, Rand, y, w, 10) + 4;

        // Grades in three columns, in the order of the grade entry.
        constexpr int Spalten = 3;
        const double sw = w / Spalten;
        const int reihen = int((a.noten.size() + Spalten - 1) / Spalten);
        for (int i = 0; i < a.noten.size(); ++i) {
            const int spalte = i / qMax(1, reihen), reihe = i % qMax(1, reihen);
            b.elemente.push_back(textElement(QRectF(Rand + spalte * sw, y + reihe * zeilenhoehe(9), sw - 6, zeilenhoehe(9)),
                                             gekuerzt(a.noten[i], 9, false, sw - 6), 9));
        }
        y += reihen * zeilenhoehe(9) + 6;

        const auto teil = [&](const QString &titel, const QString &t) {
            y = absatz(b, titel, Rand, y, w, 10, true);
            y = absatz(b, t.isEmpty() ? QStringLiteral("–") : t, Rand + 8, y, w - 8, 9) + 4;
        };
        teil(QStringLiteral("Ergebnis"), a.ergebnisse.join(u'\n'));
        teil(QStringLiteral("Begründung"), a.begruendung);
        teil(QStringLiteral("Was fehlt?"), a.wasFehlt);
        teil(QStringLiteral("Fächer für eine Nachprüfung"),
             a.nachpruefung.isEmpty() ? QStringLiteral("keine") : a.nachpruefung.join(u'\n'));
        for (int k = 0; k < 3; ++k)
            teil(a.bemerkungTitel[size_t(k)], a.bemerkungen[size_t(k)]);

        y = absatz(b, QStringLiteral("Beschluss der Konferenz:"), Rand, y + 2, w, 10, true) + 4;
        for (int i = 0; i < 4; ++i) {
            y += 20;
            b.elemente.push_back(linie(Rand, y, Rand + w, y));
        }
        b.hoehe = y + 14;
        platziere(std::move(b));
    }

    void unterschriften()
    {
        Block b;
        const double w = innenBreite(false);
        double y = 10;
        y = absatz(b, QStringLiteral("Unterschriften"), Rand, y, w, 12, true) + 30;
        const double halb = (w - 30) / 2;
        for (const QString &rolle : {QStringLiteral("Klassenleitung"), QStringLiteral("Vorsitz der Konferenz")}) {
            b.elemente.push_back(linie(Rand, y, Rand + halb, y));
            b.elemente.push_back(linie(Rand + halb + 30, y, Rand + w, y));
            absatz(b, QStringLiteral("Ort, Datum"), Rand, y + 2, halb, 9);
            absatz(b, rolle, Rand + halb + 30, y + 2, halb, 9);
            y += 60;
        }
        b.hoehe = y;
        platziere(std::move(b));
    }

    void fuesse()
    {
        const int m = int(seiten_.size());
        for (int i = 0; i < m; ++i) {
            Mappenseite &s = seiten_[size_t(i)];
            const QRectF blatt = seite(s.quer);
            const double b = blatt.width() - 2 * Rand;
            s.elemente.push_back(textElement(QRectF(Rand, blatt.height() - Rand - zeilenhoehe(9), b, zeilenhoehe(9)),
                                             QStringLiteral("Seite %1 von %2").arg(i + 1).arg(m), 9, false,
                                             int(Qt::AlignRight)));
        }
    }

    const Mappeninhalt &inhalt_;
    std::vector<Mappenseite> &seiten_;
    double y_ = 0;
};

Mappensatz::Mappensatz(const Mappeninhalt &inhalt)
{
    Setzer(inhalt, seiten_).setzen();
}

void Mappensatz::zeichneSeite(QPainter &p, int index) const
{
    const Mappenseite &s = seiten_.at(size_t(index));
    const QRectF blatt = seite(s.quer);
    const QRect ziel = p.viewport();
    p.save();
    p.setWindow(QRect(0, 0, qRound(blatt.width()), qRound(blatt.height())));
    p.setViewport(ziel);
    p.setPen(QPen(Qt::black, 0.5));
    for (const Satzelement &e : s.elemente) {
        if (e.art == Satzelement::Art::Linie) {
            p.drawLine(e.ort.topLeft(), e.ort.bottomRight());
            continue;
        }
        p.setFont(schrift(e.groesse, e.fett));
        if (e.hochkant) {
            p.save();
            p.translate(e.ort.left() + e.ort.width() / 2 + e.groesse / 2 - 1, e.ort.bottom() - 2);
            p.rotate(-90);
            p.drawText(QRectF(0, -e.groesse, e.ort.height(), e.groesse * Zeilenabstand), Qt::AlignLeft | Qt::AlignTop,
                       e.text);
            p.restore();
        } else {
            p.drawText(e.ort, int(e.ausrichtung ? e.ausrichtung : int(Qt::AlignLeft)) | Qt::AlignTop, e.text);
        }
    }
    p.restore();
}

bool mappeDrucken(const Mappensatz &satz, QPagedPaintDevice &geraet)
{
    if (satz.seitenzahl() == 0)
        return false;
    const auto ausrichten = [&](int i) {
        geraet.setPageOrientation(satz.seiten()[size_t(i)].quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    };
    ausrichten(0);
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    for (int i = 0; i < satz.seitenzahl(); ++i) {
        if (i > 0) {
            ausrichten(i);
            if (!geraet.newPage())
                return false;
        }
        // The sheet fills the device's full page, wherever the device's own margins put the
        // painter's origin; the layout's margins lie inside.
        const QPageLayout l = geraet.pageLayout();
        const QRect voll = l.fullRectPixels(geraet.logicalDpiX()), innen = l.paintRectPixels(geraet.logicalDpiX());
        p.setViewport(QRect(voll.topLeft() - innen.topLeft(), voll.size()));
        satz.zeichneSeite(p, i);
    }
    return p.end();
}

bool mappeAlsPdf(const Mappensatz &satz, const QString &ziel, const QString &titel, QString &fehler)
{
    return pdfSchreiben(ziel, titel, [&](QPdfWriter &pdf) { return mappeDrucken(satz, pdf); }, fehler);
}

} // namespace quenlar
