/*
 * Checks how a name is cut into characters, with blanks, including the full-width space, giving
 * nothing, and how each character's strokes or elements are joined by dashes.
 */
#include "evaluation/CharacterLines.h"

#include <gtest/gtest.h>

namespace velorin {
namespace {

TEST(SplitCharacters, GivesEachCharacterAndNothingForBlanks) {
    EXPECT_EQ(SplitCharacters("歐陽"), (std::vector<std::string>{"歐", "陽"}));
    EXPECT_EQ(SplitCharacters("A張"), (std::vector<std::string>{"A", "張"}));
    EXPECT_TRUE(SplitCharacters("").empty());
    EXPECT_TRUE(SplitCharacters("  \u3000").empty());
}

TEST(CharacterLines, JoinEachCharactersValueByDashes) {
    EXPECT_EQ(StrokesText({15, 17}), "15-17");
    // A zero stroke count is still written, so each value keeps its place.
    EXPECT_EQ(StrokesText({11, 0, 17}), "11-0-17");
    EXPECT_EQ(StrokesText({}), "");
    // A character without an element keeps its place.
    EXPECT_EQ(ElementsText({Element::Fire, std::nullopt, Element::Earth}), "火--土");
    EXPECT_EQ(ElementsText({Element::Earth}), "土");
    EXPECT_EQ(ElementsText({}), "");
}

}  // namespace
}  // namespace velorin
