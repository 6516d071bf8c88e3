// quenlar-cli decide over 100,000 generated lines: every class, both courses, "aus" and "rot",
// every school year, some bad lines. `decide_bench --zeilen N` prints N such lines instead, for a
// timed run of the tool itself.

#include "decide.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string erzeugeZeilen(int anzahl)
{
    // The fixed seed makes every run and every `--zeilen` output the same text, so timings from
    // run to run are comparable.
    std::mt19937 zufall(20061);
    // Returns 0 to n-1 from the 32-bit draw by modulo, e.g. wuerfel(6) picks an index into
    // klassen.
    const auto wuerfel = [&](int n) { return int(zufall() % unsigned(n)); };
    static const char *klassen[] = {"6", "7", "8", "9", "10", "11"};
    static const char *mutter[] = {"", "1", "2", "5", "12"};
    std::string s;
    for (int z = 0; z < anzahl; ++z) {
        if (wuerfel(100) == 0) {
            // This line has one grade where every other line has 19, and it skips all the draws
            // below, so the lines after it differ from those without it.
            s += "{\"klasse\": 7, \"noten\": [\"4\"]}\n";   // one bad line in a hundred
            continue;
        }
        const int k = wuerfel(6);
        s += "{\"klasse\": ";
        s += klassen[k];
        // Indexes 1 to 3 are classes 7, 8 and 9, the only ones given kursM and kursE; index 3,
        // class 9, may also get pruefenAuf, in one line of three.
        if (k >= 1 && k <= 3) {
            s += wuerfel(2) ? ", \"kursM\": \"E\"" : ", \"kursM\": \"G\"";
            s += wuerfel(2) ? ", \"kursE\": \"E\"" : ", \"kursE\": \"G\"";
        }
        if (k == 3 && wuerfel(3) == 0)
            s += ", \"pruefenAuf\": \"HSA9\"";
        // Classes 9, 10 and 11 get a mutter value, one of five, the empty string included.
        if (k >= 3) {
            s += ", \"mutter\": \"";
            s += mutter[wuerfel(5)];
            s += '"';
        }
        s += ", \"schuljahr\": " + std::to_string(1 + wuerfel(6));
        s += ", \"noten\": [";
        for (int i = 0; i < 19; ++i) {
            if (i > 0)
                s += ", ";
            // Mostly 2 to 4, sometimes a 5 or 6, rarely no grade.
            static const char *noten[] = {"2", "3", "3", "4", "4", "4", "2", "5", "6", "1", "5", ""};
            s += '"';
            // With twelve entries, "4" comes three times in twelve draws and the empty grade once.
            s += noten[wuerfel(12)];
            s += '"';
        }
        s += ']';
        if (wuerfel(4) == 0)
            s += ", \"aus\": [" + std::to_string(6 + wuerfel(14)) + "]";
        if (wuerfel(5) == 0)
            s += ", \"rot\": [" + std::to_string(1 + wuerfel(19)) + "]";
        s += "}\n";
    }
    return s;
}

void BM_Decide100000Zeilen(benchmark::State &state)
{
    const int anzahl = 100000;
    std::string zeilen = erzeugeZeilen(anzahl);
    // The output is thrown away, so only decide's own work and its writes are timed.
    std::FILE *aus = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        // A new read stream over the same buffer each pass starts decide at the first line again;
        // mode "r" leaves zeilen unchanged.
        std::FILE *ein = fmemopen(zeilen.data(), zeilen.size(), "r");
        // The bad lines are in the input, yet a nonzero return still marks the whole run failed.
        if (quenlar::cli::decide(ein, aus, {}) != 0)
            state.SkipWithError("decide failed");
        std::fclose(ein);
    }
    std::fclose(aus);
    // Each pass counts as 100,000 lines and the full input size in bytes.
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.SetBytesProcessed(state.iterations() * int64_t(zeilen.size()));
}
BENCHMARK(BM_Decide100000Zeilen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--zeilen") == 0) {
        // atoi gives 0 for a count that is not a number, so nothing is printed.
        const std::string s = erzeugeZeilen(std::atoi(argv[2]));
        std::fwrite(s.data(), 1, s.size(), stdout);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
