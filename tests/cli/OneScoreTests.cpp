/*
 * Checks that the score generate lists for each name equals what score, evaluate and favourites
 * list report for the same surname, given name, birth moment and fixed character. Six runs vary
 * the birth moment, the count of given characters and the fixed position. Both commands re-score
 * each listed name, and the first name of each run is added to one favourites database and sought
 * in the listing. A second test checks that a fixed character not at its stated position fails all
 * three commands with exit code 1 and one message.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "CliRunner.h"

// A name listed by a run has the same score on the command line: `score`,
// `evaluate` and the favourites, each told how it was made. A few names of
// each kind, since every one starts a program.
TEST(OneScore, ListedNamesScoreAlikeWithScoreEvaluateAndTheFavourites) {
    // fixed repeats the --fixed and --position part of options so the re-scoring commands see the
    // same fixed character generate did; runs without one leave it empty.
    struct Run {
        const char* options;  // of generate
        const char* birth;
        const char* fixed;  // the --fixed and --position options of the other commands, or ""
    } runs[] = {
        {"--count 1", "2016-05-05T05", ""},
        {"--count 2", "1952-08-10T01", ""},
        {"--count 3", "1965-06-15T12", ""},
        {"--count 2 --fixed 德 --position 2", "2023-04-01T23:30", "--fixed 德 --position 2"},
        {"--count 3 --fixed 德 --position 1", "1990-01-01T05", "--fixed 德 --position 1"},
        {"--count 3 --fixed 德 --position 2", "1870-03-03T03", "--fixed 德 --position 2"},
    };
    const std::filesystem::path database =
        std::filesystem::path(VELORIN_BINARY_DIR) / ("one-score-" + std::to_string(getpid()) + ".sqlite");
    for (const Run& run : runs) {
        CliResult generated = RunCli(std::string("generate --json --surname 张 --names 3 --seed 9 --birth ") +
                                     run.birth + " " + run.options);
        ASSERT_EQ(generated.exitCode, 0) << run.options << generated.err;
        const nlohmann::json names = nlohmann::json::parse(generated.out)["names"];
        ASSERT_FALSE(names.empty()) << run.options;
        for (const nlohmann::json& name : names) {
            const std::string given = name["given"];
            const int listed = name["score"];
            EXPECT_LE(listed, 100) << given;
            const std::string common = " --surname 张 --given " + given + " --birth " + run.birth + " " + run.fixed;
            for (const char* command : {"score --json", "evaluate --json"}) {
                CliResult scored = RunCli(command + common);
                ASSERT_EQ(scored.exitCode, 0) << command << given << scored.err;
                const nlohmann::json result = nlohmann::json::parse(scored.out);
                // One command's JSON nests the number under score.total and the other gives it as
                // score itself; the check accepts either shape.
                const nlohmann::json& score = result["score"].is_object() ? result["score"]["total"] : result["score"];
                EXPECT_EQ(score, listed) << command << run.options << " " << given;
            }
        }
        // The favourites list the score in their second column.
        const std::string given = names.front()["given"];
        // Single quotes keep a path with spaces as one shell word.
        const std::string db = " --db '" + database.string() + "'";
        ASSERT_EQ(RunCli("favourites add --surname 张 --given " + given + " --birth " + run.birth + " " + run.fixed + db)
                      .exitCode,
                  0);
        const CliResult list = RunCli("favourites list" + db);
        // A leading newline and tabs on both sides pin the match to the name column followed by
        // the score column, not to a substring elsewhere in the listing.
        EXPECT_NE(list.out.find("\n张" + given + "\t" + std::to_string(names.front()["score"].get<int>()) + "\t"),
                  std::string::npos)
            << run.options << list.out;
    }
    std::filesystem::remove(database);
}

TEST(OneScore, AFixedCharacterMustStandWhereItIsSaid) {
    // The store path cannot exist, yet the position message is still expected, so this error must
    // come before any error about the store.
    for (const char* command : {"score", "evaluate", "favourites add --db /nonexistent/favourites.sqlite"}) {
        // 然 is the second character of 浩然, so --position 1 names the wrong place.
        CliResult result = RunCli(std::string(command) + " --surname 张 --given 浩然 --fixed 然 --position 1");
        EXPECT_EQ(result.exitCode, 1) << command;
        EXPECT_NE(result.err.find("辈分字“然”不是名字的第1个字"), std::string::npos) << command << result.err;
    }
}
