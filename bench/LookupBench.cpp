// Lookups per second of the character lookups beside std::unordered_map read
// once from the same carried texts (building them is timed on its own) and
// beside scans of the texts (std::string_view::find, and a
// character-by-character loop), over characters spread across GB2312.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchmarkTargets.h"
#include "HashMapLookups.h"
#include "LinearScanLookups.h"
#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"
#include "lookups/PinyinTable.h"
#include "text/GbkCodec.h"

namespace {

// Every 47th GB2312 character: common characters early in the tables and rare
// ones late, as the names of a generation run draw them.
const std::vector<std::string>& SampleCharacters() {
    static const std::vector<std::string> sample = [] {
        std::vector<std::string> characters;
        for (int code = 0; code < 72 * 94; code += 47) {
            const char bytes[] = {static_cast<char>(0xB0 + code / 94), static_cast<char>(0xA1 + code % 94)};
            characters.push_back(velorin::text::GbkToUtf8(std::string_view(bytes, 2)).text);
        }
        return characters;
    }();
    return sample;
}

template <auto Lookup>
void BM_Lookup(benchmark::State& state) {
    const auto& sample = SampleCharacters();
    benchmark::DoNotOptimize(Lookup(sample.front()));  // a baseline's maps are built before the timing
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Lookup(sample[next]));
        next = next + 1 == sample.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// What the hash-map baseline pays once, before its first lookup.
void BM_BuildHashMaps(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(velorin::BuildHashMaps());
}

}  // namespace

BENCHMARK(BM_BuildHashMaps)->Unit(benchmark::kMillisecond);

// Each lookup beside its hash map and the two scans of its text.
#define VELORIN_LOOKUP_ROWS(lookup, hash, scan)                                         \
    BENCHMARK(BM_Lookup<velorin::lookup>)->Name(#lookup "/tables");                     \
    BENCHMARK(BM_Lookup<velorin::hash>)->Name(#lookup "/hash-map");                     \
    BENCHMARK(BM_Lookup<velorin::scan<velorin::Scan::StdFind>>)->Name(#lookup "/find"); \
    BENCHMARK(BM_Lookup<velorin::scan<velorin::Scan::CharacterLoop>>)->Name(#lookup "/character-loop")

VELORIN_LOOKUP_ROWS(GridStrokeCount, HashGridStrokeCount, LinearGridStrokeCount);
VELORIN_LOOKUP_ROWS(KangxiStrokeCount, HashKangxiStrokeCount, LinearKangxiStrokeCount);
VELORIN_LOOKUP_ROWS(FallbackStrokeCount, HashFallbackStrokeCount, LinearFallbackStrokeCount);
VELORIN_LOOKUP_ROWS(PronunciationElement, HashPronunciationElement, LinearPronunciationElement);
VELORIN_LOOKUP_ROWS(CarriedFirstReading, HashFirstReading, LinearFirstReading);
// The report's meaning and registration lines: the knowledge holds a
// character's meaning and readings, the levels every character of the table.
BENCHMARK(BM_Lookup<velorin::KnowledgeOf>)->Name("KnowledgeOf/indexed");
BENCHMARK(BM_Lookup<velorin::StandardLevel>)->Name("StandardLevel/indexed");

int main(int argc, char** argv) {
    velorin::bench::Targets targets;
    for (const char* lookup : {"GridStrokeCount", "KangxiStrokeCount", "FallbackStrokeCount", "PronunciationElement",
                               "CarriedFirstReading"}) {
        targets.speeds.push_back({std::string(lookup) + "/tables", std::string(lookup) + "/hash-map", 1});
        targets.speeds.push_back({std::string(lookup) + "/tables", std::string(lookup) + "/find", 1});
    }
    return velorin::bench::RunBenchmarks(argc, argv, targets);
}
