#pragma once
// The evaluation report of a name: a list of coloured lines. Its score is
// the name's score (the same as in the lists and on the command line), its
// chart, birth-date term and star sign all come from the name's birth date.
#include <vector>

#include "evaluation/ColouredLine.h"
#include "evaluation/SoundCheck.h"
#include "numerology/NameOrigin.h"
#include "numerology/NameScore.h"

namespace velorin {

struct EvaluationReport {
    NameScore score;
    std::vector<ColouredLine> lines;
    SoundCheck sound;  // what the sound and source lines say, for callers that show it their own way
};

EvaluationReport BuildEvaluationReport(const NameOrigin& name);

}  // namespace velorin
