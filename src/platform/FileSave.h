#pragma once
// Writes a whole file so that the old one can never be lost: the content goes
// into a new file beside the target, is flushed to the disk and checked, and
// only then takes the target's name. Whatever fails on the way leaves the old
// file byte for byte as it was.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

struct SaveFailure {
    int systemError = 0;      // errno of the step that failed; 0 with notRegularFile
    bool notRegularFile = false;  // the target exists and is a folder, a device or the like
};

// Nothing when the file now holds exactly `content`. A symbolic link to a
// regular file is written through: the link stays and its file is replaced.
std::optional<SaveFailure> SaveWholeFile(const std::string& path, std::string_view content);

// The reason of a failure as a short Chinese phrase: "磁盘已满", "不是普通文件" …
std::string SaveFailureReason(const SaveFailure& failure);

// Why a system call failed, as a short Chinese phrase.
std::string SystemErrorReason(int systemError);

// Stands in for write(2) in every save while it is set: the tests' way to
// make a disk full without a full disk. Empty restores write(2).
using FileWrite = std::function<long(int descriptor, const char* bytes, std::size_t size)>;
void SetFileWriteForTests(FileWrite write);

}  // namespace velorin
