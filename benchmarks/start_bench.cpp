// Program start to the first painted window, for Quenlar and for a bare Qt window started the same
// way: a fresh process each time, timed from the spawn to the byte it writes after its first frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

void starten(benchmark::State &state, const char *art)
{
    const std::string ordner = std::string(QUENLAR_BENCH_ORDNER);
    for (auto _ : state) {
        int rohr[2];
        if (pipe(rohr) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        const std::string fd = std::to_string(rohr[1]);
        char *argv[] = {const_cast<char *>(STARTZEIT), const_cast<char *>(art), const_cast<char *>(fd.c_str()),
                        const_cast<char *>(ordner.c_str()), nullptr};
        const auto anfang = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, STARTZEIT, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("spawn");
            return;
        }
        close(rohr[1]);
        char b;
        const bool gezeigt = read(rohr[0], &b, 1) == 1;
        const auto ende = std::chrono::steady_clock::now();
        close(rohr[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!gezeigt) {
            state.SkipWithError("no window shown");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(ende - anfang).count());
    }
}

void BM_StartBisFenster_Quenlar(benchmark::State &state) { starten(state, "quenlar"); }
void BM_StartBisFenster_LeeresQtFenster(benchmark::State &state) { starten(state, "leer"); }
void BM_StartBisFenster_QtFensterMitText(benchmark::State &state) { starten(state, "text"); }

BENCHMARK(BM_StartBisFenster_Quenlar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartBisFenster_LeeresQtFenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartBisFenster_QtFensterMitText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // The child processes draw offscreen unless a platform is given.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
