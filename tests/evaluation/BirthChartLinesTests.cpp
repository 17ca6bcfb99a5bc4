#include <gtest/gtest.h>

#include "evaluation/BirthChartLines.h"

namespace velorin {
namespace {

TEST(BirthChartLines, ElementBalanceAsText) {
    const ElementBalance balance = ElementBalanceOf(FourPillars{*CyclePair::Named("甲子"), *CyclePair::Named("乙丑"),
                                                                *CyclePair::Named("丙寅"), *CyclePair::Named("丁卯")});
    EXPECT_EQ(ElementText(balance), "木,水,木,土,火,木,火,木,");
    EXPECT_EQ(CountsLine(balance.counts), "五行个数： 金：0个  木：4个  水：1个  火：2个  土：1个");
    EXPECT_EQ(LackingText(balance.lacking), "金  ");
    EXPECT_EQ(FavourableElementLine(balance.lacking), "此喜用神为:金  \r\n");

    ElementSet woodAndFire;
    woodAndFire.Insert(Element::Fire);
    woodAndFire.Insert(Element::Wood);
    EXPECT_EQ(LackingText(woodAndFire), "木  火  ");
    EXPECT_EQ(LackingText({}), "");
    EXPECT_EQ(FavourableElementLine({}), "此喜用神：生辰八字不缺\r\n");
}

TEST(BirthChartLines, NoMomentOrOneOutsideTheCalendarGivesTheEmptyChart) {
    const BirthChartLines none = BirthChartLinesOf(std::nullopt);
    const BirthChartLines chart = BirthChartLinesOf(DateTime::FromParts(2151, 1, 1, 0));
    EXPECT_EQ(none.calendar, chart.calendar);
    EXPECT_EQ(none.balanceLines, chart.balanceLines);
    EXPECT_FALSE(chart.pillars.has_value());
    std::string text;
    for (const std::string& line : chart.calendar) text += line;
    for (const std::string& line : chart.balanceLines) text += line;
    EXPECT_EQ(text,
              "属相：\r\n四柱：年 月 日 时\r\n八字：   \r\n五行：\r\n纳音：\r\n五行： \r\n"
              "五行个数： 金：0个  木：0个  水：0个  火：0个  土：0个\r\n五行缺：金  木  水  火  土  \r\n"
              "此喜用神为:金  木  水  火  土  \r\n");
}

TEST(BirthChartLines, LunarDateWithItsLeapMonth) {
    EXPECT_EQ(LunarDateText({2020, 4, 10, true}), "2020年闰4月10日");
    EXPECT_EQ(LunarDateText({2020, 4, 10, false}), "2020年4月10日");
    EXPECT_EQ(LunarDateLine(DateTime::FromParts(2020, 6, 1, 12)), "农历日期：2020年闰4月10日");
    EXPECT_EQ(LunarDateLine(DateTime::FromParts(1849, 12, 31, 23)), "农历日期：");
}

}  // namespace
}  // namespace velorin
