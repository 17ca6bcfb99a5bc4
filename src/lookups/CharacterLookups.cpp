#include "lookups/CharacterLookups.h"

#include <array>

#include "lookups/CharacterTables.h"

namespace velorin {

namespace {

const tables::CharacterFacts* FactsOfCharacter(std::string_view character) {
    const std::optional<char32_t> codePoint = tables::OnlyCodePoint(character);
    return codePoint ? tables::FactsOf(*codePoint) : nullptr;
}

}  // namespace

int GridStrokeCount(std::string_view character) {
    const tables::CharacterFacts* facts = FactsOfCharacter(character);
    return facts != nullptr && facts->gridStrokes != 0 ? facts->gridStrokes : -1;
}

int KangxiStrokeCount(std::string_view character) {
    // The report prints the count the grids are built from; only a character
    // the grid table lacks is counted by the written strokes of its
    // traditional form.
    if (!tables::OnlyCodePoint(character)) return 0;
    int count = GridStrokeCount(character);
    return count >= 1 ? count : FallbackStrokeCount(ToTraditional(character));
}

int FallbackStrokeCount(std::string_view text) {
    const std::optional<char32_t> codePoint = tables::FirstCodePoint(text);
    const tables::CharacterFacts* facts = codePoint ? tables::FactsOf(*codePoint) : nullptr;
    return facts != nullptr ? facts->writtenStrokes : 0;
}

// Straight from the tables' facts (1..5 for 金 木 水 火 土, 0 for none), as
// every scored name asks for it.
std::optional<Element> PronunciationElement(std::string_view character) {
    const tables::CharacterFacts* facts = FactsOfCharacter(character);
    if (facts == nullptr || facts->element == 0) return std::nullopt;
    return kElementOrder[facts->element - 1];
}

}  // namespace velorin
