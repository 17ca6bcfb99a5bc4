/*
 * Character-level helpers for UTF-8 that step through a text by lead byte with CharacterSize and
 * never decode it. Positions are found by counting those steps from the start. Split and
 * ReplaceAll match only at character boundaries through FindBoundaryMatch. IsValidUtf8 alone
 * checks the bytes properly, with ICU's U8_NEXT.
 */
#include "text/Utf8Text.h"

#include <unicode/utf8.h>

#include <algorithm>

namespace velorin::text {

// 0xE5 gives 3 and 0xF0 gives 4. Continuation bytes 0x80 to 0xBF and bytes 0xF8 and up give 1, and
// 0xC0 and 0xC1 give 2.
std::size_t CharacterSize(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

namespace {

// Byte offset of character `index` (from 0); text.size() when past the end.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    // A truncated last character can step past the end, which the min clamps. In "a中", index 2
    // gives 1 + 3 = 4, the size.
    for (std::size_t i = 0; i < index && offset < text.size(); ++i) {
        offset += CharacterSize(static_cast<unsigned char>(text[offset]));
    }
    return std::min(offset, text.size());
}

}  // namespace

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    // A truncated final sequence still counts as one character.
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        offset += CharacterSize(static_cast<unsigned char>(text[offset]));
    }
    return count;
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> result;
    for (std::size_t offset = 0; offset < text.size();) {
        // Clamped so a truncated tail becomes a shorter last piece instead of reading past the
        // end.
        std::size_t size = std::min(CharacterSize(static_cast<unsigned char>(text[offset])), text.size() - offset);
        result.emplace_back(text.substr(offset, size));
        offset += size;
    }
    return result;
}

std::string Right(std::string_view text, std::size_t count) {
    std::size_t length = Length(text);
    // "张小明" with count 2: the offset of character 1 is 3 bytes, giving "小明".
    return count >= length ? std::string(text) : std::string(text.substr(ByteOffset(text, length - count)));
}

std::string Middle(std::string_view text, std::size_t start, std::size_t count) {
    // Start 0 reads as 1. A start past the end gives an empty text, and a count past the end stops
    // at the end.
    if (start == 0) start = 1;
    std::size_t begin = ByteOffset(text, start - 1);
    // The offset is counted within the rest of the text and then added to `begin`.
    std::size_t end = begin + ByteOffset(text.substr(begin), count);
    return std::string(text.substr(begin, end - begin));
}

// An empty text gives offset 0 and so an empty result.
std::string First(std::string_view text) { return std::string(text.substr(0, ByteOffset(text, 1))); }

std::string Last(std::string_view text) { return Right(text, 1); }

namespace {

// Byte offset of the next occurrence of `needle` starting on a character
// boundary at or after byte `offset`, or npos.
std::size_t FindBoundaryMatch(std::string_view text, std::string_view needle, std::size_t offset) {
    while (offset + needle.size() <= text.size()) {
        if (text.compare(offset, needle.size(), needle) == 0) return offset;
        // Steps a whole character at a time, so a match can never begin inside a multibyte
        // character.
        offset += CharacterSize(static_cast<unsigned char>(text[offset]));
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        // An empty separator returns the whole text as one piece, or no pieces for an empty text.
        if (!text.empty()) pieces.emplace_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t match = FindBoundaryMatch(text, separator, start);
        if (match == std::string_view::npos) break;
        pieces.emplace_back(text.substr(start, match - start));
        start = match + separator.size();
    }
    // After a trailing separator `start` equals the size, so no empty piece is added; an empty
    // text gives no pieces.
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    // The search resumes after the matched `from` in the input, so text inserted from `to` is
    // never searched again.
    for (std::size_t match; (match = FindBoundaryMatch(text, from, start)) != std::string_view::npos;) {
        result.append(text.substr(start, match - start)).append(to);
        start = match + from.size();
    }
    result.append(text.substr(start));
    return result;
}

namespace {

constexpr std::string_view kFullWidthSpace = "\u3000";

bool StartsWithBlank(std::string_view text) { return text.starts_with(' ') || text.starts_with(kFullWidthSpace); }

bool EndsWithBlank(std::string_view text) { return text.ends_with(' ') || text.ends_with(kFullWidthSpace); }

}  // namespace

std::string TrimBlanks(std::string_view text) {
    while (StartsWithBlank(text)) text.remove_prefix(text.front() == ' ' ? 1 : kFullWidthSpace.size());
    while (EndsWithBlank(text)) text.remove_suffix(text.back() == ' ' ? 1 : kFullWidthSpace.size());
    return std::string(text);
}

bool IsOneCharacter(std::string_view text) {
    // True when the lead byte's size is the whole length: "中" is 3 bytes with a 3-byte lead, while
    // "ab" is 2 bytes with a 1-byte lead.
    return !text.empty() && CharacterSize(static_cast<unsigned char>(text[0])) == text.size();
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int64_t>(bytes.size());
    for (int64_t i = 0; i < length;) {
        UChar32 c;
        // U8_NEXT advances `i` and sets a negative `c` for an ill-formed sequence.
        U8_NEXT(data, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

}  // namespace velorin::text
