/*
 * Checks SaveWholeFile, which returns no value on success and a SaveFailure otherwise. The fixture
 * makes a per-process temporary folder, and TearDown clears any injected write function before
 * removing the folder. The cases cover a new file and a replaced one that keeps its permissions,
 * writing through a link, refusing targets that are not regular files, and failures part-way that
 * leave the old file unchanged with no stray temporary file. Those failures come from an injected
 * write function or a small real disk. SystemErrorReason turns errno values into Chinese reasons.
 */
#include "platform/FileSave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../SmallDisk.h"

namespace velorin {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void Write(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// The names in a folder: a failed save leaves no temporary file behind.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    // Names are sorted so comparisons do not depend on directory iteration order.
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FileSave : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps test runs in separate processes from sharing a
        // folder.
        folder = fs::temp_directory_path() / ("velorin-save-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        // An empty function restores normal writing, so a test that fails with a hook set cannot
        // pass it on to the next test.
        SetFileWriteForTests({});
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(FileSave, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    const fs::path target = folder / "报告.csv";
    ASSERT_FALSE(SaveWholeFile(target.string(), "first"));
    EXPECT_EQ(Content(target), "first");
    // An unusual mode (owner read/write, group read) lets the test tell that the replacement
    // carried the old permissions over.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(SaveWholeFile(target.string(), std::string(100000, 'x')));
    EXPECT_EQ(Content(target), std::string(100000, 'x'));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the target is left, so the save left nothing else behind.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"报告.csv"});
}

TEST_F(FileSave, WritesThroughALinkToARegularFileAndKeepsTheLink) {
    Write(folder / "real.html", "old");
    fs::create_symlink(folder / "real.html", folder / "link.html");
    ASSERT_FALSE(SaveWholeFile((folder / "link.html").string(), "new"));
    // The link itself must still be a link, with the new bytes landing in the file it points to.
    EXPECT_TRUE(fs::is_symlink(folder / "link.html"));
    EXPECT_EQ(Content(folder / "real.html"), "new");
}

TEST_F(FileSave, RefusesATargetThatIsNoRegularFileAndLeavesItAsItIs) {
    fs::create_directory(folder / "folder.pdf");
    fs::create_symlink(folder / "nowhere", folder / "dangling.pdf");
    // A directory, a character device and a dangling link are each refused with the same reason.
    for (const std::string& target : {(folder / "folder.pdf").string(), std::string("/dev/null"),
                                     (folder / "dangling.pdf").string()}) {
        SCOPED_TRACE(target);
        const std::optional<SaveFailure> failure = SaveWholeFile(target, "report");
        ASSERT_TRUE(failure);
        EXPECT_EQ(SaveFailureReason(*failure), "不是普通文件");
    }
    // Afterwards /dev/null is still a character device, and the dangling link was not followed to
    // create its missing target.
    struct stat device {};
    ASSERT_EQ(stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.pdf"));
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

TEST_F(FileSave, AFailureOnTheWayLeavesTheOldFileByteForByte) {
    const fs::path target = folder / "收藏.csv";
    Write(target, "the old favourites");
    // The disk fills after 10 bytes; a missing folder; a name too long.
    SetFileWriteForTests([written = std::size_t{0}](int descriptor, const char* bytes, std::size_t size) mutable {
        const std::size_t room = written < 10 ? 10 - written : 0;
        if (room == 0) return errno = ENOSPC, -1L;
        written += std::min(room, size);
        return static_cast<long>(write(descriptor, bytes, std::min(room, size)));
    });
    std::optional<SaveFailure> failure = SaveWholeFile(target.string(), std::string(5000, 'n'));
    ASSERT_TRUE(failure);
    EXPECT_EQ(SaveFailureReason(*failure), "磁盘已满");
    // The hook is cleared so the later saves below fail only for their own reasons.
    SetFileWriteForTests({});
    EXPECT_EQ(Content(target), "the old favourites");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"收藏.csv"});

    failure = SaveWholeFile((folder / "missing" / "a.csv").string(), "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(SaveFailureReason(*failure), "文件夹不存在");
    // A single name of 300 characters is longer than the file system allows.
    failure = SaveWholeFile((folder / std::string(300, 'n')).string(), "x");
    ASSERT_TRUE(failure);
    EXPECT_EQ(SaveFailureReason(*failure), "文件名过长");
}

TEST(FileSaveOnAFullDisk, LeavesTheOldFileAndNoTemporaryFile) {
    SmallDisk disk;
    // Mounting the small disk needs root, so without it the test is skipped rather than failed.
    if (!disk.Mounted()) GTEST_SKIP() << "a small disk needs root";
    const std::string target = disk.Path("report.pdf");
    const std::string old(20000, 'o');
    ASSERT_FALSE(SaveWholeFile(target, old));
    // 0, 5 and 28 pages of 4096 bytes are left free, all less than the 200000 bytes needed, so the
    // write runs out of room at different points.
    for (std::size_t left : {0, 5 * 4096, 28 * 4096}) {
        SCOPED_TRACE(left);
        disk.Fill(left);
        const std::optional<SaveFailure> failure = SaveWholeFile(target, std::string(200000, 'n'));
        ASSERT_TRUE(failure);
        EXPECT_EQ(SaveFailureReason(*failure), "磁盘已满");
        EXPECT_EQ(Content(target), old);
        // Only the filler and the target remain. The filler is removed after each case so the next
        // Fill starts from an empty disk.
        EXPECT_EQ(Names(fs::path(target).parent_path()), (std::vector<std::string>{".filler", "report.pdf"}));
        fs::remove(disk.Path(".filler"));
    }
}

TEST(SystemErrorReason, SaysWhyInChinese) {
    EXPECT_EQ(SystemErrorReason(EACCES), "没有写入权限");
    EXPECT_EQ(SystemErrorReason(EROFS), "磁盘只读");
    EXPECT_EQ(SystemErrorReason(EDQUOT), "磁盘已满");
    // An errno with no known reason gives a generic text that carries the number.
    EXPECT_EQ(SystemErrorReason(12345), "系统错误 12345");
}

}  // namespace
}  // namespace velorin
