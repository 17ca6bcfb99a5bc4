/*
 * Checks the numerology tables. Each of the ten stems and twelve branches is read back from its
 * own name, and the names, elements and polarities, joined in numbering order, must equal fixed
 * strings. Numbering wraps around at both ends. The five elements' generating and restraining
 * cycles both return to wood after five steps. The ten-god groups map to elements around a wood
 * day master and back again.
 */
#include <gtest/gtest.h>

#include "numerology/StemsAndBranches.h"
#include "numerology/TenGod.h"

namespace velorin {
namespace {

TEST(StemsAndBranches, NamesElementsAndPolaritiesReadBack) {
    std::string stems, stemElements, branches, branchElements, stemPolarities, branchPolarities;
    for (int i = 0; i < kStemCount; ++i) {
        const Stem stem = StemNumbered(i);
        // Name and stem must convert both ways, so StemNamed is the exact inverse of StemName for
        // every numbered stem.
        EXPECT_EQ(StemNamed(StemName(stem)), stem);
        stems += StemName(stem);
        stemElements += ElementName(ElementOf(stem));
        stemPolarities += PolarityOf(stem) == Polarity::Yang ? "阳" : "阴";
    }
    for (int i = 0; i < kBranchCount; ++i) {
        const Branch branch = BranchNumbered(i);
        EXPECT_EQ(BranchNamed(BranchName(branch)), branch);
        branches += BranchName(branch);
        branchElements += ElementName(ElementOf(branch));
        branchPolarities += PolarityOf(branch) == Polarity::Yang ? "阳" : "阴";
    }
    EXPECT_EQ(stems, "甲乙丙丁戊己庚辛壬癸");
    EXPECT_EQ(stemElements, "木木火火土土金金水水");
    EXPECT_EQ(stemPolarities, "阳阴阳阴阳阴阳阴阳阴");
    EXPECT_EQ(branches, "子丑寅卯辰巳午未申酉戌亥");
    EXPECT_EQ(branchElements, "水土木木土火火土金金土水");
    EXPECT_EQ(branchPolarities, "阳阴阳阴阳阴阳阴阳阴阳阴");
    // Numbering wraps instead of failing: -1 gives the last of the ten stems, and 12 gives the
    // first branch again.
    EXPECT_EQ(StemNumbered(-1), Stem::Gui);
    EXPECT_EQ(BranchNumbered(12), Branch::Zi);
    // A stem name must be exactly one stem character. Empty text, a branch, two stems, ASCII and a
    // trailing space all give no value.
    for (const char* other : {"", "子", "甲乙", "a", "甲 "}) EXPECT_FALSE(StemNamed(other).has_value()) << other;
    for (const char* other : {"", "甲", "子丑"}) EXPECT_FALSE(BranchNamed(other).has_value()) << other;
}

TEST(Element, GeneratingAndRestrainingCycles) {
    std::string generating = "木", restraining = "木";
    Element element = Element::Wood;
    for (int i = 0; i < 5; ++i) {
        // GeneratorOf undoes GeneratedBy at every element of the cycle, not just at wood.
        EXPECT_EQ(GeneratorOf(GeneratedBy(element)), element);
        element = GeneratedBy(element);
        generating += ElementName(element);
    }
    for (int i = 0; i < 5; ++i) {
        element = RestrainedBy(element);
        restraining += ElementName(element);
    }
    EXPECT_EQ(generating, "木火土金水木");
    // Each element restrains the one two steps ahead in the generating order. For example, 木 skips
    // 火 and lands on 土, and 土 skips 金 and lands on 水.
    EXPECT_EQ(restraining, "木土水火金木");
}

TEST(TenGod, GroupsGiveTheElementsAroundTheDayMaster) {
    // For 木: 比劫 木, 食伤 火, 财 土, 官杀 金, 印 水.
    const std::pair<TenGodGroup, Element> wood[] = {{TenGodGroup::Companions, Element::Wood},
                                                    {TenGodGroup::Output, Element::Fire},
                                                    {TenGodGroup::Wealth, Element::Earth},
                                                    {TenGodGroup::Officers, Element::Metal},
                                                    {TenGodGroup::Resources, Element::Water}};
    for (auto [group, element] : wood) {
        EXPECT_EQ(ElementOf(group, Element::Wood), element);
        // GroupOf(day master, element) must invert ElementOf(group, day master) for all five
        // groups.
        EXPECT_EQ(GroupOf(Element::Wood, element), group);
    }
}

}  // namespace
}  // namespace velorin
