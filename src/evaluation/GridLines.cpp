/*
 * Formats the five grid numbers and the three talents as two blue report lines. Numbers are
 * written by IntegerText and elements by ElementName.
 */
#include "evaluation/GridLines.h"

#include "numerology/Element.h"
#include "text/IntegerText.h"

namespace velorin {

using text::IntegerText;

ColouredLine GridLine(const FiveGrids& grids) {
    // Outer is printed before total here, even though GridEntriesOf lists total first.
    return {"五格：天格(" + IntegerText(grids.heaven) + ") 人格(" + IntegerText(grids.person) + ") 地格(" +
                IntegerText(grids.earth) + ") 外格(" + IntegerText(grids.outer) + ") 总格(" + IntegerText(grids.total) +
                ")\r\n",
            kBlue};
}

namespace {

// "12 木": a grid number and the element of its last digit.
std::string TalentText(const Talent& talent) {
    return IntegerText(talent.number) + " " + std::string(ElementName(talent.element));
}

}  // namespace

ColouredLine TalentLine(const Talents& talents) {
    // Talents are read by position: 0 is heaven, 1 is person and 2 is earth, as TalentsOf fills
    // them. The three line ends close the block.
    return {"三才：天才(" + TalentText(talents[0]) + ")→人才(" + TalentText(talents[1]) + ")→地才(" + TalentText(talents[2]) +
                ")\r\n\r\n\r\n",
            kBlue};
}

}  // namespace velorin
