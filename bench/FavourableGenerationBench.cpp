// A 5,000-name run that keeps only names whose characters match the birth
// chart's 喜用神 ("名字五行合喜用神") against an ordinary run over the same
// shipped boys' library, with the same seed, birth date and inputs. The ratio
// is CPU time against CPU time, the two runs taken in turn within one
// benchmark so that it holds while the machine is busy. The favourable run
// works out its chart's day master at its start, as StartGeneration does, so
// that this is part of its cost; that step is also shown on its own.
#include <benchmark/benchmark.h>

#include "BenchmarkTargets.h"
#include "QuietGenerationRun.h"
#include "birthchart/DayMaster.h"
#include "birthchart/ElementBalance.h"
#include "generation/GenerationRun.h"

namespace {

// A favourable run may cost at most this many ordinary runs.
constexpr double kMostOverOrdinary = 1.3;

// Born 丙申 壬辰 丁亥 癸卯: 喜用神 木 火, 忌神 水.
velorin::PreparedRun OrdinaryRun() {
    velorin::PreparedRun run = velorin::ShippedLibraryRun();
    run.lacking = velorin::ElementBalanceOf(velorin::MomentOf(run.birthDate)).lacking;
    return run;
}

velorin::DayMaster DayMasterOfTheRun(const velorin::PreparedRun& run) {
    return velorin::DayMasterOf(*velorin::FourPillarsOf(velorin::MomentOf(run.birthDate)));
}

// Both kinds of run start from a copy, so that copying weighs alike.
int RunOnce(const velorin::PreparedRun& ordinary, bool favourable) {
    velorin::PreparedRun run = ordinary;
    if (favourable) run.favourableFor = DayMasterOfTheRun(run);
    return velorin::RunQuietly(run);
}

void BM_DayMasterOfTheBirthDate(benchmark::State& state) {
    const velorin::PreparedRun run = OrdinaryRun();
    for (auto _ : state) benchmark::DoNotOptimize(DayMasterOfTheRun(run));
}

void Run(benchmark::State& state, bool favourable) {
    const velorin::PreparedRun run = OrdinaryRun();
    int listed = 0;
    for (auto _ : state) listed = RunOnce(run, favourable);
    state.counters["listed"] = listed;
}

void BM_OrdinaryRun(benchmark::State& state) { Run(state, false); }
void BM_FavourableRun(benchmark::State& state) { Run(state, true); }

void BM_FavourableOverOrdinary(benchmark::State& state) {
    const velorin::PreparedRun run = OrdinaryRun();
    state.counters["over_ordinary"] =
        velorin::SecondOverFirst(state, [&] { RunOnce(run, false); }, [&] { RunOnce(run, true); });
}

}  // namespace

BENCHMARK(BM_DayMasterOfTheBirthDate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrdinaryRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavourableRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavourableOverOrdinary)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return velorin::bench::RunBenchmarks(argc, argv, {.speeds = {}, .costs = {}},
                                         {{"BM_FavourableOverOrdinary", "over_ordinary", kMostOverOrdinary}});
}
