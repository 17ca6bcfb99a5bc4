#include "generation/NameRanking.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_set>

namespace velorin {

namespace {

// The library's entries once each, in library order: a repeated entry would
// only make names already made.
std::vector<std::string_view> DistinctEntries(const CharacterLibrary& library) {
    std::vector<std::string_view> entries;
    std::unordered_set<std::string_view> seen;
    for (std::size_t i = 0; i < library.size(); ++i) {
        if (seen.insert(library[i]).second) entries.push_back(library[i]);
    }
    return entries;
}

// Index (from 0) of the place the fixed character takes; -1 when none.
int FixedIndex(const PreparedRun& run, const NameSettings& settings) {
    const std::optional<int> position = FixedPositionOf(run, settings);
    return position ? *position - 1 : -1;
}

// The picks of name `number`: its free places read as the digits of the
// number in base `entries.size()`, the first place the most significant, so
// that names come in library order.
std::array<std::string_view, 3> PicksOf(std::size_t number, const std::vector<std::string_view>& entries, int count,
                                        int fixedIndex) {
    std::array<std::string_view, 3> picks{};
    for (int place = count - 1; place >= 0; --place) {
        if (place == fixedIndex) continue;
        picks[static_cast<std::size_t>(place)] = entries[number % entries.size()];
        number /= entries.size();
    }
    return picks;
}

}  // namespace

std::optional<std::size_t> RankedNameCount(const PreparedRun& run, const NameSettings& settings) {
    const std::size_t entries = DistinctEntries(run.library).size();
    const int places = GivenCount(settings) - (FixedIndex(run, settings) >= 0 ? 1 : 0);
    std::size_t names = 1;
    for (int place = 0; place < places; ++place) {
        if (entries != 0 && names > kMostRankedNames / entries) return std::nullopt;
        names *= entries;
    }
    return names;
}

std::vector<RankedName> RankNames(const PreparedRun& run, const NameSettings& settings, std::size_t top) {
    const std::optional<std::size_t> nameCount = RankedNameCount(run, settings);
    if (!nameCount) return {};
    const std::size_t names = *nameCount;
    const std::vector<std::string_view> entries = DistinctEntries(run.library);
    if (entries.empty()) return {};
    const int count = GivenCount(settings);
    const int fixedIndex = FixedIndex(run, settings);

    std::vector<int> scores(names);
    std::string fullName;
    for (std::size_t number = 0; number < names; ++number) {
        scores[number] = ComposeAndScoreName(run, settings, PicksOf(number, entries, count, fixedIndex), fullName);
    }
    std::vector<std::uint32_t> order(names);
    std::iota(order.begin(), order.end(), 0U);
    const std::size_t kept = std::min(top, names);
    // Best first; equal scores in the order the names were made.
    auto better = [&](std::uint32_t a, std::uint32_t b) {
        return scores[a] != scores[b] ? scores[a] > scores[b] : a < b;
    };
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(kept), order.end(), better);

    std::vector<RankedName> ranked;
    ranked.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const std::uint32_t number = order[i];
        ComposeAndScoreName(run, settings, PicksOf(number, entries, count, fixedIndex), fullName);
        ranked.push_back(
            {OriginOf(run, settings, std::string_view(fullName).substr(run.surname.size())), scores[number]});
    }
    return ranked;
}

}  // namespace velorin
