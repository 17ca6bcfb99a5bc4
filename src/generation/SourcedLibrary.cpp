/*
 * Builds what a sourced run draws from: the library's entries as views, the index's pairs among
 * them, and the entries the index holds, in library order. PairsHolding then narrows those pairs
 * to the ones with the fixed character in its place.
 */
#include "generation/SourcedLibrary.h"

namespace velorin {

SourcedLibrary SourcedLibraryOf(const CharacterLibrary& library, const ClassicalSourceIndex& index) {
    std::vector<std::string_view> entries;
    entries.reserve(library.size());
    for (std::size_t i = 0; i < library.size(); ++i) entries.push_back(library[i]);
    SourcedLibrary sourced;
    sourced.pairs = index.PairsAmong(entries);
    for (std::string_view entry : entries) {
        if (index.Holds(entry)) sourced.singles.push_back(entry);
    }
    return sourced;
}

std::vector<CharacterPair> PairsHolding(const std::vector<CharacterPair>& pairs, std::string_view fixedCharacter,
                                        int position) {
    if (position != 1 && position != 2) return pairs;
    std::vector<CharacterPair> holding;
    for (const CharacterPair& pair : pairs) {
        // Position 1 checks a pair's first character, 2 its second.
        if (pair[static_cast<std::size_t>(position - 1)] == fixedCharacter) holding.push_back(pair);
    }
    return holding;
}

}  // namespace velorin
