// A 5,000-name run of 精选名字 (whole names drawn from the name lexicon)
// against a run of 字库组合 over the shipped boys' library, each as a click on
// the start button makes it: the same surname, sex, two-character names, birth
// date and seed, prepared by StartGeneration (the library run reads its file,
// the curated run gathers the lexicon's names for the sex) and then run. The
// ratio is CPU time against CPU time, the two runs taken in turn within one
// benchmark so that it holds while the machine is busy; the target is at most
// 1.5. The first reading of the carried lexicon is shown on its own.
#include <benchmark/benchmark.h>

#include "BenchmarkTargets.h"
#include "QuietGenerationRun.h"
#include "embedded/NameLexicon.h"
#include "generation/GenerationRun.h"
#include "lookups/NameLexicon.h"

namespace {

velorin::GenerationRequest Request(velorin::NamePool pool) {
    velorin::GenerationRequest request;
    request.surname = "张";
    request.sex = velorin::Sex::Boy;
    request.libraryFolders = {VELORIN_SOURCE_DIR "/data"};
    request.seed = velorin::kBenchmarkRunSeed;
    request.nameLimit = velorin::kBenchmarkRunNames;
    request.pool = pool;
    return request;
}

// Listed names; -1 when the run could not start.
int RunOnce(velorin::NamePool pool) {
    const velorin::GenerationStart start = velorin::StartGeneration(Request(pool), {});
    return start.refusal ? -1 : velorin::RunQuietly(start.run);
}

void Run(benchmark::State& state, velorin::NamePool pool) {
    int listed = 0;
    for (auto _ : state) listed = RunOnce(pool);
    if (listed < 0) state.SkipWithError("the run does not start (no names to draw)");
    state.counters["listed"] = listed;
}

void BM_LibraryRun(benchmark::State& state) { Run(state, velorin::NamePool::Library); }
void BM_CuratedRun(benchmark::State& state) { Run(state, velorin::NamePool::Curated); }

void BM_CuratedOverLibrary(benchmark::State& state) {
    bool started = true;
    const double ratio = velorin::SecondOverFirst(
        state, [] { RunOnce(velorin::NamePool::Library); },
        [&] { started = RunOnce(velorin::NamePool::Curated) >= 0 && started; });
    if (!started) state.SkipWithError("the curated run does not start (no names to draw)");
    state.counters["over_library"] = ratio;
}

// What the first curated run, report or ranking of a session pays once.
void BM_FirstUseOfTheLexicon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(velorin::NameLexicon(velorin::embedded::NameLexicon()));
    state.counters["names"] = static_cast<double>(velorin::CarriedNameLexicon().Names().size());
}

}  // namespace

BENCHMARK(BM_FirstUseOfTheLexicon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CuratedRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CuratedOverLibrary)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return velorin::bench::RunBenchmarks(argc, argv, {.speeds = {}, .costs = {}},
                                         {{"BM_CuratedOverLibrary", "over_library", 1.5}});
}
