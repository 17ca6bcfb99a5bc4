/*
 * Tests for RankNames and RankedNameCount. RunOver and Settings build the run and settings for
 * each test, and ExpectRanked checks the order and base scores of a ranking. The tests cover how
 * many names a library yields, best-first order and tie-breaking, placing the fixed character, the
 * five-thousand-entry limit on pairs and triples, the per-character spread, and pools of whole
 * names. PlainRanking is a direct reference ranking: it makes every name and sorts them all. The
 * last two tests require RankNames to match it over slices of the shipped library files and over
 * entries of several characters.
 */
#include "generation/NameRanking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "birthchart/ElementBalance.h"
#include "lookups/NameLexicon.h"
#include "numerology/NameScore.h"
#include "text/Utf8Text.h"

using namespace velorin;

namespace {

// The birth date of every run RunOver builds; the tests compare each name's origin against it.
constexpr BirthDate kBirthDate{2024, 2, 4, 17, 0};

// Writes the entries one per line and parses them with CharacterLibrary::FromContent. The fixed
// character 德 is always set, but it matters only when the settings tick it. The run's child is
// left as PreparedRun sets it.
PreparedRun RunOver(const std::vector<std::string>& library, std::optional<Element> lacking = std::nullopt) {
    PreparedRun run;
    run.surname = "张";
    std::string content;
    for (const std::string& entry : library) content += entry + "\n";
    run.library = CharacterLibrary::FromContent(content);
    if (lacking) run.lacking.Insert(*lacking);
    run.fixedCharacter = "德";
    run.birthDate = kBirthDate;
    return run;
}

// Unticked by default; position 1 is then unused.
NameSettings Settings(int givenCount, bool fixed = false, int position = 1) {
    NameSettings settings;
    settings.givenCount = givenCount;
    settings.fixedCharacterTicked = fixed;
    settings.fixedPosition = position;
    return settings;
}

// Best first: by score, then by base score, then names of the lexicon before
// others, then in the order in which the names were made.
void ExpectRanked(const std::vector<RankedName>& ranked, const std::vector<std::string>& madeInOrder) {
    // The last field is the made index negated, so under the greater-than comparison an earlier
    // name ranks higher. A name not found gets madeInOrder.size() and so the lowest tie-break.
    auto key = [&](const RankedName& name) {
        const auto made = std::ranges::find(madeInOrder, name.origin.givenName) - madeInOrder.begin();
        return std::tuple(name.score, name.base, CarriedNameLexicon().Find(name.origin.givenName) != nullptr, -made);
    };
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        // Strictly greater, so two names with equal keys, such as one text listed twice, fail
        // here.
        EXPECT_GT(key(ranked[i - 1]), key(ranked[i])) << ranked[i].origin.FullName();
        // The base score is checked without a lacking element, so it must not depend on one. The
        // loop starts at 1, so the first name's base is not checked.
        EXPECT_EQ(ranked[i].base, ScoreName(ToScore(ranked[i].origin, std::nullopt)).base);
    }
}

// Ten distinct single characters, 德 among them, so a free place can also take the fixed
// character's text.
const std::vector<std::string> kLibrary = {"浩", "然", "明", "一", "诺", "子", "轩", "宇", "德", "睿"};

TEST(RankNames, EveryOrderedPairOnceBestFirstWithTheRunsScore) {
    // A repeated entry makes no names of its own.
    std::vector<std::string> library = kLibrary;
    // The repeated 浩 leaves the count at 10 × 10 = 100.
    library.push_back("浩");
    const PreparedRun run = RunOver(library, Element::Water);
    const NameSettings settings = Settings(2);
    ASSERT_EQ(RankedNameCount(run, settings), kLibrary.size() * kLibrary.size());

    // A top of 1000 exceeds the 100 names, so the whole ranking is returned.
    const std::vector<RankedName> ranked = RankNames(run, settings, 1000);
    ASSERT_EQ(ranked.size(), kLibrary.size() * kLibrary.size());
    std::vector<std::string> madeInOrder;
    // The first place turns slowest: 浩浩, 浩然, … 浩睿, then 然浩, and so on.
    for (const std::string& first : kLibrary) {
        for (const std::string& second : kLibrary) madeInOrder.push_back(first + second);
    }
    ExpectRanked(ranked, madeInOrder);
    for (const RankedName& name : ranked) {
        // The origin holds surname, given name, count 2, no fixed character, the birth date and
        // Boy, though RunOver never sets the child.
        EXPECT_EQ(name.origin, (NameOrigin{"张", name.origin.givenName, 2, std::nullopt, kBirthDate, SuitedSex::Boy}));
        // The score, unlike the base, takes the run's lacking Water.
        EXPECT_EQ(name.score, ScoreName(ToScore(name.origin, Element::Water)).score) << name.origin.givenName;
    }
    // A name may repeat one character in both places.
    EXPECT_TRUE(std::ranges::any_of(ranked, [](const RankedName& n) { return n.origin.givenName == "浩浩"; }));

    // The top is the head of the whole ranking.
    const std::vector<RankedName> top = RankNames(run, settings, 5);
    ASSERT_EQ(top.size(), 5u);
    for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i].origin, ranked[i].origin);
}

TEST(RankNames, TheTopOfOneCharacterNamesIsTheBestSingle) {
    // No lacking element, then Water, Fire and Wood, so the best single is found under each.
    for (const std::optional<Element> lacking : {std::optional<Element>(), std::optional(Element::Water),
                                                 std::optional(Element::Fire), std::optional(Element::Wood)}) {
        const PreparedRun run = RunOver(kLibrary, lacking);
        // The highest score; of equal scores the higher base score, then a name of the lexicon.
        std::tuple<int, int, bool> best{-1000, -1000, false};
        std::string bestGiven;
        for (const std::string& entry : kLibrary) {
            // The arguments are surname, given name, no fixed position, birth date and the lacking
            // element.
            const NameScore score = ScoreName({"张", entry, std::nullopt, kBirthDate, lacking});
            const std::tuple<int, int, bool> key{score.score, score.base, CarriedNameLexicon().Find(entry) != nullptr};
            if (key > best) best = key, bestGiven = entry;
        }
        const std::vector<RankedName> ranked = RankNames(run, Settings(1), 3);
        ASSERT_EQ(ranked.size(), 3u);
        EXPECT_EQ(ranked.front().origin.givenName, bestGiven);
        EXPECT_EQ(ranked.front().score, std::get<0>(best));
        ExpectRanked(ranked, kLibrary);
    }
}

TEST(RankNames, TheFixedCharacterTakesItsPlaceAndTheOthersAreRanked) {
    const PreparedRun run = RunOver(kLibrary);
    // With one of two places fixed, each library entry fills the free place once, giving ten
    // names, 德德 included.
    for (int position : {1, 2}) {
        const NameSettings settings = Settings(2, true, position);
        ASSERT_EQ(RankedNameCount(run, settings), kLibrary.size());
        const std::vector<RankedName> ranked = RankNames(run, settings, 100);
        ASSERT_EQ(ranked.size(), kLibrary.size());
        std::vector<std::string> madeInOrder;
        // 德 stands first for position 1 and second for position 2.
        for (const std::string& entry : kLibrary) madeInOrder.push_back(position == 1 ? "德" + entry : entry + "德");
        ExpectRanked(ranked, madeInOrder);
        for (const RankedName& name : ranked) {
            EXPECT_NE(std::ranges::find(madeInOrder, name.origin.givenName), madeInOrder.end())
                << name.origin.givenName;
            // The fixed character and its 1-based position are recorded in each origin.
            EXPECT_EQ(name.origin.fixed, (FixedCharacter{"德", position}));
            EXPECT_EQ(name.score, ScoreName(ToScore(name.origin, std::nullopt)).score) << name.origin.givenName;
        }
    }
    // One character never takes the fixed character.
    EXPECT_EQ(RankNames(run, Settings(1, true, 1), 100).size(), kLibrary.size());
}

// The first `count` characters from 一 on, in code-point order.
std::vector<std::string> CharactersFromYi(std::size_t count) {
    std::vector<std::string> characters;
    for (char32_t c = U'一'; characters.size() < count; ++c) {
        std::string character;
        character += static_cast<char>(0xE0 | (c >> 12));
        character += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        character += static_cast<char>(0x80 | (c & 0x3F));
        characters.push_back(character);
    }
    return characters;
}

TEST(RankNames, LibrariesOfUpToFiveThousandCharactersAreRankedInPairs) {
    const PreparedRun largest = RunOver(CharactersFromYi(5000));
    // 5000 × 5000 = 25,000,000 pairs are counted without being made; only the top three are asked
    // for.
    EXPECT_EQ(RankedNameCount(largest, Settings(2)), 25'000'000u);
    const std::vector<RankedName> top = RankNames(largest, Settings(2), 3);
    ASSERT_EQ(top.size(), 3u);
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i].score, ScoreName(ToScore(top[i].origin, std::nullopt)).score) << top[i].origin.givenName;
        if (i > 0) {
            EXPECT_GE(top[i - 1].score, top[i].score);
        }
    }

    // One entry past five thousand, single names still count (5001), but pairs and triples give no
    // count and an empty ranking.
    const PreparedRun tooLarge = RunOver(CharactersFromYi(5001));
    EXPECT_EQ(RankedNameCount(tooLarge, Settings(1)), 5001u);
    EXPECT_EQ(RankedNameCount(tooLarge, Settings(2)), std::nullopt);
    EXPECT_TRUE(RankNames(tooLarge, Settings(2), 10).empty());
    EXPECT_EQ(RankedNameCount(tooLarge, Settings(3)), std::nullopt);
    // Three characters with one fixed need only two free places: 10 × 10 = 100.
    EXPECT_EQ(RankedNameCount(RunOver(kLibrary), Settings(3, true, 2)), kLibrary.size() * kLibrary.size());
}

TEST(RankNames, TheSpreadKeepsAnyCharacterToThatManyNames) {
    const PreparedRun run = RunOver(kLibrary, Element::Water);
    const NameSettings settings = Settings(2);
    const std::vector<RankedName> all = RankNames(run, settings, 1000);
    // Spreads of one, two and three; each is compared with the greedy selection from the full
    // ranking.
    for (const std::size_t spread : {1U, 2U, 3U}) {
        const std::vector<RankedName> spreadOut = RankNames(run, settings, 1000, spread);
        std::map<std::string, std::size_t> names;
        for (const RankedName& name : spreadOut) {
            // Characters are counted once per name, so 浩浩 uses one share of 浩.
            const std::vector<std::string> characters = text::Characters(name.origin.givenName);
            for (const std::string& character : std::set(characters.begin(), characters.end()))
                EXPECT_LE(++names[character], spread) << name.origin.givenName;
        }
        // Taken greedily from the whole ranking, best first: a name is left out
        // only when one of its characters has already had its share.
        std::vector<RankedName> expected;
        std::map<std::string, std::size_t> taken;
        for (const RankedName& name : all) {
            const std::vector<std::string> characters = text::Characters(name.origin.givenName);
            const std::set<std::string> distinct(characters.begin(), characters.end());
            // operator[] inserts a zero count for a character not yet seen.
            if (std::ranges::any_of(distinct, [&](const std::string& c) { return taken[c] >= spread; })) continue;
            for (const std::string& c : distinct) ++taken[c];
            expected.push_back(name);
        }
        ASSERT_EQ(spreadOut.size(), expected.size()) << spread;
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(spreadOut[i].origin, expected[i].origin);
        // A short list is the head of the long one.
        const std::vector<RankedName> head = RankNames(run, settings, 3, spread);
        ASSERT_EQ(head.size(), 3u);
        for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(head[i].origin, expected[i].origin);
    }
}

TEST(RankNames, TheFixedCharacterDoesNotCountTowardsTheSpread) {
    const PreparedRun run = RunOver(kLibrary);
    const std::vector<RankedName> ranked = RankNames(run, Settings(2, true, 1), 100, 1);
    // With spread 1, all ten names survive: each free entry appears once, and the fixed 德 in every
    // name is not counted.
    EXPECT_EQ(ranked.size(), kLibrary.size());
}

TEST(RankNames, APoolOfWholeNamesRanksTheNamesThatFit) {
    PreparedRun run = RunOver(kLibrary, Element::Wood);
    // A curated pool ranks the given whole names instead of combining library entries.
    run.pool = NamePool::Curated;
    run.wholeNames = {"浩然", "德明", "一诺", "静", "子德", "德睿", "明德"};
    // The pool is counted by name length: six two-character names, one single (静) and no triples.
    EXPECT_EQ(RankedNameCount(run, Settings(2)), 6u);
    EXPECT_EQ(RankedNameCount(run, Settings(1)), 1u);
    EXPECT_EQ(RankedNameCount(run, Settings(3)), 0u);
    const std::vector<RankedName> ranked = RankNames(run, Settings(2), 100);
    ASSERT_EQ(ranked.size(), 6u);
    // The made order is the pool's order with 静 left out.
    ExpectRanked(ranked, {"浩然", "德明", "一诺", "子德", "德睿", "明德"});
    for (const RankedName& name : ranked) {
        EXPECT_EQ(name.score, ScoreName(ToScore(name.origin, Element::Wood)).score) << name.origin.givenName;
    }

    // Fixing 德 at the second place keeps only pool names whose second character is 德.
    const std::vector<RankedName> second = RankNames(run, Settings(2, true, 2), 100);
    ASSERT_EQ(second.size(), 2u);
    for (const RankedName& name : second) {
        EXPECT_TRUE(name.origin.givenName == "子德" || name.origin.givenName == "明德") << name.origin.givenName;
        EXPECT_EQ(name.origin.fixed, (FixedCharacter{"德", 2}));
    }
    EXPECT_TRUE(RankNames(run, Settings(3), 100).empty());
}

// The ranking as it is defined, the plain way: every name made in order as
// text (the free places filled with the library's distinct entries, the last
// place turning fastest), scored by ScoreName, sorted stably by score, base
// score and lexicon membership, then kept to the spread from the best down.
std::vector<RankedName> PlainRanking(const PreparedRun& run, const NameSettings& settings, std::size_t top,
                                     std::optional<std::size_t> spread) {
    const int count = GivenCount(settings);
    // An empty position fixes no place, because an empty optional never equals place + 1.
    const std::optional<int> fixedPosition = FixedPositionOf(run, settings);
    std::vector<std::string> entries;
    // Duplicate entries are dropped, keeping the first occurrence's order.
    for (std::size_t i = 0; i < run.library.size(); ++i) {
        if (std::ranges::find(entries, run.library[i]) == entries.end()) entries.emplace_back(run.library[i]);
    }
    struct Made {
        std::string given;
        std::array<int, 3> picks;  // the drawn entries' indexes; -1 for none and for the fixed character
        int score, base;
        bool inLexicon;
    };
    std::vector<Made> made;
    // Only the first lacking element is used for scoring.
    const std::optional<Element> lacking = run.lacking.First();
    // Recursive through the self parameter. Each level fills one place, so the last place turns
    // fastest.
    auto make = [&](auto& self, int place, std::string& given, std::array<int, 3>& picks) -> void {
        if (place == count) {
            const NameScore score = ScoreName({run.surname, given, fixedPosition, run.birthDate, lacking});
            // Looks the name up in the lexicon for the run's child, where ExpectRanked uses Find.
            const bool inLexicon = CarriedNameLexicon().FindFor(given, run.child) != nullptr;
            made.push_back({given, picks, score.score, score.base, inLexicon});
            return;
        }
        // The length before this place, restored before each entry and on return, so the caller's
        // loop continues from the same prefix.
        const std::size_t size = given.size();
        // Positions are 1-based, places 0-based.
        if (fixedPosition == place + 1) {
            given += run.fixedCharacter;
            // -1 keeps the fixed character out of the spread counts.
            picks[static_cast<std::size_t>(place)] = -1;
            self(self, place + 1, given, picks);
        } else {
            for (std::size_t entry = 0; entry < entries.size(); ++entry) {
                given.resize(size);
                given += entries[entry];
                picks[static_cast<std::size_t>(place)] = static_cast<int>(entry);
                self(self, place + 1, given, picks);
            }
        }
        given.resize(size);
    };
    std::string given;
    std::array<int, 3> picks = {-1, -1, -1};
    make(make, 0, given, picks);
    // A stable sort keeps made order among equal keys, which is the final tie-break.
    std::ranges::stable_sort(made, [](const Made& a, const Made& b) {
        return std::tuple(a.score, a.base, a.inLexicon) > std::tuple(b.score, b.base, b.inLexicon);
    });
    std::vector<RankedName> ranked;
    // Spread shares are counted per distinct entry index, not per character text. A text made from
    // different entries stays once for each way it was made.
    std::vector<std::size_t> listed(entries.size());
    for (const Made& name : made) {
        if (ranked.size() == top) break;
        std::set<int> distinct(name.picks.begin(), name.picks.end());
        distinct.erase(-1);
        // A name is skipped when any of its entries has used up its shares; the others are then
        // not charged.
        if (spread && std::ranges::any_of(distinct, [&](int c) { return listed[static_cast<std::size_t>(c)] >= *spread; }))
            continue;
        for (const int c : distinct) ++listed[static_cast<std::size_t>(c)];
        // OriginOf rebuilds the origin from the given text and the settings.
        ranked.push_back({OriginOf(run, settings, name.given), name.score, name.base});
    }
    return ranked;
}

CharacterLibrary ShippedLibrary(const char* file, std::size_t entries) {
    // Reads a library file from the source tree's data directory.
    const LibraryFile read = ReadLibraryFile(std::string(VELORIN_SOURCE_DIR "/data/") + file);
    std::string content;
    // A count larger than the file takes the whole file.
    for (std::size_t i = 0; i < std::min(entries, read.library.size()); ++i) content += std::string(read.library[i]) + "\n";
    return CharacterLibrary::FromContent(content);
}

TEST(RankNames, RanksAsThePlainRankingDoesOverTheShippedLibraries) {
    // Used as an entry count that takes all of a library file.
    constexpr std::size_t kWhole = 100'000;
    const struct Case {
        const char* surname;
        const char* library;
        std::size_t entries;  // the library's first entries
        SuitedSex child;
        BirthDate birth;
        int count;
        std::optional<int> fixedPosition;
        std::optional<std::size_t> spread;
    } cases[] = {
        {"张", "zm.fne", kWhole, SuitedSex::Boy, {2024, 2, 4, 17, 0}, 2, {}, {}},
        {"欧阳", "zw.fne", 200, SuitedSex::Girl, {1990, 8, 20, 6, 0}, 2, {}, 2},
        {"叶", "zm.fne", kWhole, SuitedSex::Boy, kDefaultBirthDate, 1, {}, {}},
        {"曾", "zw.fne", 120, SuitedSex::Girl, {2031, 11, 30, 23, 0}, 3, 2, {}},
        {"王", "zm.fne", 150, SuitedSex::Boy, {2008, 5, 12, 14, 0}, 2, 1, 1},
        {"司马", "zw.fne", 40, SuitedSex::Girl, {1975, 1, 1, 0, 0}, 3, {}, 3},
        {"李", "zm.fne", 300, SuitedSex::Boy, {2016, 5, 5, 8, 0}, 2, 2, {}},
    };
    for (const Case& c : cases) {
        PreparedRun run;
        run.surname = c.surname;
        run.library = ShippedLibrary(c.library, c.entries);
        run.fixedCharacter = "德";
        run.child = c.child;
        run.birthDate = c.birth;
        // The lacking elements come from the element balance of the birth moment, as a real run
        // would have them.
        run.lacking = ElementBalanceOf(MomentOf(c.birth)).lacking;
        // An unticked case passes position 1, which is then ignored.
        const NameSettings settings = Settings(c.count, c.fixedPosition.has_value(), c.fixedPosition.value_or(1));
        // Both rankings keep the best 150, so the cap and the spread are applied the same way.
        const std::vector<RankedName> expected = PlainRanking(run, settings, 150, c.spread);
        const std::vector<RankedName> ranked = RankNames(run, settings, 150, c.spread);
        ASSERT_EQ(ranked.size(), expected.size()) << c.surname << " " << c.library;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(ranked[i].origin, expected[i].origin) << c.surname << " " << c.library << " " << i;
            EXPECT_EQ(std::pair(ranked[i].score, ranked[i].base), std::pair(expected[i].score, expected[i].base))
                << c.surname << " " << expected[i].origin.givenName;
        }
    }
}

TEST(RankNames, EntriesOfSeveralCharactersRankAsTheirText) {
    // 浩然 and 子轩 are lexicon names made two ways (浩 + 然, and the entry 浩然 alone).
    const PreparedRun run = RunOver({"浩然", "浩", "然", "子轩", "子", "轩", "明", "德明"}, Element::Water);
    // Single, pair and triple names, with and without a fixed character, each with no spread and
    // with a spread of 1.
    for (const NameSettings& settings : {Settings(1), Settings(2), Settings(3), Settings(2, true, 1), Settings(3, true, 2)}) {
        for (const std::optional<std::size_t> spread : {std::optional<std::size_t>(), std::optional<std::size_t>(1)}) {
            const std::vector<RankedName> expected = PlainRanking(run, settings, 1000, spread);
            const std::vector<RankedName> ranked = RankNames(run, settings, 1000, spread);
            ASSERT_EQ(ranked.size(), expected.size()) << settings.givenCount;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(ranked[i].origin, expected[i].origin) << settings.givenCount << " " << i;
                EXPECT_EQ(ranked[i].score, expected[i].score) << expected[i].origin.givenName;
            }
        }
    }
}

}  // namespace
