/*
 * Checks DateTime as a count of days whose zero is 30 December 1899. FromParts and Parts
 * round-trip every field between years 100 and 9999. Out-of-range fields are clamped rather than
 * rejected. FromDays refuses NaN, infinities and counts outside that span of years.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using velorin::DateTime;

TEST(DateTime, ZeroIsThirtiethOfDecember1899) {
    DateTime zero;
    EXPECT_TRUE(zero.IsZero());
    auto parts = zero.Parts();
    EXPECT_EQ(parts.year, 1899);
    EXPECT_EQ(parts.month, 12);
    EXPECT_EQ(parts.day, 30);
    EXPECT_EQ(parts.hour, 0);
    EXPECT_EQ(DateTime::FromParts(1899, 12, 30, 0).Days(), 0.0);
    // 31 December 1899 is day 1, so 1 January 1900 is day 2.
    EXPECT_EQ(DateTime::FromParts(1900, 1, 1, 0).Days(), 2.0);
}

TEST(DateTime, RoundTripsItsFields) {
    struct Case {
        int year, month, day, hour, minute;
    } cases[] = {{2016, 5, 5, 5, 0},   {2020, 2, 29, 23, 59}, {1850, 1, 1, 0, 0},
                 {2150, 12, 31, 23, 59}, {2024, 2, 4, 16, 50}, {100, 1, 1, 0, 1}};
    for (const auto& c : cases) {
        auto parts = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute).Parts();
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
        EXPECT_EQ(parts.hour, c.hour);
        EXPECT_EQ(parts.minute, c.minute);
        EXPECT_EQ(parts.second, 0);
    }
    // Minutes clamp to 0..59: 75 reads back as 59 and -3 as 0.
    EXPECT_EQ(DateTime::FromParts(2016, 5, 5, 5, 75).Parts().minute, 59);  // clamped like the other fields
    EXPECT_EQ(DateTime::FromParts(2016, 5, 5, 5, -3).Parts().minute, 0);
}

TEST(DateTime, ClampsInsteadOfRejecting) {
    struct Case {
        int year, month, day, hour;
        int wantYear, wantMonth, wantDay, wantHour;
    } cases[] = {
        {2019, 2, 29, 5, 2019, 2, 28, 5}, {2020, 2, 31, 5, 2020, 2, 29, 5},  {2016, 13, 5, 5, 2016, 12, 5, 5},
        {2016, 0, 0, 5, 2016, 1, 1, 5},   {2016, 5, 5, 24, 2016, 5, 5, 23},  {2016, 5, 5, -1, 2016, 5, 5, 0},
        {0, 0, 0, 0, 100, 1, 1, 0},       {12345, 4, 31, 5, 9999, 4, 30, 5},
    };
    // For example, 29 February 2019 becomes the 28th because 2019 is not a leap year. Year 0
    // becomes year 100 with month and day 1, and 12345-04-31 becomes 9999-04-30.
    for (const auto& c : cases) {
        auto parts = DateTime::FromParts(c.year, c.month, c.day, c.hour).Parts();
        EXPECT_EQ(parts.year, c.wantYear);
        EXPECT_EQ(parts.month, c.wantMonth);
        EXPECT_EQ(parts.day, c.wantDay);
        EXPECT_EQ(parts.hour, c.wantHour);
    }
}

TEST(DateTime, RefusesDayCountsItCannotHold) {
    const double first = DateTime::FromParts(100, 1, 1, 0).Days();
    const double last = DateTime::FromParts(9999, 12, 31, 23).Days();
    // Day 0, both ends of the span and a fractional count must all be accepted and read back as
    // the exact same count.
    for (double days : {0.0, first, last, 45000.25}) {
        const std::optional<DateTime> moment = DateTime::FromDays(days);
        ASSERT_TRUE(moment) << days;
        EXPECT_EQ(moment->Days(), days);
    }
    EXPECT_EQ(DateTime::FromDays(last)->Parts().year, 9999);
    // Just one day beyond either end is refused like the non-finite and huge values. 9.3e18 is
    // included among the large counts.
    for (double days : {std::nan(""), HUGE_VAL, -HUGE_VAL, first - 1, last + 1, 1e300, -1e300, 9.3e18}) {
        EXPECT_FALSE(DateTime::FromDays(days)) << days;
    }
}
