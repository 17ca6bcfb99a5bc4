// The surname table: the forms, readings and counts of the families that the
// character rules get wrong, and its agreement with an independent reading.
#include "lookups/SurnameTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "embedded/SurnameTable.h"
#include "lookups/CharacterLookups.h"
#include "text/Utf8Text.h"

using namespace velorin;

namespace {

// Joins words with single spaces and no leading space, so an empty list gives empty text; readings
// are compared in this form.
std::string Joined(const std::vector<std::string_view>& words) {
    std::string joined;
    for (std::string_view word : words) joined += (joined.empty() ? "" : " ") + std::string(word);
    return joined;
}

// Takes the text before the first space of each line of the carried table, in table order; a line
// with no space is kept whole.
std::vector<std::string> TableSurnames() {
    std::vector<std::string> surnames;
    for (const std::string& line : text::Split(embedded::SurnameTable(), "\n")) {
        surnames.push_back(line.substr(0, line.find(' ')));
    }
    return surnames;
}

}  // namespace

// Each surname must be found and give its written form, its readings joined per character and one
// stroke count per character of the written form: 欧阳 is written 歐陽 and counts 15 and 17, while 万俟
// keeps 万 at 3 though 万 alone is written 萬 at 15.
TEST(SurnameTable, GivesTheFormTheReadingAndTheCountsAFamilyUses) {
    const struct {
        const char* surname;
        const char* written;
        const char* reading;
        std::vector<int> strokes;
    } cases[] = {
        {"余", "余", "yú", {7}},
        {"于", "于", "yú", {3}},
        {"范", "范", "fàn", {11}},
        {"岳", "岳", "yuè", {8}},
        {"叶", "葉", "yè", {15}},
        {"葉", "葉", "yè", {15}},
        {"万", "萬", "wàn", {15}},
        {"萬", "萬", "wàn", {15}},
        {"胡", "胡", "hú", {11}},
        {"姜", "姜", "jiāng", {9}},
        {"沈", "沈", "shěn", {8}},
        {"周", "周", "zhōu", {8}},
        {"钟", "鍾", "zhōng", {17}},
        {"党", "党", "dǎng", {10}},
        {"干", "干", "gān", {3}},
        {"朴", "朴", "piáo", {6}},
        {"后", "后", "hòu", {6}},
        {"郁", "郁", "yù", {13}},
        {"游", "游", "yóu", {13}},
        {"涂", "涂", "tú", {11}},
        {"咸", "咸", "xián", {9}},
        {"谷", "谷", "gǔ", {7}},
        {"台", "台", "tái", {5}},
        {"种", "种", "chóng", {9}},
        {"曾", "曾", "zēng", {12}},
        {"单", "單", "shàn", {12}},
        {"解", "解", "xiè", {13}},
        {"仇", "仇", "qiú", {4}},
        {"区", "區", "ōu", {11}},
        {"查", "查", "zhā", {9}},
        {"盖", "蓋", "gě", {16}},
        {"乐", "樂", "yuè", {15}},
        {"覃", "覃", "qín", {12}},
        {"卜", "卜", "bǔ", {2}},
        {"缪", "繆", "miào", {17}},
        {"翟", "翟", "zhái", {14}},
        {"张", "張", "zhāng", {11}},
        {"欧阳", "歐陽", "ōu yáng", {15, 17}},
        {"万俟", "万俟", "mò qí", {3, 9}},
        {"单于", "單于", "chán yú", {12, 3}},
        {"尉迟", "尉遲", "yù chí", {11, 19}},
        {"长孙", "長孫", "zhǎng sūn", {8, 10}},
    };
    for (const auto& c : cases) {
        const SurnameEntry* entry = FindSurname(c.surname);
        ASSERT_NE(entry, nullptr) << c.surname;
        EXPECT_EQ(SurnameForm(c.surname), c.written) << c.surname;
        EXPECT_EQ(Joined(SurnameReadings(c.surname)), c.reading) << c.surname;
        EXPECT_EQ(SurnameStrokeCounts(c.surname), c.strokes) << c.surname;
    }
}

// Only presence is checked here; forms, readings and counts are pinned for a subset above.
TEST(SurnameTable, CoversTheSurnamesTheCharacterRulesGetWrong) {
    for (const char* surname :
         {"于",   "余",   "范",   "岳",   "朴",   "后",   "郁",   "党",   "干",   "游",   "涂",   "咸",   "叶",
          "万",   "沈",   "姜",   "胡",   "周",   "钟",   "谷",   "台",   "种",   "曾",   "单",   "解",   "仇",
          "区",   "查",   "盖",   "乐",   "覃",   "卜",   "缪",   "翟",   "尉",   "宓",   "冼",   "召",   "员",
          "繁",   "过",   "句",   "阚",   "秘",   "能",   "朝",   "莘",   "逄",   "欧阳", "司马", "诸葛", "上官",
          "尉迟", "万俟", "长孙", "栗", "占", "单于", "令狐", "皇甫", "东方", "夏侯", "公孙", "慕容", "宇文", "端木", "轩辕"}) {
        EXPECT_NE(FindSurname(surname), nullptr) << surname;
    }
}

// Every line of the table needs one reading per character, a written form of the same length and
// no stroke count below 1, and its written form must lead back to this very entry rather than to
// another.
TEST(SurnameTable, EveryEntryIsWholeAndFoundByBothItsForms) {
    for (const std::string& surname : TableSurnames()) {
        const SurnameEntry* entry = FindSurname(surname);
        ASSERT_NE(entry, nullptr) << surname;
        const std::size_t length = text::Length(surname);
        EXPECT_EQ(text::Length(entry->written), length) << surname;
        EXPECT_EQ(entry->readings.size(), length) << surname;
        for (int count : entry->strokes) EXPECT_GE(count, 1) << surname;
        EXPECT_EQ(FindSurname(entry->written), entry) << surname << " is shadowed by its written form";
    }
}

// Surnames outside the table, empty text included, fall back to per-character rules: converted
// form, grid strokes, elements and no readings; an empty surname has first and last of -1 and
// total 0.
TEST(SurnameTable, SurnamesTheTableLacksFollowTheCharacterRules) {
    for (const char* surname : {"张王", "爨", ""}) EXPECT_EQ(FindSurname(surname), nullptr) << surname;
    EXPECT_EQ(SurnameForm("张王"), "張王");
    EXPECT_EQ(SurnameStrokeCounts("张王"), (std::vector<int>{11, 4}));
    EXPECT_TRUE(SurnameReadings("张王").empty());
    EXPECT_EQ(SurnameElements("张王"), (std::vector<std::optional<Element>>{Element::Fire, Element::Earth}));
    const SurnameStrokes none = SurnameGridStrokes("");
    EXPECT_EQ(none.first, -1);
    EXPECT_EQ(none.last, -1);
    EXPECT_EQ(none.total, 0);
}

TEST(SurnameTable, GridStrokesAddUpTheWrittenForm) {
    // first and last are the counts of the first and last characters and total their sum, so one
    // character gives the same number three times and 欧阳 gives 15 + 17 = 32.
    const SurnameStrokes yu = SurnameGridStrokes("余");
    EXPECT_EQ(yu.first, 7);
    EXPECT_EQ(yu.last, 7);
    EXPECT_EQ(yu.total, 7);
    const SurnameStrokes ouyang = SurnameGridStrokes("欧阳");
    EXPECT_EQ(ouyang.first, 15);
    EXPECT_EQ(ouyang.last, 17);
    EXPECT_EQ(ouyang.total, 32);
}

TEST(SurnameTable, ElementFollowsTheSurnamesReading) {
    const std::map<std::string, std::vector<std::string>> cases = {
        {"区", {"土"}},  // ōu, though 区 is first read qū (木)
        {"乐", {"土"}},  // yuè
        {"覃", {"木"}},  // qín
        {"仇", {"木"}},  // qiú
        {"曾", {"金"}},  // zēng
        {"杨", {"木"}},  // read as usual: the element tradition fixes stays
        {"黄", {"土"}}, {"张", {"火"}}, {"欧阳", {"土", "土"}},
    };
    for (const auto& [surname, elements] : cases) {
        std::vector<std::string> names;
        // ElementNameOrEmpty turns a missing element into empty text so the lists compare as
        // strings.
        for (const std::optional<Element>& element : SurnameElements(surname)) names.emplace_back(ElementNameOrEmpty(element));
        EXPECT_EQ(names, elements) << surname;
    }
}

TEST(SurnameTable, ElementOfReadingGoesByTheInitial) {
    // In these cases g, k, j, q and x give 木; d, t, n, l, zh, ch and sh give 火; y, w and no
    // initial give 土; z, c, s and r give 金; b, p, m, f and h give 水.
    const std::map<std::string, std::string> cases = {
        {"gān", "木"},  {"kǒng", "木"}, {"jiāng", "木"}, {"qín", "木"},  {"xiè", "木"},  {"dīng", "火"}, {"tián", "火"},
        {"niè", "火"},  {"liú", "火"},  {"zhào", "火"},  {"chén", "火"}, {"shàn", "火"}, {"yuè", "土"},  {"wáng", "土"},
        {"ōu", "土"},   {"ài", "土"},   {"zēng", "金"},  {"cáo", "金"},  {"sūn", "金"},  {"rén", "金"},  {"bǔ", "水"},
        {"piáo", "水"}, {"mò", "水"},   {"fàn", "水"},   {"hú", "水"},
    };
    for (const auto& [reading, element] : cases) EXPECT_EQ(ElementName(ElementOfReading(reading)), element) << reading;
}

// pinyin-pro's surname readings (tools/surname-reference) agree with the
// table, except where the reference itself records why pinyin-pro is wrong.
TEST(SurnameTable, ReadingsAgreeWithTheIndependentReference) {
    std::ifstream reference(std::filesystem::path(VELORIN_SOURCE_DIR) / "tests/lookups/SurnameReadingReference.txt");
    ASSERT_TRUE(reference) << "the reference is missing";
    std::vector<std::string> referenced;
    // Blank lines and lines starting with # are skipped; a row is a surname and its reading, or
    // four fields where the third is the expected reading and must differ from the second.
    for (std::string line; std::getline(reference, line);) {
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> fields = text::Split(line, "\t");
        ASSERT_TRUE(fields.size() == 2 || fields.size() == 4) << line;
        const std::string& surname = fields[0];
        referenced.push_back(surname);
        const std::string expected = fields.size() == 4 ? fields[2] : fields[1];
        EXPECT_EQ(Joined(SurnameReadings(surname)), expected) << surname;
        if (fields.size() == 4) {
            EXPECT_NE(fields[1], fields[2]) << surname << " is judged without a difference";
        }
    }
    // The reference must list the table's surnames, no more and no fewer, in the same order.
    EXPECT_EQ(referenced, TableSurnames());
}
