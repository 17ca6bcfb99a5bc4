/*
 * Runs the number81 command through RunCli and checks its two outputs: plain text with the entry's
 * cells one per line, and --json with the same cells as named fields. It also checks that numbers
 * outside 1 to 81 fail with exit code 1, nothing on standard output, and a message naming the
 * range.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"

TEST(Number81Command, PrintsOneCellPerLine) {
    CliResult result = RunCli("number81 17");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::vector<std::string> cells;
    // getline drops each newline, so every element is one cell, and a trailing newline adds no
    // empty element.
    for (std::string line; std::getline(lines, line);) cells.push_back(line);
    // Six cells in all, title first and grade second; only those two are checked by value.
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], "第17数理");
    EXPECT_EQ(cells[1], "半吉");
}

TEST(Number81Command, PrintsJsonWithNamedCells) {
    CliResult result = RunCli("number81 1 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    nlohmann::json cells = nlohmann::json::parse(result.out);
    EXPECT_EQ(cells["number"], 1);
    EXPECT_EQ(cells["title"], "第1数理");
    EXPECT_EQ(cells["grade"], "吉");
    EXPECT_EQ(cells["career"], "聪明、多学、成功、富贵、名誉、幸福、财帛、进田。");
    EXPECT_EQ(cells["family"], "竹木成林、父母有荫、家庭圆满、子女多孝。");
    EXPECT_EQ(cells["health"], "“三才”善良者身体安康，可望长寿，否则不遇。");
    EXPECT_TRUE(cells["meaning"].get<std::string>().starts_with("万事万物的基本数。"));
}

TEST(Number81Command, RejectsNumbersOutsideTheTable) {
    // 0 and 82 sit just outside each end of the table and -1 tries a negative; SCOPED_TRACE tags
    // any failure with the number that caused it.
    for (const char* number : {"0", "82", "-1"}) {
        SCOPED_TRACE(number);
        CliResult result = RunCli(std::string("number81 ") + number);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        // find rather than equality, so the message may say more than the range.
        EXPECT_NE(result.err.find("1到81"), std::string::npos);
    }
}
