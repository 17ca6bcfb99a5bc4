/*
 * Checks ElementBalanceOf on fixed pillars and on moments outside the calendar. Each case gives
 * the eight elements in pillar order, the count per element and the set of elements with a zero
 * count. The third case has every element and so an empty lacking set.
 */
#include <gtest/gtest.h>

#include "birthchart/ElementBalance.h"

namespace velorin {
namespace {

// Builds the pillars from stem-branch names, year to hour, each of which must name a pair in the
// cycle.
FourPillars Pillars(const char* year, const char* month, const char* day, const char* hour) {
    return {*CyclePair::Named(year), *CyclePair::Named(month), *CyclePair::Named(day), *CyclePair::Named(hour)};
}

ElementSet SetOf(std::initializer_list<Element> elements) {
    ElementSet set;
    for (Element element : elements) set.Insert(element);
    return set;
}

TEST(ElementBalance, CountsTheEightCharactersAndKeepsWhatLacks) {
    using enum Element;
    const struct {
        FourPillars pillars;
        std::vector<Element> elements;
        // Counts run metal, wood, water, fire, earth: the first case's four wood, one water, two
        // fire and one earth give {0, 4, 1, 2, 1}.
        ElementCounts counts;
        ElementSet lacking;
    } cases[] = {
        {Pillars("甲子", "乙丑", "丙寅", "丁卯"),
         {Wood, Water, Wood, Earth, Fire, Wood, Fire, Wood},
         {0, 4, 1, 2, 1},
         SetOf({Metal})},
        {Pillars("庚申", "壬子", "庚子", "戊辰"),
         {Metal, Metal, Water, Water, Metal, Water, Earth, Earth},
         {3, 0, 3, 0, 2},
         SetOf({Wood, Fire})},
        {Pillars("甲子", "丙午", "戊辰", "庚申"),
         {Wood, Water, Fire, Fire, Earth, Earth, Metal, Metal},
         {2, 1, 1, 2, 2},
         {}},
    };
    for (const auto& c : cases) {
        const ElementBalance balance = ElementBalanceOf(c.pillars);
        EXPECT_EQ(balance.elements, c.elements) << c.pillars.year.Name();
        EXPECT_EQ(balance.counts, c.counts) << c.pillars.year.Name();
        EXPECT_EQ(balance.lacking, c.lacking) << c.pillars.year.Name();
    }
}

TEST(ElementBalance, MomentsWithoutPillarsLackEverything) {
    // Both moments fall just outside the covered years, so there are no pillars, the balance is
    // empty and every element is lacking.
    for (const DateTime& moment : {DateTime::FromParts(1849, 12, 31, 23), DateTime::FromParts(2151, 1, 1, 0)}) {
        const ElementBalance balance = ElementBalanceOf(moment);
        EXPECT_TRUE(balance.elements.empty());
        EXPECT_EQ(balance.counts, (ElementCounts{0, 0, 0, 0, 0}));
        EXPECT_EQ(balance.lacking, ElementSet::All());
    }
}

}  // namespace
}  // namespace velorin
