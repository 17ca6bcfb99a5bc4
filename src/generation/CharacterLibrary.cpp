#include "generation/CharacterLibrary.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <optional>

#include "platform/System.h"
#include "text/TextDecoder.h"

namespace velorin {

namespace {

using text::Encoding;
using text::TextDecoder;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

struct MarkedEncoding {
    Encoding encoding;
    std::string_view rest;  // the content after its byte-order mark
};

std::optional<MarkedEncoding> ByteOrderMark(std::string_view content) {
    for (auto [mark, encoding] : {std::pair{kUtf8Mark, Encoding::Utf8}, std::pair{kUtf16LEMark, Encoding::Utf16LE},
                                  std::pair{kUtf16BEMark, Encoding::Utf16BE}}) {
        if (content.starts_with(mark)) return MarkedEncoding{encoding, content.substr(mark.size())};
    }
    return std::nullopt;
}

// Calls `line` with the bytes of every line: line breaks are "\r\n", "\n"
// or "\r", as one or two bytes (unitSize 1) or UTF-16 units (unitSize 2,
// `lowFirst` telling the byte order). A break byte never occurs inside a
// GBK or UTF-8 character, and a UTF-16 break is a whole unit.
template <typename LineHandler>
void ForEachLine(std::string_view content, std::size_t unitSize, bool lowFirst, LineHandler&& line) {
    auto unitAt = [&](std::size_t at) -> unsigned {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(content[i]); };
        if (unitSize == 1) return byte(at);
        return lowFirst ? byte(at) | byte(at + 1) << 8 : byte(at) << 8 | byte(at + 1);
    };
    std::size_t start = 0, at = 0;
    while (at + unitSize <= content.size()) {
        const unsigned unit = unitAt(at);
        if (unit != '\n' && unit != '\r') {
            at += unitSize;
            continue;
        }
        line(content.substr(start, at - start));
        at += unitSize;
        if (unit == '\r' && at + unitSize <= content.size() && unitAt(at) == '\n') at += unitSize;
        start = at;
    }
    if (start < content.size()) line(content.substr(start));
}

constexpr char16_t kFullWidthSpace = u'\u3000';

std::u16string_view TrimBlanks(std::u16string_view text) {
    auto blank = [](char16_t unit) { return unit == u' ' || unit == kFullWidthSpace; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

template <typename Test>
bool EveryCharacter(std::u16string_view text, Test&& test) {
    for (std::size_t i = 0; i < text.size();) {
        UChar32 c;
        U16_NEXT(text.data(), i, text.size(), c);
        if (!test(c)) return false;
    }
    return true;
}

// Control, format (zero-width space, byte-order mark), separator (tab is a
// control, no-break space a separator), private-use, surrogate and
// unassigned characters cannot stand in a name.
bool IsVisible(UChar32 c) {
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_UNASSIGNED:
            return false;
        default:
            return true;
    }
}

bool IsChineseCharacter(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(c, &status) == USCRIPT_HAN;
}

// How Chinese a reading of a line is: 2 for one Chinese character, 1 for
// Chinese characters only, 0 otherwise.
int Chineseness(std::u16string_view reading) {
    const std::u16string_view entry = TrimBlanks(reading);
    if (entry.empty() || !EveryCharacter(entry, IsChineseCharacter)) return 0;
    return u_countChar32(entry.data(), static_cast<int32_t>(entry.size())) == 1 ? 2 : 1;
}

// The reading of a line that is text both as UTF-8 and as GBK: the one
// under which it is Chinese characters, one character before several, and
// GBK, the libraries' own encoding, when that does not decide. (GBK 然 is
// C8 BB, which is also UTF-8 for Ȼ.)
std::u16string_view PreferredReading(std::u16string_view asUtf8, std::u16string_view asGbk) {
    return Chineseness(asUtf8) > Chineseness(asGbk) ? asUtf8 : asGbk;
}

}  // namespace

CharacterLibrary CharacterLibrary::FromContent(std::string_view content) {
    CharacterLibrary library;
    const std::optional<MarkedEncoding> marked = ByteOrderMark(content);
    const std::string_view lines = marked ? marked->rest : content;
    const bool utf16 = marked && marked->encoding != Encoding::Utf8;
    const std::size_t unitSize = utf16 ? 2 : 1;
    const bool lowFirst = !marked || marked->encoding != Encoding::Utf16BE;

    // One index slot a line, counted first, so that the index of a large
    // library is allocated once instead of growing by doubling.
    std::size_t lineCount = 0;
    ForEachLine(lines, unitSize, lowFirst, [&](std::string_view) { ++lineCount; });
    library.ends_.reserve(lineCount);

    auto addReading = [&](std::u16string_view reading) {
        const std::u16string_view entry = TrimBlanks(reading);
        if (entry.empty()) return;
        if (EveryCharacter(entry, IsVisible)) {
            library.Add(entry);
        } else {
            ++library.skippedLines_;
        }
    };
    std::u16string first, second;
    if (marked) {
        TextDecoder decoder(marked->encoding);
        ForEachLine(lines, unitSize, lowFirst, [&](std::string_view line) {
            if (line.empty()) return;
            if (decoder.Decode(line, first)) {
                addReading(first);
            } else {
                ++library.skippedLines_;
            }
        });
    } else {
        TextDecoder utf8(Encoding::Utf8), gbk(Encoding::Gbk);
        ForEachLine(lines, unitSize, lowFirst, [&](std::string_view line) {
            if (line.empty()) return;
            const bool isUtf8 = utf8.Decode(line, first);
            const bool isGbk = gbk.Decode(line, second);
            if (isUtf8 && isGbk) {
                addReading(PreferredReading(first, second));
            } else if (isUtf8 || isGbk) {
                addReading(isUtf8 ? first : second);
            } else {
                ++library.skippedLines_;
            }
        });
    }
    return library;
}

std::string_view CharacterLibrary::operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(text_).substr(begin, ends_[index] - begin);
}

void CharacterLibrary::Add(std::u16string_view entry) {
    text::AppendUtf8(entry, text_);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

LibraryFile ReadLibraryFile(const std::string& path) {
    std::string content;
    switch (ReadWholeFile(path, content, kLargestLibraryFile)) {
        case FileRead::Missing: return {LibraryProblem::Missing, {}};
        case FileRead::Unreadable: return {LibraryProblem::Unreadable, {}};
        case FileRead::TooLarge: return {LibraryProblem::TooLarge, {}};
        case FileRead::Done: break;
    }
    return {LibraryProblem::None, CharacterLibrary::FromContent(content)};
}

std::string LibraryFileName(std::string_view sex) { return sex == "男" ? "zm.fne" : "zw.fne"; }

}  // namespace velorin
