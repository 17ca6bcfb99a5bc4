#pragma once
// The sections of an evaluation report as JSON objects, the fields of
// `evaluate --json`: name, chart, sound, characters, grids, talents,
// starSign and score.
#include <nlohmann/json.hpp>

#include "evaluation/EvaluationReport.h"

namespace velorin::cli {

nlohmann::json ReportSectionsJson(const EvaluationReport& report);

}  // namespace velorin::cli
