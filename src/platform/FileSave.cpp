/*
 * Saves a whole file by writing a uniquely named hidden file beside the target and renaming it
 * over the target. SaveWholeFile resolves the target (following a link to its regular file),
 * creates the temporary exclusively, copies mode and owner, writes through WriteSome (which the
 * test hook may redirect), checks the size, syncs, closes and renames, then syncs the folder. Any
 * failure up to and including the rename removes the temporary and returns the first error.
 * SystemErrorReason and SaveFailureReason turn a failure into a short phrase.
 */
#include "platform/FileSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "text/IntegerText.h"

namespace velorin {

namespace {

// A function-local static, so the hook exists before its first use; it starts empty.
FileWrite& WriteOverride() {
    static FileWrite write;
    return write;
}

long WriteSome(int descriptor, const char* bytes, std::size_t size) {
    // An empty std::function tests false, so write(2) is called.
    if (const FileWrite& write = WriteOverride()) return write(descriptor, bytes, size);
    return ::write(descriptor, bytes, size);
}

// Tries a few names before giving up on a folder full of leftovers.
constexpr int kTemporaryNameAttempts = 32;

// A name that only this save uses, hidden beside the target:
// ".report.pdf.part-3f9a0c1d".
std::string TemporaryName(const std::filesystem::path& target) {
    // Seeded once per process from std::random_device and shared by every later save.
    static std::mt19937_64 random{std::random_device{}()};
    constexpr char kHex[] = "0123456789abcdef";
    std::string suffix;
    // Twelve hex digits from the low 48 bits of one draw, lowest digit first.
    for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4) suffix += kHex[bits & 15];
    // The hidden name sits in the target's own folder, so the later rename stays within one file
    // system.
    return (target.parent_path() / ("." + target.filename().string() + ".part-" + suffix)).string();
}

// The file a save replaces: the target itself, or the regular file a
// symbolic link at the target leads to.
struct Target {
    std::string path;
    // Set only when the target already exists; its mode and owner are copied to the new file.
    std::optional<struct stat> existing;
};

std::optional<SaveFailure> ResolveTarget(const std::string& path, Target& target) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Any error other than "not there", such as EACCES on a parent folder, is returned as it
        // is.
        if (errno != ENOENT) return SaveFailure{errno};
        struct stat link {};
        // A link that leads nowhere would be replaced by the file, not followed.
        if (::lstat(path.c_str(), &link) == 0) return SaveFailure{0, true};
        target.path = path;
        return std::nullopt;
    }
    // Folders, devices and pipes are refused.
    if (!S_ISREG(status.st_mode)) return SaveFailure{0, true};
    // realpath resolves every link, so the rename replaces the linked file and leaves the link;
    // unique_ptr frees the buffer realpath allocated.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return SaveFailure{errno};
    target.path = real.get();
    target.existing = status;
    return std::nullopt;
}

std::optional<SaveFailure> WriteAll(int descriptor, std::string_view content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const long count = WriteSome(descriptor, content.data() + written, content.size() - written);
        // An interrupted write is tried again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return SaveFailure{errno};
        // A write that takes no bytes is reported as a full disk, so the loop cannot spin.
        if (count == 0) return SaveFailure{ENOSPC};
        written += static_cast<std::size_t>(count);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return SaveFailure{errno};
    // The new file was created empty, so its size must equal the bytes handed over.
    if (static_cast<std::size_t>(status.st_size) != content.size()) return SaveFailure{EIO};
    return std::nullopt;
}

// Makes the rename itself last; a folder that cannot be synced has still
// been renamed in, so a failure here is not the save's.
void SyncFolder(const std::string& folder) {
    // O_DIRECTORY makes the open fail on anything that is not a folder.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::optional<SaveFailure> SaveWholeFile(const std::string& path, std::string_view content) {
    Target target;
    if (auto failure = ResolveTarget(path, target)) return failure;

    std::string temporary;
    int descriptor = -1;
    // At most 32 names; the loop stops at the first name that opens.
    for (int attempt = 0; attempt < kTemporaryNameAttempts && descriptor < 0; ++attempt) {
        temporary = TemporaryName(target.path);
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name clash tries another name; every other error ends the save.
        if (descriptor < 0 && errno != EEXIST) return SaveFailure{errno};
    }
    // All 32 names were taken.
    if (descriptor < 0) return SaveFailure{EEXIST};

    std::optional<SaveFailure> failure;
    if (target.existing) {
        // The new file keeps the old one's permissions and, where allowed, its owner.
        if (::fchmod(descriptor, target.existing->st_mode & 07777) != 0) failure = SaveFailure{errno};
        // A refused owner change is ignored and errno cleared; the save goes on.
        if (::fchown(descriptor, target.existing->st_uid, target.existing->st_gid) != 0) errno = 0;
    }
    if (!failure) failure = WriteAll(descriptor, content);
    if (!failure && ::fsync(descriptor) != 0) failure = SaveFailure{errno};
    // close runs even after a failure so the descriptor is released; its error counts only when
    // nothing failed before.
    if (::close(descriptor) != 0 && !failure) failure = SaveFailure{errno};
    if (!failure && ::rename(temporary.c_str(), target.path.c_str()) != 0) failure = SaveFailure{errno};
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // The folder of the resolved file is synced, not that of a link pointing to it.
    SyncFolder(std::filesystem::path(target.path).parent_path().string());
    return std::nullopt;
}

std::string SystemErrorReason(int systemError) {
    switch (systemError) {
        case ENOSPC:
        // A full quota reads the same as a full disk.
        case EDQUOT: return "磁盘已满";
        case EACCES:
        case EPERM: return "没有写入权限";
        case EROFS: return "磁盘只读";
        case ENOENT: return "文件夹不存在";
        case ENOTDIR: return "路径中有一项不是文件夹";
        case EISDIR: return "是一个文件夹";
        case ENAMETOOLONG: return "文件名过长";
        case ELOOP: return "符号链接层数过多";
        case EIO: return "读写出错";
        case EFBIG: return "文件过大";
        case ENOMEM: return "内存不足";
        case EMFILE:
        case ENFILE: return "打开的文件过多";
        case EBUSY:
        case ETXTBSY: return "文件正被使用";
        // SaveWholeFile returns EEXIST after running out of temporary names, hence this phrase.
        case EEXIST: return "无法建立临时文件";
        default: return "系统错误 " + text::IntegerText(systemError);
    }
}

std::string SaveFailureReason(const SaveFailure& failure) {
    // notRegularFile comes first; systemError is 0 in that case.
    return failure.notRegularFile ? "不是普通文件" : SystemErrorReason(failure.systemError);
}

// Replaces the hook for every later save; an empty function brings back write(2).
void SetFileWriteForTests(FileWrite write) { WriteOverride() = std::move(write); }

}  // namespace velorin
