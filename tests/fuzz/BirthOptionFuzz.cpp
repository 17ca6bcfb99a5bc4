// The command line's birth date, and the chart of a date it accepts (empty
// before the calendar's first day, 19 February 1901, which the check lets pass).
#include "FuzzInput.h"
#include "birthchart/Calendar.h"
#include "cli/BirthOption.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const cli::BirthDateReading reading = cli::ReadBirthDate(input.Bytes());
    fuzz::Expect(reading.date.has_value() == reading.message.empty());
    if (!reading.date) return 0;
    fuzz::Expect(IsValidBirthDate(*reading.date));
    fuzz::Expect(cli::ReadBirthDate(cli::BirthOptionText(*reading.date)).date == reading.date);
    FourPillarsOf(MomentOf(*reading.date));
    return 0;
}
