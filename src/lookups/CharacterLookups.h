#pragma once
// Lookups that turn one Chinese character into a stroke count, an element or
// its traditional form. Each takes one character (UTF-8); a text that is not
// exactly one character is not found.
#include <optional>
#include <string>
#include <string_view>

#include "lookups/Element.h"

namespace velorin {

// Name-numerology stroke count of the grids (Kangxi count of the traditional
// form, keyed by the character as typed); -1 when not found.
int GridStrokeCount(std::string_view character);

// Stroke count printed in the report: the grid count, or for a character the
// grid table lacks the written count of its traditional form; 0 when nothing
// is found.
int KangxiStrokeCount(std::string_view character);

// Written stroke count of the first character of the text; 0 when absent.
int FallbackStrokeCount(std::string_view text);

// Element by pronunciation; none for a character the tables give none.
std::optional<Element> PronunciationElement(std::string_view character);

// Traditional form, character by character; ASCII, characters without a
// traditional form and bytes that are not UTF-8 are unchanged.
std::string ToTraditional(std::string_view text);

}  // namespace velorin
