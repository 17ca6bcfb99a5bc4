#pragma once
// What the program needs of the Chinese calendar. The year pillar changes at
// 立春 and the month pillar at the twelve monthly solar terms, at their exact
// moment in China Standard Time; from 23:00 the day pillar is the next day's.
// The calendar covers 1 January 1850 to the end of 2150 (the birth years).
#include <optional>
#include <string_view>

#include "numerology/CyclePair.h"
#include "platform/DateTime.h"

namespace velorin {

struct FourPillars {
    CyclePair year, month, day, hour;
    friend bool operator==(const FourPillars&, const FourPillars&) = default;
};

struct LunarDate {
    int year = 0, month = 0, day = 0;
    bool leap = false;
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// The year, month, day and hour pillars; none outside the calendar's range.
std::optional<FourPillars> FourPillarsOf(const DateTime& moment);

// Animal of the year pillar's branch ("鼠" … "猪"); empty outside the range.
std::string_view ZodiacOf(const DateTime& moment);

// None outside the range.
std::optional<LunarDate> LunarDateOf(const DateTime& moment);

}  // namespace velorin
