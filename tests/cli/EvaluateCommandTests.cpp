/*
 * Runs the evaluate command and checks its plain report, its JSON report and its user errors for
 * fixed names and birth moments. GoldenReportText rebuilds a whole expected report from the
 * evaluation tests' golden file, so one test can compare output byte for byte. The other tests
 * look for single lines or JSON fields. Where a given name is in the carried name lexicon the
 * report gains a meaning line, so the tests that count or index lines ask CarriedNameLexicon
 * first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "lookups/NameLexicon.h"

namespace {

// The text the report of a row of the evaluation tests' golden/ReportNames.tsv
// was written down with in golden/Reports.txt, its line breaks as a
// terminal's: each table line is a colour, a blank and the escaped text.
std::string GoldenReportText(const std::string& row) {
    // Reports.txt holds a header line, then the table of text pieces up to "# reports", then pairs
    // of lines: a row, followed by the table indices of that row's report.
    std::istringstream golden(ReadAll(std::string(VELORIN_SOURCE_DIR) + "/tests/evaluation/golden/Reports.txt"));
    std::vector<std::string> table;
    std::string line;
    // The first line is a header and is dropped.
    std::getline(golden, line);
    while (std::getline(golden, line) && line != "# reports") table.push_back(line.substr(line.find(' ') + 1));
    while (std::getline(golden, line) && line != row) {}
    std::string text;
    // The line after the row lists table indices, e.g. "0 3 3" joins piece 0 with piece 3 twice.
    // table.at throws on an index past the table.
    std::getline(golden, line);
    std::istringstream numbers(line);
    for (std::size_t number; numbers >> number;) {
        const std::string& escaped = table.at(number);
        // Unescapes each piece: "\n" becomes a line break and "\\" a backslash. A backslash before
        // any other character drops both.
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] != '\\') text += escaped[i];
            else if (escaped[++i] == 'n') text += '\n';
            else if (escaped[i] == '\\') text += '\\';
        }
    }
    return text;
}

}  // namespace

TEST(EvaluateCommand, JsonHoldsTheScoreAndEveryLineWithItsColour) {
    // 张伟: base 59; born 1990-01-01 adds 22; the chart lacks nothing.
    CliResult result = RunCli("evaluate --surname 张 --given 伟 --birth 1990-01-01T05 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    nlohmann::json report = nlohmann::json::parse(result.out);
    // The existing note's 59 plus 22 gives this 81.
    EXPECT_EQ(report["score"]["total"], 81);
    const nlohmann::json& lines = report["lines"];
    // One line more when 伟 is a name of the lexicon: what it means.
    const velorin::LexiconName* wei = velorin::CarriedNameLexicon().Find("伟");
    // The meaning line sits at index 18 when present and pushes every later line down by one,
    // hence the two counts.
    ASSERT_EQ(lines.size(), wei ? 42u : 41u);
    // Each JSON line pairs its text, ending in a line break, with its colour.
    EXPECT_EQ(lines[0], (nlohmann::json{{"text", "名字总分（仅供参考）：81\n"}, {"colour", "#ff0000"}}));
    EXPECT_EQ(lines[1]["colour"], "#ff00ff");
    EXPECT_EQ(lines[2], (nlohmann::json{{"text", "姓名：张伟\n"}, {"colour", "#0000ff"}}));
    EXPECT_EQ(lines[6]["text"], "四柱：己巳年 丙子月 丙寅日 辛卯时\n");
    EXPECT_EQ(lines[17], (nlohmann::json{{"text", "字义：伟：高大壮美，喻成就非凡\n"}, {"colour", "#0000ff"}}));
    // The lexicon's meaning text is spliced in as it stands, so the expectation follows the
    // lexicon rather than a fixed string.
    if (wei) {
        EXPECT_EQ(lines[18]["text"], "名字寓意：" + std::string(wei->meaning) + "\n");
    }
    // The star sign is the birthday's.
    EXPECT_EQ(lines.back()["text"].get<std::string>().rfind("1月1日\n摩羯座\n", 0), 0u);
}

// Beyond the coloured lines, the JSON carries each report section as structured values: name,
// chart, characters, grids, talents, star sign, sound and score.
TEST(EvaluateCommand, JsonHoldsTheReportsSectionsAsValues) {
    // 欧阳明 born 1900-01-31 00:30 (己亥 丁丑 甲辰 甲子), lunar 1900-01-01.
    CliResult result = RunCli("evaluate --surname 欧阳 --given 明 --birth 1900-01-31T00:30 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["name"]["surname"], "欧阳");
    EXPECT_EQ(report["name"]["traditional"], "歐陽明");
    const nlohmann::json& chart = report["chart"];
    EXPECT_EQ(chart["zodiac"], "猪");
    EXPECT_EQ(chart["lunar"], (nlohmann::json{{"year", 1900}, {"month", 1}, {"day", 1}, {"leap", false}}));
    EXPECT_EQ(chart["favourable"], (nlohmann::json{"金", "火"}));
    EXPECT_EQ(chart["pillars"].size(), 4u);
    EXPECT_TRUE(chart.contains("dayMaster"));
    EXPECT_TRUE(chart.contains("favourableFit"));
    const nlohmann::json& characters = report["characters"];
    EXPECT_EQ(characters["surname"]["pinyin"], "ōuyáng");
    // The surname's two characters count 15 and 17 strokes, read in traditional form as
    // "name.traditional" shows.
    EXPECT_EQ(characters["surname"]["strokes"], (nlohmann::json{15, 17}));
    EXPECT_EQ(characters["surname"]["elements"], (nlohmann::json{"土", "土"}));
    EXPECT_EQ(characters["given"][0]["element"], "水");
    ASSERT_EQ(characters["given"].size(), 1u);
    EXPECT_EQ(characters["given"][0]["char"], "明");
    EXPECT_EQ(characters["given"][0]["strokes"], 8);
    EXPECT_EQ(characters["given"][0]["level"], 1);
    ASSERT_EQ(report["grids"].size(), 5u);
    EXPECT_EQ(report["grids"][0]["grid"], "heaven");
    // Each grid entry repeats the number the score section gives for that grid.
    EXPECT_EQ(report["grids"][0]["number"], report["score"]["grids"]["heaven"]);
    EXPECT_FALSE(report["grids"][0]["grade"].get<std::string>().empty());
    EXPECT_EQ(report["talents"].size(), 3u);
    EXPECT_EQ(report["starSign"]["sign"], "水瓶座");
    EXPECT_TRUE(report["sound"]["tones"].is_array());
    // Worked from the values above: the person grid is the last surname character's 17 strokes
    // plus 明's 8, i.e. 25.
    EXPECT_EQ(report["score"]["grids"]["person"], 17 + 8);
    // The lines stay, the first with the score.
    EXPECT_EQ(report["lines"][0]["text"], "名字总分（仅供参考）：" + std::to_string(report["score"]["total"].get<int>()) + "\n");
    // A given name of three characters has no character facts.
    result = RunCli("evaluate --surname 张 --given 书伟嘉 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The characters section is null, not absent, for a given name of three characters.
    EXPECT_TRUE(nlohmann::json::parse(result.out)["characters"].is_null());
}

TEST(EvaluateCommand, ShowsTheDayMasterAndTheFavourableElementsInPlaceOfTheLackingOnes) {
    // 庚子 辛巳 乙亥 辛巳: 乙木 weak in a 巳 month under three 金 stems.
    CliResult result = RunCli("evaluate --surname 张 --given 思远 --birth 2020-06-01T10");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The text report's chart block is matched as one run of consecutive lines, so their order is
    // fixed too.
    EXPECT_NE(
        result.out.find("八字：庚子 辛巳 乙亥 辛巳\n五行：金,水,金,火,木,水,金,火,\n纳音：壁上土 白蜡金 山头火 白蜡金\n"
                        "日主：乙木（身弱，扶 2.0 / 8）\n"
                        "十神：年干 庚 正官　月干 辛 七杀　时干 辛 七杀\n"
                        "藏干：子（癸）　巳（丙 庚 戊）　亥（壬 甲）　巳（丙 庚 戊）\n"),
        std::string::npos)
        << result.out;
    // 思 金 is the 忌神 and 远 土 neither: no 喜用神 element in the name.
    EXPECT_NE(result.out.find("\n五行缺：土  \n喜用神：水、木（扶抑法）\n忌神：金\n按扶抑法简算，未论调候与格局\n"
                              "名字五行与喜用神：不合\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out.find("此喜用神"), std::string::npos);

    // The same run with --json must agree with the text: day master 乙, 身弱, favourable 水 and 木,
    // unfavourable 金, and fit 不合.
    const nlohmann::json report =
        nlohmann::json::parse(RunCli("evaluate --surname 张 --given 思远 --birth 2020-06-01T10 --json").out);
    EXPECT_EQ(report["chart"]["dayMaster"]["stem"], "乙");
    EXPECT_EQ(report["chart"]["strength"]["level"], "身弱");
    EXPECT_EQ(report["chart"]["favourable"], (nlohmann::json{"水", "木"}));
    EXPECT_EQ(report["chart"]["unfavourable"], "金");
    EXPECT_EQ(report["chart"]["favourableFit"], "不合");
}

// RunCli captures the output instead of a terminal, so the report must carry no escape byte and no
// carriage return.
TEST(EvaluateCommand, PrintsPlainLinesWhenNotWritingToATerminal) {
    CliResult result = RunCli("evaluate --surname 张 --given 伟 --birth 1990-01-01T05");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // rfind with position 0 is a starts-with test: the score line comes first, then the dashed
    // rule.
    EXPECT_EQ(result.out.rfind("名字总分（仅供参考）：81\n-----", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("\n名字音韵：zhāng—wěi\n"), std::string::npos);
    EXPECT_NE(result.out.find("\n名字五行：火—土\n字义：伟：高大壮美，喻成就非凡\n"), std::string::npos);
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(result.out.find('\r'), std::string::npos);
}

// Each row is a tab-separated line of ReportNames.tsv: surname, given name, birth moment, sex,
// then the fixed character with its position ("2伟" pairs with --fixed 伟 --position 2), then a last
// empty field.
TEST(EvaluateCommand, PrintsTheReportTextAsItWasWrittenDown) {
    struct Case {
        const char* row;  // of golden/ReportNames.tsv
        const char* arguments;
    } cases[] = {
        {"范\t统\t1990-05-01 08:30\t男\t\t", "--surname 范 --given 统 --birth 1990-05-01T08:30"},
        {"欧阳\t明\t1900-01-31 00:30\t男\t\t", "--surname 欧阳 --given 明 --birth 1900-01-31T00:30"},
        {"曾\t浩\t1850-01-01 00:00\t男\t\t", "--surname 曾 --given 浩 --birth 1850-01-01T00:00"},
        {"钱\t书伟嘉\t1975-07-07 07:07\t男\t2伟\t", "--surname 钱 --given 书伟嘉 --birth 1975-07-07T07:07 --fixed 伟 --position 2"},
        {"张\t乐囍\t2016-05-05 05:00\t女\t\t", "--surname 张 --given 乐囍 --birth 2016-05-05T05:00"},
    };
    // Every case compares the whole output, so any change to wording, order or spacing of the
    // report fails here until the golden file is written again.
    for (const Case& c : cases) {
        const std::string expected = GoldenReportText(c.row);
        // An empty expectation means the row was not found in the golden file; comparing against
        // it would only report a confusing mismatch.
        ASSERT_FALSE(expected.empty()) << c.row;
        const CliResult result = RunCli(std::string("evaluate ") + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, expected) << c.arguments;
    }
}

// Bad values exit 1 with a Chinese message on err. The 40000-letter surname checks that an
// overlong value gets the same message as a three-character one.
TEST(EvaluateCommand, UserErrorsExitWithAMessage) {
    struct Case {
        std::string arguments, message;
    } cases[] = {{"--surname ' ' --given 伟", "请填写姓氏"},
                 {"--surname 张 --given ''", "请填写名字"},
                 {"--surname 张 --given 伟 --birth 1990/01/01", "出生日期应写作"},
                 {"--surname 张王李 --given 伟", "姓氏只能是一到两个汉字"},
                 {"--surname " + std::string(40000, 'a') + " --given 伟", "姓氏只能是一到两个汉字"},
                 {"--surname 张 --given 浩然伟业", "名字只能是一到三个汉字"}};
    for (const Case& c : cases) {
        CliResult result = RunCli("evaluate " + c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << result.err;
    }
    // A missing --given exits 2, unlike the bad values above, which exit 1.
    EXPECT_EQ(RunCli("evaluate --surname 张").exitCode, 2);
}

TEST(EvaluateCommand, BlanksAroundTheNamesAreDropped) {
    const CliResult plain = RunCli("evaluate --surname 张 --given 伟 --json");
    const CliResult blanked = RunCli("evaluate --surname ' 张' --given '伟　 ' --json");
    ASSERT_EQ(blanked.exitCode, 0) << blanked.err;
    EXPECT_EQ(blanked.out, plain.out);
}

TEST(EvaluateCommand, WarnsOfWhatANameSoundsLike) {
    struct Case {
        const char* surname;
        const char* given;
        const char* warning;  // empty: no homophone line
    } cases[] = {{"范", "统", "\n谐音提示：范统 ≈ 饭桶（贬义）\n"},
                 {"杜", "子腾", "\n谐音提示：杜子腾 ≈ 肚子疼（疾病）\n"},
                 {"李", "思远", ""}};
    for (const Case& c : cases) {
        CliResult result = RunCli(std::string("evaluate --surname ") + c.surname + " --given " + c.given);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        // An empty warning means the report may not hold any homophone line at all.
        if (*c.warning) {
            EXPECT_NE(result.out.find(c.warning), std::string::npos) << result.out;
        } else {
            EXPECT_EQ(result.out.find("谐音提示"), std::string::npos) << result.out;
        }
    }
}

// Per character, the JSON tones give pinyin, tone name and meter, and sound.meter joins the meters
// in name order: 范 and 统 make "仄仄".
TEST(EvaluateCommand, JsonCarriesTonesWarningsAndSources) {
    CliResult result = RunCli("evaluate --surname 范 --given 统 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    EXPECT_EQ(report["sound"]["tones"][0],
              (nlohmann::json{{"char", "范"}, {"pinyin", "fàn"}, {"tone", "去声"}, {"meter", "仄"}}));
    // The warning lists must be arrays even when they hold nothing.
    EXPECT_EQ(report["sound"]["meter"], "仄仄");
    EXPECT_EQ(report["sound"]["warnings"]["homophones"][0],
              (nlohmann::json{{"chars", "范统"}, {"word", "饭桶"}, {"why", "贬义"}, {"strength", "strong"}}));
    EXPECT_TRUE(report["sound"]["warnings"]["sound"].is_array());
    EXPECT_TRUE(report["sound"]["warnings"]["polyphones"].is_array());
    EXPECT_TRUE(report["sound"]["sources"].is_array());
}

// 曾 must be read zēng. 余 keeps its form in the traditional name, and the stroke line gives 7 for
// it, then 11 and 12 for 浩 and 然.
TEST(EvaluateCommand, ReadsAndCountsTheSurnameAsTheFamilyDoes) {
    CliResult result = RunCli("evaluate --surname 曾 --given 浩 --birth 1990-01-01T05");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\n名字音韵：zēng—hào\n"), std::string::npos) << result.out;
    result = RunCli("evaluate --surname 余 --given 浩然 --birth 1990-01-01T05");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("\n姓名（繁体）：余浩然\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\n名字笔画：7—11—12\n"), std::string::npos) << result.out;
}

TEST(EvaluateCommand, NamesTheClassicalSourceOfTheGivenName) {
    CliResult result = RunCli("evaluate --surname 张 --given 浩然 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json report = nlohmann::json::parse(result.out);
    ASSERT_FALSE(report["sound"]["sources"].empty());
    const std::string sourceLine = "出处：" + report["sound"]["sources"][0]["text"].get<std::string>() + "\n";
    bool shown = false;
    // The first source's text must appear among the report lines as an "出处：" line. Matching is
    // exact, so the line break must be there too.
    for (const nlohmann::json& line : report["lines"]) shown = shown || line["text"] == sourceLine;
    EXPECT_TRUE(shown) << sourceLine;
    // The quoted line itself must hold 浩, a character of the given name.
    EXPECT_NE(report["sound"]["sources"][0]["line"].get<std::string>().find("浩"), std::string::npos);
}

TEST(EvaluateCommand, SaysWhatANameOfTheLexiconMeans) {
    for (const char* given : {"浩然", "思齐", "晖"}) {
        CliResult result = RunCli(std::string("evaluate --surname 李 --given ") + given + " --json");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const nlohmann::json report = nlohmann::json::parse(result.out);
        std::vector<std::string> texts;
        for (const nlohmann::json& line : report["lines"]) texts.push_back(line["text"]);
        const auto meanings = std::ranges::find_if(texts, [](const std::string& t) { return t.starts_with("字义："); });
        ASSERT_NE(meanings, texts.end()) << given;
        // The lexicon decides the expectation. A name it lacks must get a null meaning and no
        // "名字寓意：" line.
        const velorin::LexiconName* entry = velorin::CarriedNameLexicon().Find(given);
        if (entry == nullptr) {
            EXPECT_TRUE(report["name"]["meaning"].is_null()) << given;
            EXPECT_EQ(std::ranges::count_if(texts, [](const std::string& t) { return t.starts_with("名字寓意："); }), 0);
            continue;
        }
        EXPECT_EQ(report["name"]["meaning"], entry->meaning);
        // meanings[1] is the line right after "字义：", so the meaning line must follow it directly.
        EXPECT_EQ(meanings[1], "名字寓意：" + std::string(entry->meaning) + "\n") << given;
    }
}

TEST(EvaluateCommand, ALevelThreeCharacterHasAMeaningAndNoWarning) {
    // 晖 stands at level 3 of the 通用规范汉字表, where name characters stand.
    CliResult character = RunCli("char --json 晖");
    ASSERT_EQ(character.exitCode, 0) << character.err;
    EXPECT_NE(character.out.find("\"meaning\":\"阳光"), std::string::npos) << character.out;
    // 晖 is a level-3 character, yet the report must hold neither a 用字提示 line nor the word 三级字.
    CliResult report = RunCli("evaluate --surname 王 --given 晖");
    ASSERT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(report.out.find("用字提示"), std::string::npos) << report.out;
    EXPECT_EQ(report.out.find("三级字"), std::string::npos) << report.out;
}

// Given names are read by their name readings, with the meter that follows,
// and only the characters names read two ways are polyphones.
TEST(EvaluateCommand, ReadsGivenNamesAsNamesReadThem) {
    // Each case pairs a name with the exact tone line it must print: readings, tone names, and the
    // meter in brackets.
    const struct {
        const char* surname;
        const char* given;
        const char* toneLine;
    } cases[] = {{"张", "长远", "\n声调：zhāng 阴平，cháng 阳平，yuǎn 上声（平平仄）\n"},
                 {"李", "兴邦", "\n声调：lǐ 上声，xīng 阴平，bāng 阴平（仄平平）\n"},
                 {"刘", "朝阳", "\n声调：liú 阳平，zhāo 阴平，yáng 阳平（平平平）\n"}};
    for (const auto& c : cases) {
        const CliResult result = RunCli(std::string("evaluate --surname ") + c.surname + " --given " + c.given);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.out.find(c.toneLine), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("读音相同"), std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("同为阳平"), std::string::npos) << result.out;
    }
    // 长 in 长雨 is read cháng, and it is the only polyphone warning, listing both its readings in
    // this order.
    const nlohmann::json report =
        nlohmann::json::parse(RunCli("evaluate --surname 张 --given 长雨 --json").out);
    EXPECT_EQ(report["sound"]["tones"][1]["pinyin"], "cháng");
    ASSERT_EQ(report["sound"]["warnings"]["polyphones"].size(), 1u);
    EXPECT_EQ(report["sound"]["warnings"]["polyphones"][0]["char"], "长");
    EXPECT_EQ(report["sound"]["warnings"]["polyphones"][0]["readings"], nlohmann::json::array({"cháng", "zhǎng"}));
}

TEST(EvaluateCommand, JsonTellsStrongFromWeakHomophones) {
    const struct {
        const char* surname;
        const char* given;
        const char* word;      // the first match; empty for none
        const char* strength;
    } cases[] = {{"朱", "逸群", "猪一群", "strong"}, {"范", "统", "饭桶", "strong"}, {"沈", "金兵", "神经病", "weak"},
                 {"李", "一诺", "", ""},          {"李", "奕辰", "", ""},        {"李", "怡然", "", ""}};
    for (const auto& c : cases) {
        const CliResult result =
            RunCli(std::string("evaluate --surname ") + c.surname + " --given " + c.given + " --json");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const nlohmann::json report = nlohmann::json::parse(result.out);
        const nlohmann::json& homophones = report["sound"]["warnings"]["homophones"];
        // An empty word means the name must raise no homophone at all. Otherwise only the first
        // match's word and strength are compared.
        if (*c.word == '\0') {
            EXPECT_TRUE(homophones.empty()) << c.surname << c.given << homophones.dump();
            continue;
        }
        ASSERT_FALSE(homophones.empty()) << c.surname << c.given;
        EXPECT_EQ(homophones[0]["word"], c.word) << c.surname << c.given;
        EXPECT_EQ(homophones[0]["strength"], c.strength) << c.surname << c.given;
    }
}
