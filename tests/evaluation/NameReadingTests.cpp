// Given names are read as names read them, and only the characters names
// really read two ways are called polyphones.
#include "evaluation/NameReading.h"

#include <gtest/gtest.h>

#include "evaluation/NameSound.h"
#include "evaluation/Polyphones.h"
#include "evaluation/SoundLines.h"
#include "evaluation/ToneWarnings.h"

namespace velorin {
namespace {

// The expected tone line has no CRLF at the end, and the test appends one before comparing.
struct ReadingCase {
    const char* surname;
    const char* given;
    const char* toneLine;
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.surname << c.given; }

class NameReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(NameReadings, GivenNamesUseTheirNameReadingAndSurnamesTheirOwn) {
    // Only the characters are set, which is all the tone line needs.
    SoundCheck check;
    check.characters = ReadName(GetParam().surname, GetParam().given);
    EXPECT_EQ(SoundLines(check).tones, std::string(GetParam().toneLine) + "\r\n");
}

// Given characters take their name reading: 长 is cháng in 长远 and 朝 is zhāo in 朝阳. A surname keeps
// the surname table's reading, so 曾曾 reads zēng then céng, and the surname 朝 reads cháo.
INSTANTIATE_TEST_SUITE_P(
    Table, NameReadings,
    ::testing::Values(ReadingCase{"张", "长远", "声调：zhāng 阴平，cháng 阳平，yuǎn 上声（平平仄）"},
                      ReadingCase{"李", "兴邦", "声调：lǐ 上声，xīng 阴平，bāng 阴平（仄平平）"},
                      ReadingCase{"王", "振兴", "声调：wáng 阳平，zhèn 去声，xīng 阴平（平仄平）"},
                      ReadingCase{"刘", "朝阳", "声调：liú 阳平，zhāo 阴平，yáng 阳平（平平平）"},
                      ReadingCase{"李", "朝晖", "声调：lǐ 上声，zhāo 阴平，huī 阴平（仄平平）"},
                      // The surname keeps the surname table's reading, however names read it.
                      ReadingCase{"曾", "曾", "声调：zēng 阴平，céng 阳平（平平）"},
                      ReadingCase{"朝", "阳", "声调：cháo 阳平，yáng 阳平（平平）"}));

// With name readings, 长远 and 朝阳 raise no tone warning.
TEST(NameReadings, NameReadingsClearFalseToneWarnings) {
    EXPECT_TRUE(ToneWarningsOf(ReadName("张", "长远")).empty());
    EXPECT_TRUE(ToneWarningsOf(ReadName("刘", "朝阳")).empty());
    // GivenNameSoundText joins the toned readings without a space.
    EXPECT_EQ(GivenNameSoundText("长远"), "chángyuǎn");
    EXPECT_EQ(GivenNameReading("浩"), "hào");
    EXPECT_EQ(GivenNameReading("龘"), "dá");  // not in the knowledge: the pinyin table's first reading
}

// Each character in the first list gives no polyphone under CarriedNameReadings. Each character in
// the second gives exactly one entry.
TEST(CarriedNameReadings, FlagOnlyCharactersNamesReadTwoWays) {
    for (const char* character : {"一", "雨", "思", "语", "可", "若", "华", "宁", "雅", "和", "家", "正", "齐", "丽", "红",
                                  "燕", "兴", "重", "龘"}) {
        EXPECT_TRUE(PolyphonesOf(character, CarriedNameReadings).empty()) << character;
    }
    for (const char* character : {"乐", "长", "行", "朝", "曾", "参", "藏", "柏", "冠", "劲", "晟", "隽", "茜", "莞"}) {
        EXPECT_EQ(PolyphonesOf(character, CarriedNameReadings).size(), 1u) << character;
    }
    // 乐 lists yuè before lè. The polyphone keeps the order of the readings source, as the reversed
    // order in the Polyphones fixture shows.
    EXPECT_EQ(PolyphonesOf("乐", CarriedNameReadings), (std::vector<Polyphone>{{"乐", {"yuè", "lè"}}}));
}

}  // namespace
}  // namespace velorin
