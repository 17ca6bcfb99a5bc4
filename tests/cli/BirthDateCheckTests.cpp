#include <gtest/gtest.h>

#include "CliRunner.h"

// Every command that takes a birth date rejects one that is no real moment
// of the calendar, on stderr with exit code 1 and nothing on stdout.
TEST(BirthDateCheck, EveryCommandRejectsADateOutsideTheCalendarOrTheMonth) {
    const char* commands[] = {"score --surname 张 --given 浩然 --birth", "evaluate --surname 张 --given 浩然 --birth",
                              "generate --surname 张 --names 3 --birth", "chart"};
    const char* dates[] = {"1900-12-31T05", "2049-01-01T05", "2016-13-05T05",
                           "2015-02-29T05", "2016-05-00T05", "2016-05-05T24"};
    for (const char* command : commands) {
        for (const char* date : dates) {
            const std::string arguments = std::string(command) + " " + date;
            CliResult result = RunCli(arguments);
            EXPECT_EQ(result.exitCode, 1) << arguments;
            EXPECT_EQ(result.out, "") << arguments;
            EXPECT_NE(result.err.find("出生日期有误，请检查年、月、日、时"), std::string::npos)
                << arguments << result.err;
        }
    }
    EXPECT_EQ(RunCli("score --surname 张 --given 浩然 --birth 2048-12-31T23").exitCode, 0);
    EXPECT_EQ(RunCli("score --surname 张 --given 浩然 --birth 1901-01-01").exitCode, 0);
}
