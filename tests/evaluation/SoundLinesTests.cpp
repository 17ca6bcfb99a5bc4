/*
 * SoundLines turns a SoundCheck into a tone line, warning lines and note lines, each ending in
 * CRLF. Homophones and polyphones go to warnings, while tone warnings and sources go to notes.
 * ReadAndHeard fills the check the way a report would.
 */
#include "evaluation/SoundLines.h"

#include <gtest/gtest.h>

namespace velorin {
namespace {

// The tone and homophone parts of a name's check; the polyphone and source
// parts are set by the tests that need them.
SoundCheck ReadAndHeard(const char* surname, const char* given) {
    // The characters must be set first, since the tone warnings and homophones are both derived
    // from them.
    SoundCheck check;
    check.characters = ReadName(surname, given);
    check.toneWarnings = ToneWarningsOf(check.characters);
    check.homophones = HomophonesOf(check.characters);
    return check;
}

SoundLinesOfName LinesOf(const char* surname, const char* given) { return SoundLines(ReadAndHeard(surname, given)); }

TEST(SoundLines, ToneLineNamesEachToneAndTheMeter) {
    EXPECT_EQ(LinesOf("张", "浩然").tones, "声调：zhāng 阴平，hào 去声，rán 阳平（平仄平）\r\n");
}

TEST(SoundLines, WarningLinesStandOnlyWhenThereIsSomethingToSay) {
    EXPECT_TRUE(LinesOf("张", "浩然").warnings.empty());
    EXPECT_TRUE(LinesOf("张", "浩然").notes.empty());
    const SoundLinesOfName lines = LinesOf("范", "统");
    EXPECT_EQ(lines.tones, "声调：fàn 去声，tǒng 上声（仄仄）\r\n");
    EXPECT_EQ(lines.warnings, std::vector<std::string>{"谐音提示：范统 ≈ 饭桶（贬义）\r\n"});
    EXPECT_TRUE(lines.notes.empty());
}

TEST(SoundLines, EachKindOfWarningHasItsLine) {
    EXPECT_EQ(LinesOf("张", "湘江").notes,
              std::vector<std::string>{
                  "音律提示：张湘江同为阴平，读来平板，缺少起伏；张湘江同押 ang 韵，读来单调\r\n"});
    // Several tone warnings join with "；" into a single note line.
    EXPECT_EQ(
        LinesOf("南", "尼兰").notes.front(),
        "音律提示：南尼兰同为阳平，读来平板，缺少起伏；南尼声母同为 n，连读拗口；尼兰声母 n、l 相连，容易读混\r\n");
    // A weak match adds 读音相近 after its kind, and a strong one does not.
    EXPECT_EQ(LinesOf("费", "武").warnings.front(), "谐音提示：费武 ≈ 废物（贬义，读音相近）\r\n");
}

TEST(SoundLines, PolyphoneAndSourceLines) {
    SoundCheck check = ReadAndHeard("王", "茜");
    check.polyphones = {{"茜", {"qiàn", "xī"}}};
    check.sources = {{"青青子衿，悠悠我心。", "", "诗经·郑风·子衿", "诗经"}, {"此物最相思。", "王维", "相思", "唐诗"}};
    const SoundLinesOfName lines = SoundLines(check);
    // Only the first source reaches the notes. An empty author gives just 《title》.
    EXPECT_EQ(lines.warnings, std::vector<std::string>{"多音字提示：茜（qiàn / xī）\r\n"});
    EXPECT_EQ(lines.notes, std::vector<std::string>{"出处：青青子衿，悠悠我心。——《诗经·郑风·子衿》\r\n"});
    EXPECT_EQ(SourceText(check.sources[1]), "此物最相思。——王维《相思》");
}

TEST(SoundLines, HomophoneWarningListsEveryMatch) {
    const SoundCheck check = ReadAndHeard("沈", "京兵范统");
    // Matches join with "；", and neither this string nor the empty one for no matches carries a
    // CRLF.
    EXPECT_EQ(HomophoneWarning(check.homophones),
              "谐音提示：范统 ≈ 饭桶（贬义）；沈京兵 ≈ 神经病（疾病，读音相近）");
    EXPECT_TRUE(HomophoneWarning({}).empty());
}

TEST(SoundLines, ACharacterWithoutAReadingIsSaidToBeUnknown) {
    // A character without a reading is written 读音不详, and its meter mark is "？".
    EXPECT_EQ(LinesOf("张", "\U00020000").tones, "声调：zhāng 阴平，\U00020000 读音不详（平？）\r\n");
}

}  // namespace
}  // namespace velorin
