#pragma once
// What a run that takes only names with a classical source draws from: the
// ordered pairs of the source index whose two characters are both in the
// run's library, and the library's characters that have sources of their own.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/ClassicalSources.h"
#include "generation/CharacterLibrary.h"

namespace velorin {

using CharacterPair = std::array<std::string_view, 2>;

struct SourcedLibrary {
    std::vector<CharacterPair> pairs;
    std::vector<std::string_view> singles;
};

// The views point into the index and into the library entries.
SourcedLibrary SourcedLibraryOf(const CharacterLibrary& library,
                                const ClassicalSourceIndex& index = CarriedSourceIndex());

// The pairs that carry the fixed character at its position (1 or 2); every
// pair when the position lies outside the pair.
std::vector<CharacterPair> PairsHolding(const std::vector<CharacterPair>& pairs, std::string_view fixedCharacter,
                                        int position);

}  // namespace velorin
