// The homophone guard hears a name in time that grows with its length and no
// faster: each run it tries is no longer than the longest listed word. A
// report of a name with a surname of 40,000 characters is answered within a
// second.
#include <benchmark/benchmark.h>

#include "BenchmarkTargets.h"
#include "NameSamples.h"
#include "evaluation/ReportLines.h"
#include "evaluation/Homophones.h"

namespace velorin {
namespace {

// A given name of `length` common characters, with 逸群 (猪一群 after 朱)
// and 金兵 (神经病 after 沈) among them so that words are found along the way.
std::string LongGivenName(std::size_t length) {
    const std::vector<std::string> characters = CommonCharacters(7);
    const std::vector<std::string> planted = {"逸", "群", "沈", "金", "兵"};
    std::string given;
    for (std::size_t i = 0; i < length; ++i) {
        given += i % 50 < planted.size() ? planted[i % 50] : characters[(i * 13) % characters.size()];
    }
    return given;
}

void BM_HomophonesOfName(benchmark::State& state) {
    const std::size_t length = static_cast<std::size_t>(state.range(0));
    const std::vector<ReadCharacter> name = ReadName("朱", LongGivenName(length - 1));
    benchmark::DoNotOptimize(HomophonesOf(name));  // reads the list once
    for (auto _ : state) benchmark::DoNotOptimize(HomophonesOf(name));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(length));  // per character
}
BENCHMARK(BM_HomophonesOfName)->Arg(3)->Arg(300)->Arg(30000)->Unit(benchmark::kMicrosecond);

void BM_ReportOfHugeSurname(benchmark::State& state) {
    NameOrigin name;
    name.surname = LongGivenName(40000);
    name.givenName = "伟";
    name.givenCount = 1;
    for (auto _ : state) benchmark::DoNotOptimize(ReportLinesOf(name));
}
BENCHMARK(BM_ReportOfHugeSurname)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velorin

int main(int argc, char** argv) {
    // Per character, a name of 30,000 costs what one of 300 does: the
    // budgets are the same, and a report of a 40,000-character surname stays
    // under a second.
    return velorin::bench::RunBenchmarks(
        argc, argv,
        {.speeds = {},
         .costs = {{"BM_HomophonesOfName/300", 0.002},
                   {"BM_HomophonesOfName/30000", 0.002},
                   {"BM_ReportOfHugeSurname", 1000.0}}});
}
