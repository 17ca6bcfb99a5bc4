#pragma once
// The carried character tables (data/GridStrokeTable.txt and its siblings) as
// read-only arrays written at build time by tools/write_character_tables.py:
// the facts of a character are found by its code point, with nothing indexed
// when the program starts and nothing freed when it ends.
#include <cstdint>
#include <optional>
#include <string_view>

namespace velorin::tables {

// What the tables say of one character; a zero is "the table lacks it".
struct CharacterFacts {
    std::uint8_t gridStrokes = 0;     // GridStrokeTable
    std::uint8_t writtenStrokes = 0;  // FallbackStrokeTable
    std::uint8_t element = 0;         // PronunciationElementLists: 1..5 for 金 木 水 火 土
    char32_t traditional = 0;         // TraditionalFormTable
    std::uint32_t readingsOffset = 0;  // the readings ("zhāng,zhàng,") in PinyinTable's bytes
    std::uint32_t readingsSize = 0;
};

// Null when no table holds the character.
const CharacterFacts* FactsOf(char32_t codePoint);

// The code point of a text that is exactly one well-formed UTF-8 character.
std::optional<char32_t> OnlyCodePoint(std::string_view character);

// The code point of the first character of a text, when it is well formed.
std::optional<char32_t> FirstCodePoint(std::string_view text);

}  // namespace velorin::tables
