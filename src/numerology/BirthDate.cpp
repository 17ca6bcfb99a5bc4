#include "numerology/BirthDate.h"

namespace velorin {

bool IsValidBirthDate(const BirthDate& date) {
    return date.year >= kFirstBirthYear && date.year <= kLastBirthYear && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= DaysInMonth(date.year, date.month) && date.hour >= 0 && date.hour <= 23 &&
           date.minute >= 0 && date.minute <= 59;
}

DateTime MomentOf(const BirthDate& date) { return DateTime::FromParts(date.year, date.month, date.day, date.hour); }

}  // namespace velorin
