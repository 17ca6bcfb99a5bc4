// Ranking every name of a library against the plainest loop that gives the
// same scores. The 500-character library makes 250,000 ordered pairs: ranked
// and the best 100 sorted out (at most 50 ms), beside the 500 single names
// and the 500 names around a fixed character. The tight loop scores the same
// pairs from flat arrays of the stroke count and element of each library
// character into a histogram of scores and base scores; before it is timed,
// that histogram is checked against the whole ranking's. Rank and tight loop
// are also taken in turn within one benchmark: ranking costs at most 3× the
// loop. A 5,000-character library (25 million pairs, the most a ranking
// takes) is ranked in at most 1 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "BenchmarkTargets.h"
#include "NameSamples.h"
#include "QuietGenerationRun.h"
#include "birthchart/ElementBalance.h"
#include "generation/NameRanking.h"
#include "lookups/CharacterLookups.h"
#include "numerology/NameScore.h"

namespace {

constexpr std::size_t kTop = 100;

// Characters spread over GB2312 as a library; the birth chart of 4 February
// 2024 at 17:00 lacks 水.
velorin::PreparedRun RunOver(const std::vector<std::string>& characters) {
    velorin::PreparedRun run;
    run.surname = "张";
    std::string content;
    for (const std::string& character : characters) content += character + "\n";
    run.library = velorin::CharacterLibrary::FromContent(content);
    run.fixedCharacter = "德";
    run.birthDate = {2024, 2, 4, 17, 0};
    run.lacking = velorin::ElementBalanceOf(velorin::DateTime::FromParts(2024, 2, 4, 17)).lacking;
    return run;
}

// 500 common characters, every seventh of GB2312's first level.
velorin::PreparedRun FiveHundredCharacterRun() {
    std::vector<std::string> characters = velorin::CommonCharacters(7);
    characters.resize(500);
    return RunOver(characters);
}

velorin::PreparedRun FiveThousandCharacterRun() { return RunOver(velorin::Gb2312Characters(5000)); }

velorin::NameSettings Settings(int givenCount, bool fixed) {
    velorin::NameSettings settings;
    settings.givenCount = givenCount;
    settings.fixedCharacterTicked = fixed;
    return settings;
}

// How many names have each score and base score.
constexpr int kScores = velorin::kTopScore + 1;
using ScoreHistogram = std::vector<std::size_t>;  // by score × kScores + base
std::size_t HistogramIndex(int score, int base) { return static_cast<std::size_t>(score * kScores + base); }

// Every ordered pair of a library's characters scored as two-character names
// without a fixed character, in the plainest way: per character its grid
// strokes and element in flat arrays, per grid number its points in a table.
class TightLoop {
public:
    explicit TightLoop(const velorin::PreparedRun& run)
        : lacking_(ElementCode(run.lacking.First())), histogram_(kScores * kScores) {
        const velorin::SurnameStrokes family = velorin::SurnameGridStrokes(run.surname);
        familyLast_ = family.last;
        familyTotal_ = family.total;
        heaven_ = family.total + 1;  // a single surname
        adjustment_ = velorin::BirthDateAdjustment(run.birthDate.year, run.birthDate.month, run.birthDate.day);
        for (std::size_t i = 0; i < run.library.size(); ++i) {
            strokes_.push_back(velorin::GridStrokeCount(run.library[i]));
            elements_.push_back(ElementCode(velorin::ScoreLookups::Carried().pronunciationElement(run.library[i])));
        }
        for (int number = -kOffset; number < kGridNumbers - kOffset; ++number) {
            for (int kind = 0; kind < 4; ++kind) {
                points_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number + kOffset)] =
                    velorin::PointsOf(static_cast<velorin::GridKind>(kind), velorin::LuckOf(number));
            }
        }
    }

    const ScoreHistogram& Run() {
        std::ranges::fill(histogram_, 0);
        const std::size_t characters = strokes_.size();
        for (std::size_t first = 0; first < characters; ++first) {
            const int person = familyLast_ + strokes_[first];
            const int personPoints = Points(0, person);
            const bool firstSupplies = lacking_ != 0 && elements_[first] == lacking_;
            for (std::size_t second = 0; second < characters; ++second) {
                const int earth = strokes_[first] + strokes_[second];
                const int total = familyTotal_ + earth;
                const int outer = heaven_ + earth - person;
                const int base =
                    (3 * personPoints + 2 * Points(1, earth) + 2 * Points(2, outer) + 3 * Points(3, total)) / 10;
                int score = base + adjustment_;
                if (lacking_ == 0) {
                    score = std::min(score, velorin::kTopScore);
                } else if (elements_[second] == lacking_) {
                    score = velorin::kTopScore;
                } else {
                    score = firstSupplies ? velorin::kTopScore - 1 : std::min(score, velorin::kTopScore - 1);
                }
                ++histogram_[HistogramIndex(score, base)];
            }
        }
        return histogram_;
    }

private:
    static constexpr int kOffset = 8, kGridNumbers = 512;

    static std::uint8_t ElementCode(std::optional<velorin::Element> element) {
        return element ? static_cast<std::uint8_t>(static_cast<int>(*element) + 1) : 0;
    }
    int Points(int kind, int number) const {
        return points_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(number + kOffset)];
    }

    std::vector<int> strokes_;
    std::vector<std::uint8_t> elements_;  // 0 for none, else the element + 1
    std::array<std::array<int, kGridNumbers>, 4> points_{};
    int familyLast_ = 0, familyTotal_ = 0, heaven_ = 0, adjustment_ = 0;
    std::uint8_t lacking_;
    ScoreHistogram histogram_;
};

// Whether the tight loop gives the scores of the best `checked` names of a
// ranking, in the same order (by score, then base score).
bool TightLoopScoresAsRanking(const velorin::PreparedRun& run, std::size_t checked) {
    std::vector<std::pair<int, int>> ranked;
    for (const velorin::RankedName& name : velorin::RankNames(run, Settings(2, false), checked)) {
        ranked.emplace_back(name.score, name.base);
    }
    TightLoop loop(run);
    const ScoreHistogram& histogram = loop.Run();
    std::vector<std::pair<int, int>> best;
    for (int score = kScores - 1; score >= 0; --score) {
        for (int base = kScores - 1; base >= 0; --base) {
            best.insert(best.end(), std::min(histogram[HistogramIndex(score, base)], checked - best.size()),
                        {score, base});
        }
    }
    return ranked.size() == checked && best == ranked;
}

void Rank(benchmark::State& state, const velorin::PreparedRun& run, int givenCount, bool fixed) {
    const velorin::NameSettings settings = Settings(givenCount, fixed);
    for (auto _ : state) benchmark::DoNotOptimize(velorin::RankNames(run, settings, kTop));
    state.counters["names"] = static_cast<double>(velorin::RankedNameCount(run, settings).value_or(0));
}

void BM_RankPairs(benchmark::State& state) { Rank(state, FiveHundredCharacterRun(), 2, false); }
void BM_RankSingles(benchmark::State& state) { Rank(state, FiveHundredCharacterRun(), 1, false); }
void BM_RankAroundFixedCharacter(benchmark::State& state) { Rank(state, FiveHundredCharacterRun(), 2, true); }
void BM_RankPairsOf5000Characters(benchmark::State& state) { Rank(state, FiveThousandCharacterRun(), 2, false); }

// The tight loop is checked against the whole ranking of the 500-character
// library and the best 10,000 names of the 5,000-character one.
constexpr std::size_t kCheckedOf500 = 250'000, kCheckedOf5000 = 10'000;

void TightLoopOver(benchmark::State& state, const velorin::PreparedRun& run, std::size_t checked) {
    if (!TightLoopScoresAsRanking(run, checked)) {
        state.SkipWithError("the tight loop's scores differ from the ranking's");
        return;
    }
    TightLoop loop(run);
    for (auto _ : state) benchmark::DoNotOptimize(loop.Run().data());
}

// The ranking of the pairs and the tight loop over them, in turn.
void RankOverTightLoop(benchmark::State& state, const velorin::PreparedRun& run, std::size_t checked) {
    if (!TightLoopScoresAsRanking(run, checked)) {
        state.SkipWithError("the tight loop's scores differ from the ranking's");
        return;
    }
    TightLoop loop(run);
    const velorin::NameSettings settings = Settings(2, false);
    state.counters["rank_over_tight_loop"] = velorin::SecondOverFirst(
        state, [&] { benchmark::DoNotOptimize(loop.Run().data()); },
        [&] { benchmark::DoNotOptimize(velorin::RankNames(run, settings, kTop)); });
}

void BM_TightLoopPairs(benchmark::State& state) { TightLoopOver(state, FiveHundredCharacterRun(), kCheckedOf500); }
void BM_TightLoopPairsOf5000Characters(benchmark::State& state) {
    TightLoopOver(state, FiveThousandCharacterRun(), kCheckedOf5000);
}
void BM_RankOverTightLoop(benchmark::State& state) {
    RankOverTightLoop(state, FiveHundredCharacterRun(), kCheckedOf500);
}
void BM_RankOverTightLoopOf5000Characters(benchmark::State& state) {
    RankOverTightLoop(state, FiveThousandCharacterRun(), kCheckedOf5000);
}

}  // namespace

BENCHMARK(BM_RankPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TightLoopPairs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankOverTightLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankSingles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankAroundFixedCharacter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankPairsOf5000Characters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TightLoopPairsOf5000Characters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankOverTightLoopOf5000Characters)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return velorin::bench::RunBenchmarks(
        argc, argv, {.speeds = {}, .costs = {{"BM_RankPairs", 50.0}, {"BM_RankPairsOf5000Characters", 1000.0}}},
        {{"BM_RankOverTightLoop", "rank_over_tight_loop", 3.0},
         {"BM_RankOverTightLoopOf5000Characters", "rank_over_tight_loop", 3.0}});
}
