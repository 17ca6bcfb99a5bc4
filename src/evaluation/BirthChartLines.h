#pragma once
// The lines that describe the birth chart of a moment, shared by the
// evaluation report, the birth-chart window and the command line.
#include <array>
#include <optional>
#include <string>

#include "birthchart/Calendar.h"
#include "birthchart/ElementBalance.h"
#include "platform/DateTime.h"

namespace velorin {

struct BirthChartLines {
    std::optional<FourPillars> pillars;
    ElementBalance balance;
    // 属相, 四柱, 八字, 五行 and 纳音, each ending "\r\n".
    std::array<std::string, 5> calendar;
    // "五行： " with the elements again, the counts, 五行缺 and the
    // favourable element, each ending "\r\n".
    std::array<std::string, 4> balanceLines;
};

// No moment, or one the calendar does not cover, gives empty pillars, and
// then every element is lacking.
BirthChartLines BirthChartLinesOf(const std::optional<DateTime>& moment);

// The elements of the eight characters, each followed by a comma: "木,水,火,木,土,土,金,火,".
std::string ElementText(const ElementBalance& balance);

// The lacking elements, each followed by two blanks: "木  火  ".
std::string LackingText(ElementSet lacking);

// "五行个数： 金：0个  木：4个  水：1个  火：2个  土：1个" (no line break).
std::string CountsLine(const ElementCounts& counts);

// The favourable-element line with its line break: "此喜用神为:" + the
// lacking elements, or "此喜用神：生辰八字不缺\r\n".
std::string FavourableElementLine(ElementSet lacking);

// "2020年闰4月10日": a leap month has "闰" before its number.
std::string LunarDateText(const LunarDate& date);

// "农历日期：" and the lunar date of the moment; the label alone outside the
// calendar's range. No line break.
std::string LunarDateLine(const DateTime& moment);

}  // namespace velorin
