#pragma once
// The character lookups done by scanning the carried texts, for benchmarks to
// measure the lookups against: every call searches the text anew, with no
// index and no cache, and stops at the first match (a character stands once
// in each text). Two ways to search: the standard library's
// std::string_view::find (the fair scan; a UTF-8 character can only match
// where a character starts, since no continuation byte begins one) and a
// loop stepping character by character (the way the old program searched).
// Answers equal those of the lookups for every one-character text.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "embedded/FallbackStrokeTable.h"
#include "embedded/GridStrokeTable.h"
#include "embedded/PinyinTable.h"
#include "embedded/PronunciationElementLists.h"
#include "embedded/SurnameStrokeTable.h"
#include "embedded/SurnameTable.h"
#include "lookups/CharacterLookups.h"
#include "lookups/SurnameTable.h"
#include "lookups/Element.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

enum class Scan { StdFind, CharacterLoop };

// Byte offset of the first occurrence of `needle` that starts on a character
// boundary of `text`, or npos.
template <Scan scan>
std::size_t LinearFind(std::string_view text, std::string_view needle) {
    if constexpr (scan == Scan::StdFind) return text.find(needle);
    for (std::size_t offset = 0; offset + needle.size() <= text.size();
         offset += text::CharacterSize(static_cast<unsigned char>(text[offset]))) {
        if (text.compare(offset, needle.size(), needle) == 0) return offset;
    }
    return std::string_view::npos;
}

// The count written in two characters after `character` in a table of
// entries "character, count, space" (阿13 王 4 ); -1 when the table lacks it.
template <Scan scan>
int LinearTwoDigitCount(std::string_view table, std::string_view character) {
    std::size_t at = LinearFind<scan>(table, character);
    if (at == std::string_view::npos) return -1;
    return text::TextToInteger(table.substr(at + character.size(), 2));
}

template <Scan scan = Scan::StdFind>
int LinearGridStrokeCount(std::string_view character) {
    if (!text::IsOneCharacter(character)) return -1;
    return LinearTwoDigitCount<scan>(embedded::GridStrokeTable(), character);
}

template <Scan scan = Scan::StdFind>
int LinearSurnameCharacterStrokes(std::string_view character) {
    return LinearTwoDigitCount<scan>(embedded::SurnameStrokeTable(), character);
}

// The surname table read line by line until the surname's line; a surname
// the table lacks is counted character by character.
template <Scan scan = Scan::StdFind>
SurnameStrokes LinearSurnameStrokes(std::string_view surname) {
    for (std::string_view table = embedded::SurnameTable(); !table.empty();) {
        std::string_view line = table.substr(0, table.find('\n'));
        table.remove_prefix(std::min(line.size() + 1, table.size()));
        std::string_view simplified = line.substr(0, line.find(' '));
        std::string_view rest = line.substr(std::min(simplified.size() + 1, line.size()));
        std::string_view written = rest.substr(0, rest.find(' '));
        if (surname == simplified || surname == written) {
            return CharacterSurnameStrokes(written, LinearSurnameCharacterStrokes<scan>);
        }
    }
    return CharacterSurnameStrokes(surname, LinearGridStrokeCount<scan>);
}

template <Scan scan = Scan::StdFind>
int LinearFallbackStrokeCount(std::string_view text) {
    if (text.empty()) return 0;
    const std::string_view first =
        text.substr(0, std::min(text::CharacterSize(static_cast<unsigned char>(text.front())), text.size()));
    if (first.size() < 2) return 0;
    std::string_view table = embedded::FallbackStrokeTable();
    std::size_t at = LinearFind<scan>(table, first);
    if (at == std::string_view::npos) return 0;
    std::string_view rest = table.substr(at + first.size());
    return text::TextToInteger(rest.substr(0, rest.find(',')));
}

template <Scan scan = Scan::StdFind>
int LinearKangxiStrokeCount(std::string_view character) {
    if (!text::IsOneCharacter(character)) return 0;
    int count = LinearGridStrokeCount<scan>(character);
    return count >= 1 ? count : LinearFallbackStrokeCount<scan>(ToTraditional(character));
}

// The lists are searched in their order until one holds the character.
template <Scan scan = Scan::StdFind>
std::string LinearPronunciationElementText(std::string_view character) {
    if (!text::IsOneCharacter(character)) return {};
    for (std::string_view lists = embedded::PronunciationElementLists(); !lists.empty();) {
        const std::string_view line = lists.substr(0, lists.find('\n'));
        lists.remove_prefix(std::min(line.size() + 1, lists.size()));
        const std::size_t space = line.find(' ');
        if (LinearFind<scan>(line.substr(space + 1), character) != std::string_view::npos) {
            return std::string(line.substr(0, space));
        }
    }
    return {};
}

template <Scan scan = Scan::StdFind>
std::optional<Element> LinearPronunciationElement(std::string_view character) {
    return ElementNamed(LinearPronunciationElementText<scan>(character));
}

template <Scan scan = Scan::StdFind>
std::string_view LinearFirstReading(std::string_view character) {
    if (!text::IsOneCharacter(character)) return {};
    std::string_view table = embedded::PinyinTable();
    std::size_t at = LinearFind<scan>(table, character);
    if (at == std::string_view::npos) return {};
    std::string_view rest = table.substr(at + character.size());
    return rest.substr(0, rest.find(','));
}

}  // namespace velorin
