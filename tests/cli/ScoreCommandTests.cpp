/*
 * Runs the score command on 张浩然 and checks, as JSON and as text, the grid numbers, the points per
 * grid, the base, the birth adjustment and the final score. Further tests show how a birth date,
 * lacking elements and a fixed character change the adjustment and score but leave the grids
 * alone. Other tests check which inputs are refused with exit code 1 and a message, and that
 * blanks around the names leave the output unchanged.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CliRunner.h"

TEST(ScoreCommand, PrintsGridsPointsAndScore) {
    // 张 11, 浩 11, 然 12: person 22 凶, earth 23 吉, outer 13 吉, total 34 凶;
    // base 77, born 2016-05-05 05:00 adds 13; that chart lacks nothing.
    CliResult result = RunCli("score --surname 张 --given 浩然 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    nlohmann::json score = nlohmann::json::parse(result.out);
    EXPECT_EQ(score["person"], 22);
    EXPECT_EQ(score["earth"], 23);
    EXPECT_EQ(score["outer"], 13);
    EXPECT_EQ(score["total"], 34);
    EXPECT_EQ(score["points"], (nlohmann::json{{"person", 60}, {"earth", 100}, {"outer", 100}, {"total", 65}}));
    EXPECT_EQ(score["base"], 77);
    EXPECT_EQ(score["adjustment"], 13);
    // Base plus adjustment: 77 + 13 = 90.
    EXPECT_EQ(score["score"], 90);

    CliResult plain = RunCli("score --surname 张 --given 浩然");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // The person line gives grid, number, grade and points; the test finds it and the final score
    // line.
    EXPECT_NE(plain.out.find("人格 22 凶 60分\n"), std::string::npos) << plain.out;
    EXPECT_NE(plain.out.find("得分 90\n"), std::string::npos) << plain.out;
}

TEST(ScoreCommand, BirthLackingAndFixedCharacterEnterTheScore) {
    struct Case {
        std::string arguments;
        int adjustment, score;
    } cases[] = {
        {"--birth 1995-03-20", 10, 87},
        {"--birth 2026-05-05", 13, 100},                        // that chart lacks 金, which 然 supplies
        {"--birth 1965-06-15T12", 8, 85},                       // the decade from 1960: no negative year term
        {"--lacking '木  '", 13, 90},                           // neither 浩 nor 然 is 木
        {"--fixed 浩 --position 1", 13, 95},                    // 90 earns the bonus
        {"--fixed 浩 --position 1 --lacking '金  '", 13, 100},  // 然 supplies 金
        {"--fixed 然 --position 2", 13, 95},                    // the same grids, and the bonus
        {"--fixed 然 --position 3", 13, 95},                    // beyond the name: its last place
    };
    // The score starts from base 77 plus the adjustment, as in 77 + 10 = 87; supplying a lacking
    // element or a fixed character raises it further, and no case here goes past 100.
    for (const Case& c : cases) {
        CliResult result = RunCli("score --surname 张 --given 浩然 --json " + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << c.arguments << result.err;
        nlohmann::json score = nlohmann::json::parse(result.out);
        EXPECT_EQ(score["adjustment"], c.adjustment) << c.arguments;
        EXPECT_EQ(score["score"], c.score) << c.arguments;
        // Every case keeps person 22, so a fixed character changes only the score, never the
        // grids.
        EXPECT_EQ(score["person"], 22) << c.arguments << ": a fixed character moves no grid";
    }
}

TEST(ScoreCommand, UserErrorsExitWithAMessage) {
    struct Case {
        std::string arguments, message;
    } cases[] = {
        {"--surname ' ' --given 浩然", "请填写姓氏"},
        {"--surname 张 --given 浩然明德", "名字只能是一到三个汉字"},
        {"--surname ab --given 伟", "姓氏只能是一到两个汉字"},
        {"--surname Smith --given 丽", "姓氏只能是一到两个汉字"},
        {"--surname 张 --given '伟\u200b'", "名字只能是一到三个汉字"},
        {"--surname 张 --given 伟3", "名字只能是一到三个汉字"},
        {"--surname '张\n' --given 伟", "姓氏只能是一到两个汉字"},
        {"--surname 张 --given 浩然 --fixed ''", "请填写辈分字"},
        {"--surname 张 --given 浩然 --fixed 泽宇", "辈分字只能是一个汉字"},
        {"--surname 张 --given 浩然 --birth 2016-5", "出生日期应写作"},
        {"--surname 张 --given 浩然 --lacking 'wood'", "所缺五行应写作"},
    };
    for (const Case& c : cases) {
        CliResult result = RunCli("score " + c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments;
        // find, so the message may go on past the expected words.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << ": " << result.err;
    }
}

TEST(ScoreCommand, BlanksAroundTheNamesAreDropped) {
    const CliResult plain = RunCli("score --surname 张 --given 浩然 --json");
    // An ideographic space and an ASCII space are dropped from each side, and the whole JSON must
    // match byte for byte.
    const CliResult blanked = RunCli("score --surname '　张 ' --given ' 浩然　' --json");
    ASSERT_EQ(blanked.exitCode, 0) << blanked.err;
    EXPECT_EQ(blanked.out, plain.out);
}
