/*
 * These tests check the coloured report lines built from a name's five grid numbers. GridLine
 * prints all five numbers in one blue line. TalentLine tags heaven, person and earth with an
 * element chosen by each number's last digit. GridExplanation pairs a red introduction with a blue
 * paragraph read from the carried Number81Table, and GridExplanations joins these pairs for the
 * five grids in heaven, person, earth, total, outer order.
 */
#include "evaluation/GridExplanation.h"
#include "evaluation/GridLines.h"

#include <gtest/gtest.h>

#include "lookups/Number81Table.h"

namespace velorin {
namespace {

TEST(GridLine, ListsOuterBeforeTotalInBlue) {
    FiveGrids grids{.heaven = 12, .person = 18, .earth = 7, .outer = 2, .total = -1};
    // The numbers are printed as given, so a negative total shows as (-1).
    EXPECT_EQ(GridLine(grids), (ColouredLine{"五格：天格(12) 人格(18) 地格(7) 外格(2) 总格(-1)\r\n", kBlue}));
}

// Worked cases: 26 ends in 6 and shows 土, 98 ends in 8 and shows 金, 10 ends in 0 and shows 水, like
// 20.
TEST(TalentLine, ShowsEachTalentAsItsGridWithTheElementOfItsLastDigit) {
    const struct {
        FiveGrids grids;
        const char* line;
    } cases[] = {
        {{.heaven = 12, .person = 20, .earth = 26}, "三才：天才(12 木)→人才(20 水)→地才(26 土)\r\n\r\n\r\n"},
        {{.heaven = 3, .person = 10, .earth = 7}, "三才：天才(3 火)→人才(10 水)→地才(7 金)\r\n\r\n\r\n"},
        {{.heaven = 34, .person = 98, .earth = -1}, "三才：天才(34 火)→人才(98 金)→地才(-1 木)\r\n\r\n\r\n"},
    };
    // Unlike the grid line, each talent line ends in three CRLF pairs.
    for (const auto& c : cases) EXPECT_EQ(TalentLine(TalentsOf(c.grids)), (ColouredLine{c.line, kBlue}));
}

TEST(GridExplanation, IntroducesInRedAndQuotesTheNumberInBlue) {
    auto [introduction, paragraph] = GridExplanation(GridEntryOf(ExplainedGrid::Heaven, 1));
    EXPECT_EQ(introduction, (ColouredLine{"天格：乃祖先留下来的，其数理对人影响不大。\r\n\r\n", kRed}));
    // The paragraph's four fields are cells 2 to 5 of row 1, and the 含义 field has no colon.
    const Number81Table::Row& one = Number81Table::Carried().Cells(1);
    EXPECT_EQ(paragraph.text, "第1数理(吉)\r\n基业：" + std::string(one[2]) + "\r\n家庭：" + std::string(one[3]) +
                                  "\r\n健康：" + std::string(one[4]) + "\r\n含义" + std::string(one[5]) + "\r\n\r\n");
    EXPECT_EQ(paragraph.colour, kBlue);
}

// For 0 and -1 the labels stay, but the number, the verdict and every cell text are dropped, which
// leaves "()" where "第N数理(吉)" would stand.
TEST(GridExplanation, NumbersBelowOneLeaveEveryFieldEmpty) {
    const std::string empty = "()\r\n基业：\r\n家庭：\r\n健康：\r\n含义\r\n\r\n";
    for (int number : {0, -1}) {
        auto [introduction, paragraph] = GridExplanation(GridEntryOf(ExplainedGrid::Outer, number));
        EXPECT_EQ(introduction.text, "外格：主管命运之灵力。\r\n\r\n");
        EXPECT_EQ(paragraph.text, empty) << number;
    }
}

// Heaven and person are both 3, so their paragraphs match, because equal numbers are not merged.
// 82 lies past the table's 81 rows and takes row 2's text, while 81 keeps its own row.
TEST(GridExplanations, ExplainTotalBeforeOuterAndRepeatEqualNumbers) {
    FiveGrids grids{.heaven = 3, .person = 3, .earth = 5, .outer = 81, .total = 82};
    std::vector<ColouredLine> lines = GridExplanations(GridEntriesOf(grids));
    // Ten lines means a red introduction followed by a blue paragraph for each of the five grids.
    ASSERT_EQ(lines.size(), 10u);
    const char* openings[] = {"天格：", "人格：", "地格：", "总格：", "外格："};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[2 * i].text.rfind(openings[i], 0), 0u) << i;
        EXPECT_EQ(lines[2 * i].colour, kRed);
        EXPECT_EQ(lines[2 * i + 1].colour, kBlue);
    }
    EXPECT_EQ(lines[1].text, lines[3].text);
    EXPECT_EQ(lines[7].text.rfind("第2数理(凶)\r\n", 0), 0u) << "82 reads the row of 2";
    EXPECT_EQ(lines[9].text.rfind("第81数理(吉)\r\n", 0), 0u);
}

}  // namespace
}  // namespace velorin
