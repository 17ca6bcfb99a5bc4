// ToTraditional through the carried table of traditional forms (OpenCC's
// character dictionary, first candidate, written out by the table
// generator): one character in, one character out, nothing read at run time.
#include <unicode/utf8.h>

#include <cstdint>

#include "embedded/TraditionalFormTable.h"
#include "lookups/CharacterIndex.h"
#include "lookups/CharacterLookups.h"

namespace velorin {

namespace {

// "万萬与與…": each character followed by its traditional form.
CharacterIndex<std::string_view> IndexTraditionalForms(std::string_view table) {
    CharacterIndex<std::string_view> index;
    auto takeCharacter = [&table] {
        std::string_view character = table.substr(0, text::CharacterSize(static_cast<unsigned char>(table.front())));
        table.remove_prefix(character.size());
        return character;
    };
    while (!table.empty() && table.front() != '\n') {
        std::string_view simplified = takeCharacter();
        if (table.empty()) break;
        index.emplace(simplified, takeCharacter());
    }
    return index;
}

}  // namespace

std::string ToTraditional(std::string_view text) {
    static const CharacterIndex<std::string_view> forms = IndexTraditionalForms(embedded::TraditionalFormTable());
    std::string converted;
    converted.reserve(text.size());
    const auto length = static_cast<std::int64_t>(text.size());
    for (std::int64_t offset = 0; offset < length;) {
        const std::int64_t start = offset;
        UChar32 codePoint;
        U8_NEXT(text.data(), offset, length, codePoint);
        std::string_view piece = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start));
        // Bytes that are not UTF-8 have no traditional form and stay as they are.
        auto form = codePoint < 0 ? forms.end() : forms.find(piece);
        converted += form == forms.end() ? piece : form->second;
    }
    return converted;
}

}  // namespace velorin
