#pragma once
// A character library file: the characters a given name is drawn from, one
// entry per line. The shipped files are GBK with "\r\n" line breaks; files
// saved by other editors are read too. A byte-order mark decides the
// encoding (UTF-8, UTF-16LE, UTF-16BE) of the whole file; without one each
// line is decoded by itself, as UTF-8 or GBK, so that one odd line cannot
// turn the others into garbage.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lookups/Sex.h"

namespace velorin {

// The usable entries of a library, packed into one text so that a large
// library takes little more memory than its file.
class CharacterLibrary {
public:
    // The entries of a file's content, each trimmed of blanks (ASCII and
    // full-width spaces). Empty lines are passed over; lines that are not
    // text or hold anything but Chinese characters of the carried tables
    // (letters, digits, control or invisible characters) are skipped and counted.
    static CharacterLibrary FromContent(std::string_view content);

    // The same from content delivered in pieces: `feed` hands each piece to
    // the sink in order (pieces other than the last of even size, the first
    // long enough for a byte-order mark), marking the last, and says whether
    // it could. It is called twice and must
    // deliver the same content both times. Empty when `feed` failed.
    using PieceSink = std::function<void(std::string_view piece, bool last)>;
    static CharacterLibrary FromPieces(const std::function<bool(const PieceSink&)>& feed);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t index) const;

    // Lines that held something but no usable entry (also lines too long
    // for an entry).
    int SkippedLines() const { return skippedLines_; }

private:
    void Add(std::u16string_view entry);

    std::string text_;                 // the entries one after another, UTF-8
    std::vector<std::uint32_t> ends_;  // where each entry ends in text_
    int skippedLines_ = 0;
};

// Larger files are refused: a library holds a few thousand characters, and
// reading stays well inside the memory of any machine.
inline constexpr std::size_t kBytesPerMegabyte = 1024u * 1024u;
inline constexpr std::size_t kLargestLibraryFile = 16u * kBytesPerMegabyte;

enum class LibraryProblem { None, Missing, Unreadable, TooLarge };

struct LibraryFile {
    LibraryProblem problem = LibraryProblem::None;
    CharacterLibrary library;  // empty unless the file was read
};

LibraryFile ReadLibraryFile(const std::string& path);

// "zm.fne" for boys, "zw.fne" for girls.
std::string LibraryFileName(Sex sex);

}  // namespace velorin
