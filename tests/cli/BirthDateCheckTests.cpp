/*
 * Runs every command that takes a birth date on out-of-range and impossible dates. It then checks
 * that the first and last covered minutes, and the 2024 moment after 立春, are accepted.
 */
#include <gtest/gtest.h>

#include "CliRunner.h"

// Every command that takes a birth date rejects one that is no real moment,
// or one the calendar does not cover, on stderr with exit code 1 and nothing
// on stdout.
TEST(BirthDateCheck, EveryCommandRejectsADateOutsideTheCalendarOrTheMonth) {
    // chart takes the date as a positional argument, so the date is appended after the command
    // name as it stands.
    const char* commands[] = {"score --surname 张 --given 浩然 --birth", "evaluate --surname 张 --given 浩然 --birth",
                              "generate --surname 张 --names 3 --birth", "rank --surname 张 --top 3 --birth",
                              "favourites add --db /nonexistent/favourites.sqlite --surname 张 --given 浩然 --birth",
                              "chart"};
    const struct {
        const char* date;
        const char* message;
    } dates[] = {
        {"1849-12-31T23:59", "出生日期超出范围（1850—2150年）"}, {"2151-01-01T05", "出生日期超出范围（1850—2150年）"},
        {"1900-13-01", "出生日期有误，请检查年、月、日、时"},         {"2016-13-05T05", "出生日期有误，请检查年、月、日、时"},
        {"2015-02-29T05", "出生日期有误，请检查年、月、日、时"},      {"2016-05-00T05", "出生日期有误，请检查年、月、日、时"},
        {"2016-05-05T24", "出生日期有误，请检查年、月、日、时"},      {"2016-05-05T05:60", "出生日期有误，请检查年、月、日、时"},
    };
    for (const char* command : commands) {
        for (const auto& date : dates) {
            const std::string arguments = std::string(command) + " " + date.date;
            CliResult result = RunCli(arguments);
            EXPECT_EQ(result.exitCode, 1) << arguments;
            EXPECT_EQ(result.out, "") << arguments;
            // Only a substring of stderr is matched, so text around the message, such as the date
            // or a newline, is allowed.
            EXPECT_NE(result.err.find(date.message), std::string::npos) << arguments << result.err;
        }
    }
    // Only score is run on the accepted dates. 1850-01-01 at hour 0 and 2150-12-31T23:59 are the
    // first and last minutes the calendar covers.
    for (const char* date : {"2150-12-31T23:59", "1850-01-01", "1901-01-01", "2024-02-04T16:50"}) {
        EXPECT_EQ(RunCli(std::string("score --surname 张 --given 浩然 --birth ") + date).exitCode, 0) << date;
    }
}
