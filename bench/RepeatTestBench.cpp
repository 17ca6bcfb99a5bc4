// The repeat test of a run: every name a run makes is added to the
// std::unordered_set of the names listed before it. The same names in the
// order a 5,000-name run over the shipped boys' library draws them, beside
// the whole run, to show what share of a run the test takes. (A hand-written
// open-addressing table of hashes saved about 7% of a run's CPU time once its
// memory was warm, and cost more than the set when it was not: not enough to
// keep it.)
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "QuietGenerationRun.h"
#include "platform/Random.h"

namespace {

constexpr int kNames = velorin::kBenchmarkRunNames;

// The full names of the run, drawn as it draws them, repeats included.
const std::vector<std::string>& RunNames() {
    static const std::vector<std::string> names = [] {
        const velorin::PreparedRun run = velorin::ShippedLibraryRun();
        velorin::RandomSource random(run.seed);
        const auto last = static_cast<long long>(run.library.size()) - 1;
        std::vector<std::string> result;
        result.reserve(kNames);
        for (int i = 0; i < kNames; ++i) {
            std::string name = run.surname;
            for (int c = 0; c < velorin::NameSettings{}.givenCount; ++c)
                name += run.library[static_cast<std::size_t>(random.Between(0, last))];
            result.push_back(std::move(name));
        }
        return result;
    }();
    return names;
}

void AddToUnorderedSet(const std::vector<std::string>& names) {
    std::unordered_set<std::string> listed;
    listed.reserve(names.size());
    for (const std::string& name : names) benchmark::DoNotOptimize(listed.insert(name).second);
}

// First use: the names drawn and the library read, outside the timed loops below.
void BM_FirstUse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RunNames().size());
}

void BM_UnorderedSet(benchmark::State& state) {
    const std::vector<std::string>& names = RunNames();
    for (auto _ : state) AddToUnorderedSet(names);
    state.SetItemsProcessed(state.iterations() * kNames);
}

// The whole run over its repeat test alone, taken in turn so that the ratio
// of their CPU times holds while other work on the machine comes and goes.
void BM_RunOverUnorderedSet(benchmark::State& state) {
    const std::vector<std::string>& names = RunNames();
    const velorin::PreparedRun run = velorin::ShippedLibraryRun();
    state.counters["run_over_set"] = velorin::SecondOverFirst(
        state, [&] { AddToUnorderedSet(names); }, [&] { velorin::RunQuietly(run); });
}

}  // namespace

BENCHMARK(BM_FirstUse)->Iterations(1);
BENCHMARK(BM_UnorderedSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RunOverUnorderedSet)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
