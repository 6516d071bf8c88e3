// Printing a class of 100 pupils: the preview pages of the Namensliste with decisions and of the
// grade list, and a whole list written as PDF. Each must stay well under 200 ms on one core.

#include "entry/notenmodell.h"
#include "files/falltabelle.h"
#include "files/falluebergabe.h"
#include "lists/schnelldruck.h"

#include <QGuiApplication>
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
    t->Fallanzahl = Falltabelle::Plaetze;
    for (int i = 1; i <= t->Fallanzahl; ++i) {
        TFallSatz &r = t->fall(i);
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

void VorschauNamensliste(benchmark::State &state)
{
    auto t = klasse();
    TNamenForm form;
    for (auto _ : state) {
        tPages seiten;
        form.fuellen(*t, NamenMit, QStringLiteral("Klasse 7b"));
        form.report.RenderPreview(seiten);
        benchmark::DoNotOptimize(seiten.size());
    }
}
BENCHMARK(VorschauNamensliste)->Unit(benchmark::kMillisecond);

void VorschauZensurenliste(benchmark::State &state)
{
    auto t = klasse();
    for (auto _ : state) {
        // A landscape A4 page at screen resolution.
        const tPages seiten = zensurenliste(*t, true, AlLayoutDpi, 1123, 794);
        benchmark::DoNotOptimize(seiten.size());
    }
}
BENCHMARK(VorschauZensurenliste)->Unit(benchmark::kMillisecond);

void ListeAlsPdf(benchmark::State &state)
{
    auto t = klasse();
    QTemporaryDir dir;
    PdfListe liste;
    PdfListe::ausName(state.range(0) ? QStringLiteral("zensuren-mit") : QStringLiteral("namen-mit"), liste);
    QString fehler;
    for (auto _ : state)
        if (!listeAlsPdf(*t, liste, QStringLiteral("Klasse 7b"), dir.filePath("liste.pdf"), fehler))
            state.SkipWithError("PDF not written");
}
BENCHMARK(ListeAlsPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
