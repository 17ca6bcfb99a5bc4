#include "evaluation/ReportLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "evaluation/StarSign.h"
#include "lookups/CharacterLookups.h"
#include "lookups/NameLexicon.h"
#include "text/Utf8Text.h"

namespace velorin {

void PrintTo(const ColouredLine& line, std::ostream* out) {
    *out << int(line.colour.red) << "," << int(line.colour.green) << "," << int(line.colour.blue) << " " << line.text;
}

namespace {

// A chart that lacks nothing (己巳 丙子 丙寅 辛卯) and one that lacks 木 and
// 火 (壬辰 戊申 戊子 癸丑).
constexpr BirthDate kCompleteChart{1990, 1, 1, 5, 0};
constexpr BirthDate kLacksWoodAndFire{1952, 8, 10, 1, 0};

NameOrigin Request(std::string surname, std::string given, BirthDate date = kCompleteChart) {
    NameOrigin name;
    name.surname = std::move(surname);
    name.givenName = std::move(given);
    name.givenCount = 1;
    name.birthDate = date;
    return name;
}

// The report of a name and its lines as written out.
struct WrittenReport : EvaluationReport {
    std::vector<ColouredLine> lines;
};

WrittenReport Written(const NameOrigin& name) {
    WrittenReport written{BuildEvaluationReport(name), {}};
    written.lines = ReportLines(written);
    return written;
}

std::vector<std::string> Texts(const WrittenReport& report) {
    std::vector<std::string> texts;
    for (const ColouredLine& line : report.lines) texts.push_back(line.text);
    return texts;
}

std::string Heading(const std::string& title) {
    return "----------------------" + title + "--------------------------------\r\n";
}

TEST(EvaluationReport, WritesEveryLineOfAOneCharacterGivenNameInItsColour) {
    // 张 11, 伟 11: person 22 凶, earth 12 凶, outer 2 凶, total 22 凶: base 59;
    // born 1990-01-01 adds 10 + 5 + 4 + 3.
    WrittenReport report = Written(Request("张", "伟"));
    EXPECT_EQ(report.score.score, 81);
    std::vector<ColouredLine> basics = {
        {"名字总分（仅供参考）：81\r\n", kRed},
        {Heading("基本信息"), kMagenta},
        {"姓名：张伟\r\n", kBlue},
        {"姓名（繁体）：張偉\r\n", kBlue},
        {"农历日期：1989年12月5日\r\n", kBlue},
        {"属相：蛇\r\n", kBlue},
        {"四柱：己巳年 丙子月 丙寅日 辛卯时\r\n", kBlue},
        {"八字：己巳 丙子 丙寅 辛卯\r\n", kBlue},
        {"五行：土,火,火,水,火,木,金,木,\r\n", kBlue},
        {"纳音：大林木 涧下水 炉中火 松柏木\r\n", kBlue},
        {"日主：丙火（偏弱，扶 3.5 / 8）\r\n", kBlue},
        {"十神：年干 己 伤官　月干 丙 比肩　时干 辛 正财\r\n", kBlue},
        {"藏干：巳（丙 庚 戊）　子（癸）　寅（甲 丙 戊）　卯（乙）\r\n", kBlue},
        {"名字音韵：zhāng—wěi\r\n", kBlue},
        {"声调：zhāng 阴平，wěi 上声（平仄）\r\n", kBlue},
        {"名字笔画：11—11\r\n", kBlue},
        {"名字五行：火—土\r\n", kBlue},
        {"字义：伟：高大壮美，喻成就非凡\r\n", kBlue},
        {"五行： 土,火,火,水,火,木,金,木,\r\n", kBlue},
        {"五行个数： 金：1个  木：2个  水：1个  火：3个  土：1个\r\n", kBlue},
        {"五行缺：\r\n", kBlue},
        {"生辰八字不缺\r\n", kBlue},
        {"喜用神：木、火（扶抑法）\r\n", kBlue},
        {"忌神：水\r\n", kBlue},
        {"按扶抑法简算，未论调候与格局\r\n", kBlue},
        {"名字五行与喜用神：部分相合\r\n", kBlue},
        {"五格：天格(12) 人格(22) 地格(12) 外格(2) 总格(22)\r\n", kBlue},
        {"三才：天才(12 木)→人才(22 木)→地才(12 木)\r\n\r\n\r\n", kBlue},
        {Heading("五格释义"), kMagenta},
    };
    // When 伟 is a name of the lexicon, what it means follows what its character means.
    if (const LexiconName* wei = CarriedNameLexicon().Find("伟")) {
        const auto meanings = std::ranges::find(basics, ColouredLine{"字义：伟：高大壮美，喻成就非凡\r\n", kBlue});
        basics.insert(meanings + 1, {"名字寓意：" + std::string(wei->meaning) + "\r\n", kBlue});
    }
    const std::size_t explanations = basics.size();
    ASSERT_EQ(report.lines.size(), explanations + 12);
    EXPECT_EQ(std::vector<ColouredLine>(report.lines.begin(), report.lines.begin() + explanations), basics);

    const char* explained[] = {"天格：",       "第12数理(凶)", "人格：",       "第22数理(凶)", "地格：",
                               "第12数理(凶)", "总格：",       "第22数理(凶)", "外格：",       "第2数理(凶)"};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(report.lines[explanations + i].text.rfind(explained[i], 0), 0u) << report.lines[explanations + i].text;
    }
    EXPECT_EQ(report.lines[explanations + 10], (ColouredLine{Heading("星座解释"), kMagenta}));
    // The star sign of the birthday.
    EXPECT_EQ(report.lines.back(), (ColouredLine{StarSignOf(1, 1) + "\r\n\r\n", kBlue}));
}

TEST(EvaluationReport, AThreeCharacterGivenNameHasNoCharacterLinesAndCountsItsMiddleInTheEarthGrid) {
    WrittenReport report = Written(Request("张", "书伟嘉"));
    std::vector<std::string> texts = Texts(report);
    ASSERT_EQ(texts.size(), 37u);
    EXPECT_EQ(texts[9], "纳音：大林木 涧下水 炉中火 松柏木\r\n");
    // The tones stand for names of every length.
    EXPECT_EQ(texts[13], "声调：zhāng 阴平，shū 阴平，wěi 上声，jiā 阴平（平平仄平）\r\n");
    EXPECT_EQ(texts[14], "五行： 土,火,火,水,火,木,金,木,\r\n");
    // 张 11, 书 10, 伟 11, 嘉 14: 地格 and 总格 count every character, 外格 is
    // 天格 + 地格 − 人格 (嘉 + 伟 + 1).
    EXPECT_EQ(texts[22], "五格：天格(12) 人格(21) 地格(35) 外格(26) 总格(46)\r\n");
}

TEST(EvaluationReport, ATwoCharacterSurnameTakesItsLastCharacterForThePersonGrid) {
    WrittenReport report = Written(Request("欧阳", "明"));
    std::vector<std::string> texts = Texts(report);
    EXPECT_EQ(texts[2], "姓名：欧阳明\r\n");
    EXPECT_EQ(texts[3], "姓名（繁体）：歐陽明\r\n");
    EXPECT_EQ(texts[13], "名字音韵：ōuyáng—míng\r\n");
    EXPECT_EQ(texts[14], "声调：ōu 阴平，yáng 阳平，míng 阳平（平平平）\r\n");
    EXPECT_EQ(texts[15], "名字笔画：15-17—8\r\n");
    EXPECT_EQ(texts[16], "名字五行：土-土—水\r\n");
    // 欧 15, 阳 17, 明 8: the surname's strokes add up in the total grid; the
    // outer grid of a compound surname and a one-character given name is 欧 + 1.
    const auto grids = std::find(texts.begin(), texts.end(), "五格：天格(32) 人格(25) 地格(9) 外格(16) 总格(40)\r\n");
    ASSERT_NE(grids, texts.end());
    EXPECT_EQ(grids[1], "三才：天才(32 木)→人才(25 土)→地才(9 水)\r\n\r\n\r\n");
}

TEST(EvaluationReport, FollowsTheElementsWithTheMeaningsAndWarnsOfCharactersRegistrationMayRefuseFirst) {
    struct Case {
        const char* given;
        const char* meanings;
        const char* note;  // "" for none
    };
    const Case cases[] = {
        {"浩然", "字义：浩：水势盛大，引申为广大、豪迈；然：本义为燃烧，引申为自然、坦然\r\n", ""},
        // 䶮 stands at level 3, where name characters stand, and has no meaning
        // written; 囍 is outside the table.
        {"䶮", "字义：䶮：（暂无释义）\r\n", ""},
        {"浩囍", "字义：浩：水势盛大，引申为广大、豪迈；囍：（暂无释义）\r\n",
         "用字提示：囍 不在通用规范汉字表内，户籍登记可能无法使用\r\n"},
    };
    for (const Case& c : cases) {
        const WrittenReport report = Written(Request("刘", c.given));
        const auto elements = std::find_if(report.lines.begin(), report.lines.end(), [](const ColouredLine& line) {
            return line.text.starts_with("名字五行：");
        });
        ASSERT_NE(elements, report.lines.end()) << c.given;
        EXPECT_EQ(elements[1], (ColouredLine{c.meanings, kBlue})) << c.given;
        // The note stands in red right under the score line.
        if (*c.note != '\0') {
            EXPECT_EQ(report.lines[1], (ColouredLine{c.note, kRed})) << c.given;
        } else {
            EXPECT_FALSE(report.lines[1].text.starts_with("用字提示：")) << c.given;
        }
        // A name of the lexicon says what it means after what its characters
        // mean; then the sound notes that have something to say, then the
        // chart's elements.
        auto next = elements + 2;
        if (const LexiconName* entry = CarriedNameLexicon().Find(c.given)) {
            EXPECT_EQ(*next, (ColouredLine{"名字寓意：" + std::string(entry->meaning) + "\r\n", kBlue})) << c.given;
            ++next;
        }
        while (next->text.starts_with("音律提示：") || next->text.starts_with("出处：")) ++next;
        EXPECT_TRUE(next->text.starts_with("五行： ")) << c.given;
    }
}

TEST(EvaluationReport, TheSurnameIsWrittenReadAndCountedAsTheFamilyDoes) {
    const struct {
        const char* surname;
        const char* given;
        const char *written, *sound, *strokes, *elements, *grids;
    } cases[] = {
        {"余", "浩然", "姓名（繁体）：余浩然\r\n", "名字音韵：yú—hào—rán\r\n", "名字笔画：7—11—12\r\n",
         "名字五行：土—水—金\r\n", "五格：天格(8) 人格(18) 地格(23) 外格(13) 总格(30)\r\n"},
        {"曾", "浩", "姓名（繁体）：曾浩\r\n", "名字音韵：zēng—hào\r\n", "名字笔画：12—11\r\n", "名字五行：金—水\r\n",
         "五格：天格(13) 人格(23) 地格(12) 外格(2) 总格(23)\r\n"},
        {"区", "明", "姓名（繁体）：區明\r\n", "名字音韵：ōu—míng\r\n", "名字笔画：11—8\r\n", "名字五行：土—水\r\n",
         "五格：天格(12) 人格(19) 地格(9) 外格(2) 总格(19)\r\n"},
        {"叶", "子", "姓名（繁体）：葉子\r\n", "名字音韵：yè—zǐ\r\n", "名字笔画：15—3\r\n", "名字五行：土—水\r\n",
         "五格：天格(16) 人格(18) 地格(4) 外格(2) 总格(18)\r\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts = Texts(Written(Request(c.surname, c.given)));
        ASSERT_GE(texts.size(), 19u);
        EXPECT_EQ(texts[3], c.written) << c.surname;
        EXPECT_EQ(texts[13], c.sound) << c.surname;
        EXPECT_EQ(texts[15], c.strokes) << c.surname;
        EXPECT_EQ(texts[16], c.elements) << c.surname;
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.grids), texts.end()) << c.surname;
    }
}

// The tones read a polyphonic surname as the family does: 曾 zēng, 单 shàn.
TEST(EvaluationReport, TheToneLineReadsTheSurnameAsAFamilyName) {
    EXPECT_EQ(Texts(Written(Request("曾", "浩")))[14], "声调：zēng 阴平，hào 去声（平仄）\r\n");
    EXPECT_EQ(Texts(Written(Request("单", "明")))[14], "声调：shàn 去声，míng 阳平（仄平）\r\n");
}

// Every number of the stroke line is the count the grids are built from.
TEST(EvaluationReport, TheStrokeLineShowsTheGridCounts) {
    const std::vector<std::string> surnames =
        text::Split("张 王 余 于 范 岳 叶 万 胡 姜 沈 仇 卜 曾 单 区 乐 欧阳 万俟 单于 尉迟 长孙 司马 诸葛 爨", " ");
    const std::vector<std::string> given =
        text::Characters("浩然子涵志秋松斌泰禹政兴一四五十宝爱阳明宇轩欣怡梓萱诺依䶮干台发后里面周余范钟卜");
    int checked = 0;
    for (std::size_t i = 0; i < surnames.size(); ++i) {
        for (std::size_t j = 0; j < given.size(); j += 2) {
            const std::string& surname = surnames[i];
            const std::string first = given[(i + j) % given.size()], second = given[(i * 7 + j + 1) % given.size()];
            const WrittenReport report = Written(Request(surname, first + second));
            const std::vector<std::string> texts = Texts(report);
            const auto strokes = std::find_if(texts.begin(), texts.end(),
                                              [](const std::string& line) { return line.starts_with("名字笔画："); });
            ASSERT_NE(strokes, texts.end()) << surname << first << second;
            const std::vector<std::string> parts = text::Split(strokes->substr(std::string("名字笔画：").size()), "—");
            ASSERT_EQ(parts.size(), 3u) << *strokes;
            std::vector<int> surnameCounts;
            for (const std::string& count : text::Split(parts[0], "-")) surnameCounts.push_back(std::stoi(count));
            const int g1 = std::stoi(parts[1]), g2 = std::stoi(parts[2]);
            EXPECT_EQ(g1, GridStrokeCount(first)) << first;
            EXPECT_EQ(g2, GridStrokeCount(second)) << second;
            const FiveGrids& grids = report.score.grids;
            const int surnameTotal = std::accumulate(surnameCounts.begin(), surnameCounts.end(), 0);
            const int heaven = surnameCounts.size() == 1 ? surnameCounts[0] + 1 : surnameTotal;
            EXPECT_EQ(grids.heaven, heaven) << surname;
            EXPECT_EQ(grids.person, surnameCounts.back() + g1) << surname << first;
            EXPECT_EQ(grids.total, surnameTotal + g1 + g2) << surname << first << second;
            ++checked;
        }
    }
    EXPECT_GE(checked, 200);
}

TEST(EvaluationReport, AMomentOutsideTheCalendarLacksEveryElement) {
    // The calendar ends with 2150.
    WrittenReport report = Written(Request("张", "伟", {2151, 1, 1, 0, 0}));
    std::vector<std::string> texts = Texts(report);
    std::vector<std::string> chart = {"农历日期：\r\n", "属相：\r\n", "四柱：年 月 日 时\r\n",
                                      "八字：   \r\n",  "五行：\r\n", "纳音：\r\n"};
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 4, texts.begin() + 10), chart);
    std::vector<std::string> balance = {"五行： \r\n", "五行个数： 金：0个  木：0个  水：0个  火：0个  土：0个\r\n",
                                        "五行缺：金  木  水  火  土  \r\n"};
    const auto balanceStart = std::ranges::find(texts, balance.front());
    ASSERT_LE(balanceStart + 4, texts.end());
    EXPECT_EQ(std::vector<std::string>(balanceStart, balanceStart + 3), balance);
    // Without pillars there is no day master to speak of.
    EXPECT_TRUE(balanceStart[3].starts_with("五格：")) << balanceStart[3];
}

TEST(EvaluationReport, TheFavourableElementsFollowTheLackingOnesAndALeapMonth) {
    // 壬辰 戊申 戊子 癸丑: 戊土 with 戊 1, 辰 丑 0.6 each and 申's 戊 0.1 × 2 is 身弱;
    // 水 is the most of 金 水 木.
    std::vector<std::string> texts = Texts(Written(Request("张", "伟", kLacksWoodAndFire)));
    const auto lacking = std::ranges::find(texts, "五行缺：木  火  \r\n");
    ASSERT_LE(lacking + 5, texts.end());
    EXPECT_EQ(lacking[1], "喜用神：火、土（扶抑法）\r\n");
    EXPECT_EQ(lacking[2], "忌神：水\r\n");
    // 伟 carries 土.
    EXPECT_EQ(lacking[4], "名字五行与喜用神：相合\r\n");
    EXPECT_EQ(Texts(Written(Request("张", "伟", {2020, 6, 1, 12, 0})))[4],
              "农历日期：2020年闰4月10日\r\n");
}

TEST(EvaluationReport, WarningsComeFirstInRedAndTonesFollowTheSoundLine) {
    const WrittenReport fanTong = Written(Request("范", "统"));
    EXPECT_TRUE(fanTong.lines[0].text.starts_with("名字总分（仅供参考）："));
    EXPECT_EQ(fanTong.lines[1], (ColouredLine{"谐音提示：范统 ≈ 饭桶（贬义）\r\n", kRed}));
    EXPECT_EQ(fanTong.lines[2].text, "----------------------基本信息--------------------------------\r\n");
    EXPECT_EQ(fanTong.lines[14].text, "名字音韵：fàn—tǒng\r\n");
    EXPECT_EQ(fanTong.lines[15].text, "声调：fàn 去声，tǒng 上声（仄仄）\r\n");

    // 囍 stands outside the 通用规范汉字表.
    const WrittenReport zhangLe = Written(Request("张", "乐囍"));
    EXPECT_EQ(zhangLe.lines[1], (ColouredLine{"多音字提示：乐（yuè / lè）\r\n", kRed}));
    EXPECT_EQ(zhangLe.lines[2], (ColouredLine{"用字提示：囍 不在通用规范汉字表内，户籍登记可能无法使用\r\n", kRed}));
    EXPECT_EQ(zhangLe.lines[15].text, "名字音韵：zhāng—yuè—xǐ\r\n");
}

struct ScoreCase {
    const char* label;
    const char* given;
    BirthDate date;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.label; }

class ReportScoreOf : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ReportScoreOf, FollowsTheGridsTheDateAndTheLackingElement) {
    const ScoreCase& c = GetParam();
    WrittenReport report = Written(Request("张", c.given, c.date));
    EXPECT_EQ(report.score.score, c.score);
    EXPECT_EQ(report.lines.front().text, "名字总分（仅供参考）：" + std::to_string(c.score) + "\r\n");
    EXPECT_NE(report.lines[1].text, "此总分已含辈分字加分\r\n");
}

// 张伟: base 59. 张书嘉 and 张书伟嘉: four 吉, base 100. 张嘉书: base 94. 张伟伟:
// base 70. 金 and 嘉 carry 木; 伟, 书 do not. Born 1990-01-01 adds 22, on
// 1952-08-10 adds 2 - 2 + 1 + 3 = 4.
INSTANTIATE_TEST_SUITE_P(
    Names, ReportScoreOf,
    ::testing::Values(ScoreCase{"nothing lacking", "伟", kCompleteChart, 81},
                      ScoreCase{"nothing lacking, capped", "书嘉", kCompleteChart, 100},
                      ScoreCase{"one character supplying the lacking 木", "金", kLacksWoodAndFire, 100},
                      ScoreCase{"one character not supplying it", "伟", kLacksWoodAndFire, 63},
                      ScoreCase{"the last of two supplying it", "书嘉", kLacksWoodAndFire, 100},
                      ScoreCase{"only the first of two supplying it", "嘉书", kLacksWoodAndFire, 99},
                      ScoreCase{"neither of two supplying it", "伟伟", kLacksWoodAndFire, 74},
                      ScoreCase{"the last of three supplying it", "书伟嘉", kLacksWoodAndFire, 100}));

TEST(EvaluationReport, TheBirthDateTermComesFromTheChartsDate) {
    // Born 1965: the decade from 1960 gives 5, the season 3; no negative year term.
    EXPECT_EQ(Written(Request("张", "伟", {1965, 6, 15, 12, 0})).score.adjustment, 8);
    EXPECT_EQ(Written(Request("张", "伟", {2026, 5, 5, 12, 0})).score.adjustment, 13);
}

TEST(EvaluationReport, ANameComposedAroundAFixedCharacterIncludesItsBonusAndSaysSo) {
    // 张德伟 born 1990-01-01, nothing lacking: 德 15, 伟 11: person 26 凶,
    // earth 26 凶, outer 12 凶, total 37 吉: base 70, + 22 = 92, + 5 for 德.
    NameOrigin name = Request("张", "德伟");
    name.givenCount = 2;
    const WrittenReport without = Written(name);
    name.fixed = FixedCharacter{"德", 1};
    const WrittenReport with = Written(name);
    EXPECT_EQ(without.score.score, 92);
    EXPECT_EQ(with.score.score, 97);
    EXPECT_TRUE(with.score.fixedCharacterBonus);
    EXPECT_EQ(with.lines[0], (ColouredLine{"名字总分（仅供参考）：97\r\n", kRed}));
    EXPECT_EQ(with.lines[1], (ColouredLine{"此总分已含辈分字加分\r\n", kRed}));
    EXPECT_EQ(with.lines.size(), without.lines.size() + 1);
}

}  // namespace
}  // namespace velorin
