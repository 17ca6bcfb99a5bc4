/*
 * Weighs a chart's characters into points per element in tenths, grades the day master's support
 * against the 80-tenth total, and picks its 喜用神 and 忌神 from those points. DayMasterOf drives the
 * path. PointsOf fills the points using HiddenStemShares, and StrengthLevelOf grades the summed
 * support. ElementsOf then maps the ten-god groups to elements, and MostPresent or a stable sort
 * chooses among them. FitOf compares a name's element set with the finished DayMaster.
 */
#include "birthchart/DayMaster.h"

#include <algorithm>

#include "numerology/TenGod.h"

namespace velorin {

namespace {

// Level boundaries of the ratio support / total, in hundredths.
constexpr int kRatherWeakFrom = 35;
// With kChartPointTenths at 80, the three boundaries fall at supports of 28, 40 and 52 tenths.
constexpr int kRatherStrongFrom = 50;
constexpr int kStrongFrom = 65;

// The elements of the groups on each side, in the order ties go.
constexpr std::array<TenGodGroup, 3> kDrainingGroups = {TenGodGroup::Output, TenGodGroup::Wealth,
                                                        TenGodGroup::Officers};
constexpr std::array<TenGodGroup, 2> kSupportingGroups = {TenGodGroup::Resources, TenGodGroup::Companions};

template <std::size_t Count>
std::array<Element, Count> ElementsOf(const std::array<TenGodGroup, Count>& groups, Element dayElement) {
    std::array<Element, Count> elements{};
    for (std::size_t i = 0; i < Count; ++i) elements[i] = ElementOf(groups[i], dayElement);
    return elements;
}

template <std::size_t Count>
Element MostPresent(const std::array<Element, Count>& elements, const ElementPoints& points) {
    // max_element keeps the first of equals.
    return *std::max_element(elements.begin(), elements.end(),
                             [&](Element a, Element b) { return points[IndexOf(a)] < points[IndexOf(b)]; });
}

ElementPoints PointsOf(const FourPillars& pillars) {
    ElementPoints points{};
    // Three stems at 10 tenths each, plus branches at 10, 20, 10 and 10, make the 80 tenths of
    // kChartPointTenths; the day stem is left out.
    for (const CyclePair& pillar : {pillars.year, pillars.month, pillars.hour}) {
        points[IndexOf(ElementOf(pillar.Stem()))] += kPointTenths;
    }
    const auto addBranch = [&](Branch branch, int weight) {
        const std::span<const Stem> hidden = HiddenStemsOf(branch);
        const std::array<int, 3> shares = HiddenStemShares(branch);
        // Each branch's shares sum to 10, so the month branch's weight of 2 adds exactly 20
        // tenths.
        for (std::size_t i = 0; i < hidden.size(); ++i) points[IndexOf(ElementOf(hidden[i]))] += weight * shares[i];
    };
    addBranch(pillars.year.Branch(), 1);
    addBranch(pillars.month.Branch(), 2);  // 月令
    addBranch(pillars.day.Branch(), 1);
    addBranch(pillars.hour.Branch(), 1);
    return points;
}

}  // namespace

std::string_view StrengthLevelName(StrengthLevel level) {
    constexpr std::array<std::string_view, 4> kNames = {"身弱", "偏弱", "偏强", "身强"};
    // Indexes by the enum's underlying value, so kNames must keep the enum's order.
    return kNames[static_cast<std::size_t>(level)];
}

StrengthLevel StrengthLevelOf(int supportTenths) {
    // r < b/100 exactly when 100 · support < b · total, in whole numbers.
    const auto below = [&](int hundredths) { return 100 * supportTenths < hundredths * kChartPointTenths; };
    if (below(kRatherWeakFrom)) return StrengthLevel::Weak;
    if (below(kRatherStrongFrom)) return StrengthLevel::RatherWeak;
    if (below(kStrongFrom)) return StrengthLevel::RatherStrong;
    return StrengthLevel::Strong;
}

// Chosen only by how many stems the branch hides; each row sums to kPointTenths.
std::array<int, 3> HiddenStemShares(Branch branch) {
    switch (HiddenStemsOf(branch).size()) {
        case 1: return {10, 0, 0};
        case 2: return {7, 3, 0};
        default: return {6, 3, 1};
    }
}

DayMaster DayMasterOf(const FourPillars& pillars) {
    DayMaster master;
    master.stem = pillars.day.Stem();
    master.points = PointsOf(pillars);
    const Element day = master.DayElement();
    const std::array<Element, 2> supporting = ElementsOf(kSupportingGroups, day);
    const std::array<Element, 3> draining = ElementsOf(kDrainingGroups, day);
    for (Element element : supporting) master.supportTenths += master.points[IndexOf(element)];
    master.level = StrengthLevelOf(master.supportTenths);
    // Weak case: the supporting elements themselves are favourable, Resources first, and the most
    // present draining element is the 忌神.
    if (master.IsWeak()) {
        master.favourable = supporting;
        master.unfavourable = MostPresent(draining, master.points);
    } else {
        std::array<Element, 3> leastFirst = draining;
        // stable_sort keeps the Output, Wealth, Officers order among equal points; with 20, 10 and
        // 10 tenths the favourable pair is Wealth then Officers.
        std::stable_sort(leastFirst.begin(), leastFirst.end(),
                         [&](Element a, Element b) { return master.points[IndexOf(a)] < master.points[IndexOf(b)]; });
        master.favourable = {leastFirst[0], leastFirst[1]};
        master.unfavourable = MostPresent(supporting, master.points);
    }
    return master;
}

FavourableFit FitOf(const DayMaster& master, ElementSet nameElements) {
    // Either favourable element is enough; a name holding both a favourable element and the 忌神, or
    // neither, falls to Partly.
    const bool favourable = nameElements.Contains(master.favourable[0]) || nameElements.Contains(master.favourable[1]);
    const bool unfavourable = nameElements.Contains(master.unfavourable);
    if (favourable && !unfavourable) return FavourableFit::Matches;
    if (!favourable && unfavourable) return FavourableFit::DoesNotMatch;
    return FavourableFit::Partly;
}

}  // namespace velorin
