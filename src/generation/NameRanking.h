#pragma once
// Every name a character library can make under a run's settings, scored as
// the run scores it and ranked. The free places of the given name (those the
// fixed character does not take) are filled with every entry of the library
// in turn: each entry alone for a one-character name, every ordered pair of
// entries (an entry with itself included) for two free places.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/GenerationRun.h"

namespace velorin {

// Names a ranking scores at most: a library of 2,000 entries with two free
// places (a 500-entry library makes 250,000 names, ranked in milliseconds).
// Three free places of a 500-entry library would make 125 million.
inline constexpr std::size_t kMostRankedNames = 4'000'000;

// Said when a library makes more names than that.
inline constexpr std::string_view kTooManyToRankMessage = "名字组合太多 无法全部排名";

struct RankedName {
    NameOrigin origin;  // how the name was made, so that its report scores it alike
    int score = 0;
};

// How many names the library makes under the settings (each entry counted
// once); nothing when that is more than kMostRankedNames.
std::optional<std::size_t> RankedNameCount(const PreparedRun& run, const NameSettings& settings);

// The `top` best names, best first; names of equal score in the order of the
// library (first place first). Nothing when RankedNameCount is nothing.
std::vector<RankedName> RankNames(const PreparedRun& run, const NameSettings& settings, std::size_t top);

}  // namespace velorin
