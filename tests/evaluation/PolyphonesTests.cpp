/*
 * These tests feed PolyphonesOf a reading function instead of the carried table. A character with
 * two distinct syllables is listed once, in first-appearance order, with its readings in the
 * source's order.
 */
#include "evaluation/Polyphones.h"

#include <gtest/gtest.h>

#include <map>

namespace velorin {
namespace {

// Characters outside the map get an empty reading list.
std::vector<std::string_view> FixtureReadings(std::string_view character) {
    static const std::map<std::string_view, std::vector<std::string_view>> readings{
        {"茜", {"qiàn", "xī"}}, {"子", {"zǐ", "zi"}}, {"浩", {"hào"}}, {"乐", {"lè", "yuè"}}};
    auto found = readings.find(character);
    return found == readings.end() ? std::vector<std::string_view>{} : found->second;
}

TEST(PolyphonesOf, ListsEachCharacterWithTwoReadingsOnce) {
    EXPECT_EQ(PolyphonesOf("茜", FixtureReadings), (std::vector<Polyphone>{{"茜", {"qiàn", "xī"}}}));
    EXPECT_EQ(PolyphonesOf("乐茜乐", FixtureReadings),
              (std::vector<Polyphone>{{"乐", {"lè", "yuè"}}, {"茜", {"qiàn", "xī"}}}));
}

TEST(PolyphonesOf, ALightReadingOfTheSameSyllableIsNoSecondReading) {
    // zǐ and zi differ only in tone, so 子 counts as one reading.
    EXPECT_TRUE(PolyphonesOf("子浩", FixtureReadings).empty());
    EXPECT_TRUE(PolyphonesOf("", FixtureReadings).empty());
    EXPECT_TRUE(PolyphonesOf("龘", FixtureReadings).empty());
}

}  // namespace
}  // namespace velorin
