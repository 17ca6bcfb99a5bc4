#pragma once
// The evaluation report of a name: a list of coloured lines. Its score is
// the name's score (the same as in the lists and on the command line), its
// chart, birth-date term and star sign all come from the name's birth date.
#include <vector>

#include "evaluation/ColouredLine.h"
#include "numerology/NameOrigin.h"
#include "numerology/NameScore.h"

namespace velorin {

struct EvaluationReport {
    NameScore score;
    std::vector<ColouredLine> lines;
};

EvaluationReport BuildEvaluationReport(const NameOrigin& name);

}  // namespace velorin
