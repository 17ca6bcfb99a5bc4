#include "numerology/BirthDate.h"

namespace velorin {

bool IsRealBirthDate(const BirthDate& date) {
    // A year box that reads 0 (empty, or not a number) holds no year at all.
    return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month) &&
           date.hour >= 0 && date.hour <= 23 && date.minute >= 0 && date.minute <= 59;
}

bool IsValidBirthDate(const BirthDate& date) {
    return date.year >= kFirstBirthYear && date.year <= kLastBirthYear && IsRealBirthDate(date);
}

std::string_view BirthDateProblem(const BirthDate& date) {
    if (!IsRealBirthDate(date)) return kBirthDateMessage;
    return IsValidBirthDate(date) ? std::string_view() : kBirthYearRangeMessage;
}

DateTime MomentOf(const BirthDate& date) {
    return DateTime::FromParts(date.year, date.month, date.day, date.hour, date.minute);
}

}  // namespace velorin
