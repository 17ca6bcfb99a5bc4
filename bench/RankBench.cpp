// Ranking every name of a 500-character library: the 250,000 ordered pairs
// scored and the best 100 sorted out (at most 50 ms), beside the 500 single
// names and the 500 names around a fixed character.
#include <benchmark/benchmark.h>

#include "BenchmarkTargets.h"
#include "NameSamples.h"
#include "birthchart/ElementBalance.h"
#include "generation/NameRanking.h"

namespace {

// 500 common characters spread over GB2312's first level, as a library; the
// birth chart of 4 February 2024 at 17:00 lacks 水.
velorin::PreparedRun FiveHundredCharacterRun() {
    velorin::PreparedRun run;
    run.surname = "张";
    std::vector<std::string> characters = velorin::CommonCharacters(7);
    characters.resize(500);
    std::string content;
    for (const std::string& character : characters) content += character + "\n";
    run.library = velorin::CharacterLibrary::FromContent(content);
    run.fixedCharacter = "德";
    run.birthDate = {2024, 2, 4, 17, 0};
    run.lacking = velorin::ElementBalanceOf(velorin::DateTime::FromParts(2024, 2, 4, 17)).lacking;
    return run;
}

void Rank(benchmark::State& state, int givenCount, bool fixed) {
    const velorin::PreparedRun run = FiveHundredCharacterRun();
    velorin::NameSettings settings;
    settings.givenCount = givenCount;
    settings.fixedCharacterTicked = fixed;
    for (auto _ : state) benchmark::DoNotOptimize(velorin::RankNames(run, settings, 100));
    state.counters["names"] = static_cast<double>(velorin::RankedNameCount(run, settings).value_or(0));
}

void BM_RankPairs(benchmark::State& state) { Rank(state, 2, false); }
void BM_RankSingles(benchmark::State& state) { Rank(state, 1, false); }
void BM_RankAroundFixedCharacter(benchmark::State& state) { Rank(state, 2, true); }

}  // namespace

BENCHMARK(BM_RankPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankSingles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankAroundFixedCharacter)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return velorin::bench::RunBenchmarks(argc, argv, {.speeds = {}, .costs = {{"BM_RankPairs", 50.0}}});
}
