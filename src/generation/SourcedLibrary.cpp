#include "generation/SourcedLibrary.h"

namespace velorin {

SourcedLibrary SourcedLibraryOf(const std::vector<std::string>& library, const ClassicalSourceIndex& index) {
    SourcedLibrary sourced;
    sourced.pairs = index.PairsAmong(library);
    for (const std::string& entry : library) {
        if (index.Holds(entry)) sourced.singles.push_back(entry);
    }
    return sourced;
}

std::vector<CharacterPair> PairsHolding(const std::vector<CharacterPair>& pairs, std::string_view fixedCharacter,
                                        int position) {
    if (position != 1 && position != 2) return pairs;
    std::vector<CharacterPair> holding;
    for (const CharacterPair& pair : pairs) {
        if (pair[static_cast<std::size_t>(position - 1)] == fixedCharacter) holding.push_back(pair);
    }
    return holding;
}

}  // namespace velorin
