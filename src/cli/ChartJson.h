#pragma once
// The day master of a chart as JSON fields, shared by `chart --json` and
// `evaluate --json`: dayMaster, strength, favourable, unfavourable, tenGods
// and hiddenStems.
#include <nlohmann/json.hpp>

#include "evaluation/BirthChartLines.h"

namespace velorin::cli {

// An empty object for a chart without pillars.
nlohmann::json DayMasterJson(const BirthChartLines& chart);

}  // namespace velorin::cli
