// Names scored per second with the character tables beside the same scoring
// over std::unordered_map read once from the carried texts (building them is
// timed on its own) and over scans of the texts (std::string_view::find, and
// a character-by-character loop), and the heap allocations per name once
// warm (expected 0: scoring works on views and small texts only).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "BenchmarkTargets.h"
#include "HashMapLookups.h"
#include "LinearScanLookups.h"
#include "NameSamples.h"
#include "numerology/NameScore.h"
#include "platform/Random.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

using velorin::NameToScore;

// Random names with every kind of input: one to three characters, a fixed
// character at any position or none, birth dates across a century, and any
// first lacking element or none.
struct NameSample {
    std::vector<std::string> givenNames;
    std::vector<NameToScore> names;
};

const NameSample& Sample() {
    static const NameSample sample = [] {
        static const std::vector<std::string> characters = velorin::CommonCharacters(7);
        static constexpr std::optional<velorin::Element> kLacking[] = {std::nullopt,           velorin::Element::Metal,
                                                                       velorin::Element::Wood, velorin::Element::Water,
                                                                       velorin::Element::Fire, velorin::Element::Earth};
        velorin::RandomSource random(2016);
        auto pick = [&](auto& pool) -> decltype(auto) {
            return pool[static_cast<std::size_t>(random.Between(0, static_cast<long long>(std::size(pool)) - 1))];
        };
        NameSample result;
        const int count = 4096;
        result.givenNames.reserve(count);  // the names view these texts
        for (int i = 0; i < count; ++i) {
            NameToScore name;
            name.surname = pick(velorin::kSurnames);
            const int givenCount = static_cast<int>(random.Between(1, 3));
            std::string given;
            for (int c = 0; c < givenCount; ++c) given += pick(characters);
            const int fixedPosition = static_cast<int>(random.Between(1, 3));
            if (givenCount > 1 && random.Between(0, 1) == 1) name.fixedPosition = std::min(fixedPosition, givenCount);
            name.birthDate = {static_cast<int>(random.Between(velorin::kFirstBirthYear, velorin::kLastBirthYear)),
                              static_cast<int>(random.Between(1, 12)),
                              static_cast<int>(random.Between(1, 28)), 0, 0};
            name.lackingElement = pick(kLacking);
            result.givenNames.push_back(std::move(given));
            name.givenName = result.givenNames.back();
            result.names.push_back(name);
        }
        return result;
    }();
    return sample;
}

template <velorin::Scan scan>
const velorin::ScoreLookups kLinearScans{velorin::LinearGridStrokeCount<scan>, velorin::LinearSurnameStrokes<scan>,
                                         velorin::LinearPronunciationElement<scan>,
                                         velorin::ScoreLookups::Carried().luckOf};

void ScoreNames(benchmark::State& state, const velorin::ScoreLookups& lookups) {
    const auto& names = Sample().names;
    for (const NameToScore& name : names) benchmark::DoNotOptimize(ScoreName(name, lookups));  // warm
    std::size_t next = 0;
    const long long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScoreName(names[next], lookups));
        next = next + 1 == names.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations_per_name"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

const velorin::ScoreLookups kHashMaps{velorin::HashGridStrokeCount, velorin::HashSurnameStrokes,
                                      velorin::HashPronunciationElement, velorin::ScoreLookups::Carried().luckOf};

// What the hash-map baseline pays once, before its first name.
void BM_BuildHashMaps(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(velorin::BuildHashMaps());
}

void BM_ScoreTables(benchmark::State& state) { ScoreNames(state, velorin::ScoreLookups::Carried()); }
void BM_ScoreHashMaps(benchmark::State& state) { ScoreNames(state, kHashMaps); }
void BM_ScoreFindScan(benchmark::State& state) { ScoreNames(state, kLinearScans<velorin::Scan::StdFind>); }
void BM_ScoreCharacterLoopScan(benchmark::State& state) {
    ScoreNames(state, kLinearScans<velorin::Scan::CharacterLoop>);
}

}  // namespace

BENCHMARK(BM_BuildHashMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScoreTables);
BENCHMARK(BM_ScoreHashMaps);
BENCHMARK(BM_ScoreFindScan);
BENCHMARK(BM_ScoreCharacterLoopScan);

int main(int argc, char** argv) {
    return velorin::bench::RunBenchmarks(argc, argv,
                                         {.speeds = {{"BM_ScoreTables", "BM_ScoreHashMaps", 1},
                                                     {"BM_ScoreTables", "BM_ScoreFindScan", 100}},
                                          .costs = {}});
}
