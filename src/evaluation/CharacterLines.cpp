/*
 * Turns a name's characters, stroke counts and elements into the texts of report lines, joining
 * each list with one template that takes a function to describe an item.
 */
#include "evaluation/CharacterLines.h"

#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

template <typename Item, typename Describe>
std::string JoinedByDash(const std::vector<Item>& items, Describe describe) {
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A dash goes before every item but the first, so one item gets no dash and an empty list
        // gives an empty text.
        if (i > 0) joined += "-";
        joined += describe(items[i]);
    }
    return joined;
}

}  // namespace

std::vector<std::string> SplitCharacters(std::string_view text) {
    // A text holding only blanks gives an empty list rather than a list of its blank characters.
    if (text::TrimBlanks(text).empty()) return {};
    return text::Characters(text);
}

std::string StrokesText(const std::vector<int>& counts) { return JoinedByDash(counts, text::IntegerText); }

std::string ElementsText(const std::vector<std::optional<Element>>& elements) {
    return JoinedByDash(elements, [](const std::optional<Element>& element) {
        // An unknown element describes as an empty text, so its place shows as two dashes side by
        // side.
        return element ? std::string(ElementName(*element)) : std::string();
    });
}

}  // namespace velorin
