/*
 * Builds the text lines of a birth chart from its typed parts. BirthChartLinesOf copies the chart,
 * then fills the calendar lines and the element-balance lines. It adds the day-master lines only
 * when there are pillars, calling the public line helpers below for each piece. Each helper
 * returns one line without a break, and BirthChartLinesOf appends "\r\n". Without pillars, every
 * pillar name and 纳音 is empty, so the lines keep their labels with blank values.
 */
#include "evaluation/BirthChartLines.h"

#include "numerology/TenGod.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

using text::IntegerText;

// The member pointer chooses which pillar to name; with no pillars the result is an empty string.
std::string NameOf(const std::optional<FourPillars>& pillars, CyclePair FourPillars::*pillar) {
    return pillars ? ((*pillars).*pillar).Name() : std::string();
}

std::string NayinOf(const std::optional<FourPillars>& pillars, CyclePair FourPillars::*pillar) {
    return pillars ? std::string(((*pillars).*pillar).Nayin()) : std::string();
}

// Items of the 十神 and 藏干 lines stand apart by an ideographic space.
constexpr std::string_view kItemSeparator = "\u3000";

std::string JoinedItems(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text.append(text.empty() ? "" : kItemSeparator).append(item);
    return text;
}

// The same joining, but with an ASCII blank, for the stems inside one 藏干 bracket: "丙 庚 戊".
std::string StemsText(std::span<const Stem> stems) {
    std::string text;
    for (Stem stem : stems) text.append(text.empty() ? "" : " ").append(StemName(stem));
    return text;
}

}  // namespace

BirthChartLines BirthChartLinesOf(const std::optional<DateTime>& moment) {
    // With no moment, the zodiac is empty text.
    return BirthChartLinesOf(BirthChartOf(moment), moment ? ZodiacOf(*moment) : std::string_view());
}

BirthChartLines BirthChartLinesOf(const BirthChart& typed, std::string_view zodiac) {
    // The braces copy the typed chart into the base and leave the three line lists empty for the
    // steps below.
    BirthChartLines chart{typed, {}, {}, {}};
    const auto& p = chart.pillars;
    const std::string y = NameOf(p, &FourPillars::year), m = NameOf(p, &FourPillars::month),
                      d = NameOf(p, &FourPillars::day), h = NameOf(p, &FourPillars::hour);
    const std::string elements = ElementText(chart.balance);
    // Trimming removes the blanks left around empty 纳音 parts; with no pillars, "   " becomes empty
    // text.
    const std::string nayin =
        text::TrimBlanks(NayinOf(p, &FourPillars::year) + " " + NayinOf(p, &FourPillars::month) + " " +
                         NayinOf(p, &FourPillars::day) + " " + NayinOf(p, &FourPillars::hour));
    chart.calendar = {
        "属相：" + std::string(zodiac) + "\r\n",
        "四柱：" + y + "年 " + m + "月 " + d + "日 " + h + "时\r\n",
        "八字：" + y + " " + m + " " + d + " " + h + "\r\n",
        "五行：" + elements + "\r\n",
        "纳音：" + nayin + "\r\n",
    };
    // Unlike the calendar line, this 五行 label has a blank after the colon.
    chart.balanceLines = {
        "五行： " + elements + "\r\n",
        CountsLine(chart.balance.counts) + "\r\n",
        "五行缺：" + LackingText(chart.balance.lacking) + "\r\n",
    };
    // kNothingLackingLine already ends in "\r\n", so none is added here.
    if (chart.balance.lacking.Empty()) chart.balanceLines.emplace_back(kNothingLackingLine);
    if (p) {
        // This relies on dayMaster being set whenever there are pillars.
        const DayMaster& master = *chart.dayMaster;
        chart.dayMasterLines = {DayMasterLine(master) + "\r\n", TenGodsLine(*p) + "\r\n", HiddenStemsLine(*p) + "\r\n"};
        chart.balanceLines.push_back(FavourableLine(master) + "\r\n");
        chart.balanceLines.push_back(UnfavourableLine(master) + "\r\n");
        chart.balanceLines.push_back(std::string(kFavourableMethodNote) + "\r\n");
    }
    return chart;
}

std::string ElementText(const ElementBalance& balance) {
    std::string text;
    // Every element, including the last, is followed by a comma.
    for (Element element : balance.elements) text.append(ElementName(element)).append(",");
    return text;
}

std::string LackingText(ElementSet lacking) {
    std::string text;
    // The loop walks kElementOrder, so the names always follow that order.
    for (Element element : kElementOrder) {
        if (lacking.Contains(element)) text.append(ElementName(element)).append("  ");
    }
    return text;
}

std::string CountsLine(const ElementCounts& counts) {
    std::string line = "五行个数：";
    for (Element element : kElementOrder) {
        // The first element gets a leading blank, and each later element first closes the previous
        // count with "个  "; the final "个" is added after the loop.
        line.append(element == kElementOrder.front() ? " " : "个  ")
            .append(ElementName(element))
            .append("：")
            .append(IntegerText(counts[IndexOf(element)]));
    }
    return line + "个";
}

std::string SupportText(const DayMaster& master) {
    // Integer division and remainder by kPointTenths give the digits before and after the point;
    // the divisor after the slash is the chart's whole points.
    return IntegerText(master.supportTenths / kPointTenths) + "." + IntegerText(master.supportTenths % kPointTenths) +
           " / " + IntegerText(kChartPointTenths / kPointTenths);
}

std::string DayMasterLine(const DayMaster& master) {
    return "日主：" + std::string(StemName(master.stem)) + std::string(ElementName(master.DayElement())) + "（" +
           std::string(StrengthLevelName(master.level)) + "，扶 " + SupportText(master) + "）";
}

std::string TenGodsLine(const FourPillars& pillars) {
    // Every stem is measured against the day stem, and the day stem itself is not listed.
    const Stem day = pillars.day.Stem();
    const std::pair<std::string_view, Stem> stems[] = {
        {"年干", pillars.year.Stem()}, {"月干", pillars.month.Stem()}, {"时干", pillars.hour.Stem()}};
    std::vector<std::string> items;
    for (const auto& [label, stem] : stems) {
        items.push_back(std::string(label) + " " + std::string(StemName(stem)) + " " +
                        std::string(TenGodName(TenGodOf(day, stem))));
    }
    return "十神：" + JoinedItems(items);
}

std::string HiddenStemsLine(const FourPillars& pillars) {
    std::vector<std::string> items;
    // The braced list copies the four pillars in year, month, day, hour order.
    for (const CyclePair& pillar : {pillars.year, pillars.month, pillars.day, pillars.hour}) {
        items.push_back(std::string(BranchName(pillar.Branch())) + "（" + StemsText(HiddenStemsOf(pillar.Branch())) +
                        "）");
    }
    return "藏干：" + JoinedItems(items);
}

std::string FavourableLine(const DayMaster& master) {
    // Only the first two favourable elements are shown.
    return "喜用神：" + std::string(ElementName(master.favourable[0])) + "、" +
           std::string(ElementName(master.favourable[1])) + "（扶抑法）";
}

std::string UnfavourableLine(const DayMaster& master) {
    return "忌神：" + std::string(ElementName(master.unfavourable));
}

std::string_view FavourableFitName(FavourableFit fit) {
    switch (fit) {
        case FavourableFit::Matches: return "相合";
        case FavourableFit::Partly: return "部分相合";
        // DoesNotMatch breaks to the shared "不合" return, which also covers any value outside the
        // enumerators.
        case FavourableFit::DoesNotMatch: break;
    }
    return "不合";
}

std::string FavourableFitLine(FavourableFit fit) { return "名字五行与喜用神：" + std::string(FavourableFitName(fit)); }

std::string LunarDateText(const LunarDate& date) {
    // The year, month and day are printed as plain numbers, with "闰" before the month only when
    // the month is a leap month.
    return IntegerText(date.year) + "年" + (date.leap ? "闰" : "") + IntegerText(date.month) + "月" +
           IntegerText(date.day) + "日";
}

std::string LunarDateLine(const std::optional<LunarDate>& date) {
    // With no date, the label is returned alone.
    return "农历日期：" + (date ? LunarDateText(*date) : std::string());
}

}  // namespace velorin
