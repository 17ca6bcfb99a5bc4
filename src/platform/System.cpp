#include "platform/System.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <time.h>
#include <unistd.h>

// VELORIN_INSTALLED_DATA_FROM_BIN, the installed data folder relative to the
// installed programs ("../share/velorin"), comes from the install layout
// (cmake/Install.cmake).

namespace velorin {

std::uint64_t UptimeMilliseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                               std::chrono::steady_clock::now().time_since_epoch())
                                               .count());
    }
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec / 1000000);
}

std::string RunDirectory() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error).string();
    return executable.parent_path().string();
}

namespace {

constexpr std::string_view kProgramFolderName = "velorin";

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

std::string UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const std::string home = HomeFolder();
        if (home.empty()) return "";
        base = std::filesystem::path(home) / ".local/share";
    }
    return (base / kProgramFolderName).lexically_normal().string();
}

std::string InstalledDataFolder() {
    return (std::filesystem::path(RunDirectory()) / VELORIN_INSTALLED_DATA_FROM_BIN).lexically_normal().string();
}

std::vector<std::string> DataFolders() {
    std::vector<std::string> folders{RunDirectory()};
    if (std::string user = UserDataFolder(); !user.empty()) folders.push_back(std::move(user));
    folders.push_back(InstalledDataFolder());
    return folders;
}

std::optional<std::string> FindDataFile(const std::vector<std::string>& folders, std::string_view name) {
    for (const std::string& folder : folders) {
        std::string path = (std::filesystem::path(folder) / name).string();
        if (FileExists(path)) return path;
    }
    return std::nullopt;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    if (file.bad()) return false;
    content = std::move(buffer).str();
    return true;
}

}  // namespace velorin
