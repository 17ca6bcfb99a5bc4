#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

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

// The whole content of a regular file of at most `limit` bytes, read into
// memory of exactly its size.
FileRead ReadWholeFile(const std::string& path, std::string& content, std::size_t limit);

// The content of a regular file of at most `limit` bytes handed to `piece`
// in pieces of `pieceSize` bytes (the last one shorter), the last marked; an
// empty file gives one empty last piece.
FileRead ReadFileInPieces(const std::string& path, std::size_t limit, std::size_t pieceSize,
                          const std::function<void(std::string_view piece, bool last)>& piece);

}  // namespace velorin
