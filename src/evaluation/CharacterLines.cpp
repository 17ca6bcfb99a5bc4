#include "evaluation/CharacterLines.h"

#include "lookups/CharacterLookups.h"
#include "lookups/SurnameTable.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

template <typename Item, typename Describe>
std::string JoinedByDash(const std::vector<Item>& items, Describe describe) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) joined += "-";
        joined += describe(items[i]);
    }
    return joined;
}

std::string AsIs(std::string_view text) { return std::string(text); }

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
    if (text::TrimBlanks(text).empty()) return {};
    return text::Characters(text);
}

std::string CharacterStrokesText(std::string_view text) {
    return JoinedByDash(SplitCharacters(text),
                        [](std::string_view c) { return text::IntegerText(KangxiStrokeCount(c)); });
}

std::string CharacterElementsText(std::string_view text) {
    return JoinedByDash(SplitCharacters(text), PronunciationElement);
}

std::string SurnameStrokesText(std::string_view surname) {
    if (text::TrimBlanks(surname).empty()) return {};
    return JoinedByDash(SurnameStrokeCounts(surname), text::IntegerText);
}

std::string SurnameElementsText(std::string_view surname) {
    if (text::TrimBlanks(surname).empty()) return {};
    return JoinedByDash(SurnameElements(surname), AsIs);
}

}  // namespace velorin
