#pragma once
// Given-name characters that names really read two ways (茜 qiàn / xī, 乐 yuè
// / lè), so that teachers and classmates may read the other one. A character
// whose other readings belong to words, not names (雨 yù), is none.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// The readings of a character, as toned pinyin, viewing texts that outlive
// the call.
using ReadingsSource = std::function<std::vector<std::string_view>(std::string_view character)>;

struct Polyphone {
    std::string character;
    std::vector<std::string> readings;  // two or more, in the source's order
    friend bool operator==(const Polyphone&, const Polyphone&) = default;
};

// Each character of the given name with two or more readings, once, in the
// order of the name. A neutral-tone reading of a syllable the character also
// reads with a tone (子 zǐ, zi) is the same reading said lightly, not a second one.
std::vector<Polyphone> PolyphonesOf(std::string_view givenName, const ReadingsSource& readings);

// The readings given names use, from the carried character knowledge; none
// for a character it lacks.
std::vector<std::string_view> CarriedNameReadings(std::string_view character);

}  // namespace velorin
