#include "lookups/CharacterKnowledge.h"

#include <algorithm>

#include "lookups/CharacterTables.h"

namespace velorin {

namespace {

constexpr std::string_view kBoyText = "男";
constexpr std::string_view kGirlText = "女";
constexpr std::string_view kEitherText = "通";

}  // namespace

const CharacterKnowledge* KnowledgeOf(std::string_view character) {
    const auto entry = std::lower_bound(
        knowledge::kCarried.begin(), knowledge::kCarried.end(), character,
        [](const knowledge::Entry& entry, std::string_view wanted) { return entry.character < wanted; });
    return entry != knowledge::kCarried.end() && entry->character == character ? &entry->knowledge : nullptr;
}

std::optional<int> StandardLevel(std::string_view character) {
    const std::optional<char32_t> codePoint = tables::OnlyCodePoint(character);
    const tables::CharacterFacts* facts = codePoint ? tables::FactsOf(*codePoint) : nullptr;
    if (facts == nullptr || facts->standardLevel == 0) return std::nullopt;
    return facts->standardLevel;
}

std::string_view SuitedSexText(SuitedSex sex) {
    switch (sex) {
        case SuitedSex::Boy: return kBoyText;
        case SuitedSex::Girl: return kGirlText;
        case SuitedSex::Either: break;
    }
    return kEitherText;
}

}  // namespace velorin
