// ToTraditional through the carried table of traditional forms (OpenCC's
// character dictionary, first candidate, written out by the table
// generator): one character in, one character out, nothing read at run time.
#include <unicode/utf8.h>

#include <cstdint>

#include "lookups/CharacterLookups.h"
#include "lookups/CharacterTables.h"

namespace velorin {

std::string ToTraditional(std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    const auto length = static_cast<std::int64_t>(text.size());
    for (std::int64_t offset = 0; offset < length;) {
        const std::int64_t start = offset;
        UChar32 codePoint;
        U8_NEXT(text.data(), offset, length, codePoint);
        // Bytes that are not UTF-8 have no traditional form and stay as they are.
        const tables::CharacterFacts* facts =
            codePoint < 0 ? nullptr : tables::FactsOf(static_cast<char32_t>(codePoint));
        if (facts == nullptr || facts->traditional == 0) {
            converted += text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start));
            continue;
        }
        char form[U8_MAX_LENGTH];
        std::int32_t size = 0;
        U8_APPEND_UNSAFE(form, size, static_cast<UChar32>(facts->traditional));
        converted.append(form, static_cast<std::size_t>(size));
    }
    return converted;
}

}  // namespace velorin
