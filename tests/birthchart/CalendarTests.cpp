#include <gtest/gtest.h>

#include "birthchart/Calendar.h"

namespace velorin {
namespace {

std::string NamesOf(const FourPillars& p) {
    return p.year.Name() + " " + p.month.Name() + " " + p.day.Name() + " " + p.hour.Name();
}

TEST(FourPillars, NoneOutsideTheRange) {
    for (const DateTime& moment : {*DateTime::FromDays(-200000.5), DateTime::FromParts(1849, 12, 31, 23, 59),
                                   DateTime::FromParts(2151, 1, 1, 0), DateTime::FromParts(2200, 6, 1, 12)}) {
        EXPECT_FALSE(FourPillarsOf(moment).has_value()) << moment.Days();
        EXPECT_EQ(ZodiacOf(moment), "");
    }
}

TEST(FourPillars, YearAndZodiacChangeAtLichunNotAtTheLunarNewYear) {
    // 立春 2024 fell at 16:27 on 4 February; the lunar new year on 10 February.
    const struct {
        DateTime moment;
        const char* pillars;
        const char* zodiac;
    } cases[] = {
        {DateTime::FromParts(1901, 2, 19, 0), "辛丑 庚寅 戊辰 壬子", "牛"},
        {DateTime::FromParts(2024, 2, 4, 16), "癸卯 乙丑 戊戌 庚申", "兔"},
        {DateTime::FromParts(2024, 2, 4, 16, 26), "癸卯 乙丑 戊戌 庚申", "兔"},
        {DateTime::FromParts(2024, 2, 4, 16, 28), "甲辰 丙寅 戊戌 庚申", "龙"},
        {DateTime::FromParts(2024, 2, 4, 16, 50), "甲辰 丙寅 戊戌 庚申", "龙"},
        {DateTime::FromParts(2024, 2, 4, 17), "甲辰 丙寅 戊戌 辛酉", "龙"},
        {DateTime::FromParts(2048, 12, 31, 22), "戊辰 甲子 乙亥 丁亥", "龙"},
        // From 23:00 the day pillar is the next day's and the hour is its 子 period.
        {DateTime::FromParts(2048, 12, 31, 23), "戊辰 甲子 丙子 戊子", "龙"},
    };
    for (const auto& c : cases) {
        const std::optional<FourPillars> pillars = FourPillarsOf(c.moment);
        ASSERT_TRUE(pillars.has_value()) << c.pillars;
        EXPECT_EQ(NamesOf(*pillars), c.pillars);
        EXPECT_EQ(ZodiacOf(c.moment), c.zodiac);
    }
}

TEST(LunarDate, CoversTheRangeAndNothingOutsideIt) {
    EXPECT_EQ(LunarDateOf(DateTime::FromParts(1901, 2, 19, 0)), (LunarDate{1901, 1, 1, false}));
    // In 2023 a leap month 闰二月 followed month 2, from 22 March to 19 April.
    EXPECT_EQ(LunarDateOf(DateTime::FromParts(2023, 4, 1, 23)), (LunarDate{2023, 2, 11, true}));
    // 2020 had a leap fourth month from 23 May.
    EXPECT_EQ(LunarDateOf(DateTime::FromParts(2020, 6, 1, 12)), (LunarDate{2020, 4, 10, true}));
    for (const DateTime& moment : {DateTime::FromParts(1849, 12, 31, 23, 59), DateTime::FromParts(2151, 1, 1, 0)}) {
        EXPECT_FALSE(LunarDateOf(moment).has_value());
    }
}

}  // namespace
}  // namespace velorin
