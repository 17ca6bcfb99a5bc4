#pragma once
// The lines that describe the birth chart of a moment, shared by the
// evaluation report, the birth-chart window and the command line.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "birthchart/BirthChart.h"
#include "platform/DateTime.h"

namespace velorin {

// The chart, and its lines.
struct BirthChartLines : BirthChart {
    // 属相, 四柱, 八字, 五行 and 纳音, each ending "\r\n".
    std::array<std::string, 5> calendar;
    // 日主, 十神 and 藏干; none without pillars.
    std::vector<std::string> dayMasterLines;
    // "五行： " with the elements again, the counts, 五行缺 (and "生辰八字不缺"
    // when nothing is lacking), then 喜用神, 忌神 and the note on the method
    // when there are pillars; each ending "\r\n".
    std::vector<std::string> balanceLines;
};

// No moment, or one the calendar does not cover, gives empty pillars, and
// then every element is lacking.
BirthChartLines BirthChartLinesOf(const std::optional<DateTime>& moment);

// The lines of a chart whose year has the zodiac animal `zodiac` (empty
// outside the calendar's range).
BirthChartLines BirthChartLinesOf(const BirthChart& chart, std::string_view zodiac);

// The elements of the eight characters, each followed by a comma: "木,水,火,木,土,土,金,火,".
std::string ElementText(const ElementBalance& balance);

// The lacking elements, each followed by two blanks: "木  火  ".
std::string LackingText(ElementSet lacking);

// "五行个数： 金：0个  木：4个  水：1个  火：2个  土：1个" (no line break).
std::string CountsLine(const ElementCounts& counts);

// The line that says a chart lacks no element.
inline constexpr std::string_view kNothingLackingLine = "生辰八字不缺\r\n";

// "2.0 / 8": the support of the day master out of the points of a chart.
std::string SupportText(const DayMaster& master);

// The lines of the day master, each without a line break:
// "日主：乙木（身弱，扶 2.0 / 8）";
std::string DayMasterLine(const DayMaster& master);
// "十神：年干 庚 正官　月干 辛 七杀　时干 辛 七杀";
std::string TenGodsLine(const FourPillars& pillars);
// "藏干：子（癸）　巳（丙 庚 戊）　亥（壬 甲）　巳（丙 庚 戊）";
std::string HiddenStemsLine(const FourPillars& pillars);
// "喜用神：水、木（扶抑法）";
std::string FavourableLine(const DayMaster& master);
// "忌神：金".
std::string UnfavourableLine(const DayMaster& master);
// What the favourable elements leave out.
inline constexpr std::string_view kFavourableMethodNote = "按扶抑法简算，未论调候与格局";

// "相合", "部分相合" or "不合".
std::string_view FavourableFitName(FavourableFit fit);
// "名字五行与喜用神：相合" (no line break).
std::string FavourableFitLine(FavourableFit fit);

// "2020年闰4月10日": a leap month has "闰" before its number.
std::string LunarDateText(const LunarDate& date);

// "农历日期：" and the lunar date; the label alone for none (outside the
// calendar's range). No line break.
std::string LunarDateLine(const std::optional<LunarDate>& date);

}  // namespace velorin
