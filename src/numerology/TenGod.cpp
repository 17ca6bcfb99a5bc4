/*
 * Derives a ten god from the elements and polarities of two stems. GroupOf finds the group by
 * trying each group's ElementOf against the day element. The polarity check then picks one of that
 * group's two gods. Names are read from a table in enum order.
 */
#include "numerology/TenGod.h"

#include <array>

namespace velorin {

namespace {

constexpr std::array<std::string_view, 10> kTenGodNames = {"比肩", "劫财", "食神", "伤官", "偏财",
                                                           "正财", "七杀", "正官", "偏印", "正印"};

constexpr std::array<TenGodGroup, 5> kGroups = {TenGodGroup::Companions, TenGodGroup::Output, TenGodGroup::Wealth,
                                                TenGodGroup::Officers, TenGodGroup::Resources};

}  // namespace

Element ElementOf(TenGodGroup group, Element dayElement) {
    switch (group) {
        case TenGodGroup::Companions: return dayElement;
        case TenGodGroup::Output: return GeneratedBy(dayElement);
        case TenGodGroup::Wealth: return RestrainedBy(dayElement);
        // The element two steps back along the generating order, which is the element that
        // restrains the day element.
        case TenGodGroup::Officers: return GeneratorOf(GeneratorOf(dayElement));
        case TenGodGroup::Resources: return GeneratorOf(dayElement);
    }
    return dayElement;
}

TenGodGroup GroupOf(Element dayElement, Element element) {
    for (TenGodGroup group : kGroups) {
        if (ElementOf(group, dayElement) == element) return group;
    }
    // The loop returns earlier only when the five groups map the day element to five different
    // elements.
    return TenGodGroup::Companions;  // not reached: the five groups cover the five elements
}

TenGod TenGodOf(Stem dayStem, Stem stem) {
    // Each group holds two gods, the one of the same polarity first.
    const int group = static_cast<int>(GroupOf(ElementOf(dayStem), ElementOf(stem)));
    const int otherPolarity = PolarityOf(dayStem) == PolarityOf(stem) ? 0 : 1;
    // Example: day 甲 (Wood, yang) with 庚 (Metal, yang) falls in Officers (3) with the same
    // polarity, so 2 × 3 + 0 = 6, which is 七杀.
    return static_cast<TenGod>(2 * group + otherPolarity);
}

std::string_view TenGodName(TenGod god) { return kTenGodNames[static_cast<std::size_t>(god)]; }

}  // namespace velorin
