/*
 * Runs the favourites subcommands against a throwaway SQLite file and checks adding, listing,
 * exporting and removing, the user errors, and what happens to a file that is not a database. A
 * last test checks the PDF and HTML files evaluate writes. The fixture makes a folder named by the
 * process id under the build folder, and Run appends --db pointing into it, so every command in a
 * test shares one file. TearDown deletes the whole folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "CliRunner.h"

namespace {

// A favourites file of the test's own, removed with its folder afterwards.
class FavouritesCommand : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(VELORIN_BINARY_DIR) / ("favourites-test-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    CliResult Run(const std::string& arguments) {
        // The database path is quoted like other arguments with blanks.
        return RunCli("favourites " + arguments + " --db '" + (folder / "favourites.sqlite").string() + "'");
    }
    std::filesystem::path folder;
};

TEST_F(FavouritesCommand, AddListRemoveAndExportWorkOnOneFile) {
    EXPECT_EQ(Run("add --surname 张 --given 浩然 --note '好听, 大气'").out, "已加入收藏：张浩然\n");
    // Adding a name already present still succeeds, with its own message.
    EXPECT_EQ(Run("add --surname 张 --given 浩然").out, "已在收藏中：张浩然\n");
    EXPECT_EQ(Run("add --surname 李 --given 伟 --sex 女 --birth 1990-01-01T05").exitCode, 0);

    const CliResult list = Run("list");
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out.rfind("姓名\t分数\t天格", 0), 0u) << list.out;
    EXPECT_NE(list.out.find("\n张浩然\t"), std::string::npos);
    EXPECT_NE(list.out.find("\t好听, 大气\t"), std::string::npos);
    // The list shows the sex, and the birth moment as "1990-01-01 05:00", for the second entry.
    EXPECT_NE(list.out.find("\t女\t1990-01-01 05:00\t名1字\t"), std::string::npos) << list.out;

    const std::string csv = (folder / "收藏.csv").string();
    ASSERT_EQ(Run("export --csv '" + csv + "'").exitCode, 0);
    const std::string written = ReadAll(csv);
    // The CSV starts with the UTF-8 byte order mark before its header row.
    EXPECT_EQ(written.rfind("\xEF\xBB\xBF姓名,分数,", 0), 0u);
    // A note holding a comma is quoted in the CSV.
    EXPECT_NE(written.find(",\"好听, 大气\","), std::string::npos);

    EXPECT_EQ(Run("remove --name 张浩然").out, "已从收藏中删除：张浩然\n");
    const CliResult again = Run("remove --name 张浩然");
    // Removing a name no longer present exits 1 and names it on err.
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("收藏中没有这个名字：张浩然"), std::string::npos);
    EXPECT_EQ(Run("list").out.find("张浩然"), std::string::npos);
}

TEST_F(FavouritesCommand, UserErrorsAndAnUnusableFile) {
    EXPECT_EQ(Run("add --surname ' ' --given 浩然").exitCode, 1);
    // A sex outside the accepted values exits 2, not 1 as the empty surname does.
    EXPECT_EQ(Run("add --surname 张 --given 浩然 --sex 中").exitCode, 2);
    EXPECT_NE(Run("add --surname 张 --given 浩然 --birth 2020/1/1").err.find("出生日期应写作"), std::string::npos);
    EXPECT_NE(Run("list").err.find("收藏文件不存在："), std::string::npos);  // a file named with --db is not made
    // The failed list must leave no file behind; only the add below creates it.
    EXPECT_FALSE(std::filesystem::exists(folder / "favourites.sqlite"));
    ASSERT_EQ(Run("add --surname 张 --given 浩然").exitCode, 0);
    const std::string missingFolder = (folder / "no" / "such.csv").string();
    // An export into a missing folder gives this exact message on err.
    EXPECT_EQ(Run("export --csv '" + missingFolder + "'").err, "无法写入文件：" + missingFolder + "（文件夹不存在）\n");

    {
        // Overwrites the database with plain text; the block closes the stream so the bytes are on
        // disk before list runs.
        std::ofstream broken(folder / "favourites.sqlite");
        broken << "not a database";
    }
    // list still exits 0 with the unreadable file and reports on err that it kept it under a new
    // name.
    const CliResult listed = Run("list");
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.err.find("已改名保留"), std::string::npos) << listed.err;
    // Exactly one file in the folder must carry the "favourites.sqlite.unusable-" prefix.
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        setAside += entry.path().filename().string().starts_with("favourites.sqlite.unusable-");
    EXPECT_EQ(setAside, 1);
}

// The two output files are named by the process id and removed by hand, since no fixture owns
// them.
TEST(EvaluateCommandFiles, SavesTheReportAsPdfAndHtml) {
    const std::string base = std::string(VELORIN_BINARY_DIR) + "/evaluate-files-" + std::to_string(getpid());
    const CliResult result = RunCli("evaluate --surname 张 --given 伟 --birth 1990-01-01T05 --pdf " + base +
                                    ".pdf --html " + base + ".html");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The PDF must begin with the "%PDF-" header.
    EXPECT_EQ(ReadAll(base + ".pdf").rfind("%PDF-", 0), 0u);
    const std::string html = ReadAll(base + ".html");
    EXPECT_NE(html.find("名字总分（仅供参考）：81"), std::string::npos);  // as evaluate --json says
    // The HTML embeds a PNG as a base64 data URI.
    EXPECT_NE(html.find("data:image/png;base64,"), std::string::npos);
    std::remove((base + ".pdf").c_str());
    std::remove((base + ".html").c_str());
    // A PDF path in a missing folder makes evaluate report that the file cannot be written.
    EXPECT_NE(RunCli("evaluate --surname 张 --given 伟 --pdf /no/such/folder/r.pdf").err.find("无法写入文件"),
              std::string::npos);
}

}  // namespace
