/*
 * Runs the char command and checks its JSON lines and its plain output: one entry per character,
 * with grid, element, traditional form, pinyin and knowledge fields, and fixed placeholder values
 * for characters without data. It also checks that empty or broken text fails, and that a copy of
 * the binary alone in a temporary folder still gives traditional forms.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "JsonLines.h"

TEST(CharCommand, DescribesEachCharacterAsJson) {
    CliResult result = RunCli("char 张宝A --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["element"], "火");
    EXPECT_EQ(objects[0]["traditional"], "張");
    EXPECT_EQ(objects[0]["pinyin"], "zhāng");
    EXPECT_EQ(objects[1]["grid"], 20);
    EXPECT_EQ(objects[1]["traditional"], "寶");
    // A character with no table entry gets grid -1, kangxi and fallback 0, an empty element and
    // pinyin, null knowledge fields and an empty readings array. Its traditional form is the
    // character itself.
    EXPECT_EQ(objects[2], nlohmann::json({{"char", "A"},
                                          {"grid", -1},
                                          {"kangxi", 0},
                                          {"fallback", 0},
                                          {"element", ""},
                                          {"traditional", "A"},
                                          {"pinyin", ""},
                                          {"meaning", nullptr},
                                          {"sex", nullptr},
                                          {"level", nullptr},
                                          {"readings", nlohmann::json::array()}}));
}

TEST(CharCommand, JsonCarriesWhatTheKnowledgeSays) {
    CliResult result = RunCli("char 浩然囍 --json");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto objects = JsonLines(result.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["meaning"], "水势盛大，引申为广大、豪迈");
    EXPECT_EQ(objects[0]["sex"], "男");
    EXPECT_EQ(objects[0]["level"], 1);
    EXPECT_EQ(objects[0]["readings"], nlohmann::json({"hào"}));
    EXPECT_EQ(objects[1]["sex"], "通");
    EXPECT_FALSE(objects[1]["meaning"].get<std::string>().empty());
    // Outside the knowledge and the table: nothing is made up.
    EXPECT_TRUE(objects[2]["meaning"].is_null());
    EXPECT_TRUE(objects[2]["level"].is_null());
    EXPECT_EQ(objects[2]["readings"], nlohmann::json::array());
}

TEST(CharCommand, PrintsOneLinePerCharacter) {
    CliResult result = RunCli("char 干");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "char=干 grid=13 kangxi=13 fallback=3 element=木 traditional=幹 pinyin=gàn\n");
}

TEST(CharCommand, RejectsEmptyAndBrokenText) {
    // The arguments reach the program as an empty string and as the bytes printf writes from octal
    // escapes. Each must fail with exit code 1, with a message on stderr and nothing on stdout.
    for (const char* argument : {"''", "\"$(printf '\\345\\256')\""}) {
        SCOPED_TRACE(argument);
        CliResult result = RunCli(std::string("char ") + argument);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_FALSE(result.err.empty());
    }
}

TEST(CharCommand, NeedsNoFileBesideTheProgram) {
    // A program copied alone still knows every traditional form: the tables
    // are carried inside it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velorin-bare-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(VELORIN_BINARY_DIR) / "velorin-cli", folder / "velorin-cli",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string out = (folder / "out.json").string();
    const std::string command = (folder / "velorin-cli").string() + " char 宝 --json >" + out;
    // std::system returns the shell's status; zero means the copied binary ran and exited with 0.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto objects = JsonLines(ReadAll(out));
    // The folder is removed before the size assertion, so a failing assertion, which returns from
    // the test, does not leave it behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]["traditional"], "寶");
    EXPECT_EQ(objects[0]["grid"], 20);
}
