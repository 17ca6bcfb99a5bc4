#pragma once
// The birth date (and hour and minute) given on the command line as
// YYYY-MM-DD, YYYY-MM-DDTHH or YYYY-MM-DDTHH:MM, read as the birth-date boxes
// would hold it.
#include <optional>
#include <string>
#include <string_view>

#include "numerology/BirthDate.h"

namespace velorin::cli {

struct BirthOption {
    int year = 0, month = 0, day = 0;
    std::optional<int> hour;
    std::optional<int> minute;
};

// Empty when the text has none of the forms.
std::optional<BirthOption> ParseBirthOption(std::string_view text);

// The help text of --birth.
inline constexpr const char* kBirthOptionHelp =
    "出生日期与时刻 YYYY-MM-DDTHH:MM（北京时间），分钟或时与分可不写（按 0）";

// The message for a text that has none of the forms.
inline constexpr std::string_view kBirthOptionMessage =
    "出生日期应写作 YYYY-MM-DD、YYYY-MM-DDTHH 或 YYYY-MM-DDTHH:MM";

// The birth date of a text (hour and minute 0 when left out), or the message
// that says what is wrong with it: its form, a date that does not exist, or a
// year outside the calendar's range.
struct BirthDateReading {
    std::optional<BirthDate> date;
    std::string_view message;
};
BirthDateReading ReadBirthDate(std::string_view text);

// "2016-05-05T05", or "2016-05-05T05:30" with minutes: the option text of a
// date, for the commands' defaults.
std::string BirthOptionText(const BirthDate& date);

}  // namespace velorin::cli
