#pragma once
// The elements of a birth chart: the element of each of its eight characters
// (the stem and branch of every pillar), how many of each element, and which
// elements are lacking. A moment the calendar has no pillars for has no
// elements, and then every element is lacking.
#include <optional>
#include <vector>

#include "birthchart/Calendar.h"
#include "lookups/Element.h"

namespace velorin {

struct ElementBalance {
    std::vector<Element> elements;  // year stem, year branch, month stem, …, hour branch
    ElementCounts counts{};         // in the order 金 木 水 火 土
    ElementSet lacking;             // the elements counted 0
};

ElementBalance ElementBalanceOf(const std::optional<FourPillars>& pillars);

// The balance of a moment's pillars.
ElementBalance ElementBalanceOf(const DateTime& moment);

}  // namespace velorin
