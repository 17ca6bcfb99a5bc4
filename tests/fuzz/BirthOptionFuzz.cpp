// The command line's birth date, and the chart of a date it accepts: the
// check lets through only moments the calendar covers, to the minute.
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
    fuzz::Expect(FourPillarsOf(MomentOf(*reading.date)).has_value());
    return 0;
}
