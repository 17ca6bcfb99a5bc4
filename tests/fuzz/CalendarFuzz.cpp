// The calendar of a moment given as a day count (first line, any real number
// the standard library reads: "nan", "inf", "1e300") and of a moment built
// from year, month, day and hour boxes (the next four lines).
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "birthchart/Calendar.h"
#include "birthchart/ElementBalance.h"
#include "platform/DateTime.h"

namespace {

void Chart(const velorin::DateTime& moment) {
    using namespace velorin;
    const DateTimeParts parts = moment.Parts();
    fuzz::Expect(parts.year >= 100 && parts.year <= 9999);
    FourPillarsOf(moment);
    LunarDateOf(moment);
    ZodiacOf(moment);
    ElementBalanceOf(moment);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const std::string days(input.Text(0));
    if (const std::optional<DateTime> moment = DateTime::FromDays(std::strtod(days.c_str(), nullptr))) Chart(*moment);
    Chart(DateTime::FromParts(input.Number(1), input.Number(2), input.Number(3), input.Number(4)));
    return 0;
}
