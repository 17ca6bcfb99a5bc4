// The evaluation report of a name: surname, given name, then the year,
// month, day and hour boxes of the evaluation page.
#include "FuzzInput.h"
#include "evaluation/ReportLines.h"
#include "text/Utf8Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    NameOrigin name;
    name.surname = input.Text(0);
    name.givenName = input.Text(1);
    name.givenCount = static_cast<int>(text::Length(name.givenName));
    name.birthDate = input.DateBoxes(2);
    const EvaluationReport report = BuildEvaluationReport(name);
    fuzz::Expect(report.score.score <= 100);
    fuzz::Expect(!ReportLines(report).empty());
    return 0;
}
