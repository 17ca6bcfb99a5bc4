#pragma once
// The five elements, always listed and counted in the order 金 木 水 火 土,
// and sets of them (the elements a birth chart lacks).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velorin {

enum class Element : std::uint8_t { Metal, Wood, Water, Fire, Earth };

// 金 木 水 火 土: the order of every list and count of elements.
inline constexpr std::array<Element, 5> kElementOrder = {Element::Metal, Element::Wood, Element::Water, Element::Fire,
                                                         Element::Earth};

// The element's character, "金" … "土".
std::string_view ElementName(Element element);

// The element a text names: one element character, blanks around it allowed.
std::optional<Element> ElementNamed(std::string_view text);

// The element's name, or "" for none.
std::string_view ElementNameOrEmpty(const std::optional<Element>& element);

// The element the last digit of a number stands for in name numerology:
// 1 and 2 木, 3 and 4 火, 5 and 6 土, 7 and 8 金, 9 and 0 水 (the digit of
// the number's absolute value).
Element ElementOfLastDigit(int number);
// The generating cycle 木 → 火 → 土 → 金 → 水 → 木: the element that
// `element` generates (木 → 火), and the one that generates it (火 → 木).
Element GeneratedBy(Element element);
Element GeneratorOf(Element element);
// The restraining cycle 木 → 土 → 水 → 火 → 金 → 木: the element that
// `element` restrains (木 → 土).
Element RestrainedBy(Element element);

// Counts indexed by element, in the order 金 木 水 火 土.
using ElementCounts = std::array<int, 5>;

inline constexpr std::size_t IndexOf(Element element) { return static_cast<std::size_t>(element); }

class ElementSet {
public:
    constexpr ElementSet() = default;
    static constexpr ElementSet All() { return ElementSet(0b11111); }

    constexpr void Insert(Element element) { bits_ |= Bit(element); }
    constexpr bool Contains(Element element) const { return (bits_ & Bit(element)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }

    // The first member in the order 金 木 水 火 土; none for the empty set.
    std::optional<Element> First() const;

    friend constexpr bool operator==(ElementSet, ElementSet) = default;

private:
    constexpr explicit ElementSet(std::uint8_t bits) : bits_(bits) {}
    static constexpr std::uint8_t Bit(Element element) { return static_cast<std::uint8_t>(1u << IndexOf(element)); }
    std::uint8_t bits_ = 0;
};

// The elements a text names, element characters with any blanks between
// them ("木  火  "); none when the text holds anything else.
std::optional<ElementSet> ElementSetNamed(std::string_view text);

}  // namespace velorin
