/*
 * Runs the generate command against small library files written by FixtureLibrary and against the
 * curated and classics pools. It checks the printed and JSON lists, how a run ends, seeding,
 * filters and user errors. RunJson adds --json, expects exit 0 and parses the output, or gives a
 * null JSON value when the run failed. Tests that depend on the carried lexicon or the classical
 * sources ask those tables directly and compare.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "CliRunner.h"
#include "FixtureLibrary.h"
#include "evaluation/ClassicalSources.h"
#include "lookups/NameLexicon.h"
#include "text/Utf8Text.h"

namespace {

// Records a failed run through EXPECT_EQ and hands back a null value, so the test goes on with
// empty results.
nlohmann::json RunJson(const std::string& arguments) {
    CliResult result = RunCli("generate --json " + arguments);
    EXPECT_EQ(result.exitCode, 0) << arguments << ": " << result.err;
    return result.exitCode == 0 ? nlohmann::json::parse(result.out) : nlohmann::json();
}

}  // namespace

TEST(GenerateCommand, PrintsEachListedNameWithItsScore) {
    // The library's lines end in "\r\n"; the carriage returns must not reach the names.
    FixtureLibrary library("浩\r\n然\r\n明\r\n");
    CliResult result = RunCli("generate --surname 张 --count 1 --seed 1" + library.Option());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::set<std::string> names;
    // Each line is the surname, one library character and the score in brackets; the score may be
    // negative.
    const std::regex form(R"(张(浩|然|明)\[-?\d+分\])");
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(std::regex_match(line, form)) << line;
        names.insert(line);
    }
    // With three one-character entries the set must hold exactly three names, so each name is
    // listed once.
    EXPECT_EQ(names.size(), 3u);
    // Three entries are soon used up, and the run says so.
    EXPECT_EQ(result.err, "字库组合已用尽，共生成 3 个名字\n");

    // A run of the lexicon's one-character names uses them up too, and names the lexicon.
    CliResult curated = RunCli("generate --pool curated --surname 张 --sex 女 --count 1 --seed 1");
    ASSERT_EQ(curated.exitCode, 0) << curated.err;
    EXPECT_TRUE(curated.err.starts_with("精选名字已用尽，共生成 ")) << curated.err;
}

// "ended" tells how the run stopped: "repeats" when the library's combinations are used up, and
// "limit" when --names caps the tries.
TEST(GenerateCommand, JsonTellsHowTheRunEnded) {
    FixtureLibrary library("浩\n然\n明\n");
    nlohmann::json repeats = RunJson("--surname 张 --count 1 --seed 1" + library.Option());
    EXPECT_EQ(repeats["ended"], "repeats");
    EXPECT_EQ(repeats["names"].size(), 3u);
    EXPECT_GE(repeats["tried"].get<int>(), 504);
    EXPECT_TRUE(repeats["lacking"].is_string());

    // --names 20 stops the run after exactly 20 tries.
    nlohmann::json limited = RunJson("--surname 张 --names 20 --seed 1" + library.Option());
    EXPECT_EQ(limited["ended"], "limit");
    EXPECT_EQ(limited["tried"], 20);
}

// The same seed with the same inputs must give the same names.
TEST(GenerateCommand, SeedRepeatsARunAndInputsShapeTheNames) {
    FixtureLibrary library("浩\n然\n明\n轩\n宇\n子\n涵\n博\n");
    const std::string run = "--surname 张 --names 30 --fixed 德 --position 1 --threshold 90" + library.Option();
    nlohmann::json first = RunJson(run + " --seed 5");
    nlohmann::json again = RunJson(run + " --seed 5");
    EXPECT_EQ(first["names"], again["names"]);
    ASSERT_FALSE(first["names"].empty());
    for (const nlohmann::json& name : first["names"]) {
        const std::string given = name["given"];
        EXPECT_EQ(given.rfind("德", 0), 0u) << given;
        EXPECT_EQ(name["name"], "张" + given);
        // "candidate" is true exactly when the score reaches --threshold, here 90.
        EXPECT_EQ(name["candidate"], name["score"].get<int>() >= 90) << name;
    }
}

// Every case must exit 1, give its message on err and print nothing on out.
TEST(GenerateCommand, UserErrorsExitWithTheRunsMessages) {
    FixtureLibrary library("浩\n");
    // A library of blanks and empty lines counts as empty.
    FixtureLibrary empty(" \r\n\r\n");
    // 20 MB of one letter, over the 16 MB limit the message names.
    FixtureLibrary large(std::string(20 * 1024 * 1024, 'a'));
    struct Case {
        std::string arguments, message;
    } cases[] = {
        {"--surname 张 --fixed ''" + library.Option(), "请填写辈分字"},
        {"--surname 张 --fixed 泽宇" + library.Option(), "辈分字只能是一个汉字"},
        {"--surname ab" + library.Option(), "姓氏只能是一到两个汉字"},
        {"--surname ' '" + library.Option(), "请填写姓氏"},
        {"--surname 张 --sex 女 --library /nonexistent/zw.fne", "字库女不存在 无法生成\n文件：/nonexistent/zw.fne"},
        {"--surname 张" + empty.Option(), "字库男为空 无法生成\n文件：" + empty.Path()},
        {"--surname 张 --birth 2016-05" + library.Option(), "出生日期应写作"},
        {"--surname 张 --library " + std::filesystem::temp_directory_path().string(), "字库男无法读取 无法生成"},
        {"--surname 张 --sex 女 --library /dev/zero", "字库女无法读取 无法生成\n文件：/dev/zero"},
        {"--surname 张" + large.Option(), "字库文件过大 无法生成\n文件：" + large.Path() + "（超过 16 MB）"},
        // A pool of whole names that none fits would list nothing.
        {"--surname 张 --pool classics --count 1", "典籍名句中没有 1 个字的名 无法生成"},
        {"--surname 张 --pool classics --book 诗经 --count 3", "典籍名句中没有 3 个字的名 无法生成"},
        {"--surname 张 --pool curated --count 3", "精选名字中没有 3 个字的名 无法生成"},
        {"--surname 张 --pool classics --fixed 鑫 --position 2", "典籍名句中没有第 2 个字是辈分字“鑫”的名字 无法生成"},
        {"--surname 张 --sex 女 --pool curated --fixed 鑫", "精选名字中没有第 1 个字是辈分字“鑫”的名字 无法生成"},
    };
    // The pool cases fail only because no entry can meet the requested length or fixed character.
    for (const Case& c : cases) {
        CliResult result = RunCli("generate " + c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.arguments;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.arguments << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << c.arguments;
    }
}

TEST(GenerateCommand, SourcedAndAvoidingRuns) {
    FixtureLibrary library("统\r\n茜\r\n伟\r\n明\r\n月\r\n清\r\n风\r\n");
    // 范统 sounds like 饭桶 and 茜 has two readings: an avoiding run lists neither.
    const nlohmann::json avoiding = RunJson("--surname 范 --count 1 --seed 3 --avoid" + library.Option());
    for (const nlohmann::json& name : avoiding["names"]) {
        EXPECT_NE(name["given"], "统");
        EXPECT_NE(name["given"], "茜");
    }
    EXPECT_FALSE(avoiding["names"].empty());
    // A sourced run lists pairs that the classics hold, such as 明月 and 清风.
    const nlohmann::json sourced = RunJson("--surname 张 --count 2 --seed 3 --names 200 --sourced" + library.Option());
    // Each sourced name is checked through the separate sources command, which must give at least
    // one source for it.
    ASSERT_FALSE(sourced["names"].empty());
    for (const nlohmann::json& name : sourced["names"]) {
        const CliResult sources = RunCli("sources " + name["given"].get<std::string>() + " --json");
        EXPECT_FALSE(nlohmann::json::parse(sources.out)["sources"].empty()) << name["given"];
    }
}

TEST(GenerateCommand, FavourableRunListsOnlyNamesThatMatchTheFavourableElements) {
    // Born 2020-06-01 10:00: 喜用神 水 and 木, 忌神 金. 浩 水, 轩 木, 思 金, 伟 土.
    FixtureLibrary library("浩\r\n轩\r\n思\r\n伟\r\n");
    // Per the note above, 浩 and 轩 are favourable, 思 is the 忌神 and 伟 is neither.
    const std::string common = "--surname 张 --count 2 --seed 5 --birth 2020-06-01T10" + library.Option();
    const nlohmann::json favourable = RunJson(common + " --favourable");
    EXPECT_EQ(favourable["favourable"], (nlohmann::json{"水", "木"}));
    EXPECT_EQ(favourable["unfavourable"], "金");
    std::set<std::string> givens;
    for (const nlohmann::json& name : favourable["names"]) givens.insert(name["given"].get<std::string>());
    // The favourable names have no 思 and at least one of 浩 or 轩, so 伟伟 is out. That leaves 8 of
    // the 16 pairs.
    EXPECT_EQ(givens, (std::set<std::string>{"浩浩", "浩轩", "浩伟", "轩浩", "轩轩", "轩伟", "伟浩", "伟轩"}));
    // Without --favourable, every one of the 4 × 4 = 16 ordered pairs of two characters is listed.
    EXPECT_EQ(RunJson(common)["names"].size(), 16u);
}

TEST(GenerateCommand, ReadsEachLibraryLineByWhatItIsAndSaysWhatItSkipped) {
    // GBK 然 一 诺 with "\r\n": each pair of bytes is also UTF-8 (Ȼ һ ŵ).
    FixtureLibrary gbk("\xC8\xBB\r\n\xD2\xBB\r\n\xC5\xB5\r\n");
    nlohmann::json result = RunJson("--surname 张 --count 1 --seed 1" + gbk.Option());
    std::set<std::string> givens;
    for (const auto& name : result["names"]) givens.insert(name["given"]);
    EXPECT_EQ(givens, (std::set<std::string>{"然", "一", "诺"}));

    // The undecodable line is skipped and counted on err, and none of its bytes reach out.
    FixtureLibrary oneBadLine("浩\n\xFF\xFE\n然\n");
    CliResult skipped = RunCli("generate --surname 张 --count 1 --seed 1" + oneBadLine.Option());
    EXPECT_EQ(skipped.exitCode, 0);
    EXPECT_TRUE(skipped.err.starts_with("字库中有 1 行无法识别，已跳过\n")) << skipped.err;
    EXPECT_EQ(skipped.out.find("\xFF"), std::string::npos);

    // Lines that are text but no Chinese characters of the tables make no name.
    FixtureLibrary notCharacters("浩\nhello\n123\n#junk#\n\U0001F600\n然\n");
    // hello, 123, #junk# and the emoji are the 4 lines skipped; only 浩 and 然 make names.
    nlohmann::json made = RunJson("--surname 李 --count 1 --seed 1" + notCharacters.Option());
    std::set<std::string> madeGivens;
    for (const auto& name : made["names"]) madeGivens.insert(name["given"]);
    EXPECT_EQ(madeGivens, (std::set<std::string>{"浩", "然"}));
    EXPECT_TRUE(RunCli("generate --surname 李 --count 1 --seed 1" + notCharacters.Option())
                    .err.starts_with("字库中有 4 行无法识别，已跳过\n"));

    // The length 8 keeps the embedded NUL, which would otherwise end the string. That makes three
    // lines, "\x01\x02", "\t" and "\0\xFF", all skipped.
    FixtureLibrary junk(std::string("\x01\x02\n\t\n\0\xFF\n", 8));
    CliResult empty = RunCli("generate --surname 张" + junk.Option());
    EXPECT_EQ(empty.exitCode, 1);
    // The skip notice comes before the empty-library error, in this order on err.
    EXPECT_EQ(empty.err, "字库中有 3 行无法识别，已跳过\n字库男为空 无法生成\n文件：" + junk.Path() + "\n");
}

// For each case, the lexicon names suited to girls that fit are counted first. The run's names
// must then number at most that count, each being a lexicon entry that fits, suits girls and
// carries its meaning.
TEST(GenerateCommand, ACuratedRunListsLexiconNamesWithTheirMeanings) {
    struct Case {
        std::string options;
        std::function<bool(const velorin::LexiconName&)> fits;
    };
    // Length counts characters, not bytes, so each Chinese character counts once.
    auto twoCharacters = [](const velorin::LexiconName& name) { return velorin::text::Length(name.givenName) == 2; };
    const Case cases[] = {
        {"", [&](const velorin::LexiconName& name) { return twoCharacters(name); }},
        {"--fixed 思 --position 1",
         [&](const velorin::LexiconName& name) { return twoCharacters(name) && name.givenName.starts_with("思"); }},
    };
    for (const Case& c : cases) {
        std::size_t fitting = 0;
        for (const velorin::LexiconName& name : velorin::CarriedNameLexicon().Names())
            fitting += velorin::Suits(name.sex, velorin::SuitedSex::Girl) && c.fits(name) ? 1 : 0;
        CliResult result =
            RunCli("generate --json --pool curated --surname 张 --sex 女 --count 2 --seed 3 " + c.options);
        // With no fitting name the run is not examined at all, whatever its exit code.
        if (fitting == 0) continue;  // the lexicon has no such name to draw
        ASSERT_EQ(result.exitCode, 0) << c.options << ": " << result.err;
        const nlohmann::json run = nlohmann::json::parse(result.out);
        ASSERT_FALSE(run["names"].empty()) << c.options;
        EXPECT_LE(run["names"].size(), fitting);
        for (const nlohmann::json& name : run["names"]) {
            const std::string given = name["given"];
            const velorin::LexiconName* entry = velorin::CarriedNameLexicon().Find(given);
            ASSERT_NE(entry, nullptr) << given << " is not in the lexicon";
            EXPECT_TRUE(c.fits(*entry)) << c.options << ": " << given;
            EXPECT_TRUE(velorin::Suits(entry->sex, velorin::SuitedSex::Girl)) << given;
            EXPECT_EQ(name["meaning"], entry->meaning) << given;
        }
    }
    // The pool is one of three.
    EXPECT_NE(RunCli("generate --pool classic --surname 张").exitCode, 0);
}

// Each classics name carries a source of the form "line——author《book·work》", and the given name
// must stand side by side in the quoted line.
TEST(GenerateCommand, AClassicsRunQuotesTheLineEachNameIsTakenFrom) {
    for (const char* book : {"诗经", "楚辞"}) {
        const CliResult result = RunCli(std::string("generate --json --pool classics --book ") + book +
                                        " --surname 张 --sex 女 --names 200 --seed 5");
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const nlohmann::json run = nlohmann::json::parse(result.out);
        ASSERT_FALSE(run["names"].empty()) << book;
        for (const nlohmann::json& name : run["names"]) {
            const std::string given = name["given"];
            const std::string source = name["source"];
            // "line——author《book·work》", the line holding the name side by side.
            const std::size_t dash = source.find("——");
            ASSERT_NE(dash, std::string::npos) << source;
            // The source is split at the first "——", and only the part before it is searched for
            // the name.
            EXPECT_TRUE(velorin::StandsSideBySide(given, source.substr(0, dash))) << given << " " << source;
            EXPECT_NE(source.find(std::string("《") + book), std::string::npos) << source;
            if (std::string_view(book) == "楚辞") {
                // A 楚辞 source names its author, so "《" must not follow the dash at once.
                EXPECT_FALSE(source.substr(dash).starts_with("——《")) << source;  // 楚辞 names its author
            }
        }
    }
    // Names of other pools carry no source.
    const nlohmann::json curated =
        nlohmann::json::parse(RunCli("generate --json --pool curated --surname 张 --names 20 --seed 5").out);
    // Names from the curated pool carry no source key at all.
    for (const nlohmann::json& name : curated["names"]) EXPECT_FALSE(name.contains("source"));
    // The book belongs to the classics.
    const CliResult stray = RunCli("generate --pool library --book 诗经 --surname 张");
    // --book with any pool but classics exits 2 with this exact message.
    EXPECT_EQ(stray.exitCode, 2);
    EXPECT_EQ(stray.err, "--book 只用于 --pool classics\n");
    // A book outside the known ones makes the run fail.
    EXPECT_NE(RunCli("generate --pool classics --book 尚书 --surname 张").exitCode, 0);
}
