#pragma once
// The day master (日主, the stem of the day pillar), how strong it stands in
// its chart, and the elements that help it (喜用神) and the one that harms it
// most (忌神), by a simplified 扶抑 rule of our own. It weighs the stems and
// the stems hidden in the branches only; it does not consider the season's
// climate (调候) or special patterns (格局).
//
// Points: the year, month and hour stems count 1 each; each branch counts 1,
// shared among its hidden stems (one stem 1; two 0.7 and 0.3; three 0.6, 0.3
// and 0.1, 本气 first); the month branch (月令) counts double. The day stem
// itself is not counted, so a chart holds 8 points.
// Support S: the points of the day master's own element (比劫) and of the
// element that generates it (印); the ratio r = S / 8 gives the level:
// r < 0.35 身弱, r < 0.5 偏弱, r < 0.65 偏强, otherwise 身强.
// 喜用神: for a weak day master (身弱, 偏弱) the element that generates it,
// then its own; for a strong one (偏强, 身强) the two least present of the
// elements it generates (食伤), restrains (财) and is restrained by (官杀).
// 忌神: the most present element of the other side. Ties go in the order
// 食伤, 财, 官杀 and 印, 比劫.
#include <array>
#include <cstdint>
#include <string_view>

#include "birthchart/Calendar.h"
#include "lookups/Element.h"
#include "numerology/StemsAndBranches.h"

namespace velorin {

// Points are counted in tenths, so that every sum is exact.
inline constexpr int kPointTenths = 10;
// Three stems, four branches and the month branch once more.
inline constexpr int kChartPointTenths = 8 * kPointTenths;

enum class StrengthLevel : std::uint8_t { Weak, RatherWeak, RatherStrong, Strong };

// "身弱", "偏弱", "偏强", "身强".
std::string_view StrengthLevelName(StrengthLevel level);

// The level of a support of `supportTenths` out of kChartPointTenths.
StrengthLevel StrengthLevelOf(int supportTenths);

// The points of each element in tenths, indexed in the order 金 木 水 火 土.
using ElementPoints = std::array<int, 5>;

// The share of a branch's point that each of its hidden stems holds, in
// tenths, in the order of HiddenStemsOf.
std::array<int, 3> HiddenStemShares(Branch branch);

struct DayMaster {
    Stem stem = Stem::Jia;
    ElementPoints points{};  // every character of the chart but the day stem
    int supportTenths = 0;   // of kChartPointTenths
    StrengthLevel level = StrengthLevel::Weak;
    std::array<Element, 2> favourable{};    // 喜用神, the first the more helpful
    Element unfavourable = Element::Metal;  // 忌神

    Element DayElement() const { return ElementOf(stem); }
    double Support() const { return supportTenths / static_cast<double>(kPointTenths); }
    double Ratio() const { return supportTenths / static_cast<double>(kChartPointTenths); }
    bool IsWeak() const { return level == StrengthLevel::Weak || level == StrengthLevel::RatherWeak; }
};

DayMaster DayMasterOf(const FourPillars& pillars);

enum class FavourableFit : std::uint8_t { Matches, Partly, DoesNotMatch };

// How the elements of a name's characters meet the chart: they match (相合)
// when they hold a 喜用神 element and not the 忌神, do not match (不合) when
// they hold no 喜用神 element but the 忌神, and match in part (部分相合)
// otherwise.
FavourableFit FitOf(const DayMaster& master, ElementSet nameElements);

}  // namespace velorin
