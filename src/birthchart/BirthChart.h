#pragma once
// The birth chart of a moment as values: its four pillars, its day master
// and how its elements stand.
#include <optional>

#include "birthchart/Calendar.h"
#include "birthchart/DayMaster.h"
#include "birthchart/ElementBalance.h"
#include "platform/DateTime.h"

namespace velorin {

struct BirthChart {
    std::optional<FourPillars> pillars;
    std::optional<DayMaster> dayMaster;  // none without pillars
    ElementBalance balance;
};

// No moment, or one the calendar does not cover, gives empty pillars, and
// then every element is lacking.
BirthChart BirthChartOf(const std::optional<DateTime>& moment);

}  // namespace velorin
