/*
 * Holds the name, element and hidden-stem tables for stems and branches. Each table is indexed by
 * an enum's underlying value, so every table's order must match its enum. Name lookups scan a
 * table linearly and cast the position back to the enum. Polarity follows from whether the index
 * is even, and a stem's element from its index halved.
 */
#include "numerology/StemsAndBranches.h"

#include <array>

namespace velorin {

namespace {

constexpr std::array<std::string_view, kStemCount> kStemNames = {"甲", "乙", "丙", "丁", "戊",
                                                                 "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, kBranchCount> kBranchNames = {"子", "丑", "寅", "卯", "辰", "巳",
                                                                     "午", "未", "申", "酉", "戌", "亥"};

constexpr std::array<Element, kBranchCount> kBranchElements = {
    Element::Water, Element::Earth, Element::Wood,  Element::Wood,  Element::Earth, Element::Fire,
    Element::Fire,  Element::Earth, Element::Metal, Element::Metal, Element::Earth, Element::Water,
};

using S = Stem;
// Three slots and a count; slots past the count are zero-initialised, which reads as 甲, and
// HiddenStemsOf never returns them.
struct HiddenStems {
    std::array<Stem, 3> stems;
    std::size_t count;
};
// Main stem first; the order of the common tables (and of lunar-javascript).
constexpr std::array<HiddenStems, kBranchCount> kHiddenStems = {{
    {{S::Gui}, 1},                   // 子
    {{S::Ji, S::Gui, S::Xin}, 3},    // 丑
    {{S::Jia, S::Bing, S::Wu}, 3},   // 寅
    {{S::Yi}, 1},                    // 卯
    {{S::Wu, S::Yi, S::Gui}, 3},     // 辰
    {{S::Bing, S::Geng, S::Wu}, 3},  // 巳
    {{S::Ding, S::Ji}, 2},           // 午
    {{S::Ji, S::Ding, S::Yi}, 3},    // 未
    {{S::Geng, S::Ren, S::Wu}, 3},   // 申
    {{S::Xin}, 1},                   // 酉
    {{S::Wu, S::Xin, S::Ding}, 3},   // 戌
    {{S::Ren, S::Jia}, 2},           // 亥
}};

template <typename Value, std::size_t Count>
std::optional<Value> Named(const std::array<std::string_view, Count>& names, std::string_view text) {
    for (std::size_t i = 0; i < Count; ++i) {
        // The cast assumes that position i holds the enumerator whose value is i.
        if (names[i] == text) return static_cast<Value>(i);
    }
    return std::nullopt;
}

// An even index is yang: 甲 0 and 丙 2 are yang, 乙 1 is yin; the same rule serves both stems and
// branches.
Polarity PolarityOfIndex(int index) { return index % 2 == 0 ? Polarity::Yang : Polarity::Yin; }

}  // namespace

std::string_view StemName(Stem stem) { return kStemNames[static_cast<std::size_t>(stem)]; }
std::string_view BranchName(Branch branch) { return kBranchNames[static_cast<std::size_t>(branch)]; }

std::optional<Stem> StemNamed(std::string_view text) { return Named<Stem>(kStemNames, text); }
std::optional<Branch> BranchNamed(std::string_view text) { return Named<Branch>(kBranchNames, text); }

Element ElementOf(Stem stem) {
    // Two stems to each element, in the order 木 火 土 金 水.
    constexpr std::array<Element, 5> kByPair = {Element::Wood, Element::Fire, Element::Earth, Element::Metal,
                                                Element::Water};
    // Example: 庚 is index 6, 6 / 2 = 3, so its element is Metal.
    return kByPair[static_cast<std::size_t>(IndexOf(stem) / 2)];
}

Polarity PolarityOf(Stem stem) { return PolarityOfIndex(IndexOf(stem)); }

Element ElementOf(Branch branch) { return kBranchElements[static_cast<std::size_t>(branch)]; }

Polarity PolarityOf(Branch branch) { return PolarityOfIndex(IndexOf(branch)); }

std::span<const Stem> HiddenStemsOf(Branch branch) {
    const HiddenStems& hidden = kHiddenStems[static_cast<std::size_t>(branch)];
    // Cuts the view to the used slots: 子 yields one stem, 午 two and 寅 three.
    return std::span<const Stem>(hidden.stems).first(hidden.count);
}

}  // namespace velorin
