#include "cli/BirthOption.h"

#include <cstdio>

namespace velorin::cli {

namespace {

constexpr std::size_t kYearDigits = 4;
constexpr std::size_t kPartDigits = 2;  // of a month, day, hour or minute

// The number written by the one to `most` ASCII digits that start the text,
// taken off it; nothing when it starts with no digit.
std::optional<int> TakeNumber(std::string_view& text, std::size_t most) {
    std::size_t digits = 0;
    while (digits < text.size() && digits < most && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0) return std::nullopt;
    int value = 0;
    for (char digit : text.substr(0, digits)) value = value * 10 + (digit - '0');
    text.remove_prefix(digits);
    return value;
}

// Whether the text starts with the mark, which is then taken off it.
bool TakeMark(std::string_view& text, char mark) {
    if (!text.starts_with(mark)) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<BirthOption> ParseBirthOption(std::string_view text) {
    // YYYY-MM-DD[THH[:MM]], read by hand: compiling a regular expression for
    // it would cost a quick command such as `chart` a fifth of its time.
    BirthOption birth{};
    const std::optional<int> year = TakeNumber(text, kYearDigits);
    if (!year || !TakeMark(text, '-')) return std::nullopt;
    const std::optional<int> month = TakeNumber(text, kPartDigits);
    if (!month || !TakeMark(text, '-')) return std::nullopt;
    const std::optional<int> day = TakeNumber(text, kPartDigits);
    if (!day) return std::nullopt;
    birth.year = *year;
    birth.month = *month;
    birth.day = *day;
    if (TakeMark(text, 'T')) {
        birth.hour = TakeNumber(text, kPartDigits);
        if (!birth.hour) return std::nullopt;
        if (TakeMark(text, ':')) {
            birth.minute = TakeNumber(text, kPartDigits);
            if (!birth.minute) return std::nullopt;
        }
    }
    if (!text.empty()) return std::nullopt;
    return birth;
}

BirthDateReading ReadBirthDate(std::string_view text) {
    const std::optional<BirthOption> birth = ParseBirthOption(text);
    if (!birth) return {std::nullopt, kBirthOptionMessage};
    const BirthDate date{birth->year, birth->month, birth->day, birth->hour.value_or(0), birth->minute.value_or(0)};
    if (const std::string_view problem = BirthDateProblem(date); !problem.empty()) return {std::nullopt, problem};
    return {date, {}};
}

std::string BirthOptionText(const BirthDate& date) {
    char text[48];
    if (date.minute == 0) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d", date.year, date.month, date.day, date.hour);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.year, date.month, date.day, date.hour,
                      date.minute);
    }
    return text;
}

}  // namespace velorin::cli
