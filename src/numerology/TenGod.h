#pragma once
// The ten gods (十神): what a stem is to the day stem, by how their elements
// meet and whether their polarities agree.
#include <cstdint>
#include <string_view>

#include "lookups/Element.h"
#include "numerology/StemsAndBranches.h"

namespace velorin {

enum class TenGod : std::uint8_t {
    Companion,         // 比肩: the day master's element, same polarity
    RobWealth,         // 劫财: the day master's element, other polarity
    EatingGod,         // 食神: the element it generates, same polarity
    HurtingOfficer,    // 伤官: the element it generates, other polarity
    IndirectWealth,    // 偏财: the element it restrains, same polarity
    DirectWealth,      // 正财: the element it restrains, other polarity
    SevenKillings,     // 七杀: the element that restrains it, same polarity
    DirectOfficer,     // 正官: the element that restrains it, other polarity
    IndirectResource,  // 偏印: the element that generates it, same polarity
    DirectResource,    // 正印: the element that generates it, other polarity
};

// The five groups of two gods, by element alone.
enum class TenGodGroup : std::uint8_t {
    Companions,  // 比劫
    Output,      // 食伤
    Wealth,      // 财
    Officers,    // 官杀
    Resources,   // 印
};

TenGod TenGodOf(Stem dayStem, Stem stem);

// The group an element falls in for a day master of element `dayElement`.
TenGodGroup GroupOf(Element dayElement, Element element);

// The element that stands in `group` to a day master of element `dayElement`.
Element ElementOf(TenGodGroup group, Element dayElement);

// "比肩" … "正印".
std::string_view TenGodName(TenGod god);

}  // namespace velorin
