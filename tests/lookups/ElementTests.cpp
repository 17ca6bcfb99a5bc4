/*
 * Checks the element, luck and birth-date helpers against fixed cases. Element names read back in
 * the order 金木水火土, and ElementSet reports its first member by that order rather than by insertion.
 * Luck grades come from a table of 1 to 81, with larger numbers folded back into it and numbers
 * below 1 given no grade. Birth dates are checked field by field inside the years 1850 to 2150,
 * with a range message kept apart from the message for a bad field.
 */
#include <gtest/gtest.h>

#include <climits>

#include "numerology/BirthDate.h"
#include "lookups/Element.h"
#include "numerology/Luck.h"

namespace velorin {
namespace {

TEST(Element, NamesReadBackInTheOrderMetalWoodWaterFireEarth) {
    std::string names;
    for (Element element : kElementOrder) {
        names += ElementName(element);
        EXPECT_EQ(ElementNamed(ElementName(element)), element);
    }
    EXPECT_EQ(names, "金木水火土");
    // Blanks around a name, including the ideographic space U+3000, are trimmed; two names,
    // punctuation or Latin text give nothing.
    EXPECT_EQ(ElementNamed(" 木\u3000"), Element::Wood);
    for (const char* other : {"", "木火", "金,", "x"}) EXPECT_FALSE(ElementNamed(other).has_value()) << other;
}

TEST(ElementSet, FirstMemberInTheFixedOrder) {
    ElementSet set;
    EXPECT_TRUE(set.Empty());
    EXPECT_FALSE(set.First().has_value());
    set.Insert(Element::Fire);
    set.Insert(Element::Wood);
    // Fire went in first, yet Wood comes out because Wood precedes Fire in the fixed order.
    EXPECT_EQ(set.First(), Element::Wood);
    EXPECT_TRUE(set.Contains(Element::Fire));
    EXPECT_FALSE(set.Contains(Element::Metal));
    EXPECT_EQ(ElementSet::All().First(), Element::Metal);
}

TEST(ElementSet, ReadFromElementCharactersWithBlanks) {
    ElementSet woodAndFire;
    woodAndFire.Insert(Element::Wood);
    woodAndFire.Insert(Element::Fire);
    EXPECT_EQ(ElementSetNamed("木  火  "), woodAndFire);
    EXPECT_EQ(ElementSetNamed("火木"), woodAndFire);
    // Empty text is an empty set, not a failure.
    EXPECT_EQ(ElementSetNamed(""), ElementSet());
    EXPECT_EQ(ElementSetNamed("金  木  水  火  土  "), ElementSet::All());
    for (const char* other : {"木,火", "wood", "木  x"}) EXPECT_FALSE(ElementSetNamed(other).has_value()) << other;
}

TEST(Luck, GradesOfTheCarriedTable) {
    EXPECT_EQ(LuckOf(1), Luck::Good);
    EXPECT_EQ(LuckOf(2), Luck::Bad);
    EXPECT_EQ(LuckOf(17), Luck::HalfGood);
    EXPECT_EQ(LuckOf(81), Luck::Good);
    for (int outside : {0, -1, INT_MIN}) EXPECT_FALSE(LuckOf(outside).has_value()) << outside;
    EXPECT_EQ(LuckNamed("半吉"), Luck::HalfGood);
}

TEST(Luck, NumbersAboveEightyOneReadTheRowOfNMinusEighty) {
    const struct {
        int number, row;
    } cases[] = {{81, 81}, {82, 2}, {94, 14}, {161, 81}, {162, 2}, {241, 81}, {1, 1}, {0, 0}, {-5, -5}};
    for (const auto& c : cases) {
        EXPECT_EQ(TableNumberOf(c.number), c.row) << c.number;
        EXPECT_EQ(LuckOf(c.number), LuckOf(c.row)) << c.number;
    }
    // INT_MAX is compared with the folding formula itself, which subtracts before taking the
    // remainder and so cannot overflow.
    EXPECT_EQ(TableNumberOf(INT_MAX), (INT_MAX - 2) % 80 + 2);
    EXPECT_FALSE(LuckNamed("大吉").has_value());
}

TEST(Element, TheLastDigitOfANumberStandsForAnElement) {
    const Element expected[] = {Element::Water, Element::Wood,  Element::Wood,  Element::Fire,  Element::Fire,
                                Element::Earth, Element::Earth, Element::Metal, Element::Metal, Element::Water};
    // The absolute value is used for negatives, and INT_MIN is checked on its own since its
    // negation overflows.
    for (int number = -30; number <= 130; ++number) {
        EXPECT_EQ(ElementOfLastDigit(number), expected[(number < 0 ? -number : number) % 10]) << number;
    }
    EXPECT_EQ(ElementOfLastDigit(INT_MIN), Element::Metal);  // ...648
}

TEST(BirthDate, CheckOfEveryField) {
    EXPECT_TRUE(IsValidBirthDate(kDefaultBirthDate));
    const struct {
        BirthDate date;
        bool valid;
    } cases[] = {
        {{1850, 1, 1, 0, 0}, true},     {{2150, 12, 31, 23, 59}, true},
        {{1849, 12, 31, 23, 59}, false}, {{2151, 1, 1, 0, 0}, false},
        {{0, 5, 5, 5, 0}, false},       {{2016, 0, 5, 5, 0}, false},
        {{2016, 13, 5, 5, 0}, false},   {{2016, 2, 29, 5, 0}, true},
        {{2015, 2, 29, 5, 0}, false},   {{2016, 4, 31, 5, 0}, false},
        {{2016, 5, 0, 5, 0}, false},    {{2016, 5, 5, 24, 0}, false},
        {{2016, 5, 5, -1, 0}, false},   {{2016, 5, 5, 5, 60}, false},
        {{2016, 5, 5, 5, -1}, false},   {{2016, 2147483647, 2147483647, 5, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidBirthDate(c.date), c.valid)
            << c.date.year << "-" << c.date.month << "-" << c.date.day << " " << c.date.hour << ":" << c.date.minute;
        EXPECT_EQ(BirthDateProblem(c.date).empty(), c.valid);
    }
    // A real date outside the calendar's years is told the range; any other fault the fields.
    EXPECT_EQ(BirthDateProblem({1849, 12, 31, 23, 59}), kBirthYearRangeMessage);
    EXPECT_EQ(BirthDateProblem({2151, 1, 1, 0, 0}), "出生日期超出范围（1850—2150年）");
    // February 30 is no real date, so the fields message is given even though 2151 is also out of
    // range.
    EXPECT_EQ(BirthDateProblem({2151, 2, 30, 0, 0}), kBirthDateMessage);
    EXPECT_EQ(BirthDateProblem({2016, 5, 5, 5, 60}), "出生日期有误，请检查年、月、日、时");
}

TEST(BirthDate, TheMomentKeepsTheMinutes) {
    const DateTimeParts parts = MomentOf({2024, 2, 4, 16, 50}).Parts();
    EXPECT_EQ(parts.hour, 16);
    EXPECT_EQ(parts.minute, 50);
    EXPECT_EQ(MomentOf({1850, 1, 1, 0, 0}).Parts().year, 1850);
}

}  // namespace
}  // namespace velorin
