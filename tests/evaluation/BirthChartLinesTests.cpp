/*
 * Checks the text lines a birth chart is written as: the element balance of four pillars, the
 * empty chart for no moment or one past the calendar, the day master with its ten gods and hidden
 * stems, the favourable elements, the support value and the lunar date. Each case builds a chart
 * from a DateTime or named cycle pairs and compares the exact strings.
 */
#include <gtest/gtest.h>

#include "evaluation/BirthChartLines.h"

namespace velorin {
namespace {

TEST(BirthChartLines, ElementBalanceAsText) {
    const ElementBalance balance = ElementBalanceOf(FourPillars{*CyclePair::Named("甲子"), *CyclePair::Named("乙丑"),
                                                                *CyclePair::Named("丙寅"), *CyclePair::Named("丁卯")});
    // Each of the eight pillar characters gives one element followed by a comma, stem before
    // branch, so 甲子 gives 木,水.
    EXPECT_EQ(ElementText(balance), "木,水,木,土,火,木,火,木,");
    // Counts are written in the fixed order 金 木 水 火 土, not the order the elements first appear in.
    EXPECT_EQ(CountsLine(balance.counts), "五行个数： 金：0个  木：4个  水：1个  火：2个  土：1个");
    EXPECT_EQ(LackingText(balance.lacking), "金  ");

    ElementSet woodAndFire;
    woodAndFire.Insert(Element::Fire);
    woodAndFire.Insert(Element::Wood);
    // Fire is inserted before wood yet 木 comes first, so the lacking text keeps the same fixed
    // order, each element followed by two spaces.
    EXPECT_EQ(LackingText(woodAndFire), "木  火  ");
    EXPECT_EQ(LackingText({}), "");
}

TEST(BirthChartLines, NoMomentOrOneOutsideTheCalendarGivesTheEmptyChart) {
    const BirthChartLines none = BirthChartLinesOf(std::nullopt);
    // 2151 lies past the calendar, so this chart must equal the one built with no moment at all.
    const BirthChartLines chart = BirthChartLinesOf(DateTime::FromParts(2151, 1, 1, 0));
    EXPECT_EQ(none.calendar, chart.calendar);
    EXPECT_EQ(none.balanceLines, chart.balanceLines);
    EXPECT_FALSE(chart.pillars.has_value());
    std::string text;
    for (const std::string& line : chart.calendar) text += line;
    for (const std::string& line : chart.balanceLines) text += line;
    EXPECT_EQ(text,
              "属相：\r\n四柱：年 月 日 时\r\n八字：   \r\n五行：\r\n纳音：\r\n五行： \r\n"
              "五行个数： 金：0个  木：0个  水：0个  火：0个  土：0个\r\n五行缺：金  木  水  火  土  \r\n");
    EXPECT_FALSE(chart.dayMaster.has_value());
    EXPECT_TRUE(chart.dayMasterLines.empty());
}

TEST(BirthChartLines, DayMasterTenGodsHiddenStemsAndFavourableElements) {
    // 庚子 辛巳 乙亥 辛巳, lacking 土.
    const BirthChartLines chart = BirthChartLinesOf(DateTime::FromParts(2020, 6, 1, 10));
    EXPECT_EQ(chart.dayMasterLines,
              (std::vector<std::string>{"日主：乙木（身弱，扶 2.0 / 8）\r\n",
                                        "十神：年干 庚 正官　月干 辛 七杀　时干 辛 七杀\r\n",
                                        "藏干：子（癸）　巳（丙 庚 戊）　亥（壬 甲）　巳（丙 庚 戊）\r\n"}));
    EXPECT_EQ(
        chart.balanceLines,
        (std::vector<std::string>{"五行： 金,水,金,火,木,水,金,火,\r\n",
                                  "五行个数： 金：3个  木：1个  水：2个  火：2个  土：0个\r\n", "五行缺：土  \r\n",
                                  "喜用神：水、木（扶抑法）\r\n", "忌神：金\r\n", "按扶抑法简算，未论调候与格局\r\n"}));
}

TEST(BirthChartLines, AChartLackingNothingSaysSoBeforeItsFavourableElements) {
    // 己巳 丙子 丙寅 辛卯 holds all five elements.
    const BirthChartLines chart = BirthChartLinesOf(DateTime::FromParts(1990, 1, 1, 6));
    // Lacking nothing gives seven balance lines, one more than the six of a chart that lacks
    // something, because 生辰八字不缺 stands between the lacking line and the favourable elements.
    ASSERT_EQ(chart.balanceLines.size(), 7u);
    EXPECT_EQ(chart.balanceLines[2], "五行缺：\r\n");
    EXPECT_EQ(chart.balanceLines[3], "生辰八字不缺\r\n");
    EXPECT_EQ(chart.balanceLines[4].rfind("喜用神：", 0), 0u);
}

TEST(BirthChartLines, SupportKeepsItsTenthAndNamesTheFit) {
    DayMaster master;
    // supportTenths holds tenths, so 52 is written 5.2, and 0 still keeps its decimal as 0.0.
    master.supportTenths = 52;
    EXPECT_EQ(SupportText(master), "5.2 / 8");
    master.supportTenths = 0;
    EXPECT_EQ(SupportText(master), "0.0 / 8");
    EXPECT_EQ(FavourableFitLine(FavourableFit::Matches), "名字五行与喜用神：相合");
    EXPECT_EQ(FavourableFitLine(FavourableFit::Partly), "名字五行与喜用神：部分相合");
    EXPECT_EQ(FavourableFitLine(FavourableFit::DoesNotMatch), "名字五行与喜用神：不合");
}

TEST(BirthChartLines, LunarDateWithItsLeapMonth) {
    // The last field marks a leap month, written as 闰 before the month number.
    EXPECT_EQ(LunarDateText({2020, 4, 10, true}), "2020年闰4月10日");
    EXPECT_EQ(LunarDateText({2020, 4, 10, false}), "2020年4月10日");
    EXPECT_EQ(LunarDateLine(LunarDateOf(DateTime::FromParts(2020, 6, 1, 12))), "农历日期：2020年闰4月10日");
    // This moment yields no lunar date, so only the label remains.
    EXPECT_EQ(LunarDateLine(LunarDateOf(DateTime::FromParts(1849, 12, 31, 23))), "农历日期：");
}

}  // namespace
}  // namespace velorin
