#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "embedded/HomophoneList.h"
#include "evaluation/HomophoneList.h"
#include "evaluation/Homophones.h"
#include "lookups/PinyinTable.h"
#include "text/Utf8Text.h"

namespace velorin {
namespace {

// The syllable is one the character is read with, or that reading said lightly.
bool ReadsAs(const std::string& character, const Syllable& syllable) {
    for (std::string_view reading : CarriedReadings(character)) {
        const Syllable carried = ParseSyllable(reading);
        if (carried.letters == syllable.letters && (syllable.tone == Tone::Neutral || carried.tone == syllable.tone)) {
            return true;
        }
    }
    return false;
}

// The list warns of the unlucky and the rude, and also of the food, the
// household things, the reproaches and the body words that make a name comic.
TEST(HomophoneList, HoldsEnoughDistinctWordsSpeltAsTheirCharactersRead) {
    const HomophoneList& list = CarriedHomophoneList();
    EXPECT_GE(list.Words().size(), 800u);
    std::set<std::string> seen;
    for (const HomophoneWord& word : list.Words()) {
        EXPECT_TRUE(seen.insert(word.word).second) << word.word << " is listed twice";
        const std::vector<std::string> characters = text::Characters(word.word);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            EXPECT_TRUE(ReadsAs(characters[i], word.syllables[i])) << word.word << " " << word.syllables[i].letters;
        }
    }
}

TEST(HomophoneList, EveryLineIsAWordACommentOrAnException) {
    std::size_t words = 0, exceptions = 0;
    for (const std::string& line : text::Split(embedded::HomophoneList(), "\n")) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> fields = text::Split(line, "\t");
        EXPECT_TRUE((fields.size() == 3 && HomophoneKindOfText(fields[2])) ||
                    (fields.size() == 4 && line.starts_with("例外\t")))
            << line;
        (fields.size() == 3 ? words : exceptions) += 1;
    }
    EXPECT_EQ(words, CarriedHomophoneList().Words().size());
    EXPECT_GT(exceptions, 0u);
}

std::string WordsOnly(std::string_view listText) {
    std::string words;
    for (const std::string& line : text::Split(listText, "\n")) {
        if (!line.starts_with("例外")) words += line + "\n";
    }
    return words;
}

// An exception excuses a weak match only, so each must name a listed word
// that its characters match weakly, or it excuses nothing.
TEST(HomophoneList, EachExceptionExcusesAWeakMatch) {
    const HomophoneList& list = CarriedHomophoneList();
    const HomophoneList strict(WordsOnly(embedded::HomophoneList()));
    for (const std::string& line : text::Split(embedded::HomophoneList(), "\n")) {
        if (!line.starts_with("例外\t")) continue;
        const std::vector<std::string> fields = text::Split(line, "\t");
        ASSERT_EQ(fields.size(), 4u) << line;
        const std::vector<ReadCharacter> run = ReadName("", fields[1]);
        const std::vector<HomophoneMatch> without = HomophonesOf(run, strict);
        const bool weakMatch = std::any_of(without.begin(), without.end(), [&](const HomophoneMatch& m) {
            return m.word->word == fields[2] && m.strength == HomophoneStrength::Weak && m.characters == fields[1];
        });
        EXPECT_TRUE(weakMatch) << line;
        for (const HomophoneMatch& match : HomophonesOf(run, list)) EXPECT_NE(match.word->word, fields[2]) << line;
    }
}

}  // namespace
}  // namespace velorin
