#include "generation/NameRanking.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "lookups/NameLexicon.h"
#include "text/IntegerText.h"

namespace velorin {

namespace {

using Picks = std::array<std::string_view, 3>;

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

// The names a ranking goes through, numbered in the order they are made.
class CandidateNames {
public:
    CandidateNames(const PreparedRun& run, const NameSettings& settings)
        : count_(GivenCount(settings)), fixedIndex_(FixedIndex(run, settings)) {
        if (run.pool == NamePool::Library) {
            entries_ = DistinctEntries(run.library);
        } else {
            wholeNames_ = WholeNamesFitting(run, settings);
        }
    }

    // Nothing when there are more than kMostRankedNames.
    std::optional<std::size_t> Size() const {
        if (entries_.empty()) return wholeNames_.size();
        const int places = count_ - (fixedIndex_ >= 0 ? 1 : 0);
        std::size_t names = 1;
        for (int place = 0; place < places; ++place) {
            if (names > kMostRankedNames / entries_.size()) return std::nullopt;
            names *= entries_.size();
        }
        return names;
    }

    // The picks of name `number`. Of the library, its free places read as the
    // digits of the number in base `entries_.size()`, the first place the most
    // significant, so that names come in library order.
    Picks PicksOf(std::size_t number) const {
        if (entries_.empty()) return CharactersOf(wholeNames_[number]);
        Picks picks{};
        for (int place = count_ - 1; place >= 0; --place) {
            if (place == fixedIndex_) continue;
            picks[static_cast<std::size_t>(place)] = entries_[number % entries_.size()];
            number /= entries_.size();
        }
        return picks;
    }

    // Whether a place of the given name is the fixed character's.
    bool IsFixedPlace(int place) const { return place == fixedIndex_; }

private:
    int count_;
    int fixedIndex_;
    std::vector<std::string_view> entries_;
    std::vector<std::string_view> wholeNames_;
};

// What orders names of a ranking before their number: higher is better.
// Score and base score lie well within 15 bits each.
std::uint32_t RankKey(const NameScore& score, bool inLexicon) {
    constexpr int kOffset = 1 << 14;
    return (static_cast<std::uint32_t>(score.score + kOffset) << 16) |
           (static_cast<std::uint32_t>(std::clamp(score.base + kOffset, 0, (1 << 15) - 1)) << 1) |
           (inLexicon ? 1U : 0U);
}

// Counts the given-name characters of listed names, to keep to the spread.
class CharacterSpread {
public:
    CharacterSpread(const CandidateNames& names, std::optional<std::size_t> spread)
        : names_(names), spread_(spread) {}

    // Whether the name may be listed; if so, its characters are counted.
    bool Admit(const Picks& picks, int count) {
        if (!spread_) return true;
        std::array<std::string_view, 3> distinct{};
        int kept = 0;
        for (int place = 0; place < count; ++place) {
            const std::string_view character = picks[static_cast<std::size_t>(place)];
            if (names_.IsFixedPlace(place) || std::find(distinct.begin(), distinct.begin() + kept, character) !=
                                                  distinct.begin() + kept)
                continue;
            if (listed_[character] >= *spread_) return false;
            distinct[static_cast<std::size_t>(kept++)] = character;
        }
        for (int i = 0; i < kept; ++i) ++listed_[distinct[static_cast<std::size_t>(i)]];
        return true;
    }

private:
    const CandidateNames& names_;
    std::optional<std::size_t> spread_;
    std::unordered_map<std::string_view, std::size_t> listed_;
};

}  // namespace

std::optional<std::size_t> RankedNameCount(const PreparedRun& run, const NameSettings& settings) {
    return CandidateNames(run, settings).Size();
}

std::vector<RankedName> RankNames(const PreparedRun& run, const NameSettings& settings, std::size_t top,
                                  std::optional<std::size_t> spread) {
    const CandidateNames candidates(run, settings);
    const std::optional<std::size_t> nameCount = candidates.Size();
    if (!nameCount || *nameCount == 0 || top == 0) return {};
    const std::size_t names = *nameCount;
    const int count = GivenCount(settings);
    const NameLexicon& lexicon = CarriedNameLexicon();

    std::vector<std::uint32_t> keys(names);
    std::string fullName;
    for (std::size_t number = 0; number < names; ++number) {
        const NameScore score = ComposeAndScoreName(run, settings, candidates.PicksOf(number), fullName);
        keys[number] = RankKey(score, lexicon.FindFor(std::string_view(fullName).substr(run.surname.size()), run.child) != nullptr);
    }
    std::vector<std::uint32_t> order(names);
    std::iota(order.begin(), order.end(), 0U);
    auto better = [&](std::uint32_t a, std::uint32_t b) { return keys[a] != keys[b] ? keys[a] > keys[b] : a < b; };

    // The best names in order, sorted a stretch at a time: without a spread
    // the first stretch is all it takes.
    CharacterSpread spreadCount(candidates, spread);
    std::vector<RankedName> ranked;
    ranked.reserve(std::min(top, names));
    std::size_t sorted = 0;
    for (std::size_t stretch = top; ranked.size() < top && sorted < names; stretch *= 2) {
        const std::size_t end = std::min(names, sorted + stretch);
        std::partial_sort(order.begin() + static_cast<std::ptrdiff_t>(sorted),
                          order.begin() + static_cast<std::ptrdiff_t>(end), order.end(), better);
        for (; sorted < end && ranked.size() < top; ++sorted) {
            const std::uint32_t number = order[sorted];
            const Picks picks = candidates.PicksOf(number);
            if (!spreadCount.Admit(picks, count)) continue;
            const NameScore score = ComposeAndScoreName(run, settings, picks, fullName);
            ranked.push_back({OriginOf(run, settings, std::string_view(fullName).substr(run.surname.size())),
                              score.score, score.base});
        }
    }
    return ranked;
}

std::string RankedCountText(std::size_t names) {
    return "共排名 " + text::IntegerText(static_cast<long long>(names)) + " 个名字";
}

}  // namespace velorin
