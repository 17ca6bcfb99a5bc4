// The command line's birth date, and the moment and chart made from it.
#include "FuzzInput.h"
#include "birthchart/Calendar.h"
#include "cli/BirthOption.h"
#include "platform/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const std::optional<cli::BirthOption> birth = cli::ParseBirthOption(input.Bytes());
    if (!birth) return 0;
    const DateTime moment = DateTime::FromParts(birth->year, birth->month, birth->day, birth->hour.value_or(0));
    FourPillars pillars;
    FourPillarsOf(moment, pillars);
    return 0;
}
