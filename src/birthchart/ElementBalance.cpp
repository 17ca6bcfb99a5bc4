/*
 * Lists the element of each of the eight stems and branches, tallies them, and marks each element
 * of kElementOrder with a zero tally as lacking. With no pillars the list stays empty, so every
 * element is lacking.
 */
#include "birthchart/ElementBalance.h"

namespace velorin {

ElementBalance ElementBalanceOf(const std::optional<FourPillars>& pillars) {
    ElementBalance balance;
    if (pillars) {
        for (const CyclePair& pillar : {pillars->year, pillars->month, pillars->day, pillars->hour}) {
            balance.elements.push_back(pillar.StemElement());
            balance.elements.push_back(pillar.BranchElement());
        }
    }
    for (Element element : balance.elements) ++balance.counts[IndexOf(element)];
    for (Element element : kElementOrder) {
        if (balance.counts[IndexOf(element)] == 0) balance.lacking.Insert(element);
    }
    return balance;
}

ElementBalance ElementBalanceOf(const DateTime& moment) { return ElementBalanceOf(FourPillarsOf(moment)); }

}  // namespace velorin
