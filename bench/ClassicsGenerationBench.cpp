// A run of 典籍名句 (names taken from the lines of the classics) against a run
// of 字库组合 over the shipped boys' library, each as a click on the start
// button makes it: the same surname, sex, two-character names, birth date,
// seed and limit of 5,000 names, prepared by StartGeneration (the library run
// reads its file, the classics run takes the pairs of the source index that
// stand side by side in a line of its book and suit its sex) and then run. A classics run ends sooner when
// its book offers fewer names than the limit: it lists them all and stops on
// repeats, as a library run does that has made all its names. The ratio is CPU
// time against CPU time, the two runs taken in turn within one benchmark; the
// target is at most 2. The index is carried as arrays written at build time,
// so no process reads it; what the first classics run of a session pays once,
// numbering the index's pairs and gathering those that stand side by side for
// the book and sex (kept for the later runs, which copy them), is shown on its
// own: the program's start and `evaluate` of a name given by the user never
// gather them.
#include <benchmark/benchmark.h>

#include <string_view>

#include "BenchmarkTargets.h"
#include "QuietGenerationRun.h"
#include "embedded/ClassicalSourceIndex.h"
#include "evaluation/ClassicalSources.h"
#include "generation/ClassicNames.h"
#include "generation/GenerationRun.h"

namespace {

using velorin::QuietControls;
using velorin::ThreadSeconds;

constexpr int kNames = 5000;
constexpr std::uint64_t kSeed = 201655;

velorin::GenerationRequest Request(velorin::NamePool pool, std::string_view book) {
    velorin::GenerationRequest request;
    request.surname = "张";
    request.sex = velorin::Sex::Boy;
    request.libraryFolders = {VELORIN_SOURCE_DIR "/data"};
    request.seed = kSeed;
    request.nameLimit = kNames;
    request.pool = pool;
    request.book = book;
    return request;
}

// Names made (listed and repeats); -1 when the run could not start.
int RunOnce(velorin::NamePool pool, std::string_view book = {}) {
    const velorin::GenerationStart start = velorin::StartGeneration(Request(pool, book), {});
    if (start.refusal) return -1;
    QuietControls controls;
    const velorin::GenerationOutcome outcome = GenerateNames(start.run, controls);
    benchmark::DoNotOptimize(outcome);
    return outcome.namesMade;
}

void Run(benchmark::State& state, velorin::NamePool pool, std::string_view book) {
    int made = 0;
    for (auto _ : state) made = RunOnce(pool, book);
    if (made < 0) state.SkipWithError("the run does not start (no names to draw)");
    state.counters["made"] = made;
}

void BM_LibraryRun(benchmark::State& state) { Run(state, velorin::NamePool::Library, {}); }
void BM_ClassicsRunEveryBook(benchmark::State& state) { Run(state, velorin::NamePool::Classics, {}); }
void BM_ClassicsRunShijing(benchmark::State& state) { Run(state, velorin::NamePool::Classics, "诗经"); }

// The classics run over every book against the library run, each with the
// limit of 5,000 names made; the classics run, whose book offers fewer names,
// ends on repeats, so the ratio is of CPU time per name made (the start of
// each run included).
void BM_ClassicsOverLibrary(benchmark::State& state) {
    double librarySeconds = 0, classicsSeconds = 0;
    int libraryMade = 0, classicsMade = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        libraryMade += RunOnce(velorin::NamePool::Library);
        const double between = ThreadSeconds();
        const int made = RunOnce(velorin::NamePool::Classics);
        if (made < 0) {
            state.SkipWithError("the classics run does not start (no names to draw)");
            return;
        }
        classicsMade += made;
        librarySeconds += between - start;
        classicsSeconds += ThreadSeconds() - between;
    }
    state.counters["over_library"] = (classicsSeconds / classicsMade) / (librarySeconds / libraryMade);
}

// What the first sourced or classics run of a session pays once: numbering
// the carried index's pairs and finding those that stand side by side, here
// on an index of its own each time, so that nothing is kept between turns.
void BM_FirstGatheringOfThePairs(benchmark::State& state) {
    std::size_t names = 0;
    for (auto _ : state) {
        const velorin::ClassicalSourceIndex index(velorin::embedded::ClassicalSourceIndex(),
                                                  velorin::source_index::kCarried);
        names = velorin::ClassicNames({}, velorin::SuitedSex::Boy, index).size();
    }
    state.counters["names"] = static_cast<double>(names);
}

}  // namespace

BENCHMARK(BM_FirstGatheringOfThePairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicsRunEveryBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicsRunShijing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicsOverLibrary)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return velorin::bench::RunBenchmarks(argc, argv, {.speeds = {}, .costs = {}},
                                         {{"BM_ClassicsOverLibrary", "over_library", 2.0}});
}
