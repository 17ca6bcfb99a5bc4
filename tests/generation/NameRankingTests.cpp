#include "generation/NameRanking.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "generation/NameScore.h"

using namespace velorin;

namespace {

PreparedRun RunOver(std::vector<std::string> library, std::string lackingElement = "") {
    PreparedRun run;
    run.surname = "张";
    run.library = std::move(library);
    run.lackingElement = std::move(lackingElement);
    run.fixedCharacter = "德";
    return run;
}

NameSettings Settings(int givenCount, bool fixed = false, int position = 1) {
    NameSettings settings;
    settings.givenCount = givenCount;
    settings.fixedCharacterTicked = fixed;
    settings.fixedPosition = position;
    settings.year = 2024, settings.month = 2, settings.day = 4;
    return settings;
}

// Best first, and among equal scores the order in which the names were made.
void ExpectRanked(const std::vector<RankedName>& ranked, const std::vector<std::string>& madeInOrder) {
    for (std::size_t i = 1; i < ranked.size(); ++i) {
        ASSERT_GE(ranked[i - 1].score, ranked[i].score) << i;
        if (ranked[i - 1].score == ranked[i].score) {
            auto at = [&](const std::string& given) { return std::ranges::find(madeInOrder, given) - madeInOrder.begin(); };
            EXPECT_LT(at(ranked[i - 1].givenName), at(ranked[i].givenName)) << ranked[i].fullName;
        }
    }
}

const std::vector<std::string> kLibrary = {"浩", "然", "明", "一", "诺", "子", "轩", "宇", "德", "睿"};

TEST(RankNames, EveryOrderedPairOnceBestFirstWithTheRunsScore) {
    // A repeated entry makes no names of its own.
    std::vector<std::string> library = kLibrary;
    library.push_back("浩");
    const PreparedRun run = RunOver(library, "水");
    const NameSettings settings = Settings(2);
    ASSERT_EQ(RankedNameCount(run, settings), kLibrary.size() * kLibrary.size());

    const std::vector<RankedName> ranked = RankNames(run, settings, 1000);
    ASSERT_EQ(ranked.size(), kLibrary.size() * kLibrary.size());
    std::vector<std::string> madeInOrder;
    for (const std::string& first : kLibrary) {
        for (const std::string& second : kLibrary) madeInOrder.push_back(first + second);
    }
    ExpectRanked(ranked, madeInOrder);
    std::string fullName;
    for (const RankedName& name : ranked) {
        EXPECT_EQ(name.fullName, "张" + name.givenName);
        const std::vector<std::string> characters = {name.givenName.substr(0, 3), name.givenName.substr(3)};
        EXPECT_EQ(name.score, ComposeAndScoreName(run, settings, {characters[0], characters[1]}, fullName));
    }
    EXPECT_TRUE(std::ranges::any_of(ranked, [](const RankedName& n) { return n.givenName == "浩浩"; }));

    // The top is the head of the whole ranking.
    const std::vector<RankedName> top = RankNames(run, settings, 5);
    ASSERT_EQ(top.size(), 5u);
    for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i].fullName, ranked[i].fullName);
}

TEST(RankNames, TheTopOfOneCharacterNamesIsTheBestSingle) {
    for (const char* lacking : {"", "水", "火", "木"}) {
        const PreparedRun run = RunOver(kLibrary, lacking);
        int best = -1000;
        std::string bestGiven;
        for (const std::string& entry : kLibrary) {
            NameScoreInputs name;
            name.surname = "张";
            name.givenCount = 1;
            name.picks = {entry};
            name.givenName = entry;
            name.year = 2024, name.month = 2, name.day = 4;
            name.lackingElement = lacking;
            const int score = ScoreGeneratedName(name).score;
            if (score > best) best = score, bestGiven = entry;
        }
        const std::vector<RankedName> ranked = RankNames(run, Settings(1), 3);
        ASSERT_EQ(ranked.size(), 3u);
        EXPECT_EQ(ranked.front().givenName, bestGiven) << lacking;
        EXPECT_EQ(ranked.front().score, best) << lacking;
        ExpectRanked(ranked, kLibrary);
    }
}

TEST(RankNames, TheFixedCharacterTakesItsPlaceAndTheOthersAreRanked) {
    const PreparedRun run = RunOver(kLibrary);
    for (int position : {1, 2}) {
        const NameSettings settings = Settings(2, true, position);
        ASSERT_EQ(RankedNameCount(run, settings), kLibrary.size());
        const std::vector<RankedName> ranked = RankNames(run, settings, 100);
        ASSERT_EQ(ranked.size(), kLibrary.size());
        std::vector<std::string> madeInOrder;
        for (const std::string& entry : kLibrary) madeInOrder.push_back(position == 1 ? "德" + entry : entry + "德");
        ExpectRanked(ranked, madeInOrder);
        for (const RankedName& name : ranked) {
            EXPECT_NE(std::ranges::find(madeInOrder, name.givenName), madeInOrder.end()) << name.givenName;
        }
    }
    // One character never takes the fixed character.
    EXPECT_EQ(RankNames(run, Settings(1, true, 1), 100).size(), kLibrary.size());
}

TEST(RankNames, LibrariesThatMakeTooManyNamesAreNotRanked) {
    std::vector<std::string> large;
    for (char32_t c = U'一'; large.size() < 2100; ++c) {
        std::string character;
        character += static_cast<char>(0xE0 | (c >> 12));
        character += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        character += static_cast<char>(0x80 | (c & 0x3F));
        large.push_back(character);
    }
    const PreparedRun run = RunOver(large);
    EXPECT_EQ(RankedNameCount(run, Settings(1)), large.size());
    EXPECT_EQ(RankedNameCount(run, Settings(2)), std::nullopt);
    EXPECT_TRUE(RankNames(run, Settings(2), 10).empty());
    EXPECT_EQ(RankedNameCount(run, Settings(3)), std::nullopt);
    EXPECT_EQ(RankedNameCount(RunOver(kLibrary), Settings(3, true, 2)), kLibrary.size() * kLibrary.size());
}

}  // namespace
