// Printing a class of 100 pupils: the preview (layout and the page shown) and the whole list
// written as PDF, for the Namensliste with decisions, the Nachprüfung A list, the grade list and the
// class overview.
// Each must stay well under 200 ms on one core.

#include "entry/notenmodell.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "lists/schnelldruck.h"
#include "overview/klassenuebersicht.h"
#include "report/seitenpdf.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace quenlar;

namespace {

// 100 pupils over every class level, grades spread so that every list has rows, decided as the
// program decides them.
std::unique_ptr<Falltabelle> klasse()
{
    auto t = std::make_unique<Falltabelle>();
    t->fallanzahl = Falltabelle::Plaetze;
    for (int i = 1; i <= t->fallanzahl; ++i) {
        Fallsatz &r = t->fall(i);
        r.setKlasse(6 + i % 6);
        for (int k = 1; k <= FachAnzahl; ++k) {
            r.setNote(k, QString(QChar(u'1' + (i * 7 + k * 3) % 5)));
            r.setStatus(k, klassenGruppe(r.klasse(), k));
        }
        r.setName(QStringLiteral("Mustermann-%1").arg(i));
        r.setVorname(QStringLiteral("Alexandra"));
    }
    Notenmodell m;
    Falluebergabe(m, *t).jedenFallEntscheiden();
    return t;
}

// The preview: the layout of every page and the painting of the page shown, at screen resolution.
void Vorschau(benchmark::State &state)
{
    auto t = klasse();
    const int art = int(state.range(0));
    QImage bild(794, 1123, QImage::Format_RGB32);
    for (auto _ : state) {
        const Seitenlayout l = listenlayout(*t, art, QStringLiteral("Klasse 7b"));
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        l.zeichneSeite(p, 0);
        benchmark::DoNotOptimize(l.anzahl());
    }
}
BENCHMARK(Vorschau)->Arg(NamenMit)->Arg(NachpruefungA)->Arg(ZensurenMit)->Unit(benchmark::kMillisecond);

void ListeAlsPdf(benchmark::State &state)
{
    auto t = klasse();
    QTemporaryDir dir;
    PdfListe liste;
    liste.art = int(state.range(0));
    QString fehler;
    for (auto _ : state)
        if (!listeAlsPdf(*t, liste, QStringLiteral("Klasse 7b"), dir.filePath("liste.pdf"), fehler))
            state.SkipWithError("PDF not written");
}
BENCHMARK(ListeAlsPdf)->Arg(NamenMit)->Arg(NachpruefungA)->Arg(ZensurenMit)->Unit(benchmark::kMillisecond);

// The class overview's print with every column in use: laid out and written as PDF.
void UebersichtAlsPdf(benchmark::State &state)
{
    auto t = klasse();
    const Klassenuebersicht m(*t);
    QList<int> spalten, breiten;
    for (int s = 0; s < Klassenuebersicht::Spalten; ++s)
        if (m.spalteGenutzt(s)) {
            spalten << s;
            breiten << (s == Klassenuebersicht::Name || s == Klassenuebersicht::Vorname ? 90 : 30);
        }
    QTemporaryDir dir;
    QString fehler;
    for (auto _ : state)
        if (!seitenAlsPdf(alsTabellensatz(m, spalten, breiten, QStringLiteral("Klassenübersicht")).layouten(),
                          dir.filePath("uebersicht.pdf"), fehler))
            state.SkipWithError("PDF not written");
}
BENCHMARK(UebersichtAlsPdf)->Unit(benchmark::kMillisecond);

} // namespace
