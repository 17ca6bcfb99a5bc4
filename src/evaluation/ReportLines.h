#pragma once
// The evaluation report written out: the coloured lines the window shows, the
// command line prints and a saved page holds, and the texts of single items
// that other views (the favourites) show without their labels.
#include <string>
#include <vector>

#include "evaluation/ColouredLine.h"
#include "evaluation/EvaluationReport.h"

namespace velorin {

// Every line of the report, each with its own "\r\n" line breaks.
std::vector<ColouredLine> ReportLines(const EvaluationReport& report);

// The same for a name: its report built and written out.
std::vector<ColouredLine> ReportLinesOf(const NameOrigin& name);

// The elements of the surname's characters, then "—" and those of each given
// character: "木-木—金".
std::string NameElementsText(const CharactersSection& characters);

// "泽：水聚之处，喻恩泽广布" for each given character, joined by "；".
std::string GivenMeaningsText(const CharactersSection& characters);

// "青青子衿，悠悠我心。——《诗经·郑风·子衿》": the first source; empty for none.
std::string FirstSourceText(const SoundCheck& sound);

// The warnings a family must see, without their labels, in the report's
// order: what the name sounds like, characters read two ways, characters
// registration may refuse.
std::vector<std::string> WarningTexts(const EvaluationReport& report);

}  // namespace velorin
