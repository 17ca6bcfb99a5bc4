/*
 * Checks how CharacterLibrary::FromContent turns a library file's bytes into entries: the
 * encodings and line ends it reads, how it decides each line's encoding, which lines it skips and
 * counts, and that feeding the same bytes through FromPieces in chunks gives the same entries and
 * skip count. The helpers build content as GBK or as UTF-16 with a byte-order mark, and EntriesOf
 * copies the entries into strings so the results compare by value. The last test fixes the library
 * file name chosen for each sex.
 */
#include "generation/CharacterLibrary.h"

#include <gtest/gtest.h>

#include "text/GbkCodec.h"

using namespace velorin;
using Entries = std::vector<std::string>;

namespace {

// Converts UTF-8 test text to GBK bytes and keeps only the text, dropping the result's validity
// flag.
std::string Gbk(std::string_view utf8) { return text::Utf8ToGbk(utf8).text; }

std::string Utf16(std::u16string_view text, bool lowFirst) {
    // The byte-order mark comes first, FF FE when the low byte is written first and FE FF
    // otherwise; each unit then follows in the same byte order, so a line feed, unit 000A, becomes
    // 0A 00 low first or 00 0A high first.
    std::string bytes = lowFirst ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        bytes += lowFirst ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

Entries EntriesOf(const CharacterLibrary& library) {
    Entries entries;
    // Each entry is copied into a std::string so that a vector of entries compares by content with
    // the expected one.
    for (std::size_t i = 0; i < library.size(); ++i) entries.emplace_back(library[i]);
    return entries;
}

}  // namespace

TEST(CharacterLibrary, ReadsEveryWayALibraryIsSaved) {
    struct Case {
        const char* what;
        std::string content;
        Entries entries;
    } cases[] = {
        {"GBK, CRLF", Gbk("浩\r\n然\r\n德\r\n"), {"浩", "然", "德"}},
        {"GBK, no final break", Gbk("浩\r\n然"), {"浩", "然"}},
        {"GBK, LF", Gbk("浩\n然\n"), {"浩", "然"}},
        {"GBK, CR", Gbk("浩\r然"), {"浩", "然"}},
        {"UTF-8", "浩\r\n然\r\n", {"浩", "然"}},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF浩\n然\n", {"浩", "然"}},
        {"UTF-16LE", Utf16(u"浩\r\n然\r\n", true), {"浩", "然"}},
        {"UTF-16BE, no final break", Utf16(u"浩\n然", false), {"浩", "然"}},
        {"blank lines and blanks around entries",
         Gbk("\r\n\r\n 浩 \r\n\r\n\r\n\u3000然\u3000\r\n  \r\n"),
         {"浩", "然"}},
        {"an entry of two characters stays whole", Gbk("浩然\r\n德\r\n"), {"浩然", "德"}},
        {"empty", "", {}},
        {"only blanks", Gbk(" \r\n\u3000\r\n"), {}},
    };
    // Every case here must skip no line: blank lines, blanks around entries and an empty or
    // all-blank file are dropped quietly, not counted as skipped.
    for (const Case& c : cases) {
        const CharacterLibrary library = CharacterLibrary::FromContent(c.content);
        EXPECT_EQ(EntriesOf(library), c.entries) << c.what;
        EXPECT_EQ(library.SkippedLines(), 0) << c.what;
    }
}

// GBK 然 一 诺 are C8 BB, D2 BB, C5 B5: each pair is also UTF-8 (Ȼ һ ŵ).
TEST(CharacterLibrary, DecodesEachLineByWhatItSays) {
    struct Case {
        const char* what;
        std::string content;
        Entries entries;
    } cases[] = {
        {"GBK pairs that are UTF-8 too", Gbk("然\r\n一\r\n诺\r\n"), {"然", "一", "诺"}},
        {"UTF-8 and GBK lines in one file", Gbk("然\r\n") + "浩\r\n" + Gbk("诺\r\n"), {"然", "浩", "诺"}},
        // E5 BC A0 E6 B5 A9 is also three Chinese characters in GBK.
        {"several Chinese characters either way: GBK", "张浩\n", {text::GbkToUtf8("张浩").text}},
    };
    // The third case expects the UTF-8 bytes of 张浩 read as GBK: a line whose bytes form several
    // Chinese characters in either encoding is taken as GBK, and the pairs in the first case are
    // also read as GBK rather than as the Latin letters they spell in UTF-8.
    for (const Case& c : cases) {
        EXPECT_EQ(EntriesOf(CharacterLibrary::FromContent(c.content)), c.entries) << c.what;
    }
}

TEST(CharacterLibrary, SkipsAndCountsLinesThatAreNoEntry) {
    struct Case {
        const char* what;
        std::string content;
        Entries entries;
        int skipped;
    } cases[] = {
        {"a UTF-8 library with one bad line", "浩\n\xFF\xFE\x80\n然\n", {"浩", "然"}, 1},
        {"GBK cut short", Gbk("浩\r\n") + "\x81\x20\r\n\xD5\r\n" + Gbk("然\r\n"), {"浩", "然"}, 2},
        {"a marked UTF-8 file keeps to UTF-8", "\xEF\xBB\xBF浩\n" + Gbk("浩") + "\n", {"浩"}, 1},
        {"tab, no-break space, zero-width space", "浩\n\t\n\xC2\xA0然\n宇\xE2\x80\x8B\n\x01\n", {"浩"}, 4},
        {"a space inside an entry", "浩 然\n", {}, 1},
        {"GBK private-use area", "\xAA\xA1\r\n", {}, 1},
        {"an odd byte at the end of UTF-16", Utf16(u"浩\n", true) + "\x80", {"浩"}, 1},
        {"a lone surrogate in UTF-16", Utf16(u"浩\n\xD800\n", true), {"浩"}, 1},
        {"NUL bytes", std::string("\0\0\n\0a\n", 6), {}, 2},
        {"a line too long for an entry", std::string(1025, 'a') + "\n浩\n" + std::string(1024, 'b'), {"浩"}, 2},
        {"letters, digits and signs", "hello\n浩\n123\n#junk#\n李hello\n", {"浩"}, 4},
        {"emoji and characters beyond the tables", "\U0001F600\n𠀀\n浩\n", {"浩"}, 2},
        // F0 A0 B0 A1: one character of Extension B as UTF-8, two as GBK; the
        // one is read, and is none of the tables'.
        {"one character before several, beyond the tables", "\xF0\xA0\xB0\xA1\n", {}, 1},
        {"binary junk", std::string("\xFF\xFF\0\x01\n\x1A\x1B\r\x7F\x80\x80\xFE", 12), {}, 3},
    };
    // Each case fixes both the kept entries and the number of lines skipped, one count per bad
    // line whatever made it fail; GBK cut short, for instance, has two bad lines, 81 20 and a lone
    // D5, so 2.
    for (const Case& c : cases) {
        const CharacterLibrary library = CharacterLibrary::FromContent(c.content);
        EXPECT_EQ(EntriesOf(library), c.entries) << c.what;
        EXPECT_EQ(library.SkippedLines(), c.skipped) << c.what;
    }
}

// A file is read in pieces: lines, "\r\n" and UTF-16 units cut by the end
// of a piece read as in one piece.
TEST(CharacterLibrary, ContentInPiecesReadsAsContentWhole) {
    // Each content ends in or holds something a piece border may cut: a bad final line, a UTF-16
    // tab line and a last line without a break, a stray odd byte, a byte-order mark with CRLF, and
    // a 3000-byte line longer than an entry may be.
    const std::string contents[] = {
        Gbk("浩\r\n然\r\n德\r\n") + "\xFF\r\n", Utf16(u"浩\r\n然\r\n\t\r\n德", true),
        Utf16(u"浩\n然\n", false) + "\x80",     "\xEF\xBB\xBF浩\r\n然",
        std::string(3000, 'a') + "\n浩\n",
    };
    for (const std::string& content : contents) {
        // The small piece sizes put piece borders at many places in these short contents; 1024
        // spreads the 3000-byte line over several pieces.
        for (std::size_t pieceSize : {4u, 6u, 1024u}) {
            const CharacterLibrary whole = CharacterLibrary::FromContent(content);
            const CharacterLibrary pieces = CharacterLibrary::FromPieces([&](const CharacterLibrary::PieceSink& sink) {
                for (std::size_t at = 0; at < content.size(); at += pieceSize) {
                    // The second argument marks the last piece: with 10 bytes and pieces of 4,
                    // pieces start at 0, 4 and 8, and only the one at 8 gets true; substr shortens
                    // that last piece to the 2 bytes left.
                    sink(std::string_view(content).substr(at, pieceSize), at + pieceSize >= content.size());
                }
                return true;
            });
            EXPECT_EQ(EntriesOf(pieces), EntriesOf(whole)) << pieceSize << " " << content.substr(0, 20);
            EXPECT_EQ(pieces.SkippedLines(), whole.SkippedLines()) << pieceSize;
        }
    }
}

TEST(CharacterLibrary, SexChoosesTheFile) {
    // The library a run reads is zm.fne for a boy and zw.fne for a girl; the generation tests
    // write files under these names.
    EXPECT_EQ(LibraryFileName(Sex::Boy), "zm.fne");
    EXPECT_EQ(LibraryFileName(Sex::Girl), "zw.fne");
}
