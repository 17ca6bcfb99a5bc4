#pragma once
// A baby's birth date and time as the date boxes give it, and the check that
// it is a real moment the calendar covers.
#include <string_view>

#include "platform/DateTime.h"

namespace velorin {

struct BirthDate {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    friend bool operator==(const BirthDate&, const BirthDate&) = default;
};

// What the date boxes of the naming page hold at start: 2016-05-05 05:00.
inline constexpr BirthDate kDefaultBirthDate{2016, 5, 5, 5, 0};

// The years the calendar covers, every day of them: grandparents' and
// great-grandparents' names can be judged too.
inline constexpr int kFirstBirthYear = 1850;
inline constexpr int kLastBirthYear = 2150;

// The message for a date that fails the check, and for a year the calendar
// does not cover.
inline constexpr std::string_view kBirthDateMessage = "出生日期有误，请检查年、月、日、时";
inline constexpr std::string_view kBirthYearRangeMessage = "出生日期超出范围（1850—2150年）";

// A month 1..12, a day the month has, an hour 0..23 and a minute 0..59.
bool IsRealBirthDate(const BirthDate& date);

// A real date in a year 1850..2150.
bool IsValidBirthDate(const BirthDate& date);

// Empty for a valid date, else the message that says what is wrong: the
// range for a real date outside it, kBirthDateMessage for any other.
std::string_view BirthDateProblem(const BirthDate& date);

// The moment of the chart: the date, hour and minute.
DateTime MomentOf(const BirthDate& date);

}  // namespace velorin
