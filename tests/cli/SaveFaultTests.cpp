// What the command line does when a save or the favourites store meets a
// fault: a full disk, a device, a lock held by another program, a file of a
// newer version, a symbolic link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../SmallDisk.h"
#include "CliRunner.h"

namespace {

namespace fs = std::filesystem;

// What the command said last: Qt may warn before it (XDG_RUNTIME_DIR).
std::string LastLine(const std::string& text) {
    // Searching back from the second-to-last character skips the final newline. For "warn\nmsg\n"
    // the size is 9, the search starts at 7 and finds 4, and "msg\n" is returned. Text without a
    // newline is returned whole.
    const std::size_t start = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
    return start == std::string::npos ? text : text.substr(start + 1);
}

// Binary mode writes the content byte for byte; the temporary stream closes and flushes at the end
// of the statement.
void Write(const std::string& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    // Sorted, so comparisons with expected lists do not depend on directory order.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs Python's sqlite3 on the file, as another program that opens it would.
void Sqlite(const std::string& path, const std::string& statements) {
    // executescript runs every statement, and the commit puts the change on disk before the test
    // goes on.
    const std::string command = "python3 -c 'import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.executescript(sys.argv[2]); "
                                "c.commit()' '" + path + "' \"" + statements + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

class Faults : public ::testing::Test {
protected:
    // The process id keeps concurrent runs apart; each test gets a fresh folder and a db path
    // inside it that does not exist yet.
    void SetUp() override {
        folder = fs::path(VELORIN_BINARY_DIR) / ("faults-test-" + std::to_string(getpid()));
        fs::create_directories(folder);
        db = (folder / "favourites.sqlite").string();
    }
    // remove_all takes the store, its side files and anything else a test left in the folder.
    void TearDown() override { fs::remove_all(folder); }
    CliResult Favourites(const std::string& arguments, const std::string& at) {
        // Single quotes keep the store path one shell word.
        return RunCli("favourites " + arguments + " --db '" + at + "'");
    }
    fs::path folder;
    std::string db;
};

TEST_F(Faults, EverySaveOnAFullDiskFailsWithTheReasonAndLeavesTheOldFile) {
    SmallDisk disk;
    // Without root the small disk cannot be mounted, and the test is skipped rather than failed.
    if (!disk.Mounted()) GTEST_SKIP() << "a small disk needs root";
    // Long notes make the CSV file larger than the room left.
    for (const char* given : {"浩然", "德明"})
        ASSERT_EQ(Favourites("add --surname 张 --given " + std::string(given) + " --note " + std::string(100000, 'n'), db).exitCode, 0);
    // The store stays in the test folder, off the small disk, so only the saved files meet the
    // full disk.
    const std::string pdf = disk.Path("report.pdf"), html = disk.Path("report.html"), csv = disk.Path("kept.csv");
    // Known content in each target lets the test show that a failed save leaves the old file
    // untouched.
    for (const std::string& old : {pdf, html, csv}) Write(old, "what was saved before");
    struct Save {
        std::string arguments, target;
    } saves[] = {
        {"evaluate --surname 张 --given 伟 --pdf " + pdf, pdf},
        {"evaluate --surname 张 --given 伟 --html " + html, html},
        {"favourites export --db " + db + " --csv " + csv, csv},
    };
    // Full, and with a few pages left: a write fails part of the way.
    for (std::size_t left : {0, 5 * 4096}) {
        // The filler from the previous pass is removed at the end of the loop, so each pass fills
        // the disk anew.
        disk.Fill(left);
        for (const Save& save : saves) {
            SCOPED_TRACE(save.arguments + " with " + std::to_string(left) + " bytes left");
            const CliResult result = RunCli(save.arguments);
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(LastLine(result.err), "无法写入文件：" + save.target + "（磁盘已满）\n");
            EXPECT_EQ(ReadAll(save.target), "what was saved before");
        }
        // Only the filler and the three old files remain: a failed save leaves no partial or
        // temporary file beside its target.
        EXPECT_EQ(Names(fs::path(pdf).parent_path()),
                  (std::vector<std::string>{".filler", "kept.csv", "report.html", "report.pdf"}));
        // Frees the disk so the next pass starts from the same state.
        fs::remove(disk.Path(".filler"));
    }
}

TEST_F(Faults, AddingOnAFullDiskFailsAndTheStoreIsNeitherRenamedNorEmptied) {
    SmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "a small disk needs root";
    const std::string store = disk.Path("favourites.sqlite");
    // This time the store is on the small disk and is made while there is still room.
    ASSERT_EQ(Favourites("add --surname 张 --given 浩然", store).exitCode, 0);
    disk.Fill();
    const std::string note(100000, 'n');
    const CliResult added = Favourites("add --surname 张 --given 德明 --note " + note, store);
    EXPECT_EQ(added.exitCode, 1);
    EXPECT_NE(added.err.find("磁盘已满"), std::string::npos) << added.err;
    EXPECT_NE(added.err.find(store), std::string::npos) << added.err;
    // A second attempt also fails the same way instead of finding the store set aside after the
    // first failure.
    const CliResult again = Favourites("add --surname 张 --given 德明 --note " + note, store);
    EXPECT_EQ(again.exitCode, 1);
    fs::remove(disk.Path(".filler"));
    // No file name holds unusable, so the failure did not move the store aside.
    for (const std::string& name : Names(fs::path(store).parent_path()))
        EXPECT_EQ(name.find("unusable"), std::string::npos) << name;
    const CliResult list = Favourites("list", store);
    EXPECT_EQ(list.exitCode, 0);
    // The earlier favourite survives and the failed add left no row.
    EXPECT_NE(list.out.find("\n张浩然\t"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("德明"), std::string::npos);
}

TEST_F(Faults, ADeviceOrFolderIsNeverReplacedByASave) {
    ASSERT_EQ(Favourites("add --surname 张 --given 浩然", db).exitCode, 0);
    // A folder named like a CSV file is a second target that is not a regular file.
    fs::create_directory(folder / "folder.csv");
    const std::string folderCsv = (folder / "folder.csv").string();
    struct Save {
        std::string arguments, target;
    } saves[] = {
        {"evaluate --surname 张 --given 伟 --pdf /dev/null", "/dev/null"},
        {"evaluate --surname 张 --given 伟 --html /dev/null", "/dev/null"},
        {"favourites export --db " + db + " --csv /dev/null", "/dev/null"},
        {"favourites export --db " + db + " --csv " + folderCsv, folderCsv},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.arguments);
        const CliResult result = RunCli(save.arguments);
        EXPECT_EQ(result.exitCode, 1);
        // Each message names its own target and the reason; afterwards /dev/null must still be a
        // character device and the folder still a folder.
        EXPECT_EQ(LastLine(result.err), "无法写入文件：" + save.target + "（不是普通文件）\n");
    }
    struct stat device {};
    ASSERT_EQ(stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    EXPECT_TRUE(fs::is_directory(folder / "folder.csv"));
}

TEST_F(Faults, AStoreThatIsNotDamagedIsLeftWhereItIsAndTheCommandFails) {
    ASSERT_EQ(Favourites("add --surname 张 --given 浩然", db).exitCode, 0);
    const std::string newer = (folder / "newer.sqlite").string();
    fs::copy_file(db, newer);
    // user_version 2 is set through an outside sqlite3 connection, and the command reads it as a
    // store from a newer program.
    Sqlite(newer, "PRAGMA user_version=2;");
    fs::create_symlink(db, folder / "link.sqlite");
    const std::string link = (folder / "link.sqlite").string();
    // The typo folder does not exist either, so both the store and its folder are missing.
    const std::string missing = (folder / "typo" / "favourites.sqlite").string();
    // A snapshot taken before the cases, so the test can show that no case creates, moves or
    // deletes a file.
    const std::vector<std::string> before = Names(folder);
    struct Case {
        std::string arguments, at, message;
    } cases[] = {
        {"add --surname 张 --given 德明", newer, "收藏文件来自更新版本的程序，请升级后使用：" + newer},
        {"list", newer, "收藏文件来自更新版本的程序，请升级后使用：" + newer},
        {"add --surname 张 --given 德明", link, "收藏文件是符号链接，为安全起见没有打开：" + link},
        {"list", missing, "收藏文件不存在：" + missing},
        {"export --csv " + (folder / "x.csv").string(), missing, "收藏文件不存在：" + missing},
        {"remove --name 张浩然", missing, "收藏文件不存在：" + missing},
        {"list", folder.string(), "无法打开收藏文件：" + folder.string() + "（不是普通文件）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments + " on " + c.at);
        const CliResult result = Favourites(c.arguments, c.at);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.message + "\n");
    }
    // Not even the missing store or the x.csv export was created.
    EXPECT_EQ(Names(folder), before);
}

TEST_F(Faults, ALockHeldLongerThanTheWaitFailsAddAndRemoveWithTheReason) {
    ASSERT_EQ(Favourites("add --surname 张 --given 浩然", db).exitCode, 0);
    // Another program holds the write lock for longer than velorin-cli waits.
    const std::string ready = (folder / "locked").string();
    // BEGIN IMMEDIATE takes SQLite's write lock at once; the holder then creates the ready file
    // and sleeps 30 seconds, while the shell runs it in the background and saves its pid.
    const std::string holder = "python3 -c 'import sqlite3,sys,time; c=sqlite3.connect(sys.argv[1], isolation_level=None); "
                               "c.execute(\"BEGIN IMMEDIATE\"); open(sys.argv[2], \"w\").close(); time.sleep(30)' '" +
                               db + "' '" + ready + "' & echo $! > '" + ready + ".pid'";
    ASSERT_EQ(std::system(holder.c_str()), 0);
    while (!fs::exists(ready)) usleep(10000);
    // Add and remove must both fail with this read-only message, naming the store and the reason.
    const std::string readOnly = "收藏文件只能查看，不能修改：" + db + "（收藏文件正被其他程序使用）\n";
    const CliResult added = Favourites("add --surname 张 --given 德明", db);
    EXPECT_EQ(added.exitCode, 1);
    EXPECT_EQ(added.err, readOnly);
    const CliResult removed = Favourites("remove --name 张浩然", db);
    EXPECT_EQ(removed.exitCode, 1);
    EXPECT_EQ(removed.err, readOnly);
    const CliResult listed = Favourites("list", db);  // reading goes on beside the writer
    EXPECT_NE(listed.out.find("\n张浩然\t"), std::string::npos) << listed.err;
    // Ends the holder so it does not outlive the test.
    std::system(("kill $(cat '" + ready + ".pid')").c_str());
    // The -shm and -wal files show the store uses SQLite's write-ahead log, the mode in which the
    // read above goes on during another connection's write; TearDown removes the rest.
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"favourites.sqlite", "favourites.sqlite-shm",
                                                       "favourites.sqlite-wal", "locked", "locked.pid"}));
}

}  // namespace
