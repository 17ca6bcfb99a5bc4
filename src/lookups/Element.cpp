/*
 * Maps the five elements to their characters and cycle partners through arrays indexed by IndexOf,
 * the enum's value, so each array here must follow the enum's order 金 木 水 火 土. Text becomes
 * elements by matching it against each name in kElementOrder: the whole trimmed text in
 * ElementNamed, or one character at a time in ElementSetNamed.
 */
#include "lookups/Element.h"

#include "text/Utf8Text.h"

namespace velorin {

namespace {

constexpr std::array<std::string_view, 5> kElementNames = {"金", "木", "水", "火", "土"};

bool IsBlank(std::string_view character) { return character == " " || character == "\u3000" || character == "\t"; }

// Indexed by element in the order 金 木 水 火 土.
constexpr std::array<Element, 5> kGenerates = {Element::Water, Element::Fire, Element::Wood, Element::Earth,
                                               Element::Metal};
// The inverse of kGenerates. 金 is generated by 土, so entry 0 is Earth, and kGenerates at Earth is
// Metal.
constexpr std::array<Element, 5> kGeneratedFrom = {Element::Earth, Element::Water, Element::Metal, Element::Wood,
                                                   Element::Fire};
// Read index to entry: 金 restrains 木, 木 restrains 土, 水 restrains 火, 火 restrains 金, 土 restrains 水.
constexpr std::array<Element, 5> kRestrains = {Element::Wood, Element::Earth, Element::Fire, Element::Metal,
                                               Element::Water};

}  // namespace

Element GeneratedBy(Element element) { return kGenerates[IndexOf(element)]; }
Element GeneratorOf(Element element) { return kGeneratedFrom[IndexOf(element)]; }
Element RestrainedBy(Element element) { return kRestrains[IndexOf(element)]; }

std::string_view ElementName(Element element) { return kElementNames[IndexOf(element)]; }

std::string_view ElementNameOrEmpty(const std::optional<Element>& element) {
    return element ? ElementName(*element) : std::string_view();
}

std::optional<Element> ElementNamed(std::string_view text) {
    const std::string trimmed = text::TrimBlanks(text);
    for (Element element : kElementOrder) {
        if (trimmed == ElementName(element)) return element;
    }
    return std::nullopt;
}

Element ElementOfLastDigit(int number) {
    // Digits 1 2 3 4 5 6 7 8 9 0 in pairs: 木 火 土 金 水.
    static constexpr std::array<Element, 10> kByDigit = {Element::Water, Element::Wood,  Element::Wood,  Element::Fire,
                                                         Element::Fire,  Element::Earth, Element::Earth, Element::Metal,
                                                         Element::Metal, Element::Water};
    // The number is widened before it is negated, so INT_MIN still has a magnitude. For example,
    // -17 gives 17, whose last digit 7 is 金.
    const long long magnitude = number < 0 ? -static_cast<long long>(number) : number;
    return kByDigit[static_cast<std::size_t>(magnitude % 10)];
}

std::optional<Element> ElementSet::First() const {
    for (Element element : kElementOrder) {
        if (Contains(element)) return element;
    }
    return std::nullopt;
}

std::optional<ElementSet> ElementSetNamed(std::string_view text) {
    ElementSet set;
    for (const std::string& character : text::Characters(text)) {
        // Blanks only separate names. An empty or all-blank text gives the empty set rather than
        // none, and a name given twice is kept once.
        if (IsBlank(character)) continue;
        const std::optional<Element> element = ElementNamed(character);
        if (!element) return std::nullopt;
        set.Insert(*element);
    }
    return set;
}

}  // namespace velorin
