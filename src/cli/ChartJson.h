#pragma once
// A birth chart as JSON fields, shared by `chart --json` and `evaluate
// --json`: lunar, zodiac, pillars, nayin, elements, counts, lacking, and
// those of the day master: dayMaster, strength, favourable, unfavourable,
// tenGods and hiddenStems.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "birthchart/BirthChart.h"

namespace velorin::cli {

// No lunar date outside the calendar's range; no day master's fields
// without pillars.
nlohmann::json BirthChartJson(const BirthChart& chart, const std::optional<LunarDate>& lunarDate,
                              std::string_view zodiac);

}  // namespace velorin::cli
