#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// Milliseconds since the system started.
std::uint64_t UptimeMilliseconds();

// The program's own directory, without a trailing separator.
std::string RunDirectory();

// The user's own data folder of the program, where edited character
// libraries may be put: "velorin" in $XDG_DATA_HOME, or in ~/.local/share
// when that is unset, empty or not an absolute path. Qt's AppDataLocation
// for an application named "velorin" without an organisation is the same
// folder. Empty when the user has no home folder.
std::string UserDataFolder();

// Where an installed program keeps its data files: share/velorin, found from
// the program's own directory (bin/), so that an installed tree can be moved.
std::string InstalledDataFolder();

// The folders a data file is looked for in, in this order: the program's own
// directory (a build folder keeps working), the user's data folder, the
// installed data folder.
std::vector<std::string> DataFolders();

// The path of the file `name` in the first of the folders that holds it;
// nothing when none does.
std::optional<std::string> FindDataFile(const std::vector<std::string>& folders, std::string_view name);

bool FileExists(const std::string& path);

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);

}  // namespace velorin
