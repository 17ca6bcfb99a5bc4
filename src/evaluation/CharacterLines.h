#pragma once
// The strokes and elements of a name's characters as the report lists them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numerology/Element.h"

namespace velorin {

// The characters of the text; none for a text of blanks only.
std::vector<std::string> SplitCharacters(std::string_view text);

// The stroke counts joined by "-" ("12-8").
std::string StrokesText(const std::vector<int>& counts);

// The elements joined by "-"; one that is unknown leaves its place between
// the dashes empty ("火--土").
std::string ElementsText(const std::vector<std::optional<Element>>& elements);

}  // namespace velorin
