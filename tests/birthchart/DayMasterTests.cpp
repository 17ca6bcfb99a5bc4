// The strength rule on charts worked out by hand (points in tenths; S is the
// support of the day master's own element and the one generating it).
#include <gtest/gtest.h>

#include "birthchart/DayMaster.h"
#include "numerology/BirthDate.h"

namespace velorin {
namespace {

struct WorkedChart {
    BirthDate birth;
    const char* pillars;  // year month day hour
    bool leapMonth;
    int supportTenths;
    StrengthLevel level;
    Element favourable[2];
    Element unfavourable;
};

using E = Element;
using L = StrengthLevel;

const WorkedChart kWorkedCharts[] = {
    // 乙 木: 子 癸 1, 亥 壬 0.7 甲 0.3; 三辛 and 巳's 庚 make 金 3.9, the most of 火 土 金.
    {{2020, 6, 1, 10, 0}, "庚子辛巳乙亥辛巳", true, 20, L::Weak, {E::Water, E::Wood}, E::Metal},
    // 壬 水 in a 卯 month: 癸 1 only; 木 4.1 outweighs 火 2.0 and 土 0.9.
    {{2023, 3, 25, 14, 0}, "癸卯乙卯壬午丁未", true, 10, L::Weak, {E::Metal, E::Water}, E::Wood},
    // 丁 火: 丙 1, 辰's 乙 0.3 × 2, 亥's 甲 0.3, 卯 1; 水 3.2 against 土 1.3 and 金 0.6.
    {{2016, 5, 5, 5, 0}, "丙申壬辰丁亥癸卯", false, 29, L::RatherWeak, {E::Wood, E::Fire}, E::Water},
    // 戊 土: 戊 1, 辰 辰 丑 0.6 each: 2.8 is 0.35 exactly; 水 3.5 against 金 1.1 and 木 0.6.
    {{2001, 1, 5, 2, 0}, "庚辰戊子戊辰癸丑", false, 28, L::RatherWeak, {E::Fire, E::Earth}, E::Water},
    // 己 土: 己 己 丁 3, 巳's 丙 and 戊 × 2 1.4, 丑's 己 0.6; 水 0.3 and 金 0.7 least of 金 水 木;
    // 土 2.8 against 火 2.2.
    {{1999, 6, 6, 6, 0}, "己卯己巳己丑丁卯", false, 50, L::RatherStrong, {E::Water, E::Metal}, E::Earth},
    // 癸 水: 庚 癸 2, 辰's 癸 0.1, 亥's 壬 0.7 × 2, 酉 1, 亥's 壬 0.7: 5.2 is 0.65 exactly;
    // 土 0.6 and 火 1.0 least of 木 火 土; 水 3.2 against 金 2.0.
    {{2000, 11, 11, 22, 0}, "庚辰丁亥癸酉癸亥", false, 52, L::Strong, {E::Earth, E::Fire}, E::Water},
    // 甲 木: 癸 甲 乙 3, 卯 1, 子 2 + 1, 丑's 癸 0.3; 火 0 and 金 0.1 least; 水 4.3 against 木 3.
    {{2024, 1, 1, 1, 0}, "癸卯甲子甲子乙丑", false, 73, L::Strong, {E::Fire, E::Metal}, E::Water},
};

TEST(DayMaster, StrengthAndFavourableElementsOfWorkedCharts) {
    for (const WorkedChart& chart : kWorkedCharts) {
        const DateTime moment = MomentOf(chart.birth);
        const std::optional<FourPillars> pillars = FourPillarsOf(moment);
        ASSERT_TRUE(pillars.has_value());
        const std::string names =
            pillars->year.Name() + pillars->month.Name() + pillars->day.Name() + pillars->hour.Name();
        SCOPED_TRACE(names);
        ASSERT_EQ(names, chart.pillars);
        EXPECT_EQ(LunarDateOf(moment)->leap, chart.leapMonth);
        const DayMaster master = DayMasterOf(*pillars);
        EXPECT_EQ(master.stem, pillars->day.Stem());
        EXPECT_EQ(master.supportTenths, chart.supportTenths);
        EXPECT_EQ(master.level, chart.level);
        EXPECT_EQ(master.favourable[0], chart.favourable[0]);
        EXPECT_EQ(master.favourable[1], chart.favourable[1]);
        EXPECT_EQ(master.unfavourable, chart.unfavourable);
        int total = 0;
        for (int points : master.points) total += points;
        EXPECT_EQ(total, kChartPointTenths);
    }
}

TEST(DayMaster, LevelBoundariesBelongToTheStrongerLevel) {
    const std::pair<int, StrengthLevel> cases[] = {
        {0, L::Weak},          {27, L::Weak},         {28, L::RatherWeak}, {39, L::RatherWeak},
        {40, L::RatherStrong}, {51, L::RatherStrong}, {52, L::Strong},     {80, L::Strong},
    };
    for (auto [tenths, level] : cases) EXPECT_EQ(StrengthLevelOf(tenths), level) << tenths;
    EXPECT_EQ(StrengthLevelName(L::Weak), "身弱");
    EXPECT_EQ(StrengthLevelName(L::Strong), "身强");
}

TEST(DayMaster, FitOfANameByTheElementsItsCharactersCarry) {
    DayMaster master;
    master.favourable = {E::Water, E::Wood};
    master.unfavourable = E::Metal;
    const auto set = [](std::initializer_list<Element> elements) {
        ElementSet result;
        for (Element element : elements) result.Insert(element);
        return result;
    };
    EXPECT_EQ(FitOf(master, set({E::Wood})), FavourableFit::Matches);
    EXPECT_EQ(FitOf(master, set({E::Water, E::Earth})), FavourableFit::Matches);
    EXPECT_EQ(FitOf(master, set({E::Water, E::Metal})), FavourableFit::Partly);
    EXPECT_EQ(FitOf(master, set({E::Fire, E::Earth})), FavourableFit::Partly);
    EXPECT_EQ(FitOf(master, set({})), FavourableFit::Partly);
    EXPECT_EQ(FitOf(master, set({E::Metal, E::Earth})), FavourableFit::DoesNotMatch);
}

}  // namespace
}  // namespace velorin
