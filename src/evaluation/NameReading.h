#pragma once
// How a full name is read aloud, character by character: the surname by its
// reading as a surname, each given-name character by the reading given names
// use (长 cháng, 兴 xīng, 朝 zhāo), which is not always its usual one.
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/Syllable.h"

namespace velorin {

struct ReadCharacter {
    std::string character;
    std::string reading;  // as the pinyin table writes it ("zhāng"); empty when unknown
    Syllable syllable;
};

// The reading of a given-name character: the first name reading of the
// character knowledge, else the first reading of the pinyin table; empty when
// neither knows it.
std::string_view GivenNameReading(std::string_view character);

std::vector<ReadCharacter> ReadName(std::string_view surname, std::string_view givenName);

// The characters firstIndex .. firstIndex + count - 1 written one after another.
std::string CharactersOf(const std::vector<ReadCharacter>& name, std::size_t firstIndex, std::size_t count);

}  // namespace velorin
