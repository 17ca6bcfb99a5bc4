/*
 * Checks two kinds of number reader. TextToInteger reads as the entry boxes do: it skips ASCII and
 * full-width blanks, takes a sign and full-width digits, stops at the first non-digit, gives 0
 * when there are no digits and clamps to the int range. DecimalNumber and its unsigned twin are
 * strict. They take only ASCII digits, plus a leading minus for the signed reader, and never read
 * octal, hex or exponents. Blanks, a plus sign or overflow give no value.
 */
#include "text/IntegerText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

using velorin::text::DecimalNumber;
using velorin::text::TextToInteger;
using velorin::text::UnsignedDecimalNumber;

TEST(TextToInteger, ReadsTheWayTheBoxesDo) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"2016", 2016},
        {"  75", 75},
        {"\u3000 12", 12},
        {"-5", -5},
        {"+7", 7},
        {"７５", 75},
        {"－３", -3},
        {"12abc", 12},
        {"95分", 95},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"1 2", 1},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    // For example, "1 2" stops at the space and gives 1, "95分" gives 95, and "99999999999" clamps
    // to INT_MAX instead of wrapping.
    for (const auto& c : cases) EXPECT_EQ(TextToInteger(c.text), c.value) << c.text;
}

TEST(DecimalNumber, ReadsDecimalDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
        std::optional<std::uint64_t> unsignedValue;
    } cases[] = {
        {"10", 10, 10},
        {"010", 10, 10},  // never octal
        {"09", 9, 9},
        {"0144", 144, 144},
        {"0", 0, 0},
        {"-5", -5, std::nullopt},
        {"-1", -1, std::nullopt},
        {"9223372036854775807", INT64_MAX, 9223372036854775807u},
        {"9223372036854775808", std::nullopt, 9223372036854775808u},
        {"-9223372036854775808", INT64_MIN, std::nullopt},
        {"18446744073709551615", std::nullopt, UINT64_MAX},
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"+7", std::nullopt, std::nullopt},
        {" 7", std::nullopt, std::nullopt},
        {"7 ", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"７", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The two readers split at the int64 edge. 9223372036854775808 fits only the unsigned
        // reader, and any negative number fits only the signed one.
        EXPECT_EQ(DecimalNumber(c.text), c.value) << c.text;
        EXPECT_EQ(UnsignedDecimalNumber(c.text), c.unsignedValue) << c.text;
    }
}
