/*
 * Turns a name's five grid numbers into report entries, each paired with the carried 81-number
 * table row that TableNumberOf picks for it. It also turns the heaven, person and earth numbers
 * into talents that carry the element of their last digit.
 */
#include "evaluation/GridEntries.h"

#include "numerology/Luck.h"

namespace velorin {

GridEntry GridEntryOf(ExplainedGrid grid, int number) {
    return {grid, number, Number81Table::Carried().Cells(TableNumberOf(number))};
}

GridEntries GridEntriesOf(const FiveGrids& grids) {
    // Total comes before Outer here, which sets the order of the explanations, while GridLine
    // prints 外格 before 总格.
    return {GridEntryOf(ExplainedGrid::Heaven, grids.heaven), GridEntryOf(ExplainedGrid::Person, grids.person),
            GridEntryOf(ExplainedGrid::Earth, grids.earth), GridEntryOf(ExplainedGrid::Total, grids.total),
            GridEntryOf(ExplainedGrid::Outer, grids.outer)};
}

Talents TalentsOf(const FiveGrids& grids) {
    auto talent = [](int number) { return Talent{number, ElementOfLastDigit(number)}; };
    return {talent(grids.heaven), talent(grids.person), talent(grids.earth)};
}

}  // namespace velorin
