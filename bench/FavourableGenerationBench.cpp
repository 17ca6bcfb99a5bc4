// A 5,000-name run that keeps only names whose characters match the birth
// chart's 喜用神 ("名字五行合喜用神") against an ordinary run over the same
// shipped boys' library, with the same seed, birth date and inputs. The ratio
// is CPU time against CPU time, the two runs taken in turn within one
// benchmark so that it holds while the machine is busy. The favourable run
// works out its chart's day master at its start, as StartGeneration does, so
// that this is part of its cost; that step is also shown on its own.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "QuietGenerationRun.h"
#include "birthchart/DayMaster.h"
#include "birthchart/ElementBalance.h"
#include "generation/CharacterLibrary.h"
#include "generation/GenerationRun.h"

namespace {

using velorin::QuietControls;
using velorin::ThreadSeconds;

constexpr int kNames = 5000;
constexpr std::uint64_t kSeed = 201655;
// A favourable run may cost at most this many ordinary runs.
constexpr double kMostOverOrdinary = 1.3;

velorin::CharacterLibrary ShippedBoysLibrary() {
    std::ifstream file(VELORIN_SOURCE_DIR "/data/zm.fne", std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    return velorin::CharacterLibrary::FromContent(content);
}

velorin::PreparedRun OrdinaryRun() {
    velorin::PreparedRun run;
    run.surname = "张";
    run.library = ShippedBoysLibrary();
    run.birthDate = velorin::kDefaultBirthDate;  // 丙申 壬辰 丁亥 癸卯: 喜用神 木 火, 忌神 水
    run.lacking = velorin::ElementBalanceOf(velorin::MomentOf(run.birthDate)).lacking;
    run.seed = kSeed;
    run.nameLimit = kNames;
    return run;
}

velorin::DayMaster DayMasterOfTheRun(const velorin::PreparedRun& run) {
    return velorin::DayMasterOf(*velorin::FourPillarsOf(velorin::MomentOf(run.birthDate)));
}

int RunOnce(const velorin::PreparedRun& ordinary, bool favourable) {
    velorin::PreparedRun run = ordinary;
    if (favourable) run.favourableFor = DayMasterOfTheRun(run);
    QuietControls controls;
    benchmark::DoNotOptimize(GenerateNames(run, controls));
    return controls.listed;
}

void BM_DayMasterOfTheBirthDate(benchmark::State& state) {
    const velorin::PreparedRun run = OrdinaryRun();
    for (auto _ : state) benchmark::DoNotOptimize(DayMasterOfTheRun(run));
}

void BM_OrdinaryRun(benchmark::State& state) {
    const velorin::PreparedRun run = OrdinaryRun();
    int listed = 0;
    for (auto _ : state) listed = RunOnce(run, false);
    state.counters["listed"] = listed;
}

void BM_FavourableRun(benchmark::State& state) {
    const velorin::PreparedRun run = OrdinaryRun();
    int listed = 0;
    for (auto _ : state) listed = RunOnce(run, true);
    state.counters["listed"] = listed;
}

double favourableOverOrdinary = 0;

// The ordinary run and the favourable one in turn; the counter is their ratio.
void BM_FavourableOverOrdinary(benchmark::State& state) {
    const velorin::PreparedRun run = OrdinaryRun();
    double ordinarySeconds = 0, favourableSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        RunOnce(run, false);
        const double between = ThreadSeconds();
        RunOnce(run, true);
        ordinarySeconds += between - start;
        favourableSeconds += ThreadSeconds() - between;
    }
    favourableOverOrdinary = favourableSeconds / ordinarySeconds;
    state.counters["over_ordinary"] = favourableOverOrdinary;
}

}  // namespace

BENCHMARK(BM_DayMasterOfTheBirthDate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrdinaryRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavourableRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavourableOverOrdinary)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (favourableOverOrdinary > 0) {
        std::printf(
            "\nTarget (CPU time, ratio within this run):\n  a favourable run costs %.2fx an ordinary run "
            "(target <= %.1fx): %s\n",
            favourableOverOrdinary, kMostOverOrdinary, favourableOverOrdinary <= kMostOverOrdinary ? "met" : "NOT MET");
    }
    benchmark::Shutdown();
    return 0;
}
