#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// Milliseconds since the system started.
std::uint64_t UptimeMilliseconds();

// The program's own directory, without a trailing separator.
std::string RunDirectory();

enum class FileRead {
    Done,
    Missing,     // nothing by that name
    Unreadable,  // a directory, a device, or a file that cannot be opened or read
    TooLarge,    // more than the limit; nothing was read
};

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

// The path of `name` in the first of the folders that holds something of
// that name (a directory too, which reading then finds unreadable); nothing
// when none does.
std::optional<std::string> FindDataFile(const std::vector<std::string>& folders, std::string_view name);

// The whole content of a regular file of at most `limit` bytes, read into
// memory of exactly its size.
FileRead ReadWholeFile(const std::string& path, std::string& content, std::size_t limit);

// The content of a regular file of at most `limit` bytes handed to `piece`
// in pieces of `pieceSize` bytes (the last one shorter), the last marked; an
// empty file gives one empty last piece.
FileRead ReadFileInPieces(const std::string& path, std::size_t limit, std::size_t pieceSize,
                          const std::function<void(std::string_view piece, bool last)>& piece);

}  // namespace velorin
