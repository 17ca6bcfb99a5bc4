#pragma once
// The moments both calendars are timed on (bench/lunar_javascript_bench.js
// makes the same ones), in the three orders users meet them: scattered over
// the calendar's range, the same moments sorted by date, and consecutive days.
// Moment i of the scattered set lies (i · 7919) mod 109000 days after
// 1 January 1850 at hour (i · 7) mod 24 and minute (i · 13) mod 60;
// consecutive day i lies i days after it at the same hour and minute.
#include <algorithm>
#include <vector>

#include "platform/DateTime.h"

namespace velorin::bench {

inline constexpr int kCalendarMoments = 10000;

enum class MomentOrder { Scattered, DateSorted, ConsecutiveDays };

inline std::vector<DateTimeParts> CalendarMoments(MomentOrder order) {
    struct Offset {
        long long day;
        int hour, minute;
    };
    std::vector<Offset> offsets;
    for (long long i = 0; i < kCalendarMoments; ++i) {
        const long long day = order == MomentOrder::ConsecutiveDays ? i : i * 7919 % 109000;
        offsets.push_back({day, static_cast<int>(i * 7 % 24), static_cast<int>(i * 13 % 60)});
    }
    if (order == MomentOrder::DateSorted) {
        std::ranges::sort(offsets, [](const Offset& a, const Offset& b) {
            return a.day != b.day ? a.day < b.day : a.hour != b.hour ? a.hour < b.hour : a.minute < b.minute;
        });
    }
    const double firstDay = DateTime::FromParts(1850, 1, 1, 0).Days();
    std::vector<DateTimeParts> moments;
    for (const Offset& offset : offsets) {
        DateTimeParts parts = DateTime::FromDays(firstDay + static_cast<double>(offset.day))->Parts();
        parts.hour = offset.hour;
        parts.minute = offset.minute;
        moments.push_back(parts);
    }
    return moments;
}

}  // namespace velorin::bench
