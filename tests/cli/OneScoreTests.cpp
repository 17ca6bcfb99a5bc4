#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "CliRunner.h"

// A name listed by a run has the same score on the command line: `score`
// with how it was made, and `evaluate` for a name made without a fixed
// character. A few names of each kind, since every one starts a program.
TEST(OneScore, ListedNamesScoreAlikeWithScoreAndEvaluate) {
    struct Run {
        const char* options;  // of generate
        const char* birth;
        const char* fixed;  // the --fixed and --position options of score, or ""
    } runs[] = {
        {"--count 1", "2016-05-05T05", ""},
        {"--count 2", "1952-08-10T01", ""},
        {"--count 3", "1965-06-15T12", ""},
        {"--count 2 --fixed 德 --position 2", "2023-04-01T23", "--fixed 德 --position 2"},
        {"--count 3 --fixed 德 --position 1", "1990-01-01T05", "--fixed 德 --position 1"},
    };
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
            const std::string common = " --surname 张 --given " + given + " --birth " + run.birth;
            CliResult scored = RunCli("score --json" + common + " " + run.fixed);
            ASSERT_EQ(scored.exitCode, 0) << given << scored.err;
            EXPECT_EQ(nlohmann::json::parse(scored.out)["score"], listed) << run.options << " " << given;
            if (std::string(run.fixed).empty()) {
                CliResult evaluated = RunCli("evaluate --json" + common);
                ASSERT_EQ(evaluated.exitCode, 0) << given << evaluated.err;
                EXPECT_EQ(nlohmann::json::parse(evaluated.out)["score"], listed) << run.options << " " << given;
            }
        }
    }
}
