#pragma once
// Given-name characters with more than one reading in current use, which
// teachers and classmates may read the other way (茜 qiàn / xī).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// The readings of a character in current use, as toned pinyin, viewing texts
// that outlive the call.
using CurrentReadingsSource = std::function<std::vector<std::string_view>(std::string_view character)>;

struct Polyphone {
    std::string character;
    std::vector<std::string> readings;  // two or more, in the source's order
    friend bool operator==(const Polyphone&, const Polyphone&) = default;
};

// Each character of the given name with two or more readings, once, in the
// order of the name. A neutral-tone reading of a syllable the character also
// reads with a tone (子 zǐ, zi) is the same reading said lightly, not a second one.
std::vector<Polyphone> PolyphonesOf(std::string_view givenName, const CurrentReadingsSource& readings);

// The readings in current use from the carried character knowledge; none for
// a character it lacks.
std::vector<std::string_view> CarriedCurrentReadings(std::string_view character);

}  // namespace velorin
