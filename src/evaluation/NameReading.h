#pragma once
// How a full name is read aloud, character by character: the surname by its
// reading as a surname, each given-name character by its first reading.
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

std::vector<ReadCharacter> ReadName(std::string_view surname, std::string_view givenName);

// The characters firstIndex .. firstIndex + count - 1 written one after another.
std::string CharactersOf(const std::vector<ReadCharacter>& name, std::size_t firstIndex, std::size_t count);

}  // namespace velorin
