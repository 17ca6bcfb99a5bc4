/*
 * Scores names. Stroke counts become five grids through GridsOf, four of those grids earn points
 * by their luck grade, and the weighted base gets the birth-date term. After that come the
 * fixed-character bonus and the lacking-element rule. NameScorer works out what a surname and
 * birth date fix, so each Score call needs only the given name's facts; ScoreName builds a scorer
 * for a single name. Every lookup goes through a ScoreLookups, by default the carried tables.
 */
#include "numerology/NameScore.h"

#include <algorithm>
#include <climits>

#include "lookups/CharacterLookups.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

// Rounds towards negative infinity where C++ division truncates: -1 ÷ 10 gives quotient 0 and
// remainder -1, so the result becomes -1.
long long FloorDivide(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

}  // namespace

const ScoreLookups& ScoreLookups::Carried() {
    // Built on the first call and kept for the whole run, so a NameScorer may hold a reference to
    // it.
    static const ScoreLookups lookups{GridStrokeCount, SurnameGridStrokes, PronunciationElement, LuckOf};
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
    // A number without a grade earns 0 points, which also pulls the weighted base down.
    if (!luck) return 0;
    // Indexed by the enum values, so the row order must follow GridKind and the column order must
    // follow Luck.
    return kGridPointsTable[static_cast<int>(kind)][static_cast<int>(*luck)];
}

int BirthDateAdjustment(int year, int month, int day) {
    const long long y = year, m = month, d = day;
    // Example: 1970 gives 10 × 196 = 1960 and a year term of 10; 1971 gives 1970 and a year term
    // of 1.
    const long long bracketStart = 10 * FloorDivide(y - 1, 10);
    // Distance from midsummer: months from June and thirds of days from the
    // 15th, counted forward only when both lie in the second half.
    const long long seasonTerm = (m > 6 && d > 15) ? (m - 6) + (d - 15) / 3 : (6 - m) + (15 - d) / 3;
    // Example: 1985-08-20 gives year term 5 and season term (8 − 6) + 5/3 = 3, so the total is 5 +
    // 3 + 3 = 11. August 10 takes the other branch, −2 + 5/3 = −1, so the season term can be
    // negative.
    return SaturatedSum((y - bracketStart) + seasonTerm + 3);
}

// Example: 83 becomes 88; 98 is first held to 95 and so ends at 100; 80 and below pass unchanged.
int FixedCharacterBonus(int score) { return score > 80 ? std::min(score, kTopScore - 5) + 5 : score; }

int LackingElementRule(int score, LackingSupply supply) {
    switch (supply) {
        case LackingSupply::None: return std::min(score, kTopScore);
        // Last and First set the score outright, whatever it was before, so even a low score
        // becomes 100 or 99.
        case LackingSupply::Last: return kTopScore;
        case LackingSupply::First: return kTopScore - 1;
        case LackingSupply::Neither: break;
    }
    return std::min(score, kTopScore - 1);
}

int LackingElementRule(int score, std::string_view givenName, std::optional<Element> lackingElement,
                       const ScoreLookups& lookups) {
    return LackingElementRule(score, SupplyOf(GivenNameFactsOf(givenName, lookups), lackingElement));
}

GivenNameFacts GivenNameFactsOf(std::string_view givenName, const ScoreLookups& lookups) {
    // A given name adds up by the character rules, as a surname the table lacks does.
    const SurnameStrokes strokes = CharacterSurnameStrokes(givenName, lookups.gridStrokeCount);
    // The length counts characters, not bytes; the strokes come from the same routine that counts
    // a surname the table lacks.
    return {strokes.first, strokes.total, static_cast<int>(text::Length(givenName)),
            lookups.pronunciationElement(text::First(givenName)), lookups.pronunciationElement(text::Last(givenName))};
}

ElementSet GivenNameElements(std::string_view givenName, const ScoreLookups& lookups) {
    ElementSet elements;
    // The step is clamped to the bytes that are left, so a character cut short at the end still
    // advances the loop past the end. Characters without an element add nothing.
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
    // These string_views point into the NameOrigin's strings, so the result must not outlive that
    // NameOrigin.
    scored.surname = name.surname;
    scored.givenName = name.givenName;
    // Only whether a fixed character exists matters to scoring; the character itself already
    // stands in givenName.
    if (name.fixed) scored.fixedPosition = name.fixed->position;
    scored.birthDate = name.birthDate;
    scored.lackingElement = lackingElement;
    return scored;
}

FiveGrids NameGrids(std::string_view surname, std::string_view givenName, const ScoreLookups& lookups) {
    return GridsOf(lookups.surnameStrokes(surname), text::IsOneCharacter(surname), GivenNameFactsOf(givenName, lookups));
}

// Only the year, month and day enter the birth-date term; the hour and minute play no part. The
// lookups are kept by reference and must outlive the scorer.
NameScorer::NameScorer(std::string_view surname, const BirthDate& birthDate, bool fixedCharacter,
                       std::optional<Element> lackingElement, const ScoreLookups& lookups)
    : family_(lookups.surnameStrokes(surname)),
      singleSurname_(text::IsOneCharacter(surname)),
      adjustment_(BirthDateAdjustment(birthDate.year, birthDate.month, birthDate.day)),
      fixedCharacter_(fixedCharacter),
      lackingElement_(lackingElement),
      lookups_(lookups) {}

int NameScorer::FinalScore(int base, LackingSupply supply) const {
    // Summed in long long and saturated, so a large term cannot overflow. The bonus comes before
    // the lacking-element rule, which may then cap it or replace it. Example: 78 + 11 = 89, the
    // bonus makes 94, and Neither leaves 94.
    int score = SaturatedSum(static_cast<long long>(base) + adjustment_);
    if (fixedCharacter_) score = FixedCharacterBonus(score);
    return LackingElementRule(score, supply);
}

NameScore NameScorer::Score(const GivenNameFacts& given) const {
    NameScore result;
    result.grids = Grids(given);
    const FiveGrids& g = result.grids;
    auto points = [&](GridKind kind, int number) {
        // Written by GridKind index; heaven is never passed and earns no points.
        result.points[static_cast<std::size_t>(kind)] = PointsOf(kind, lookups_.luckOf(number));
    };
    points(GridKind::Person, g.person);
    points(GridKind::Earth, g.earth);
    points(GridKind::Outer, g.outer);
    points(GridKind::Total, g.total);
    result.base = BaseScore(result.points);
    result.adjustment = adjustment_;
    result.fixedCharacterBonus = fixedCharacter_;
    result.score = FinalScore(result.base, SupplyOf(given, lackingElement_));
    return result;
}

NameScore ScoreName(const NameToScore& name, const ScoreLookups& lookups) {
    // Builds a fresh scorer for every call; ranking many names of one surname reuses a NameScorer
    // instead.
    return NameScorer(name.surname, name.birthDate, name.fixedPosition.has_value(), name.lackingElement, lookups)
        .Score(GivenNameFactsOf(name.givenName, lookups));
}

}  // namespace velorin
