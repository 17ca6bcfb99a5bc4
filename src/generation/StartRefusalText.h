#pragma once
// The words the window and the command line give a start that was refused
// and the lines of a library that were skipped: the generation run reports
// them as values, and both edges say them alike.
#include <string>

#include "generation/GenerationRun.h"

namespace velorin {

// The message for a refusal: the check's own message for a box, "字库男为空
// 无法生成" with its file on a line of its own for a library,
// "典籍名句中没有 3 个字的名 无法生成" for a pool that has no name the settings fit.
std::string StartRefusalText(const StartRefusal& refusal);

// "字库中有 3 行无法识别，已跳过"; empty when no line was skipped.
std::string SkippedLinesText(int skippedLines);

}  // namespace velorin
