// A file of 100 cases: opening it, deciding every case as the import does, and saving it.

#include "files/falltabelle.h"
#include "files/falluebergabe.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace quenlar;

namespace {

// 100 pupils over every class level, with grades as teachers give them and some subjects
// deactivated or excluded.
QByteArray hundertFaelle()
{
    // A fixed seed gives the same file, and so the same work, on every run.
    std::mt19937 zufall(4670);
    // Weights over 0 to 5, which become grades "1" to "6": "3" and "4" each 30 in 100, "1" and "6"
    // each 4.
    std::discrete_distribution<int> note{4, 20, 30, 30, 12, 4};
    QByteArray datei;
    for (int i = 0; i < Falltabelle::Plaetze; ++i) {
        Fallsatz r;
        const int klasse = 6 + i % 6;
        r.setKlasse(klasse);
        // Every third pupil has the E course in M, every fourth in E.
        r.setKursME(i % 3 == 0);
        r.setKursEE(i % 4 == 0);
        for (int k = 1; k <= FachAnzahl; ++k) {
            r.setNote(k, QString(QChar(u'1' + note(zufall))));
            r.setStatus(k, klassenGruppe(klasse, k));
        }
        // These follow the loop so that they override the class group it set for Musik and Physik.
        if (i % 5 == 0)
            r.setStatus(Musik, 0);
        if (i % 7 == 0)
            r.setStatus(Physik, 3);
        r.setName(QStringLiteral("Schüler %1").arg(i + 1));
        r.setBemerkung(1, QStringLiteral("keine"));
        // The file is the records one after another, each Fallsatz::Groesse bytes.
        datei += r.bytes();
    }
    return datei;
}

struct Dateien {
    QTemporaryDir dir;
    // Members start in declaration order, so dir exists before both paths are built from it.
    QString ein = dir.filePath("klasse.hst"), aus = dir.filePath("gespeichert.hst");
    Dateien()
    {
        QFile f(ein);
        // Anything but exactly 100 records written stops the program, since no benchmark would
        // then be valid.
        if (!f.open(QIODevice::WriteOnly) || f.write(hundertFaelle()) != 100 * Fallsatz::Groesse)
            std::abort();
    }
};

void OeffnenEntscheidenSpeichern(benchmark::State &state)
{
    Dateien d;
    QString fehler;
    for (auto _ : state) {
        // A fresh table and model each pass, so every open starts from nothing.
        Falltabelle t;
        Notenmodell m;
        Falluebergabe u(m, t);
        if (!t.oeffnen(d.ein, fehler))
            state.SkipWithError("open failed");
        u.jedenFallEntscheiden();
        // Saving to a second path leaves the input file unchanged for the next pass.
        t.dateipfad = d.aus;
        if (!t.speichern(t.fallanzahl, fehler))
            state.SkipWithError("save failed");
    }
    // Each pass counts as Plaetze cases.
    state.SetItemsProcessed(state.iterations() * Falltabelle::Plaetze);
}
BENCHMARK(OeffnenEntscheidenSpeichern)->Unit(benchmark::kMillisecond);

void Oeffnen(benchmark::State &state)
{
    Dateien d;
    QString fehler;
    Falltabelle t;
    for (auto _ : state)
        benchmark::DoNotOptimize(t.oeffnen(d.ein, fehler));
}
BENCHMARK(Oeffnen)->Unit(benchmark::kMicrosecond);

void HundertFaelleEntscheiden(benchmark::State &state)
{
    Dateien d;
    QString fehler;
    Falltabelle t;
    Notenmodell m;
    Falluebergabe u(m, t);
    // Opened once before timing; only the deciding is measured.
    t.oeffnen(d.ein, fehler);
    for (auto _ : state)
        u.jedenFallEntscheiden();
}
BENCHMARK(HundertFaelleEntscheiden)->Unit(benchmark::kMicrosecond);

void Speichern(benchmark::State &state)
{
    Dateien d;
    QString fehler;
    Falltabelle t;
    t.oeffnen(d.ein, fehler);
    t.dateipfad = d.aus;
    for (auto _ : state)
        benchmark::DoNotOptimize(t.speichern(t.fallanzahl, fehler));
}
BENCHMARK(Speichern)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
