/*
 * Runs the chart command on fixed moments and compares its plain and JSON output. The text test
 * pins every line of the chart window. The JSON tests check lunar dates, pillars, nayin, element
 * counts, day-master strength, ten gods and hidden stems, with one JSON object per moment given.
 * Moments outside 1850–2150 and malformed ones must fail with nothing on stdout.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

#include "CliRunner.h"
#include "JsonLines.h"

namespace {

TEST(ChartCommand, PrintsTheLunarDateAndTheLinesOfTheBirthChartWindow) {
    // 17:00 that day is after 立春, so the year pillar is already 甲辰 and the zodiac 龙, while the
    // lunar date is still in the twelfth month of 2023.
    CliResult result = RunCli("chart 2024-02-04T17");
    EXPECT_EQ(result.exitCode, 0);
    // The output is compared byte for byte, including the comma after the last element and the two
    // spaces after the lacking element.
    EXPECT_EQ(result.out,
              "2024-02-04T17\n"
              "农历日期：2023年12月25日\n"
              "属相：龙\n"
              "四柱：甲辰年 丙寅月 戊戌日 辛酉时\n"
              "八字：甲辰 丙寅 戊戌 辛酉\n"
              "五行：木,土,火,木,土,土,金,金,\n"
              "纳音：覆灯火 炉中火 平地木 石榴木\n"
              "日主：戊土（偏弱，扶 3.1 / 8）\n"
              "十神：年干 甲 七杀　月干 丙 偏印　时干 辛 伤官\n"
              "藏干：辰（戊 乙 癸）　寅（甲 丙 戊）　戌（戊 辛 丁）　酉（辛）\n"
              "五行： 木,土,火,木,土,土,金,金,\n"
              "五行个数： 金：2个  木：2个  水：0个  火：1个  土：3个\n"
              "五行缺：水  \n"
              "喜用神：火、土（扶抑法）\n"
              "忌神：木\n"
              "按扶抑法简算，未论调候与格局\n");
}

// The pillars and lunar dates of lunar-javascript 1.7.7 at these moments.
TEST(ChartCommand, MinutesAndTheYearsFrom1850To2150ReachTheCalendar) {
    const struct {
        const char* moment;
        nlohmann::json lunar;
        nlohmann::json pillars;
    } cases[] = {
        // 立春 2024 came at 16:27.
        {"2024-02-04T16:50", {{"year", 2023}, {"month", 12}, {"day", 25}, {"leap", false}},
         {"甲辰", "丙寅", "戊戌", "庚申"}},
        {"2024-02-04T16:26", {{"year", 2023}, {"month", 12}, {"day", 25}, {"leap", false}},
         {"癸卯", "乙丑", "戊戌", "庚申"}},
        {"1901-01-15T12", {{"year", 1900}, {"month", 11}, {"day", 25}, {"leap", false}},
         {"庚子", "己丑", "癸巳", "戊午"}},
        {"1860-06-01T12", {{"year", 1860}, {"month", 4}, {"day", 12}, {"leap", false}},
         {"庚申", "辛巳", "丙子", "甲午"}},
        {"1850-01-01T00:00", {{"year", 1849}, {"month", 11}, {"day", 19}, {"leap", false}},
         {"己酉", "丙子", "壬子", "庚子"}},
        {"2150-12-31T23:59", {{"year", 2150}, {"month", 11}, {"day", 13}, {"leap", false}},
         {"庚戌", "戊子", "庚午", "丙子"}},
    };
    for (const auto& c : cases) {
        CliResult result = RunCli(std::string("chart --json ") + c.moment);
        ASSERT_EQ(result.exitCode, 0) << c.moment << result.err;
        const nlohmann::json chart = nlohmann::json::parse(result.out);
        EXPECT_EQ(chart["lunar"], c.lunar) << c.moment;
        EXPECT_EQ(chart["pillars"], c.pillars) << c.moment;
        // Every one of these moments has some element present, so the lacking field must not list
        // all five.
        EXPECT_NE(chart["lacking"], "金  木  水  火  土  ") << c.moment;
    }
    // Both dates sit one step outside the range. The error starts with the date as typed, followed
    // by the range message and a newline.
    for (const char* outside : {"2151-01-01", "1849-12-31T23:59"}) {
        CliResult result = RunCli(std::string("chart ") + outside);
        EXPECT_EQ(result.exitCode, 1) << outside;
        EXPECT_EQ(result.out, "") << outside;
        EXPECT_EQ(result.err, std::string(outside) + "：出生日期超出范围（1850—2150年）\n") << outside;
    }
}

TEST(ChartCommand, JsonHasOneObjectPerMoment) {
    // Several moments can be given in one call; each yields one JSON line, in the order given.
    CliResult result = RunCli("chart --json 2023-04-01T23 2024-02-04 1901-02-18T23");
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<nlohmann::json> lines = JsonLines(result.out);
    ASSERT_EQ(lines.size(), 3u);

    const nlohmann::json& leapMonth = lines[0];
    EXPECT_EQ(leapMonth["moment"], "2023-04-01T23");
    EXPECT_EQ(leapMonth["lunar"], (nlohmann::json{{"year", 2023}, {"month", 2}, {"day", 11}, {"leap", true}}));
    EXPECT_EQ(leapMonth["zodiac"], "兔");
    EXPECT_EQ(leapMonth["pillars"], (nlohmann::json{"癸卯", "乙卯", "庚寅", "丙子"}));
    EXPECT_EQ(leapMonth["nayin"], (nlohmann::json{"金箔金", "大溪水", "松柏木", "涧下水"}));
    EXPECT_EQ(leapMonth["elements"], "水,木,木,木,金,木,火,水,");
    EXPECT_EQ(leapMonth["counts"], (nlohmann::json{{"金", 1}, {"木", 4}, {"水", 2}, {"火", 1}, {"土", 0}}));
    EXPECT_EQ(leapMonth["lacking"], "土  ");

    EXPECT_EQ(lines[1]["moment"], "2024-02-04T00");  // hour 0 when left out
    EXPECT_EQ(lines[1]["zodiac"], "兔");             // 立春 came at 16:27 that day

    const nlohmann::json& lastDayOfTheYear = lines[2];  // from 23:00 the next day's pillar and its 子 hour
    EXPECT_EQ(lastDayOfTheYear["moment"], "1901-02-18T23");
    EXPECT_EQ(lastDayOfTheYear["lunar"], (nlohmann::json{{"year", 1900}, {"month", 12}, {"day", 30}, {"leap", false}}));
    EXPECT_EQ(lastDayOfTheYear["pillars"], (nlohmann::json{"辛丑", "庚寅", "戊辰", "壬子"}));
}

TEST(ChartCommand, JsonCarriesTheDayMasterItsStrengthAndFavourableElements) {
    CliResult result = RunCli("chart 2020-06-01T10 --json");
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<nlohmann::json> lines = JsonLines(result.out);
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json& chart = lines[0];
    EXPECT_EQ(chart["pillars"], (nlohmann::json{"庚子", "辛巳", "乙亥", "辛巳"}));
    EXPECT_EQ(chart["dayMaster"], (nlohmann::json{{"stem", "乙"}, {"element", "木"}}));
    // Support 2.0 out of a total of 8 gives the ratio 0.25, which falls in the 身弱 level.
    EXPECT_EQ(chart["strength"]["support"], 2.0);
    EXPECT_EQ(chart["strength"]["total"], 8);
    EXPECT_EQ(chart["strength"]["ratio"], 0.25);
    EXPECT_EQ(chart["strength"]["level"], "身弱");
    EXPECT_EQ(chart["favourable"], (nlohmann::json{"水", "木"}));
    EXPECT_EQ(chart["unfavourable"], "金");
    EXPECT_EQ(chart["tenGods"], (nlohmann::json{{"year", "正官"}, {"month", "七杀"}, {"hour", "七杀"}}));
    // Hidden stems are listed per branch, year to hour; the two 巳 pillars give the same three
    // stems.
    EXPECT_EQ(chart["hiddenStems"], (nlohmann::json{{"癸"}, {"丙", "庚", "戊"}, {"壬", "甲"}, {"丙", "庚", "戊"}}));
}

TEST(ChartCommand, RejectsAMalformedMomentBeforePrintingAnything) {
    // Each list holds a moment the parser refuses: a slash-separated date, a T with no hour, an
    // hour with a colon and no minutes, and text that is no date. The first list also has a valid
    // moment before the bad one, and nothing may be printed for it either.
    for (const char* arguments :
         {"chart 2024-02-04 2024/02/04", "chart --json 2024-02-04T", "chart 2024-02-04T16:", "chart 甲子"}) {
        CliResult result = RunCli(arguments);
        EXPECT_EQ(result.exitCode, 1) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
        EXPECT_NE(result.err.find("YYYY-MM-DD"), std::string::npos) << arguments;
    }
    // With no moment at all, the command is a usage error with exit code 2, unlike the exit code 1
    // for a malformed moment.
    EXPECT_EQ(RunCli("chart").exitCode, 2);
}

}  // namespace
