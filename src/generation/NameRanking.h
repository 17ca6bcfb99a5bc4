#pragma once
// Every name a run's pool can make under its settings, scored as the run
// scores it and ranked. From the character library, the free places of the
// given name (those the fixed character does not take) are filled with every
// entry of the library in turn: each entry alone for a one-character name,
// every ordered pair of entries (an entry with itself included) for two free
// places. From a pool of whole names, every name that fits the settings.
//
// Names rank by score, then by base score (the points of the grids), then
// names of the lexicon before others, then in the order they were made.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/GenerationRun.h"

namespace velorin {

// Names a ranking scores at most: a library of 5,000 entries with two free
// places, ranked in a fraction of a second (a name takes two bytes while it
// is ranked). Three free places of a 500-entry library would make 125 million.
inline constexpr std::size_t kMostRankedNames = 25'000'000;

// Said when a library makes more names than that.
inline constexpr std::string_view kTooManyToRankMessage = "名字组合太多 无法全部排名";

struct RankedName {
    NameOrigin origin;  // how the name was made, so that its report scores it alike
    int score = 0;
    int base = 0;  // the base score, which orders names of equal score
};

// How many names the pool makes under the settings (each entry counted
// once); nothing when that is more than kMostRankedNames.
std::optional<std::size_t> RankedNameCount(const PreparedRun& run, const NameSettings& settings);

// The `top` best names, best first; with a spread, at most that many of them
// share a given-name character (the fixed character aside). Nothing when
// RankedNameCount is nothing.
std::vector<RankedName> RankNames(const PreparedRun& run, const NameSettings& settings, std::size_t top,
                                  std::optional<std::size_t> spread = std::nullopt);

// "共排名 250000 个名字": how many names a ranking went through.
std::string RankedCountText(std::size_t names);

}  // namespace velorin
