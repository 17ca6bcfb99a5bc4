// A 5,000-name run that takes only names with classical sources ("只取有出处的
// 名字"), and one that leaves out homophones and polyphones ("避开谐音和多音字"),
// each against an ordinary run over the same shipped boys' library with the
// same seed and inputs. The ratios are CPU time against CPU time, taken in
// turn within one benchmark so that they hold while the machine is busy.
// The first use of the source index (by a report, and by a sourced run) and
// of the homophone list (reading the carried texts) is shown on its own.
#include <benchmark/benchmark.h>

#include "QuietGenerationRun.h"
#include "embedded/ClassicalSourceIndex.h"
#include "embedded/HomophoneList.h"
#include "evaluation/ClassicalSources.h"
#include "evaluation/HomophoneList.h"
#include "generation/CharacterLibrary.h"
#include "generation/GenerationRun.h"

namespace {

velorin::PreparedRun OrdinaryRun() {
    velorin::PreparedRun run = velorin::ShippedLibraryRun();
    run.lacking.Insert(velorin::Element::Wood);
    return run;
}

// A sourced run prepares its pairs at the start, as StartGeneration does, so
// that preparation is part of its cost. Every kind of run starts from a copy,
// so that copying weighs alike.
int RunOnce(const velorin::PreparedRun& ordinary, bool sourced, bool avoid) {
    velorin::PreparedRun run = ordinary;
    if (sourced) run.sourced = velorin::SourcedLibraryOf(run.library);
    run.avoidAmiss = avoid;
    return velorin::RunQuietly(run);
}

void Run(benchmark::State& state, bool sourced, bool avoid) {
    const velorin::PreparedRun run = OrdinaryRun();
    int listed = 0;
    for (auto _ : state) listed = RunOnce(run, sourced, avoid);
    state.counters["listed"] = listed;
}

void BM_OrdinaryRun(benchmark::State& state) { Run(state, false, false); }
void BM_SourcedRun(benchmark::State& state) { Run(state, true, false); }
void BM_AvoidingRun(benchmark::State& state) { Run(state, false, true); }

// The ordinary run and the other one in turn; the counter is their ratio.
void Ratio(benchmark::State& state, bool sourced, bool avoid) {
    const velorin::PreparedRun run = OrdinaryRun();
    state.counters["over_ordinary"] = velorin::SecondOverFirst(
        state, [&] { RunOnce(run, false, false); }, [&] { RunOnce(run, sourced, avoid); });
}

void BM_SourcedOverOrdinary(benchmark::State& state) { Ratio(state, true, false); }
void BM_AvoidingOverOrdinary(benchmark::State& state) { Ratio(state, false, true); }

// What the first report of a session pays once for its "出处" line: reading
// the carried index and finding one pair.
void BM_FirstUseOfTheSourceIndex(benchmark::State& state) {
    for (auto _ : state) {
        const velorin::ClassicalSourceIndex index(velorin::embedded::ClassicalSourceIndex());
        benchmark::DoNotOptimize(index.SourcesOf("浩然"));
    }
}

// What the first sourced run of a session pays once: reading the index and
// numbering its pairs for the library.
void BM_FirstSourcedRunOfTheSourceIndex(benchmark::State& state) {
    const velorin::CharacterLibrary library = velorin::ShippedBoysLibrary();
    for (auto _ : state) {
        const velorin::ClassicalSourceIndex index(velorin::embedded::ClassicalSourceIndex());
        benchmark::DoNotOptimize(velorin::SourcedLibraryOf(library, index));
    }
}

void BM_FirstUseOfTheHomophoneList(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(velorin::HomophoneList(velorin::embedded::HomophoneList()));
}

}  // namespace

BENCHMARK(BM_FirstUseOfTheSourceIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSourcedRunOfTheSourceIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstUseOfTheHomophoneList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaryRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourcedRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvoidingRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SourcedOverOrdinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvoidingOverOrdinary)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
