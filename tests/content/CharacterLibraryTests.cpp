/*
 * Checks both name-character libraries, zm.fne for boys and zw.fne for girls, through one
 * parameterised fixture. Each library is read as the program reads it: GBK bytes decoded, then
 * split on CRLF. Every entry must be a distinct single character with a stroke count, a
 * pronunciation element, and knowledge holding a meaning, a standard level and readings. That
 * knowledge must also give a sex fitting the library. Each of the five elements must cover at
 * least 12 percent of the entries.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"
#include "platform/System.h"
#include "text/GbkCodec.h"
#include "text/Utf8Text.h"

class CharacterLibrary : public testing::TestWithParam<std::string> {
protected:
    // The entries as the program sees them: GBK decoded, one per "\r\n" line.
    std::vector<std::string> Entries() {
        std::string bytes;
        // Passes a 1 MiB limit to ReadWholeFile; any result but Done fails the test.
        EXPECT_EQ(velorin::ReadWholeFile(std::string(VELORIN_SOURCE_DIR) + "/data/" + GetParam(), bytes, 1 << 20),
                  velorin::FileRead::Done);
        EXPECT_TRUE(bytes.ends_with("\r\n"));
        const velorin::text::ConvertedText decoded = velorin::text::GbkToUtf8(bytes);
        // valid is false when the bytes are not well-formed GBK.
        EXPECT_TRUE(decoded.valid) << "not GBK";
        return velorin::text::Split(decoded.text, "\r\n");
    }

    velorin::SuitedSex LibrarySex() const {
        // Any parameter other than zm.fne counts as the girls' library.
        return GetParam() == "zm.fne" ? velorin::SuitedSex::Boy : velorin::SuitedSex::Girl;
    }
};

namespace {

// The generator supplies an element a birth chart lacks by drawing characters
// of that element; each needs a fair share of every library.
constexpr double kElementMinimumShare = 0.12;

}  // namespace

TEST_P(CharacterLibrary, HoldsOnlyDistinctSingleCharacters) {
    const std::vector<std::string> entries = Entries();
    EXPECT_GE(entries.size(), 500u);
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
        EXPECT_TRUE(velorin::text::IsOneCharacter(entry)) << "entry \"" << entry << "\"";
        // set::insert returns false in second when the entry was already present, which flags the
        // duplicate.
        EXPECT_TRUE(seen.insert(entry).second) << entry << " is listed twice";
    }
}

TEST_P(CharacterLibrary, EveryCharacterCanBeScored) {
    for (const std::string& entry : Entries()) {
        EXPECT_GT(velorin::GridStrokeCount(entry), 0) << entry;
        // An empty string from PronunciationElement means no element is known for the character.
        EXPECT_NE(velorin::PronunciationElement(entry), "") << entry;
    }
}

TEST_P(CharacterLibrary, EveryCharacterHasAMeaningAStandardLevelAReadingAndSuitsTheSex) {
    for (const std::string& entry : Entries()) {
        const velorin::CharacterKnowledge* knowledge = velorin::KnowledgeOf(entry);
        ASSERT_NE(knowledge, nullptr) << entry << " has no meaning";
        EXPECT_FALSE(knowledge->meaning.empty()) << entry;
        // Every level of the 通用规范汉字表 registers; level 3 holds many name characters.
        EXPECT_TRUE(knowledge->level >= 1 && knowledge->level <= 3) << entry << " is level " << knowledge->level;
        EXPECT_FALSE(knowledge->readings.empty()) << entry;
        // Either suits both libraries; only the other library's sex fails.
        EXPECT_TRUE(knowledge->sex == LibrarySex() || knowledge->sex == velorin::SuitedSex::Either)
            << entry << " suits the other sex";
    }
}

TEST_P(CharacterLibrary, EveryElementHasItsShare) {
    const std::vector<std::string> entries = Entries();
    std::map<std::string, int> counts;
    // operator[] starts each element at zero, so a later counts[element] for an element never seen
    // reads 0 and fails the check instead of throwing.
    for (const std::string& entry : entries) ++counts[velorin::PronunciationElement(entry)];
    for (const char* element : {"金", "木", "水", "火", "土"}) {
        // Example: a library of 600 entries needs at least 0.12 × 600 = 72 characters of each
        // element.
        EXPECT_GE(counts[element], kElementMinimumShare * static_cast<double>(entries.size()))
            << element << ": " << counts[element] << " of " << entries.size();
    }
}

INSTANTIATE_TEST_SUITE_P(BoysAndGirls, CharacterLibrary, testing::Values("zm.fne", "zw.fne"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Names the instances Boys and Girls instead of their index.
                             return info.param == "zm.fne" ? "Boys" : "Girls";
                         });
