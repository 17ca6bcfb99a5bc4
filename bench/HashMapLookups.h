#pragma once
// The character lookups over std::unordered_map, for benchmarks to measure
// the carried tables against the standard library's own index: each carried
// text read once into a map keyed by code point (the surname table by its
// simplified and its written form), the maps built on first use. The
// benchmarks time building them on their own. Answers equal those of the
// lookups for every one-character text.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "embedded/FallbackStrokeTable.h"
#include "embedded/GridStrokeTable.h"
#include "embedded/PinyinTable.h"
#include "embedded/PronunciationElementLists.h"
#include "embedded/SurnameStrokeTable.h"
#include "embedded/SurnameTable.h"
#include "lookups/CharacterLookups.h"
#include "lookups/CharacterTables.h"
#include "lookups/SurnameTable.h"
#include "lookups/Element.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

struct HashMaps {
    std::unordered_map<char32_t, int> gridStrokes, surnameCharacterStrokes, writtenStrokes;
    std::unordered_map<char32_t, Element> elements;
    std::unordered_map<char32_t, std::string_view> firstReadings;
    std::unordered_map<std::string_view, std::string_view> surnameWrittenForms;
};

namespace hash_maps {

// The character that starts `text` and its code point (0 when malformed).
struct Leading {
    std::string_view character;
    char32_t codePoint = 0;
};

inline Leading LeadingCharacter(std::string_view text) {
    const std::size_t size = std::min(text::CharacterSize(static_cast<unsigned char>(text.front())), text.size());
    const std::string_view character = text.substr(0, size);
    return {character, tables::OnlyCodePoint(character).value_or(0)};
}

// Entries "character, count in two characters, space" (阿13 王 4 ).
inline std::unordered_map<char32_t, int> TwoDigitCounts(std::string_view table) {
    std::unordered_map<char32_t, int> counts;
    while (!table.empty()) {
        const Leading entry = LeadingCharacter(table);
        counts.emplace(entry.codePoint, text::TextToInteger(table.substr(entry.character.size(), 2)));
        table.remove_prefix(std::min(entry.character.size() + 3, table.size()));
    }
    return counts;
}

// Entries "character, count, comma" (寶20,宝8,).
inline std::unordered_map<char32_t, int> CommaEndedCounts(std::string_view table) {
    std::unordered_map<char32_t, int> counts;
    while (!table.empty()) {
        const Leading entry = LeadingCharacter(table);
        table.remove_prefix(entry.character.size());
        const std::size_t comma = std::min(table.find(','), table.size());
        counts.emplace(entry.codePoint, text::TextToInteger(table.substr(0, comma)));
        table.remove_prefix(std::min(comma + 1, table.size()));
    }
    return counts;
}

// Entries "character, each reading and a comma" (曾céng,zēng,): a Chinese
// character starts an entry, a reading never starts with one.
inline std::unordered_map<char32_t, std::string_view> FirstReadings(std::string_view table) {
    constexpr char32_t kFirstChineseCodePoint = 0x2E80;
    std::unordered_map<char32_t, std::string_view> readings;
    char32_t key = 0;
    bool first = false;
    while (!table.empty()) {
        const Leading leading = LeadingCharacter(table);
        if (leading.codePoint >= kFirstChineseCodePoint) {
            key = leading.codePoint;
            first = true;
            table.remove_prefix(leading.character.size());
            continue;
        }
        const std::size_t comma = std::min(table.find(','), table.size());
        if (first) readings.emplace(key, table.substr(0, comma));
        first = false;
        table.remove_prefix(std::min(comma + 1, table.size()));
    }
    return readings;
}

// Lines "element run" (土 安爱…).
inline std::unordered_map<char32_t, Element> Elements(std::string_view lists) {
    std::unordered_map<char32_t, Element> elements;
    while (!lists.empty()) {
        const std::string_view line = lists.substr(0, lists.find('\n'));
        lists.remove_prefix(std::min(line.size() + 1, lists.size()));
        const std::size_t space = line.find(' ');
        const Element element = *ElementNamed(line.substr(0, space));
        for (std::string_view run = line.substr(space + 1); !run.empty();) {
            const Leading character = LeadingCharacter(run);
            elements.emplace(character.codePoint, element);
            run.remove_prefix(character.character.size());
        }
    }
    return elements;
}

// Lines "simplified written reading…" (叶 葉 yè); the first line that holds a form wins.
inline std::unordered_map<std::string_view, std::string_view> SurnameWrittenForms(std::string_view table) {
    std::unordered_map<std::string_view, std::string_view> forms;
    while (!table.empty()) {
        const std::string_view line = table.substr(0, table.find('\n'));
        table.remove_prefix(std::min(line.size() + 1, table.size()));
        const std::string_view simplified = line.substr(0, line.find(' '));
        const std::string_view rest = line.substr(std::min(simplified.size() + 1, line.size()));
        const std::string_view written = rest.substr(0, rest.find(' '));
        forms.emplace(simplified, written);
        forms.emplace(written, written);
    }
    return forms;
}

}  // namespace hash_maps

inline HashMaps BuildHashMaps() {
    return {hash_maps::TwoDigitCounts(embedded::GridStrokeTable()),
            hash_maps::TwoDigitCounts(embedded::SurnameStrokeTable()),
            hash_maps::CommaEndedCounts(embedded::FallbackStrokeTable()),
            hash_maps::Elements(embedded::PronunciationElementLists()),
            hash_maps::FirstReadings(embedded::PinyinTable()),
            hash_maps::SurnameWrittenForms(embedded::SurnameTable())};
}

inline const HashMaps& BuiltHashMaps() {
    static const HashMaps maps = BuildHashMaps();
    return maps;
}

// What `map` holds for the character, when `character` is one character it holds.
template <typename Value>
const Value* HashFind(const std::unordered_map<char32_t, Value>& map, std::string_view character) {
    const std::optional<char32_t> codePoint = tables::OnlyCodePoint(character);
    if (!codePoint) return nullptr;
    const auto found = map.find(*codePoint);
    return found == map.end() ? nullptr : &found->second;
}

inline int HashGridStrokeCount(std::string_view character) {
    const int* count = HashFind(BuiltHashMaps().gridStrokes, character);
    return count != nullptr ? *count : -1;
}

inline int HashSurnameCharacterStrokes(std::string_view character) {
    const int* count = HashFind(BuiltHashMaps().surnameCharacterStrokes, character);
    return count != nullptr ? *count : -1;
}

// A surname the table lacks is counted character by character.
inline SurnameStrokes HashSurnameStrokes(std::string_view surname) {
    const auto& forms = BuiltHashMaps().surnameWrittenForms;
    const auto found = forms.find(surname);
    if (found != forms.end()) return CharacterSurnameStrokes(found->second, HashSurnameCharacterStrokes);
    return CharacterSurnameStrokes(surname, HashGridStrokeCount);
}

inline int HashFallbackStrokeCount(std::string_view text) {
    if (text.empty()) return 0;
    const int* count = HashFind(BuiltHashMaps().writtenStrokes, hash_maps::LeadingCharacter(text).character);
    return count != nullptr ? *count : 0;
}

inline int HashKangxiStrokeCount(std::string_view character) {
    if (!text::IsOneCharacter(character)) return 0;
    const int count = HashGridStrokeCount(character);
    return count >= 1 ? count : HashFallbackStrokeCount(ToTraditional(character));
}

inline std::optional<Element> HashPronunciationElement(std::string_view character) {
    const Element* element = HashFind(BuiltHashMaps().elements, character);
    return element != nullptr ? std::optional<Element>(*element) : std::nullopt;
}

inline std::string_view HashFirstReading(std::string_view character) {
    const std::string_view* reading = HashFind(BuiltHashMaps().firstReadings, character);
    return reading != nullptr ? *reading : std::string_view();
}

}  // namespace velorin
