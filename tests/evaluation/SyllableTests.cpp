/*
 * ParseSyllable splits a toned pinyin reading into plain letters and a Tone. InitialOf, FinalOf
 * and RhymeOf undo the y/w and ü spelling rules so that sounds can be compared. MeterOf sorts
 * tones into even and oblique.
 */
#include "evaluation/Syllable.h"

#include <gtest/gtest.h>

namespace velorin {
namespace {

TEST(ParseSyllable, TakesTheToneFromTheMarkedVowel) {
    EXPECT_EQ(ParseSyllable("zhāng"), (Syllable{"zhang", Tone::Level}));
    EXPECT_EQ(ParseSyllable("rán"), (Syllable{"ran", Tone::Rising}));
    EXPECT_EQ(ParseSyllable("nǚ"), (Syllable{"nü", Tone::Dipping}));
    EXPECT_EQ(ParseSyllable("nüè"), (Syllable{"nüe", Tone::Falling}));
    // With no marked vowel, the tone is Neutral, and ü stays in the letters.
    EXPECT_EQ(ParseSyllable("zi"), (Syllable{"zi", Tone::Neutral}));
    // The table's alternative letter shapes for a and g.
    EXPECT_EQ(ParseSyllable("ɡuò"), (Syllable{"guo", Tone::Falling}));
}

struct PartsCase {
    const char* reading;
    const char* initial;
    const char* final;
    const char* rhyme;
};

// For example, yáng gives no initial, final iang and rhyme ang, and xué restores üe from the
// spelled ue, with rhyme e.
TEST(SyllableParts, UndoTheSpellingRulesSoThatSoundsCompare) {
    for (const PartsCase& c :
         {PartsCase{"zhāng", "zh", "ang", "ang"}, PartsCase{"yáng", "", "iang", "ang"},
          PartsCase{"wáng", "", "uang", "ang"}, PartsCase{"jiāng", "j", "iang", "ang"}, PartsCase{"yǔ", "", "ü", "ü"},
          PartsCase{"xué", "x", "üe", "e"}, PartsCase{"wǔ", "", "u", "u"}, PartsCase{"lì", "l", "i", "i"},
          PartsCase{"ài", "", "ai", "ai"}, PartsCase{"ń", "", "n", "n"}}) {
        const Syllable syllable = ParseSyllable(c.reading);
        EXPECT_EQ(InitialOf(syllable), c.initial) << c.reading;
        EXPECT_EQ(FinalOf(syllable), c.final) << c.reading;
        EXPECT_EQ(RhymeOf(syllable), c.rhyme) << c.reading;
    }
}

TEST(MeterOf, SplitsTheTonesIntoEvenAndOblique) {
    EXPECT_EQ(MeterOf(Tone::Level), Meter::Even);
    EXPECT_EQ(MeterOf(Tone::Rising), Meter::Even);
    EXPECT_EQ(MeterOf(Tone::Dipping), Meter::Oblique);
    EXPECT_EQ(MeterOf(Tone::Falling), Meter::Oblique);
    // The neutral tone belongs to neither meter.
    EXPECT_EQ(MeterOf(Tone::Neutral), std::nullopt);
}

}  // namespace
}  // namespace velorin
