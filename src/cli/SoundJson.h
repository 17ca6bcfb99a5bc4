#pragma once
// The sound checks and classical sources as JSON, shared by evaluate and sources.
#include <nlohmann/json.hpp>

#include "evaluation/SoundCheck.h"

namespace velorin::cli {

nlohmann::json SourceJson(const ClassicalSource& source);

nlohmann::json SourcesJson(const std::vector<ClassicalSource>& sources);

// {"tones": [{"char", "pinyin", "tone", "meter"}], "meter": "平仄平",
//  "warnings": {"sound": [...], "homophones": [...], "polyphones": [...]}, "sources": [...]}
nlohmann::json SoundCheckJson(const SoundCheck& check);

}  // namespace velorin::cli
