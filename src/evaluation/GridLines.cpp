#include "evaluation/GridLines.h"

#include "numerology/Element.h"
#include "text/IntegerText.h"

namespace velorin {

using text::IntegerText;

ColouredLine GridLine(const FiveGrids& grids) {
    return {"五格：天格(" + IntegerText(grids.heaven) + ") 人格(" + IntegerText(grids.person) + ") 地格(" +
                IntegerText(grids.earth) + ") 外格(" + IntegerText(grids.outer) + ") 总格(" + IntegerText(grids.total) +
                ")\r\n",
            kBlue};
}

namespace {

// "12 木": a grid number and the element of its last digit.
std::string Talent(int gridNumber) {
    return IntegerText(gridNumber) + " " + std::string(ElementName(ElementOfLastDigit(gridNumber)));
}

}  // namespace

ColouredLine TalentLine(const FiveGrids& grids) {
    return {"三才：天才(" + Talent(grids.heaven) + ")→人才(" + Talent(grids.person) + ")→地才(" + Talent(grids.earth) +
                ")\r\n\r\n\r\n",
            kBlue};
}

}  // namespace velorin
