#pragma once
// The two report lines that show a name's five grids and its three talents.
#include "evaluation/ColouredLine.h"
#include "evaluation/GridEntries.h"
#include "numerology/NameScore.h"

namespace velorin {

// "五格：天格(12) 人格(18) 地格(7) 外格(1) 总格(17)\r\n", in blue.
ColouredLine GridLine(const FiveGrids& grids);

// "三才：天才(12 木)→人才(20 水)→地才(26 土)\r\n\r\n\r\n", in blue: each
// talent is its grid number and the element of that number's last digit.
ColouredLine TalentLine(const Talents& talents);

}  // namespace velorin
