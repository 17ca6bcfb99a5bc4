#include "numerology/NameScore.h"

#include <algorithm>
#include <climits>

#include "lookups/CharacterLookups.h"
#include "lookups/CharacterTables.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

int Saturated(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

long long FloorDivide(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

// Straight from the tables' facts (1..5 for 金 木 水 火 土), as every name
// asks for it: no element text in between.
std::optional<Element> CarriedElement(std::string_view character) {
    const std::optional<char32_t> codePoint = tables::OnlyCodePoint(character);
    const tables::CharacterFacts* facts = codePoint ? tables::FactsOf(*codePoint) : nullptr;
    if (facts == nullptr || facts->element == 0) return std::nullopt;
    return kElementOrder[facts->element - 1];
}

}  // namespace

const ScoreLookups& ScoreLookups::Carried() {
    static const ScoreLookups lookups{GridStrokeCount, SurnameGridStrokes, CarriedElement, LuckOf};
    return lookups;
}

int PointsOf(GridKind kind, std::optional<Luck> luck) {
    // Columns 吉, 半吉, 凶; rows in GridKind order.
    static constexpr int kGridPointsTable[4][3] = {
        {100, 80, 60},  // 人格 person
        {100, 85, 60},  // 地格 earth
        {100, 70, 50},  // 外格 outer
        {100, 87, 65},  // 总格 total
    };
    if (!luck) return 0;
    return kGridPointsTable[static_cast<int>(kind)][static_cast<int>(*luck)];
}

int BaseScore(const GridPoints& points) {
    const long long weighted = 3LL * points[0] + 2LL * points[1] + 2LL * points[2] + 3LL * points[3];
    return Saturated(weighted / 10);
}

int BirthDateAdjustment(int year, int month, int day) {
    const long long y = year, m = month, d = day;
    const long long bracketStart = 10 * FloorDivide(y - 1, 10);
    // Distance from midsummer: months from June and thirds of days from the
    // 15th, counted forward only when both lie in the second half.
    const long long seasonTerm = (m > 6 && d > 15) ? (m - 6) + (d - 15) / 3 : (6 - m) + (15 - d) / 3;
    return Saturated((y - bracketStart) + seasonTerm + 3);
}

int FixedCharacterBonus(int score) { return score > 80 ? std::min(score, kTopScore - 5) + 5 : score; }

int LackingElementRule(int score, std::string_view givenName, std::optional<Element> lackingElement,
                       const ScoreLookups& lookups) {
    if (!lackingElement) return std::min(score, kTopScore);
    auto supplies = [&](std::string_view character) {
        return lookups.pronunciationElement(character) == lackingElement;
    };
    // Only the last character earns the full 100. In a longer name the first
    // alone raises the score to 100, which the cap of a name without the
    // element then brings to 99. A middle character is not examined.
    if (supplies(text::Last(givenName))) return kTopScore;
    if (text::Length(givenName) > 1 && supplies(text::First(givenName))) return kTopScore - 1;
    return std::min(score, kTopScore - 1);
}

ElementSet GivenNameElements(std::string_view givenName, const ScoreLookups& lookups) {
    ElementSet elements;
    for (std::size_t at = 0; at < givenName.size();) {
        const std::size_t size =
            std::min(text::CharacterSize(static_cast<unsigned char>(givenName[at])), givenName.size() - at);
        if (const std::optional<Element> element = lookups.pronunciationElement(givenName.substr(at, size))) {
            elements.Insert(*element);
        }
        at += size;
    }
    return elements;
}

NameToScore ToScore(const NameOrigin& name, std::optional<Element> lackingElement) {
    NameToScore scored;
    scored.surname = name.surname;
    scored.givenName = name.givenName;
    if (name.fixed) scored.fixedPosition = name.fixed->position;
    scored.birthDate = name.birthDate;
    scored.lackingElement = lackingElement;
    return scored;
}

FiveGrids NameGrids(std::string_view surname, std::string_view givenName, const ScoreLookups& lookups) {
    const SurnameStrokes family = lookups.surnameStrokes(surname);
    // A given name adds up by the character rules, as a surname the table lacks does.
    const SurnameStrokes given = CharacterSurnameStrokes(givenName, lookups.gridStrokeCount);
    const bool singleSurname = text::IsOneCharacter(surname);
    const bool singleGiven = text::Length(givenName) <= 1;
    FiveGrids grids;
    grids.heaven = Saturated(static_cast<long long>(family.total) + (singleSurname ? 1 : 0));
    grids.person = Saturated(static_cast<long long>(family.last) + given.first);
    grids.earth = Saturated(static_cast<long long>(given.total) + (singleGiven ? 1 : 0));
    grids.total = Saturated(static_cast<long long>(family.total) + given.total);
    // The outer grid is what heaven and earth hold beyond the person grid: 2
    // for a single surname and a single given character, the last given
    // character + 1 for a single surname, the first surname character + the
    // last given character for a compound surname and two given characters.
    grids.outer = Saturated(static_cast<long long>(grids.heaven) + grids.earth - grids.person);
    return grids;
}

NameScore ScoreName(const NameToScore& name, const ScoreLookups& lookups) {
    NameScore result;
    result.grids = NameGrids(name.surname, name.givenName, lookups);
    const FiveGrids& g = result.grids;
    auto points = [&](GridKind kind, int number) {
        result.points[static_cast<std::size_t>(kind)] = PointsOf(kind, lookups.luckOf(number));
    };
    points(GridKind::Person, g.person);
    points(GridKind::Earth, g.earth);
    points(GridKind::Outer, g.outer);
    points(GridKind::Total, g.total);
    result.base = BaseScore(result.points);
    const BirthDate& date = name.birthDate;
    result.adjustment = BirthDateAdjustment(date.year, date.month, date.day);
    int score = Saturated(static_cast<long long>(result.base) + result.adjustment);
    if (name.fixedPosition) {
        score = FixedCharacterBonus(score);
        result.fixedCharacterBonus = true;
    }
    result.score = LackingElementRule(score, name.givenName, name.lackingElement, lookups);
    return result;
}

}  // namespace velorin
