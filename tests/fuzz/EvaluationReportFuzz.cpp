// The evaluation report of a name: surname, given name, then the year,
// month, day and hour boxes of the evaluation page.
#include "FuzzInput.h"
#include "evaluation/EvaluationReport.h"
#include "text/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    EvaluationRequest request;
    request.surname = input.Text(0);
    request.givenName = input.Text(1);
    const int year = input.Number(2), month = input.Number(3), day = input.Number(4), hour = input.Number(5);
    request.birthMoment = DateTime::FromParts(year, month, day, hour);
    request.scoreYear = year, request.scoreMonth = month, request.scoreDay = day;
    request.starSignMonth = month, request.starSignDay = day;
    const EvaluationReport report = BuildEvaluationReport(request);
    // The score line holds a whole number no higher than a name can score.
    fuzz::Expect(text::TextToInteger(report.score) <= 100);
    return 0;
}
