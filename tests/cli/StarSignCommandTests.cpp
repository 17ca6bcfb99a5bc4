/*
 * Runs the starsign command with a month and a day and checks its text output and its JSON fields.
 * Impossible dates are refused with exit 1, a message on stderr and nothing on stdout. Missing or
 * non-numeric arguments give exit 2 instead.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CliRunner.h"

TEST(StarSignCommand, PrintsTheDateTheSignAndItsDescription) {
    CliResult result = RunCli("starsign 2 29");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // 29 February is accepted, so days are checked against a leap-year February. The output is the
    // date, the sign, a word, a blank line, then the sign's range.
    EXPECT_EQ(result.out.rfind("2月29日\n双鱼座\n善良\n\n2月20日～3月20日", 0), 0u) << result.out;
}

TEST(StarSignCommand, RefusesADayTheCalendarDoesNotHave) {
    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {{"2 30", "2月没有30日\n"},
                 {"4 31", "4月没有31日\n"},
                 {"1 0", "1月没有0日\n"},
                 {"13 1", "月份只能是1到12\n"},
                 {"0 5", "月份只能是1到12\n"}};
    for (const Case& c : cases) {
        CliResult result = RunCli(std::string("starsign ") + c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments;
        EXPECT_EQ(result.err, c.message) << c.arguments;
        // A refused date must print nothing at all on stdout, not a partial result.
        EXPECT_TRUE(result.out.empty()) << c.arguments;
    }
}

TEST(StarSignCommand, JsonNamesTheSign) {
    struct Case {
        const char* arguments;
        int month, day;
        const char* sign;
    } cases[] = {{"12 22", 12, 22, "摩羯座"}, {"4 20", 4, 20, "白羊座"}};
    for (const Case& c : cases) {
        // --json is placed before the numbers here, so the option is accepted ahead of the
        // positional arguments.
        CliResult result = RunCli(std::string("starsign --json ") + c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        nlohmann::json sign = nlohmann::json::parse(result.out);
        EXPECT_EQ(sign["month"], c.month);
        EXPECT_EQ(sign["day"], c.day);
        EXPECT_EQ(sign["sign"], c.sign);
    }
}

TEST(StarSignCommand, RejectsADayThatIsNoNumber) {
    // Exit code 2, unlike the 1 of a bad date, marks arguments that cannot be read at all: a day
    // that is no number, or no day.
    EXPECT_EQ(RunCli("starsign 3 abc").exitCode, 2);
    EXPECT_EQ(RunCli("starsign 3").exitCode, 2);
}
