/*
 * Converts between the platform's date-time, a real number of days from 1899-12-30, and calendar
 * fields, using whole days from 1970-01-01 as common ground. FromParts clamps each field, turns
 * the date into epoch days, subtracts kEpochOffset and adds the time of day as a fraction. Parts
 * rounds to the second, floors to whole days, adds the offset back and runs the inverse
 * conversion. FromDays only range-checks a raw number against the same year span.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>

namespace velorin {

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long long DaysFromCivil(long long year, unsigned month, unsigned day) {
    // The year is counted from March, so January and February belong to the year before and the
    // leap day ends the year; 2000-02-29 is worked as year 1999.
    year -= month <= 2;
    // Floor division, so negative years fall into the era below rather than toward zero.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0: March gives (0+2)/5 = 0, January gives (153*10+2)/5 = 306.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The subtraction makes 1970-01-01 come out as 0.
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

DateTimeParts CivilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // The three corrections remove the leap days, so yearOfEra stays within 0..399 even on the
    // last day of an era.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // 0 is March and 11 is February, matching the shift in DaysFromCivil.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    DateTimeParts parts;
    parts.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    parts.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // Months 1 and 2 were counted in the year before, so they move back to the next civil year.
    parts.year = static_cast<int>(static_cast<long long>(yearOfEra) + era * 400 + (parts.month <= 2));
    return parts;
}

// constexpr, so that date-times built during static initialisation elsewhere
// never see an offset that is not set yet.
constexpr long long kEpochOffset = DaysFromCivil(1899, 12, 30);

}  // namespace

// 1900 is not a leap year and 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Clamping keeps the table index in range for any month.
    month = std::clamp(month, 1, 12);
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute) {
    year = std::clamp(year, 100, 9999);
    month = std::clamp(month, 1, 12);
    // Day is clamped after year and month, so 2023-02-30 becomes 2023-02-28.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    constexpr double kMinutesPerDay = 24 * 60;
    const long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochOffset;
    // 12:30 adds 750 / 1440 = 0.520833 of a day.
    return DateTime(static_cast<double>(days) + (hour * 60 + minute) / kMinutesPerDay);
}

std::optional<DateTime> DateTime::FromDays(double days) {
    static constexpr double kFirst = static_cast<double>(DaysFromCivil(100, 1, 1) - kEpochOffset);
    static constexpr double kEnd = static_cast<double>(DaysFromCivil(10000, 1, 1) - kEpochOffset);
    // Written so that NaN fails both comparisons and is refused.
    if (!(days >= kFirst && days < kEnd)) return std::nullopt;
    return DateTime(days);
}

DateTimeParts DateTime::Parts() const {
    // Round to the nearest second first, so that hour fractions such as 5/24
    // read back as whole hours.
    const long long seconds = std::llround(days_ * 86400.0);
    // Floor division: -0.25 days is -21600 s, giving days = -1 and secondOfDay = 64800, that is
    // 18:00 on 1899-12-29.
    long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    long long secondOfDay = seconds - days * 86400;
    // Adding the offset turns days since 1899-12-30 back into days since 1970-01-01.
    DateTimeParts parts = CivilFromDays(days + kEpochOffset);
    parts.hour = static_cast<int>(secondOfDay / 3600);
    parts.minute = static_cast<int>(secondOfDay / 60 % 60);
    parts.second = static_cast<int>(secondOfDay % 60);
    return parts;
}

}  // namespace velorin
