/*
 * Drives the program's sources command through RunCli and checks its plain and JSON output. The
 * best line for a pair must come first, and an unknown pair still exits 0 with a message and an
 * empty array. A key of other than one or two characters exits 1, and chosen lines must come from
 * the expected book while lines that turn a pair's meaning are left out.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CliRunner.h"

TEST(SourcesCommand, PrintsTheLinesOfAPairBestFirst) {
    CliResult result = RunCli("sources 子衿");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // rfind with position 0 is a prefix test: the first printed line must be exactly this
    // quotation, and more lines may follow it.
    EXPECT_EQ(result.out.rfind("青青子衿，悠悠我心。——《诗经·郑风·子衿》\n", 0), 0u) << result.out;

    result = RunCli("sources 思远 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json sources = nlohmann::json::parse(result.out);
    EXPECT_EQ(sources["key"], "思远");
    ASSERT_FALSE(sources["sources"].empty());
    EXPECT_NE(sources["sources"][0]["line"].get<std::string>().find("思"), std::string::npos);
}

TEST(SourcesCommand, SaysSoWhenThereIsNone) {
    // A pair without a source is no error: exit code 0, the message on stdout, and in JSON an
    // empty array rather than a missing field.
    CliResult result = RunCli("sources 龘龘");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "未找到“龘龘”的出处\n");
    EXPECT_EQ(nlohmann::json::parse(RunCli("sources 龘龘 --json").out)["sources"], nlohmann::json::array());
}

TEST(SourcesCommand, TakesOneOrTwoCharacters) {
    // The shell quotes deliver an empty key and a lone space as real arguments; three characters
    // is one too many.
    for (const char* key : {"''", "子衿明", "' '"}) {
        CliResult result = RunCli(std::string("sources ") + key);
        EXPECT_EQ(result.exitCode, 1) << key;
        EXPECT_EQ(result.err, "请输入一个或两个汉字\n") << key;
    }
}

TEST(SourcesCommand, QuotesTheLineAParentKnowsAndNoneThatTurnsTheMeaning) {
    EXPECT_EQ(RunCli("sources 修远").out.rfind("路曼曼（或漫漫）其修远兮，吾将上下而求索。——屈原《楚辞·离骚》\n", 0), 0u);
    const nlohmann::json haoran = nlohmann::json::parse(RunCli("sources 浩然 --json").out);
    ASSERT_FALSE(haoran["sources"].empty());
    EXPECT_EQ(haoran["sources"][0]["book"], "孟子");
    // find returning npos proves the line holding 致远恐泥 is quoted nowhere in the output.
    EXPECT_EQ(RunCli("sources 致远").out.find("致远恐泥"), std::string::npos);
    EXPECT_EQ(RunCli("sources 乐江").out.find("哀郢"), std::string::npos);
}
