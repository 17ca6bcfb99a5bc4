/*
 * Finds the program's folders and reads files. UptimeMilliseconds reads the boot clock;
 * RunDirectory takes the folder of /proc/self/exe. UserDataFolder, InstalledDataFolder and
 * DataFolders build the search list that FindDataFile walks in order. ReadWholeFile and
 * ReadFileInPieces both go through CheckFile, so missing, non-regular and too-large files are told
 * apart before any file is opened.
 */
#include "platform/System.h"

#include <pwd.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// VELORIN_INSTALLED_DATA_FROM_BIN, the installed data folder relative to the
// installed programs ("../share/velorin"), comes from the install layout
// (cmake/Install.cmake).

namespace velorin {

std::uint64_t UptimeMilliseconds() {
    timespec now{};
    // CLOCK_BOOTTIME also counts time spent suspended; when it fails, the steady clock is used,
    // whose start point is left to the library.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    }
    // Nanoseconds are truncated: 12 s and 345678901 ns give 12345.
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec / 1000000);
}

std::string RunDirectory() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Falls back to the working directory; if that fails too, the error leaves an empty path and
    // so an empty string.
    if (error) return std::filesystem::current_path(error).string();
    // The parent of the executable's path carries no trailing separator.
    return executable.parent_path().string();
}

namespace {

constexpr std::string_view kProgramFolderName = "velorin";

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the password database is asked instead.
    if (home != nullptr && *home != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A relative XDG_DATA_HOME is ignored, as is an unset one.
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const std::string home = HomeFolder();
        // Without a home folder the result is empty, and DataFolders leaves it out.
        if (home.empty()) return "";
        base = std::filesystem::path(home) / ".local/share";
    }
    // lexically_normal removes doubled separators and dot segments.
    return (base / kProgramFolderName).lexically_normal().string();
}

std::string InstalledDataFolder() {
    // With the program in /opt/x/bin and "../share/velorin", this gives /opt/x/share/velorin.
    return (std::filesystem::path(RunDirectory()) / VELORIN_INSTALLED_DATA_FROM_BIN).lexically_normal().string();
}

std::vector<std::string> DataFolders() {
    std::vector<std::string> folders{RunDirectory()};
    // An empty user folder is dropped instead of searching "velorin" relative to nowhere.
    if (std::string user = UserDataFolder(); !user.empty()) folders.push_back(std::move(user));
    folders.push_back(InstalledDataFolder());
    return folders;
}

std::optional<std::string> FindDataFile(const std::vector<std::string>& folders, std::string_view name) {
    for (const std::string& folder : folders) {
        std::string path = (std::filesystem::path(folder) / name).string();
        std::error_code error;
        // With an error code, a folder that cannot be checked counts as not holding the name, and
        // the search goes on.
        if (std::filesystem::exists(path, error)) return path;
    }
    return std::nullopt;
}

namespace {

namespace fs = std::filesystem;

// The size of the regular file at `path`, or why it cannot be read whole.
FileRead CheckFile(const std::string& path, std::size_t limit, std::uintmax_t& size) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Checked before the error code, so a missing file is reported as Missing whatever the error
    // holds.
    if (status.type() == fs::file_type::not_found) return FileRead::Missing;
    if (error || !fs::is_regular_file(status)) return FileRead::Unreadable;
    // status and file_size follow links, so a link to a regular file is read as that file.
    size = fs::file_size(path, error);
    if (error) return FileRead::Unreadable;
    // The limit is inclusive: a file of exactly `limit` bytes is read.
    return size > limit ? FileRead::TooLarge : FileRead::Done;
}

}  // namespace

FileRead ReadWholeFile(const std::string& path, std::string& content, std::size_t limit) {
    std::uintmax_t size = 0;
    if (const FileRead checked = CheckFile(path, limit, size); checked != FileRead::Done) return checked;
    std::ifstream file(path, std::ios::binary);
    if (!file) return FileRead::Unreadable;
    // The buffer has the size found by the check; a file that shrank since then gives a short
    // count and Unreadable.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::uintmax_t>(file.gcount()) != size) return FileRead::Unreadable;
    // content is changed only on success.
    content = std::move(bytes);
    return FileRead::Done;
}

FileRead ReadFileInPieces(const std::string& path, std::size_t limit, std::size_t pieceSize,
                          const std::function<void(std::string_view piece, bool last)>& piece) {
    std::uintmax_t size = 0;
    if (const FileRead checked = CheckFile(path, limit, size); checked != FileRead::Done) return checked;
    std::ifstream file(path, std::ios::binary);
    if (!file) return FileRead::Unreadable;
    // An empty file gets an empty buffer.
    std::string buffer(static_cast<std::size_t>(std::min<std::uintmax_t>(size, pieceSize)), '\0');
    std::uintmax_t left = size;
    // do-while, so an empty file still yields one empty last piece.
    do {
        const std::size_t length = static_cast<std::size_t>(std::min<std::uintmax_t>(left, buffer.size()));
        file.read(buffer.data(), static_cast<std::streamsize>(length));
        if (static_cast<std::size_t>(file.gcount()) != length) return FileRead::Unreadable;
        left -= length;
        // The view points into a buffer that the next round overwrites, so `piece` must copy what
        // it keeps; 10 bytes in pieces of 4 give 4, 4 and a last 2.
        piece(std::string_view(buffer).substr(0, length), left == 0);
    } while (left > 0);
    return FileRead::Done;
}

}  // namespace velorin
