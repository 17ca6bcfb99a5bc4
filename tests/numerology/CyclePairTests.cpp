/*
 * Checks CyclePair's sixty-pair cycle: numbering from 1 to 60, names built from a stem and a
 * branch, stepping round the cycle, the element of each half and the nayin shared by neighbouring
 * pairs.
 */
#include <gtest/gtest.h>

#include "numerology/CyclePair.h"

namespace velorin {
namespace {

TEST(CyclePair, NamesTheSixtyPairsAndNothingElse) {
    const std::pair<int, const char*> names[] = {{1, "甲子"}, {2, "乙丑"}, {11, "甲戌"}, {13, "丙子"}, {60, "癸亥"}};
    for (auto [index, name] : names) EXPECT_EQ(CyclePair::Numbered(index)->Name(), name);
    for (int index : {0, 61, -1, 120}) EXPECT_FALSE(CyclePair::Numbered(index).has_value()) << index;
    // Only a stem followed by a branch that the cycle pairs with it is a name, so 甲丑 is rejected.
    for (const char* other : {"", "甲", "子甲", "甲丑", "甲子乙丑", "jz", "甲子 "}) {
        EXPECT_FALSE(CyclePair::Named(other).has_value()) << other;
    }
}

TEST(CyclePair, NumbersStemsAndBranchesReadBack) {
    for (int j = 1; j <= 60; ++j) {
        const CyclePair pair = *CyclePair::Numbered(j);
        EXPECT_EQ(CyclePair::Named(pair.Name()), pair);
        // Stem and branch advance together, so pair j has stem (j - 1) % 10 and branch (j - 1) %
        // 12: 13 gives 2 and 0, 丙子; AfterSteps counts from 甲子 and wraps every 60 in both
        // directions.
        EXPECT_EQ(IndexOf(pair.Stem()), (j - 1) % 10);
        EXPECT_EQ(IndexOf(pair.Branch()), (j - 1) % 12);
        EXPECT_EQ(CyclePair::AfterSteps(j - 1 + 60 * 7), pair);
        EXPECT_EQ(CyclePair::AfterSteps(j - 1 - 60 * 7), pair);
    }
}

TEST(CyclePair, ElementsOfEachStemAndBranch) {
    const char* stemElements[] = {"木", "木", "火", "火", "土", "土", "金", "金", "水", "水"};
    const char* branchElements[] = {"水", "土", "木", "木", "土", "火", "火", "土", "金", "金", "土", "水"};
    for (int j = 1; j <= 60; ++j) {
        const CyclePair pair = *CyclePair::Numbered(j);
        EXPECT_EQ(ElementName(pair.StemElement()), stemElements[IndexOf(pair.Stem())]) << pair.Name();
        EXPECT_EQ(ElementName(pair.BranchElement()), branchElements[IndexOf(pair.Branch())]) << pair.Name();
    }
}

// Pairs 2k - 1 and 2k share a nayin, as 甲子 and 乙丑 do.
TEST(CyclePair, OneNayinForEachTwoConsecutivePairs) {
    const std::pair<const char*, const char*> cases[] = {
        {"甲子", "海中金"}, {"乙丑", "海中金"}, {"丙寅", "炉中火"}, {"丁卯", "炉中火"}, {"庚午", "路旁土"},
        {"丙子", "涧下水"}, {"甲午", "沙中金"}, {"壬戌", "大海水"}, {"癸亥", "大海水"},
    };
    for (auto [pair, nayin] : cases) EXPECT_EQ(CyclePair::Named(pair)->Nayin(), nayin) << pair;
}

}  // namespace
}  // namespace velorin
