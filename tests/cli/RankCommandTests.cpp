/*
 * Exercises the rank command, which ranks every given name it builds from a character library, the
 * curated lexicon or a book of the classics, and prints them best first. The helpers run rank or
 * score with --json and parse the result. When a run fails, they return an empty JSON or -1 after
 * recording the failure, so the test goes on. FixtureLibrary supplies small libraries through
 * Option(). The tests compare ranked scores with what score gives and the plain text with the JSON
 * head. They also cover refused arguments and a limit on library size, and check the spread,
 * curated and classics pools against the lexicon and ClassicNames.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "CliRunner.h"
#include "FixtureLibrary.h"
#include "generation/ClassicNames.h"
#include "lookups/NameLexicon.h"
#include "text/Utf8Text.h"

namespace {

// Eight characters, one a line; two-character names may repeat a character, so this library gives
// 8 × 8 = 64 candidates.
const char* kLibrary = "浩\n然\n明\n一\n诺\n子\n轩\n宇\n";

nlohmann::json RankJson(const std::string& arguments) {
    CliResult result = RunCli("rank --json " + arguments);
    EXPECT_EQ(result.exitCode, 0) << arguments << ": " << result.err;
    // An empty json on failure lets callers index it and fail on a size check instead of throwing
    // from parse.
    return result.exitCode == 0 ? nlohmann::json::parse(result.out) : nlohmann::json();
}

int ScoreOf(const std::string& arguments) {
    CliResult result = RunCli("score --json " + arguments);
    EXPECT_EQ(result.exitCode, 0) << arguments << ": " << result.err;
    // The EXPECT above records a failed run; -1 only gives the function something to return.
    return result.exitCode == 0 ? nlohmann::json::parse(result.out)["score"].get<int>() : -1;
}

TEST(RankCommand, ListsNamesInScoreOrderWithTheScoresScoreGives) {
    // Four characters keep the number of `score` runs small; the chart of the
    // birth moment lacks 水, which 浩 supplies.
    FixtureLibrary library("浩\n然\n一\n轩\n");
    // rank and score hold each command's extra options; with a fixed character score must get the
    // same --fixed and --position, or it would score differently. Defaults give 4 × 4 = 16 names,
    // --count 1 the 4 single characters, and a fixed 明 beside each of the 4 characters gives 4.
    const struct {
        std::string rank, score;
        std::size_t names;
    } cases[] = {
        {"", "", 16},
        {"--count 1", "", 4},
        {"--fixed 明 --position 1", "--fixed 明 --position 1", 4},
        {"--fixed 明 --position 2", "--fixed 明 --position 2", 4},
    };
    const std::string birth = "2024-02-04T17";
    for (const auto& c : cases) {
        const nlohmann::json ranked = RankJson("--surname 张 --birth " + birth + " " + c.rank + library.Option());
        ASSERT_EQ(ranked["names"].size(), c.names) << c.rank;
        EXPECT_EQ(ranked["ranked"], c.names);
        // 1000 starts above any score, so the first name always passes the order check.
        int previous = 1000;
        for (const nlohmann::json& name : ranked["names"]) {
            const std::string given = name["given"];
            EXPECT_EQ(name["name"], "张" + given);
            // Scores may only stay equal or fall; equal scores may come in any order here.
            EXPECT_LE(name["score"].get<int>(), previous) << given;
            previous = name["score"];
            EXPECT_EQ(name["score"], ScoreOf("--surname 张 --given " + given + " --birth " + birth + " " + c.score))
                << birth << " " << c.rank << " " << given;
        }
    }
}

TEST(RankCommand, PrintsTheTopLinesAsGenerateDoes) {
    FixtureLibrary library(kLibrary);
    CliResult result = RunCli("rank --surname 张 --top 5" + library.Option());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    int count = 0;
    // Each line is 张, two library characters, then the score in brackets with 分, possibly
    // negative.
    const std::regex form(R"(张(浩|然|明|一|诺|子|轩|宇){2}\[-?\d+分\])");
    for (std::string line; std::getline(lines, line); ++count) EXPECT_TRUE(std::regex_match(line, form)) << line;
    EXPECT_EQ(count, 5);
    // The same names as the head of the JSON ranking.
    const nlohmann::json ranked = RankJson("--surname 张 --top 5" + library.Option());
    std::string expected;
    for (const nlohmann::json& name : ranked["names"]) {
        expected += name["name"].get<std::string>() + "[" + std::to_string(name["score"].get<int>()) + "分]\n";
    }
    // Text and JSON must agree on order as well as scores, so ties fall the same way in both.
    EXPECT_EQ(result.out, expected);
}

TEST(RankCommand, RefusesWhatItCannotRank) {
    FixtureLibrary library(kLibrary);
    // A three-character count, a top of 0 and a position without --fixed are each refused with
    // exit code 2, while the content errors below exit with 1.
    for (const std::string arguments :
         {"--surname 张 --count 3", "--surname 张 --top 0", "--surname 张 --position 2"}) {
        EXPECT_EQ(RunCli("rank " + arguments + library.Option()).exitCode, 2) << arguments;
    }
    // A surname of only a blank is answered as a missing surname.
    const CliResult noSurname = RunCli("rank --surname ' '" + library.Option());
    EXPECT_EQ(noSurname.exitCode, 1);
    EXPECT_EQ(noSurname.err, "请填写姓氏\n");
    const CliResult badBirth = RunCli("rank --surname 张 --birth 2024" + library.Option());
    // A year alone is not a full birth moment; only the exit code is checked.
    EXPECT_EQ(badBirth.exitCode, 1);
    // Nothing to rank: no line of the classics gives a one-character name.
    const CliResult single = RunCli("rank --surname 张 --pool classics --count 1");
    EXPECT_EQ(single.exitCode, 1);
    EXPECT_EQ(single.err, "典籍名句中没有 1 个字的名 无法生成\n");
}

TEST(RankCommand, RanksTheNamesOfAFiveThousandCharacterLibrary) {
    // Characters from 一 on, one a line: 25 million two-character names.
    auto library = [](int characters) {
        std::string content;
        // Writes each code point from 一 as three UTF-8 bytes, the form for code points U+0800 to
        // U+FFFF, which the 5001 characters from 一 stay within.
        for (char32_t c = U'一'; c < U'一' + static_cast<char32_t>(characters); ++c) {
            content += static_cast<char>(0xE0 | (c >> 12));
            content += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            content += static_cast<char>(0x80 | (c & 0x3F));
            content += '\n';
        }
        return FixtureLibrary(content);
    };
    const FixtureLibrary largest = library(5000);
    const nlohmann::json ranked = RankJson("--surname 张 --top 3" + largest.Option());
    // 5000² = 25,000,000 two-character names are all ranked, though only three are printed.
    EXPECT_EQ(ranked["ranked"], 25'000'000);
    EXPECT_EQ(ranked["names"].size(), 3u);

    // 5001 characters give 25,010,001 names; the command's limit lies between these two counts, so
    // it refuses with exit code 1.
    const CliResult tooMany = RunCli("rank --surname 张 --top 3" + library(5001).Option());
    EXPECT_EQ(tooMany.exitCode, 1);
    EXPECT_EQ(tooMany.err, "名字组合太多 无法全部排名\n");
}

}  // namespace

// No library option, so the shipped library is ranked; --spread 2 lets each character appear in at
// most two of the 200 names.
TEST(RankCommand, TheSpreadGivesTwoHundredDifferentIdeasInScoreThenBaseOrder) {
    // The shipped boys' library.
    const nlohmann::json ranked = RankJson("--surname 张 --sex 男 --count 2 --top 200 --spread 2");
    ASSERT_EQ(ranked["names"].size(), 200u);
    std::map<std::string, int> namesWith;
    const nlohmann::json* previous = nullptr;
    for (const nlohmann::json& name : ranked["names"]) {
        const std::vector<std::string> characters = velorin::text::Characters(name["given"].get<std::string>());
        // A set, so a character repeated inside one name counts once toward the limit of 2.
        for (const std::string& character : std::set(characters.begin(), characters.end()))
            EXPECT_LE(++namesWith[character], 2) << name["name"];
        // The meaning shown is a boy's: a girl's name of the lexicon the
        // library happens to make says nothing of "her".
        if (name.contains("meaning")) {
            // Only names carrying a meaning are looked up, and each must be in the lexicon with a
            // sex that suits a boy.
            const velorin::LexiconName* entry = velorin::CarriedNameLexicon().Find(name["given"].get<std::string>());
            ASSERT_NE(entry, nullptr) << name["name"];
            EXPECT_TRUE(velorin::Suits(entry->sex, velorin::SuitedSex::Boy)) << name["name"];
        }
        if (previous) {
            EXPECT_LE(name["score"], (*previous)["score"]) << name["name"];
            // Equal scores fall back to base, also highest first.
            if (name["score"] == (*previous)["score"]) {
                EXPECT_LE(name["base"], (*previous)["base"]) << name["name"];
            }
        }
        previous = &name;
    }
}

TEST(RankCommand, ACuratedRankingRanksTheLexiconNames) {
    const nlohmann::json ranked = RankJson("--pool curated --surname 李 --sex 男 --count 2 --top 50");
    std::size_t fitting = 0;
    // Counts by hand the lexicon names that suit a boy and have two characters; ranked must equal
    // this, so every fitting entry is ranked and at most 50 are printed.
    for (const velorin::LexiconName& name : velorin::CarriedNameLexicon().Names())
        fitting += velorin::Suits(name.sex, velorin::SuitedSex::Boy) && velorin::text::Length(name.givenName) == 2;
    EXPECT_EQ(ranked["ranked"], fitting);
    EXPECT_EQ(ranked["names"].size(), std::min<std::size_t>(fitting, 50));
    for (const nlohmann::json& name : ranked["names"]) {
        const velorin::LexiconName* entry = velorin::CarriedNameLexicon().Find(name["given"].get<std::string>());
        ASSERT_NE(entry, nullptr) << name["given"];
        EXPECT_EQ(name["meaning"], entry->meaning);
    }
}

TEST(RankCommand, AClassicsRankingRanksThePairsOfTheBookWithTheirLines) {
    const nlohmann::json ranked = RankJson("--pool classics --book 孟子 --surname 李 --sex 男 --top 30");
    // ranked equals the number of pairs ClassicNames gives for this book and sex.
    EXPECT_EQ(ranked["ranked"], velorin::ClassicNames("孟子", velorin::SuitedSex::Boy).size());
    ASSERT_FALSE(ranked["names"].empty());
    for (const nlohmann::json& name : ranked["names"])
        EXPECT_NE(name["source"].get<std::string>().find("《孟子"), std::string::npos) << name["source"];
}
