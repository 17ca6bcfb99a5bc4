/*
 * Reads a birth moment from option text into a BirthDate and writes one back as option text.
 * ParseBirthOption checks only the form. ReadBirthDate sets a missing hour or minute to 0 and
 * passes the date to BirthDateProblem, so its result holds either a date or a message.
 * BirthOptionText goes the other way, producing the commands' default texts.
 */
#include "cli/BirthOption.h"

#include <cstdio>
#include <regex>

namespace velorin::cli {

std::optional<BirthOption> ParseBirthOption(std::string_view text) {
    // Static, so the pattern is compiled once. regex_match needs the whole text to fit:
    // "2016-5-5T5" passes, while a space or anything trailing fails. At most four digits per part
    // keeps stoi within int.
    static const std::regex kForm(R"((\d{1,4})-(\d{1,2})-(\d{1,2})(?:T(\d{1,2})(?::(\d{1,2}))?)?)");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(text.begin(), text.end(), parts, kForm)) return std::nullopt;
    BirthOption birth{std::stoi(parts[1].str()), std::stoi(parts[2].str()), std::stoi(parts[3].str()), {}, {}};
    if (parts[4].matched) birth.hour = std::stoi(parts[4].str());
    if (parts[5].matched) birth.minute = std::stoi(parts[5].str());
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
        // A minute of 0 is written without ":MM". For example, 2016-05-05 05:00 gives
        // "2016-05-05T05", which ParseBirthOption reads back to the same date.
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d", date.year, date.month, date.day, date.hour);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", date.year, date.month, date.day, date.hour,
                      date.minute);
    }
    return text;
}

}  // namespace velorin::cli
