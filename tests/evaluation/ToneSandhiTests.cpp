#include "evaluation/ToneSandhi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "evaluation/NameReading.h"

namespace velorin {
namespace {

struct SandhiCase {
    const char* surname;
    const char* given;
    std::vector<Tone> spoken;
};

void PrintTo(const SandhiCase& c, std::ostream* out) { *out << c.surname << c.given; }

class SpokenTonesOfNames : public ::testing::TestWithParam<SandhiCase> {};

TEST_P(SpokenTonesOfNames, ChangeAsSpeechChangesThem) {
    const std::vector<ReadCharacter> name = ReadName(GetParam().surname, GetParam().given);
    std::vector<std::string_view> characters;
    std::vector<Tone> tones;
    for (const ReadCharacter& character : name) {
        characters.push_back(character.character);
        tones.push_back(character.syllable.tone);
    }
    EXPECT_EQ(SpokenTones(characters, tones), GetParam().spoken);
}

using enum Tone;
INSTANTIATE_TEST_SUITE_P(
    Table, SpokenTonesOfNames,
    ::testing::Values(
        // 一 is yí before a falling tone, yì before the others, yī at the end.
        SandhiCase{"李", "一诺", {Dipping, Rising, Falling}}, SandhiCase{"朱", "一群", {Level, Falling, Rising}},
        SandhiCase{"王", "一帆", {Rising, Falling, Level}}, SandhiCase{"王", "一可", {Rising, Falling, Dipping}},
        SandhiCase{"万", "一", {Falling, Level}},
        // 不 is bú before a falling tone only.
        SandhiCase{"王", "不凡", {Rising, Falling, Rising}}, SandhiCase{"王", "不惧", {Rising, Rising, Falling}},
        // A third tone before a third tone rises, every one but the last of a row.
        SandhiCase{"李", "雨", {Rising, Dipping}}, SandhiCase{"李", "小雨", {Rising, Rising, Dipping}},
        SandhiCase{"李", "浩", {Dipping, Falling}},
        // Characters that change nothing.
        SandhiCase{"张", "浩然", {Level, Falling, Rising}}));

TEST(SpokenTones, ReadsNoFurtherThanTheShorterList) {
    EXPECT_EQ(SpokenTones({"一", "一"}, {Tone::Level}), (std::vector<Tone>{Tone::Level}));
    EXPECT_TRUE(SpokenTones({}, {Tone::Dipping}).empty());
    // A neutral tone after 一 leaves it as it is.
    EXPECT_EQ(SpokenTones({"一", "个"}, {Tone::Level, Tone::Neutral}), (std::vector<Tone>{Tone::Level, Tone::Neutral}));
}

}  // namespace
}  // namespace velorin
