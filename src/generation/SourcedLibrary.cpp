#include "generation/SourcedLibrary.h"

#include <unordered_set>

#include "text/Utf8Text.h"

namespace velorin {

SourcedLibrary SourcedLibraryOf(const std::vector<std::string>& library, const ClassicalSourceIndex& index) {
    const std::unordered_set<std::string_view> characters(library.begin(), library.end());
    SourcedLibrary sourced;
    for (std::string_view pair : index.Pairs()) {
        const std::size_t firstSize = text::CharacterSize(static_cast<unsigned char>(pair.front()));
        const CharacterPair split{pair.substr(0, firstSize), pair.substr(firstSize)};
        if (characters.contains(split[0]) && characters.contains(split[1])) sourced.pairs.push_back(split);
    }
    for (const std::string& entry : library) {
        if (!index.SourcesOf(entry).empty()) sourced.singles.push_back(entry);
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
