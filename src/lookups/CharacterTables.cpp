#include "lookups/CharacterTables.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace velorin::tables {

namespace {

// The first code point and the bytes it takes; a negative code point for
// bytes that are not well-formed UTF-8.
std::pair<UChar32, std::size_t> DecodeFirst(std::string_view text) {
    std::int32_t offset = 0;
    UChar32 codePoint = -1;
    U8_NEXT(text.data(), offset, static_cast<std::int32_t>(std::min<std::size_t>(text.size(), 4)), codePoint);
    return {codePoint, static_cast<std::size_t>(offset)};
}

}  // namespace

std::optional<char32_t> written::DecodeOnlyCodePoint(std::string_view character) {
    if (character.empty()) return std::nullopt;
    const auto [codePoint, size] = DecodeFirst(character);
    if (codePoint < 0 || size != character.size()) return std::nullopt;
    return static_cast<char32_t>(codePoint);
}

std::optional<char32_t> FirstCodePoint(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const UChar32 codePoint = DecodeFirst(text).first;
    if (codePoint < 0) return std::nullopt;
    return static_cast<char32_t>(codePoint);
}

}  // namespace velorin::tables
