// The name lexicon agrees with the script that writes it, and every name in
// it can be given: its characters are known name characters of the
// 通用规范汉字表 that suit the name's sex, and its meaning is of a length the
// report and the lists can show.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "embedded/NameLexicon.h"
#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"
#include "lookups/NameLexicon.h"
#include "FileContent.h"
#include "platform/System.h"
#include "text/Utf8Text.h"

using namespace velorin;

namespace {

const std::set<std::string_view> kBooks = {"诗经", "楚辞", "论语", "孟子", "大学", "中庸", "唐诗", "宋词"};

}  // namespace

TEST(NameLexicon, EqualsWhatTheScriptWrites) {
    const std::filesystem::path source = VELORIN_SOURCE_DIR;
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const std::filesystem::path output =
        std::filesystem::temp_directory_path() / ("velorin-lexicon-" + std::to_string(getpid()));
    std::filesystem::create_directories(output);
    const std::string command =
        "python3 '" + (source / "tools" / "write_name_lexicon.py").string() + "' --output '" + output.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(FileContent(output / "NameLexicon.txt") == FileContent(source / "data" / "NameLexicon.txt"))
        << "data/NameLexicon.txt differs from what tools/write_name_lexicon.py writes";
    std::filesystem::remove_all(output);
}

// The arrays the build writes hold what reading the carried text finds, and
// a name is found by its given name alone.
TEST(NameLexicon, WrittenArraysHoldWhatTheTextSays) {
    const NameLexicon read(embedded::NameLexicon());
    const std::span<const LexiconName> carried = CarriedNameLexicon().Names();
    ASSERT_EQ(carried.size(), read.Names().size());
    for (std::size_t i = 0; i < carried.size(); ++i) {
        const LexiconName& written = carried[i];
        const LexiconName& expected = read.Names()[i];
        EXPECT_EQ(std::tuple(written.givenName, written.sex, written.meaning, written.book),
                  std::tuple(expected.givenName, expected.sex, expected.meaning, expected.book));
        EXPECT_EQ(CarriedNameLexicon().Find(expected.givenName), &written);
    }
    for (std::string_view absent : {"", "浩然然", "\xff"}) EXPECT_EQ(CarriedNameLexicon().Find(absent), nullptr);
}

TEST(NameLexicon, EveryNameIsMadeOfKnownCharactersThatSuitItsSex) {
    const std::string text = FileContent(std::filesystem::path(VELORIN_SOURCE_DIR) / "data" / "NameLexicon.txt");
    const std::vector<std::string> lines = text::Split(text, "\n");
    // Every line is read: none is malformed.
    ASSERT_EQ(CarriedNameLexicon().Names().size(), lines.size());
    std::string_view previous;
    for (const LexiconName& name : CarriedNameLexicon().Names()) {
        EXPECT_GT(name.givenName, previous) << "out of order or twice: " << name.givenName;
        previous = name.givenName;
        const std::size_t length = text::Length(name.givenName);
        EXPECT_TRUE(length == 1 || length == 2) << name.givenName;
        const std::size_t meaning = text::Length(name.meaning);
        EXPECT_TRUE(meaning >= 8 && meaning <= 40) << name.givenName << ": " << name.meaning;
        EXPECT_TRUE(name.book.empty() || kBooks.contains(name.book)) << name.givenName << ": " << name.book;
        for (const std::string& character : text::Characters(name.givenName)) {
            const CharacterKnowledge* knowledge = KnowledgeOf(character);
            ASSERT_NE(knowledge, nullptr) << character << " of " << name.givenName << " has no meaning";
            EXPECT_FALSE(knowledge->meaning.empty()) << character;
            EXPECT_TRUE(StandardLevel(character).has_value()) << character << " is outside the 通用规范汉字表";
            EXPECT_GT(GridStrokeCount(character), 0) << character;
            EXPECT_NE(PronunciationElement(character), "") << character;
            EXPECT_TRUE(knowledge->sex == SuitedSex::Either || knowledge->sex == name.sex)
                << name.givenName << " is " << SuitedSexText(name.sex) << ", " << character << " suits "
                << SuitedSexText(knowledge->sex);
        }
    }
}

TEST(NameLexicon, FindsEveryNameAndNothingElse) {
    const NameLexicon lexicon("思远\t男\t思虑深远，志向高远的人\t\n静\t女\t文静娴雅，心境安宁\t诗经\n坏行\n子涵\t通\t涵养深厚的孩子\n");
    ASSERT_EQ(lexicon.Names().size(), 3u);
    EXPECT_EQ(lexicon.Names().front().givenName, "子涵");  // in code-point order whatever the text's
    ASSERT_NE(lexicon.Find("静"), nullptr);
    EXPECT_EQ(lexicon.Find("静")->sex, SuitedSex::Girl);
    EXPECT_EQ(lexicon.Find("静")->book, "诗经");
    EXPECT_EQ(lexicon.Find("思远")->meaning, "思虑深远，志向高远的人");
    EXPECT_EQ(lexicon.Find("思"), nullptr);
    EXPECT_EQ(lexicon.Find("坏行"), nullptr);
    EXPECT_EQ(lexicon.Find(""), nullptr);
    // A girl's name is no lexicon name for a boy, though a boy's library makes it.
    EXPECT_EQ(lexicon.FindFor("静", SuitedSex::Boy), nullptr);
    EXPECT_EQ(lexicon.FindFor("静", SuitedSex::Girl), lexicon.Find("静"));
    EXPECT_EQ(lexicon.FindFor("静", SuitedSex::Either), lexicon.Find("静"));
    EXPECT_EQ(lexicon.FindFor("子涵", SuitedSex::Boy), lexicon.Find("子涵"));
    EXPECT_TRUE(Suits(SuitedSex::Either, SuitedSex::Girl));
    EXPECT_FALSE(Suits(SuitedSex::Boy, SuitedSex::Girl));
}

TEST(NameLexicon, OffersEnoughNamesOfEachKind) {
    // Two-character names of either sex, those that suit each sex (通 for
    // both), and one-character names.
    constexpr std::size_t kTwoCharacterNames = 4000;
    constexpr std::size_t kTwoCharacterNamesPerSex = 2000;
    constexpr std::size_t kOneCharacterNames = 300;
    std::size_t two = 0, twoForBoys = 0, twoForGirls = 0, one = 0;
    for (const LexiconName& name : CarriedNameLexicon().Names()) {
        if (text::Length(name.givenName) == 1) {
            ++one;
            continue;
        }
        ++two;
        twoForBoys += Suits(name.sex, SuitedSex::Boy) ? 1 : 0;
        twoForGirls += Suits(name.sex, SuitedSex::Girl) ? 1 : 0;
    }
    EXPECT_GE(two, kTwoCharacterNames);
    EXPECT_GE(twoForBoys, kTwoCharacterNamesPerSex);
    EXPECT_GE(twoForGirls, kTwoCharacterNamesPerSex);
    EXPECT_GE(one, kOneCharacterNames);
}
