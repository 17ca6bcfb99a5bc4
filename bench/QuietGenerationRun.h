#pragma once
// What the generation benchmarks share: a 5,000-name run over the shipped
// boys' library, a run's controls that change nothing and only count the
// listed names, and two kinds of run taken in turn, for ratios of CPU time
// that hold while other work on the machine comes and goes.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "generation/CharacterLibrary.h"
#include "generation/GenerationRun.h"

namespace velorin {

inline constexpr int kBenchmarkRunNames = 5000;
inline constexpr std::uint64_t kBenchmarkRunSeed = 201655;

// Default inputs: two drawn characters, no fixed character, candidates from 75.
struct QuietControls : GenerationControls {
    int listed = 0;
    NameSettings CurrentSettings() override { return {}; }
    void ListName(const ListedName&) override { ++listed; }
    bool StopRequested() override { return false; }
    void ProcessPendingEvents(int) override {}
};

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline CharacterLibrary ShippedBoysLibrary() {
    std::ifstream file(VELORIN_SOURCE_DIR "/data/zm.fne", std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    return CharacterLibrary::FromContent(content);
}

// 张 over the shipped boys' library, born on the window's default date, with
// a fixed seed; what the chart lacks is the caller's to say.
inline PreparedRun ShippedLibraryRun() {
    PreparedRun run;
    run.surname = "张";
    run.library = ShippedBoysLibrary();
    run.birthDate = kDefaultBirthDate;
    run.seed = kBenchmarkRunSeed;
    run.nameLimit = kBenchmarkRunNames;
    return run;
}

// The names `run` lists.
inline int RunQuietly(const PreparedRun& run) {
    QuietControls controls;
    benchmark::DoNotOptimize(GenerateNames(run, controls));
    return controls.listed;
}

// `first` then `second` in every iteration; the CPU time of all the seconds
// over that of all the firsts.
template <typename First, typename Second>
double SecondOverFirst(benchmark::State& state, First first, Second second) {
    double firstSeconds = 0, secondSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        first();
        const double between = ThreadSeconds();
        second();
        firstSeconds += between - start;
        secondSeconds += ThreadSeconds() - between;
    }
    return firstSeconds > 0 ? secondSeconds / firstSeconds : 0;
}

}  // namespace velorin
