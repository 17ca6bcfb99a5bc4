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
    std::uint8_t gridStrokes = 0;      // GridStrokeTable
    std::uint8_t writtenStrokes = 0;   // FallbackStrokeTable
    std::uint8_t element = 0;          // PronunciationElementLists: 1..5 for 金 木 水 火 土
    std::uint8_t standardLevel = 0;    // StandardCharacterLevels: 1..3 in the 通用规范汉字表
    char32_t traditional = 0;          // TraditionalFormTable
    std::uint32_t readingsOffset = 0;  // the readings ("zhāng,zhàng,") in PinyinTable's bytes
    std::uint32_t readingsSize = 0;
};

namespace written {

// Every Chinese character lies in planes 0 to 3. A code point finds its
// character number (from 1; 0 for none) through its page of 256 code points.
inline constexpr char32_t kLastCodePoint = 0x3FFFF;
inline constexpr int kPageBits = 8;
inline constexpr std::size_t kPageSize = std::size_t{1} << kPageBits;

extern const std::uint16_t kPageOf[(kLastCodePoint >> kPageBits) + 1];
extern const std::uint16_t kNumberInPage[][kPageSize];
extern const CharacterFacts kFacts[];  // by character number

// The code point of a text that is not one well-formed character of three
// bytes, by the general decoder.
std::optional<char32_t> DecodeOnlyCodePoint(std::string_view character);

}  // namespace written

// Null when no table holds the character.
inline const CharacterFacts* FactsOf(char32_t codePoint) {
    if (codePoint > written::kLastCodePoint) return nullptr;
    const std::uint16_t number =
        written::kNumberInPage[written::kPageOf[codePoint >> written::kPageBits]][codePoint % written::kPageSize];
    return number == 0 ? nullptr : &written::kFacts[number];
}

// The code point of a text that is exactly one well-formed UTF-8 character.
inline std::optional<char32_t> OnlyCodePoint(std::string_view character) {
    // Chinese characters of the basic plane take three bytes: decoded here
    // without a call, as the scoring of every name does it many times.
    if (character.size() == 3) {
        const auto lead = static_cast<unsigned char>(character[0]);
        const auto second = static_cast<unsigned char>(character[1]);
        const auto third = static_cast<unsigned char>(character[2]);
        if ((lead & 0xF0) == 0xE0 && (second & 0xC0) == 0x80 && (third & 0xC0) == 0x80) {
            const char32_t codePoint =
                (char32_t{lead & 0x0Fu} << 12) | (char32_t{second & 0x3Fu} << 6) | (third & 0x3Fu);
            // Overlong forms and surrogates are not characters.
            if (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return std::nullopt;
            return codePoint;
        }
    }
    return written::DecodeOnlyCodePoint(character);
}

// The code point of the first character of a text, when it is well formed.
std::optional<char32_t> FirstCodePoint(std::string_view text);

}  // namespace velorin::tables
