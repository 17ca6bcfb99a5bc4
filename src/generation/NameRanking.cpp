#include "generation/NameRanking.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "lookups/CharacterTables.h"
#include "lookups/NameLexicon.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

using Picks = std::array<std::string_view, 3>;

// Index (from 0) of the place the fixed character takes; -1 when none.
int FixedIndex(const PreparedRun& run, const NameSettings& settings) {
    const std::optional<int> position = FixedPositionOf(run, settings);
    return position ? *position - 1 : -1;
}

// What orders the names of a ranking before the order they were made in:
// the score, then the base score, then names of the lexicon first. A key is
// a small number, higher for better names: twice the place of its score and
// base score among all that the run can give, + 1 for a name of the lexicon.
using RankKey = std::uint16_t;

class RankKeys {
public:
    explicit RankKeys(const NameScorer& scorer) {
        // A score follows from the base score and how the name stands to
        // the lacking element, so these few pairs are all the run can give.
        std::vector<std::pair<int, int>> scores;  // score, base
        for (const LackingSupply supply : kSupplies) {
            for (int base = 0; base <= kTopBase; ++base) scores.emplace_back(scorer.FinalScore(base, supply), base);
        }
        std::ranges::sort(scores);
        scores.erase(std::unique(scores.begin(), scores.end()), scores.end());
        scores_ = std::move(scores);
        for (const LackingSupply supply : kSupplies) {
            for (int base = 0; base <= kTopBase; ++base) {
                keys_[static_cast<std::size_t>(supply)][static_cast<std::size_t>(base)] =
                    Of(scorer.FinalScore(base, supply), base);
            }
        }
    }

    // The key of a name of the run with this score and base score.
    RankKey Of(int score, int base) const {
        return static_cast<RankKey>(2 * (std::ranges::lower_bound(scores_, std::pair(score, base)) - scores_.begin()));
    }
    // The same, from what the score follows from.
    RankKey Of(int base, LackingSupply supply) const {
        return keys_[static_cast<std::size_t>(supply)][static_cast<std::size_t>(base)];
    }
    static RankKey InLexicon(RankKey key) { return key | 1U; }
    // Keys lie in 0 … Count() − 1.
    std::size_t Count() const { return 2 * scores_.size(); }

private:
    static constexpr std::array<LackingSupply, 4> kSupplies = {LackingSupply::None, LackingSupply::Last,
                                                               LackingSupply::First, LackingSupply::Neither};
    std::vector<std::pair<int, int>> scores_;  // score, base: every pair the run can give, ascending
    std::array<std::array<RankKey, kTopBase + 1>, kSupplies.size()> keys_{};
};

// The points of each grid number, read once from the 81-number table for
// the numbers names are made of.
class GridPointsTable {
public:
    explicit GridPointsTable(const ScoreLookups& lookups) : lookups_(lookups) {
        for (int number = kLowest; number <= kHighest; ++number) {
            const std::optional<Luck> luck = lookups.luckOf(number);
            for (int kind = 0; kind < 4; ++kind) {
                points_[static_cast<std::size_t>(number - kLowest)][static_cast<std::size_t>(kind)] =
                    static_cast<std::uint8_t>(PointsOf(static_cast<GridKind>(kind), luck));
            }
        }
    }

    int BaseOf(const FiveGrids& grids) const {
        return BaseScore({Points(GridKind::Person, grids.person), Points(GridKind::Earth, grids.earth),
                          Points(GridKind::Outer, grids.outer), Points(GridKind::Total, grids.total)});
    }

private:
    // Every grid number of a name of real characters (a few dozen strokes
    // each) lies within; others are looked up as they come.
    static constexpr int kLowest = -16, kHighest = 1023;

    int Points(GridKind kind, int number) const {
        if (number < kLowest || number > kHighest) return PointsOf(kind, lookups_.luckOf(number));
        return points_[static_cast<std::size_t>(number - kLowest)][static_cast<std::size_t>(kind)];
    }

    const ScoreLookups& lookups_;
    std::array<std::array<std::uint8_t, 4>, kHighest - kLowest + 1> points_{};
};

// The key of every name of a ranking by its number, and how many names have each key.
struct KeyedNames {
    KeyedNames(std::size_t names, std::size_t keyCount)
        : keys(std::make_unique_for_overwrite<RankKey[]>(names)), size(names), counts(keyCount) {}

    void Mark(std::size_t number, RankKey key) {
        keys[number] = key;
        ++counts[key];
    }

    std::unique_ptr<RankKey[]> keys;
    std::size_t size;
    std::vector<std::size_t> counts;  // names by key
};

// The pieces of a library name in each place: the entries, or the fixed character.
using PlacePieces = std::array<const std::vector<GivenNameFacts>*, 3>;

// The keys of every name of a library, made in order place by place, the
// last place turning fastest. After a first piece, the key of a name depends
// on its last piece only through that piece's strokes and length and whether
// its last character carries the lacking element: the pieces of the last
// place fall into a few such classes, whose keys are worked out once for each
// beginning of a name, and the names then take their class's key.
class LibraryKeys {
public:
    LibraryKeys(const PlacePieces& places, int count, const NameScorer& scorer, const RankKeys& keys)
        : places_(places), count_(count), scorer_(scorer), keys_(keys), points_(scorer.Lookups()) {
        if (count == 1) return;  // no beginnings: each name is scored by itself
        const std::vector<GivenNameFacts>& last = *places[static_cast<std::size_t>(count - 1)];
        std::map<std::tuple<int, int, bool>, std::uint32_t> classes;
        classOf_.reserve(last.size());
        for (const GivenNameFacts& piece : last) {
            const bool supplies = piece.lastElement && piece.lastElement == scorer.LackingElement();
            const auto [found, added] = classes.try_emplace({piece.strokes, piece.length, supplies},
                                                            static_cast<std::uint32_t>(representatives_.size()));
            if (added) {
                representatives_.push_back(piece);
                classSizes_.push_back(0);
            }
            classOf_.push_back(found->second);
            ++classSizes_[found->second];
        }
        classKeys_.resize(representatives_.size());
    }

    void Fill(KeyedNames& names) { FillFrom(0, GivenNameFacts{}, 0, names); }

private:
    RankKey KeyOf(const GivenNameFacts& given) const {
        return keys_.Of(points_.BaseOf(scorer_.Grids(given)), SupplyOf(given, scorer_.LackingElement()));
    }

    // Fills from name `number` on; returns the number of the name after.
    std::size_t FillFrom(int place, const GivenNameFacts& before, std::size_t number, KeyedNames& names) {
        const std::vector<GivenNameFacts>& pieces = *places_[static_cast<std::size_t>(place)];
        if (place + 1 < count_) {
            for (const GivenNameFacts& piece : pieces) number = FillFrom(place + 1, Joined(before, piece), number, names);
            return number;
        }
        if (before.length == 0) {
            for (const GivenNameFacts& piece : pieces) names.Mark(number++, KeyOf(piece));
            return number;
        }
        for (std::size_t i = 0; i < representatives_.size(); ++i) {
            classKeys_[i] = KeyOf(Joined(before, representatives_[i]));
            names.counts[classKeys_[i]] += classSizes_[i];
        }
        RankKey* next = names.keys.get() + number;
        for (const std::uint32_t pieceClass : classOf_) *next++ = classKeys_[pieceClass];
        return number + pieces.size();
    }

    const PlacePieces& places_;
    int count_;
    const NameScorer& scorer_;
    const RankKeys& keys_;
    const GridPointsTable points_;
    std::vector<std::uint32_t> classOf_;            // by piece of the last place
    std::vector<GivenNameFacts> representatives_;  // a piece of each class
    std::vector<std::size_t> classSizes_;           // pieces by class
    std::vector<RankKey> classKeys_;                // after the beginning being filled
};

// The names a ranking goes through, numbered in the order they are made.
class CandidateNames {
public:
    CandidateNames(const PreparedRun& run, const NameSettings& settings)
        : run_(run), settings_(settings), count_(GivenCount(settings)), fixedIndex_(FixedIndex(run, settings)) {
        if (run.pool == NamePool::Library) {
            // Each entry once, in library order: a repeated entry would only
            // make names already made.
            for (std::size_t i = 0; i < run.library.size(); ++i) {
                if (entryIndex_.emplace(run.library[i], entries_.size()).second) entries_.push_back(run.library[i]);
            }
        } else {
            wholeNames_ = WholeNamesFitting(run, settings);
        }
    }

    // Nothing when there are more than kMostRankedNames.
    std::optional<std::size_t> Size() const {
        if (entries_.empty()) return wholeNames_.size();
        std::size_t names = 1;
        for (int place = 0; place < FreePlaces(); ++place) {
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

    // The key of every name, by its number.
    KeyedNames Keys(const NameScorer& scorer, const RankKeys& keys, std::size_t count) const {
        KeyedNames names(count, keys.Count());
        const NameLexicon& lexicon = CarriedNameLexicon();
        // Whole names are scored as their text.
        if (!wholeNames_.empty()) {
            std::string fullName;
            for (std::size_t number = 0; number < count; ++number) {
                const NameScore score = ComposeAndScoreName(run_, settings_, PicksOf(number), fullName);
                const RankKey key = keys.Of(score.score, score.base);
                const bool inLexicon =
                    lexicon.FindFor(std::string_view(fullName).substr(run_.surname.size()), run_.child) != nullptr;
                names.Mark(number, inLexicon ? RankKeys::InLexicon(key) : key);
            }
            return names;
        }
        std::vector<GivenNameFacts> entryFacts;
        entryFacts.reserve(entries_.size());
        for (std::string_view entry : entries_) entryFacts.push_back(GivenNameFactsOf(entry, scorer.Lookups()));
        const std::vector<GivenNameFacts> fixedFacts = {GivenNameFactsOf(run_.fixedCharacter, scorer.Lookups())};
        PlacePieces places{};
        for (int place = 0; place < count_; ++place) {
            places[static_cast<std::size_t>(place)] = IsFixedPlace(place) ? &fixedFacts : &entryFacts;
        }
        LibraryKeys(places, count_, scorer, keys).Fill(names);
        MarkLexiconNames(lexicon, names);
        return names;
    }

private:
    int FreePlaces() const { return count_ - (fixedIndex_ >= 0 ? 1 : 0); }

    // Marks the names of the lexicon that suit the child: each is split into
    // the library entries (and the fixed character) that make it, rather
    // than every name being looked up. A name whose first character starts
    // no entry is passed over at once.
    void MarkLexiconNames(const NameLexicon& lexicon, KeyedNames& names) const {
        std::size_t longestEntry = 0;  // in characters
        std::vector<bool> startsAnEntry(kFirstCodePoints);
        bool entryStartsBeyond = false;
        for (std::string_view piece : entries_) {
            longestEntry = std::max(longestEntry, text::Length(piece));
            const std::optional<char32_t> first = tables::FirstCodePoint(piece);
            if (first && *first < kFirstCodePoints) {
                startsAnEntry[*first] = true;
            } else {
                entryStartsBeyond = true;
            }
        }
        auto mayStartName = [&](std::string_view name) {
            if (fixedIndex_ == 0) return name.starts_with(run_.fixedCharacter);
            const std::optional<char32_t> first = tables::FirstCodePoint(name);
            return entryStartsBeyond || (first && *first < kFirstCodePoints && startsAnEntry[*first]);
        };
        auto mark = [&](auto& self, std::string_view whole, std::string_view rest, int place,
                        std::size_t number) -> void {
            if (place == count_) {
                const RankKey key = names.keys[number];
                if (rest.empty() && key != RankKeys::InLexicon(key) && lexicon.FindFor(whole, run_.child) != nullptr) {
                    --names.counts[key];
                    names.Mark(number, RankKeys::InLexicon(key));
                }
                return;
            }
            if (IsFixedPlace(place)) {
                if (rest.starts_with(run_.fixedCharacter))
                    self(self, whole, rest.substr(run_.fixedCharacter.size()), place + 1, number);
                return;
            }
            std::size_t end = 0;
            for (std::size_t characters = 0; characters < longestEntry && end < rest.size(); ++characters) {
                end += std::min(text::CharacterSize(static_cast<unsigned char>(rest[end])), rest.size() - end);
                if (const auto found = entryIndex_.find(rest.substr(0, end)); found != entryIndex_.end())
                    self(self, whole, rest.substr(end), place + 1, number * entries_.size() + found->second);
            }
        };
        for (const LexiconName& name : lexicon.Names()) {
            if (mayStartName(name.givenName)) mark(mark, name.givenName, name.givenName, 0, 0);
        }
    }

    // Characters of the basic and the first supplementary planes: where
    // library entries start.
    static constexpr char32_t kFirstCodePoints = 0x20000;

    const PreparedRun& run_;
    const NameSettings& settings_;
    int count_;
    int fixedIndex_;
    std::vector<std::string_view> entries_;
    std::unordered_map<std::string_view, std::size_t> entryIndex_;  // entry → its index in entries_
    std::vector<std::string_view> wholeNames_;
};

// The numbers of the names in ranking order: higher keys first, then the
// order in which the names were made.
class RankOrder {
public:
    explicit RankOrder(KeyedNames names) : names_(std::move(names)) {}

    // The first `end` numbers of the order: the names of keys above the
    // `end`th name's key, and as many of its own key as the place left.
    std::vector<std::uint32_t> Head(std::size_t end) const {
        const std::vector<std::size_t>& counts = names_.counts;
        std::size_t above = 0;
        std::size_t last = counts.size();
        while (last > 0 && above + counts[last - 1] < end) above += counts[--last];
        if (last == 0) return {};
        const RankKey lastKey = static_cast<RankKey>(last - 1);
        std::size_t ofLastKey = end - above;
        std::vector<std::uint32_t> head;
        head.reserve(end);
        const RankKey* keys = names_.keys.get();
        for (std::size_t number = 0; number < names_.size; ++number) {
            const RankKey key = keys[number];
            if (key > lastKey) {
                head.push_back(static_cast<std::uint32_t>(number));
            } else if (key == lastKey && ofLastKey > 0) {
                head.push_back(static_cast<std::uint32_t>(number));
                --ofLastKey;
            }
        }
        std::ranges::stable_sort(head, [&](std::uint32_t a, std::uint32_t b) { return keys[a] > keys[b]; });
        return head;
    }

private:
    KeyedNames names_;
};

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

    // The surname, the birth date and the lacking element weigh alike in
    // every name: worked out once.
    const NameScorer scorer(run.surname, run.birthDate, FixedPositionOf(run, settings).has_value(), run.lacking.First());
    const RankKeys keys(scorer);
    const RankOrder order(candidates.Keys(scorer, keys, names));

    // The best names in order, a stretch at a time: without a spread the
    // first stretch is all it takes.
    CharacterSpread spreadCount(candidates, spread);
    std::vector<RankedName> ranked;
    ranked.reserve(std::min(top, names));
    std::string fullName;
    std::size_t sorted = 0;
    for (std::size_t stretch = top; ranked.size() < top && sorted < names; stretch *= 2) {
        const std::size_t end = std::min(names, sorted + stretch);
        const std::vector<std::uint32_t> head = order.Head(end);
        for (; sorted < end && ranked.size() < top; ++sorted) {
            const Picks picks = candidates.PicksOf(head[sorted]);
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
