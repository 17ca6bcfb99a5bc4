#pragma once
// The section that explains each grid of a name: a fixed introduction of the
// grid, then the 81-number entry of its number.
#include <array>
#include <vector>

#include "evaluation/ColouredLine.h"
#include "evaluation/GridEntries.h"

namespace velorin {

// The grid's introduction in red, then in blue the title, grade and four texts
// of its number; a number outside the table leaves every field empty.
std::array<ColouredLine, 2> GridExplanation(const GridEntry& entry);

// The explanations of the five grids in their order.
std::vector<ColouredLine> GridExplanations(const GridEntries& entries);

}  // namespace velorin
