#include "evaluation/BirthChartLines.h"

#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

using text::IntegerText;

std::string NameOf(const std::optional<FourPillars>& pillars, CyclePair FourPillars::*pillar) {
    return pillars ? ((*pillars).*pillar).Name() : std::string();
}

std::string NayinOf(const std::optional<FourPillars>& pillars, CyclePair FourPillars::*pillar) {
    return pillars ? std::string(((*pillars).*pillar).Nayin()) : std::string();
}

}  // namespace

BirthChartLines BirthChartLinesOf(const std::optional<DateTime>& moment) {
    BirthChartLines chart;
    if (moment) chart.pillars = FourPillarsOf(*moment);
    chart.balance = ElementBalanceOf(chart.pillars);
    const auto& p = chart.pillars;
    const std::string y = NameOf(p, &FourPillars::year), m = NameOf(p, &FourPillars::month),
                      d = NameOf(p, &FourPillars::day), h = NameOf(p, &FourPillars::hour);
    const std::string elements = ElementText(chart.balance);
    const std::string nayin =
        text::TrimBlanks(NayinOf(p, &FourPillars::year) + " " + NayinOf(p, &FourPillars::month) + " " +
                         NayinOf(p, &FourPillars::day) + " " + NayinOf(p, &FourPillars::hour));
    chart.calendar = {
        "属相：" + std::string(moment ? ZodiacOf(*moment) : std::string_view()) + "\r\n",
        "四柱：" + y + "年 " + m + "月 " + d + "日 " + h + "时\r\n",
        "八字：" + y + " " + m + " " + d + " " + h + "\r\n",
        "五行：" + elements + "\r\n",
        "纳音：" + nayin + "\r\n",
    };
    chart.balanceLines = {
        "五行： " + elements + "\r\n",
        CountsLine(chart.balance.counts) + "\r\n",
        "五行缺：" + LackingText(chart.balance.lacking) + "\r\n",
        FavourableElementLine(chart.balance.lacking),
    };
    return chart;
}

std::string ElementText(const ElementBalance& balance) {
    std::string text;
    for (Element element : balance.elements) text.append(ElementName(element)).append(",");
    return text;
}

std::string LackingText(ElementSet lacking) {
    std::string text;
    for (Element element : kElementOrder) {
        if (lacking.Contains(element)) text.append(ElementName(element)).append("  ");
    }
    return text;
}

std::string CountsLine(const ElementCounts& counts) {
    std::string line = "五行个数：";
    for (Element element : kElementOrder) {
        line.append(element == kElementOrder.front() ? " " : "个  ")
            .append(ElementName(element))
            .append("：")
            .append(IntegerText(counts[IndexOf(element)]));
    }
    return line + "个";
}

std::string FavourableElementLine(ElementSet lacking) {
    if (lacking.Empty()) return "此喜用神：生辰八字不缺\r\n";
    return "此喜用神为:" + LackingText(lacking) + "\r\n";
}

std::string LunarDateText(const LunarDate& date) {
    return IntegerText(date.year) + "年" + (date.leap ? "闰" : "") + IntegerText(date.month) + "月" +
           IntegerText(date.day) + "日";
}

std::string LunarDateLine(const DateTime& moment) {
    const std::optional<LunarDate> date = LunarDateOf(moment);
    return "农历日期：" + (date ? LunarDateText(*date) : std::string());
}

}  // namespace velorin
