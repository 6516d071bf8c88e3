// Decisions per second: the engine alone, and the entry model as a keystroke drives it.

#include "engine/begruendung.h"
#include "engine/protokoll.h"
#include "engine/wasfehlt.h"
#include "entry/notenmodell.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace quenlar;

namespace {

// Report grades as teachers give them: mostly 2 to 4, some 5s, few 1s and 6s; every class level.
std::vector<Notensatz> notensaetze(int anzahl, Regelwerk regeln = Regelwerk::apo2005)
{
    std::mt19937 zufall(2005);
    std::discrete_distribution<int> note{4, 20, 30, 30, 12, 4};
    std::vector<Notensatz> v;
    for (int i = 0; i < anzahl; ++i) {
        Notensatz ns;
        ns.jahrgang = 6 + i % 6;
        ns.kursM = (i / 6) % 2 ? Kurs::E : Kurs::G;
        ns.kursE = (i / 12) % 2 ? Kurs::E : Kurs::G;
        ns.abschluss = ns.jahrgang == Klasse10A;
        ns.schuljahr = 1 + i % 3;
        ns.mutter = i % 7 == 0 ? "2" : "";
        ns.regeln = regeln;
        for (int k = 1; k <= FachAnzahl; ++k) {
            ns.gruppe[k] = klassenGruppe(ns.jahrgang, k);
            ns.note[k] = Note('1' + note(zufall));
        }
        v.push_back(ns);
    }
    return v;
}

void entscheideAlle(benchmark::State &state, Regelwerk regeln)
{
    const auto saetze = notensaetze(1024, regeln);
    Entscheider e;
    std::size_t i = 0;
    for (auto _ : state) {
        Notensatz ns = saetze[i++ & 1023];
        benchmark::DoNotOptimize(e.entscheide(ns));
    }
    state.SetItemsProcessed(state.iterations());
}

void EntscheidungEngine(benchmark::State &state)
{
    entscheideAlle(state, Regelwerk::apo2005);
}
BENCHMARK(EntscheidungEngine);

// The same grade sets under the rules of 2026.
void EntscheidungEngine2026(benchmark::State &state)
{
    entscheideAlle(state, Regelwerk::apo2026);
}
BENCHMARK(EntscheidungEngine2026);

// One typed grade: the model builds the grade set from its fields, decides and keeps the result.
void TastendruckImModell(benchmark::State &state)
{
    Notenmodell m;
    m.klasseWaehlen(9);
    m.kursWaehlen(Mathematik, Kurs::E);
    const QChar noten[] = {u'2', u'3', u'4', u'5'};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.noteGetippt(Deutsch + i % 12, noten[i % 4]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TastendruckImModell);

// The same decisions with the explanation's protocol switched on, for comparison with the above.
void EntscheidungMitProtokoll(benchmark::State &state)
{
    const auto saetze = notensaetze(1024);
    Entscheider e;
    Entscheidungsprotokoll p;
    e.setProtokoll(&p);
    std::size_t i = 0;
    for (auto _ : state) {
        Notensatz ns = saetze[i++ & 1023];
        p.leeren();
        benchmark::DoNotOptimize(e.entscheide(ns));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EntscheidungMitProtokoll);

// "Was fehlt?" at its worst: class 10 Typ B, all 19 grades "5", so both shown columns stay out of
// reach and every single and every pair is tried (1 + 19 + 171 decisions of three steps each).
void WasFehltSchlimmsterFall(benchmark::State &state)
{
    Notensatz ns;
    ns.jahrgang = Klasse10B;
    for (int k = 1; k <= FachAnzahl; ++k) {
        ns.gruppe[k] = klassenGruppe(ns.jahrgang, k);
        ns.note[k] = '5';
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(wasFehlt(ns));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WasFehltSchlimmsterFall)->Unit(benchmark::kMicrosecond);

// "Was fehlt?" and the Begründung text on grade sets as teachers give them, under either rule set.
void WasFehltUndBegruendung(benchmark::State &state)
{
    const auto saetze = notensaetze(1024, state.range(0) ? Regelwerk::apo2026 : Regelwerk::apo2005);
    std::size_t i = 0;
    for (auto _ : state) {
        const Notensatz &ns = saetze[i++ & 1023];
        benchmark::DoNotOptimize(wasFehlt(ns));
        benchmark::DoNotOptimize(begruendung(ns));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WasFehltUndBegruendung)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
