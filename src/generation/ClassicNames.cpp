#include "generation/ClassicNames.h"

#include <algorithm>

#include "lookups/CharacterLookups.h"

namespace velorin {

namespace {

SuitedSex OtherSex(SuitedSex child) { return child == SuitedSex::Boy ? SuitedSex::Girl : SuitedSex::Boy; }

}  // namespace

std::vector<std::string_view> ClassicNames(std::string_view book, SuitedSex child, const ClassicalSourceIndex& index) {
    auto usable = [&index, child](std::string_view character) {
        const CharacterKnowledge* knowledge = KnowledgeOf(character);
        return knowledge != nullptr && knowledge->sex != OtherSex(child) && StandardLevel(character).has_value() &&
               GridStrokeCount(character) > 0 && PronunciationElement(character).has_value() &&
               !index.LeftOutOfNames(character, child);
    };
    std::vector<std::string_view> names = index.PairsSideBySide(usable, book);
    std::erase_if(names, [&index, child](std::string_view pair) { return index.LeftOutOfNames(pair, child); });
    return names;
}

}  // namespace velorin
