#pragma once
// The five grids of a name with the 81-number entry of each, and its three
// talents, as the report explains them.
#include <array>

#include "lookups/Number81Table.h"
#include "numerology/Element.h"
#include "numerology/NameScore.h"

namespace velorin {

enum class ExplainedGrid { Heaven, Person, Earth, Total, Outer };

struct GridEntry {
    ExplainedGrid grid = ExplainedGrid::Heaven;
    int number = 0;
    // Title, grade, 基业, 家庭, 健康 and 含义 of the number's row (a number
    // above 81 reads the row its grade comes from); empty below 1.
    Number81Table::Row texts{};
};

// In the order the report explains them: 天格 人格 地格 总格 外格.
using GridEntries = std::array<GridEntry, 5>;

GridEntry GridEntryOf(ExplainedGrid grid, int number);
GridEntries GridEntriesOf(const FiveGrids& grids);

struct Talent {
    int number = 0;
    Element element{};  // of the number's last digit
};

// 天才 人才 地才: the heaven, person and earth grids.
using Talents = std::array<Talent, 3>;

Talents TalentsOf(const FiveGrids& grids);

}  // namespace velorin
