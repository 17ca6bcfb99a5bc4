// Numbers read from text: the boxes' rule and the command line's decimal rule.
#include <climits>
#include <string>

#include "FuzzInput.h"
#include "text/IntegerText.h"

// Reads the whole input, not one field, under both rules, so any byte including a line break
// reaches the readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const std::string_view text = input.Bytes();
    const int boxNumber = text::TextToInteger(text);
    // The box rule gives an int for any bytes; writing that int as text and reading it back must
    // give the same int.
    fuzz::Expect(text::TextToInteger(text::IntegerText(boxNumber)) == boxNumber);
    if (const std::optional<std::int64_t> number = text::DecimalNumber(text)) {
        fuzz::Expect(text::DecimalNumber(std::to_string(*number)) == number);
        // Where the decimal rule reads a value that fits an int, the box rule must read the same
        // value from the same text.
        if (*number >= INT_MIN && *number <= INT_MAX) fuzz::Expect(boxNumber == *number);
    }
    if (const std::optional<std::uint64_t> number = text::UnsignedDecimalNumber(text)) {
        fuzz::Expect(text::UnsignedDecimalNumber(std::to_string(*number)) == number);
        // An accepted unsigned number must never begin with a minus sign.
        fuzz::Expect(text.front() != '-');
    }
    return 0;
}
