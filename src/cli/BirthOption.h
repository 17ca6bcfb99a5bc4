#pragma once
// The birth date (and hour) given on the command line as YYYY-MM-DD or
// YYYY-MM-DDTHH, read as the birth-date boxes would hold it.
#include <optional>
#include <string>
#include <string_view>

#include "numerology/BirthDate.h"

namespace velorin::cli {

struct BirthOption {
    int year = 0, month = 0, day = 0;
    std::optional<int> hour;
};

// Empty when the text has neither form.
std::optional<BirthOption> ParseBirthOption(std::string_view text);

// The message for a text that has neither form.
inline constexpr std::string_view kBirthOptionMessage = "出生日期应写作 YYYY-MM-DD 或 YYYY-MM-DDTHH";

// The birth date of a text (hour 0 when left out), or the message that says
// what is wrong with it: its form, or a date the check rejects.
struct BirthDateReading {
    std::optional<BirthDate> date;
    std::string_view message;
};
BirthDateReading ReadBirthDate(std::string_view text);

// "2016-05-05T05": the option text of a date, for the commands' defaults.
std::string BirthOptionText(const BirthDate& date);

}  // namespace velorin::cli
