#include "evaluation/ToneWarnings.h"

#include <gtest/gtest.h>

namespace velorin {
namespace {

using Kind = ToneWarningKind;

struct WarningCase {
    const char* surname;
    const char* given;
    std::vector<ToneWarning> warnings;
};

void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.surname << c.given; }

class ToneWarningsOfNames : public ::testing::TestWithParam<WarningCase> {};

TEST_P(ToneWarningsOfNames, FlagOnlyWhatIsHardToSay) {
    const std::vector<ToneWarning> warnings = ToneWarningsOf(ReadName(GetParam().surname, GetParam().given));
    EXPECT_EQ(warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToneWarningsOfNames,
    ::testing::Values(
        WarningCase{"张", "浩然", {}},
        // zhāng xiāng jiāng: one tone and one rhyme throughout.
        WarningCase{"张", "湘江", {{Kind::OneTone, 0, 3}, {Kind::SameRhyme, 0, 3}}},
        // lǐ lì lì: the surname runs into the given name; 丽丽 is a chosen repeat.
        WarningCase{"李", "丽丽", {{Kind::SameSound, 0, 2}, {Kind::SameRhyme, 0, 3}}},
        WarningCase{"南", "尼兰", {{Kind::OneTone, 0, 3}, {Kind::SameInitial, 0, 2}, {Kind::NasalAndLateral, 1, 2}}},
        // Two characters of one tone are a name of one tone too.
        WarningCase{"张", "飞", {{Kind::OneTone, 0, 2}}},
        // yáng yǔ: both open with a vowel, no consonant to repeat.
        WarningCase{"杨", "雨", {}}));

TEST(ToneWarningsOf, ACharacterWithoutAReadingJoinsNoWarning) {
    std::vector<ReadCharacter> name = ReadName("张", "湘江");
    name[1].reading.clear();
    name[1].syllable = {};
    EXPECT_TRUE(ToneWarningsOf(name).empty());
}

}  // namespace
}  // namespace velorin
