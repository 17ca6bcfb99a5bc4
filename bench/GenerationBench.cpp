// A full 5,000-name generation run in the core beside scoring the same 5,000
// names alone: what the loop, the composing, the repeat test and the
// candidates add to the scoring.
#include <benchmark/benchmark.h>

#include "NameSamples.h"
#include "QuietGenerationRun.h"
#include "generation/GenerationRun.h"
#include "numerology/NameScore.h"
#include "platform/Random.h"

namespace {

constexpr int kNames = velorin::kBenchmarkRunNames;

velorin::PreparedRun Run() {
    velorin::PreparedRun run;
    run.surname = "张";
    std::string lines;  // about 420 entries, as the shipped libraries
    for (const std::string& character : velorin::CommonCharacters(9)) lines += character + "\n";
    run.library = velorin::CharacterLibrary::FromContent(lines);
    run.lacking.Insert(velorin::Element::Wood);
    run.birthDate = velorin::kDefaultBirthDate;
    run.seed = velorin::kBenchmarkRunSeed;
    run.nameLimit = kNames;
    return run;
}

void BM_GenerationRun(benchmark::State& state) {
    const velorin::PreparedRun run = Run();
    for (auto _ : state) velorin::RunQuietly(run);
    state.SetItemsProcessed(state.iterations() * kNames);
}

// The names of that run, drawn the same way.
struct SameNames {
    std::vector<std::string> givens;
    std::vector<velorin::NameToScore> names;
};

const SameNames& NamesOf(const velorin::PreparedRun& run) {
    static const SameNames same = [&] {
        SameNames result;
        velorin::RandomSource random(run.seed);
        const auto last = static_cast<long long>(run.library.size()) - 1;
        const velorin::NameSettings settings;
        result.givens.reserve(kNames);  // the names view these texts
        for (int i = 0; i < kNames; ++i) {
            velorin::NameToScore name;
            name.surname = run.surname;
            std::string given;
            for (int c = 0; c < settings.givenCount; ++c)
                given += run.library[static_cast<std::size_t>(random.Between(0, last))];
            result.givens.push_back(std::move(given));
            name.givenName = result.givens.back();
            name.birthDate = run.birthDate;
            name.lackingElement = run.lacking.First();
            result.names.push_back(name);
        }
        return result;
    }();
    return same;
}

void ScoreAll(const SameNames& same) {
    for (const velorin::NameToScore& name : same.names) benchmark::DoNotOptimize(ScoreName(name));
}

void BM_ScoreTheSameNames(benchmark::State& state) {
    const SameNames& same = NamesOf(Run());
    for (auto _ : state) ScoreAll(same);
    state.SetItemsProcessed(state.iterations() * kNames);
}

// The two above taken in turn, so that the ratio of their CPU times holds
// while other work on the machine comes and goes.
void BM_RunOverScoring(benchmark::State& state) {
    const velorin::PreparedRun run = Run();
    const SameNames& same = NamesOf(run);
    state.counters["run_over_scoring"] =
        velorin::SecondOverFirst(state, [&] { ScoreAll(same); }, [&] { velorin::RunQuietly(run); });
}

}  // namespace

BENCHMARK(BM_GenerationRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreTheSameNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOverScoring)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
