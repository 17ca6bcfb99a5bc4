#pragma once
// The score of a name, the one rule set behind the lists, the report and the
// command line: five grids from the stroke counts of its characters, points
// by the luck grade of four of them, the weighted base score, the birth-date
// term, the fixed-character bonus for names composed around one, and the pull
// towards the element the birth chart lacks. No score exceeds 100.
#include <array>
#include <climits>
#include <optional>
#include <string_view>

#include "lookups/SurnameTable.h"
#include "numerology/BirthDate.h"
#include "lookups/Element.h"
#include "numerology/Luck.h"
#include "numerology/NameOrigin.h"

namespace velorin {

inline constexpr int kTopScore = 100;

// The four grids that earn points; 天格 earns none.
enum class GridKind { Person, Earth, Outer, Total };

struct FiveGrids {
    int heaven = 0, person = 0, earth = 0, outer = 0, total = 0;
    friend bool operator==(const FiveGrids&, const FiveGrids&) = default;
};

// The points of person, earth, outer and total, indexed by GridKind.
using GridPoints = std::array<int, 4>;

// The character lookups a score is built from. Scoring goes through these so
// that the same arithmetic can run over other implementations of the tables
// (the linear scans that the speed of the indexed lookups is measured against).
struct ScoreLookups {
    int (*gridStrokeCount)(std::string_view character);
    // A surname is counted as the family writes it.
    SurnameStrokes (*surnameStrokes)(std::string_view surname);
    std::optional<Element> (*pronunciationElement)(std::string_view character);
    std::optional<Luck> (*luckOf)(int number);

    // The lookups over the tables the program carries.
    static const ScoreLookups& Carried();
};

// The cell of the grid-points table; 0 for a number without a grade.
int PointsOf(GridKind kind, std::optional<Luck> luck);

// trunc((3 person + 2 earth + 2 outer + 3 total) / 10). Points lie in
// 0..100, so a base score does too.
inline constexpr int kTopBase = 100;
constexpr int BaseScore(const GridPoints& points) {
    return (3 * points[0] + 2 * points[1] + 2 * points[2] + 3 * points[3]) / 10;
}

// The birth-date term of year, month and day. The decade bracket of year Y
// starts at 10 × ⌊(Y − 1) ÷ 10⌋ (1961–1970 count from 1960, 2011–2020 from
// 2010), so the year term lies in 1..10. Sums saturate instead of overflowing.
int BirthDateAdjustment(int year, int month, int day);

// Above 80 earns 5 more, capped at 100.
int FixedCharacterBonus(int score);

// What the score takes from a given name, or from a piece of one that is a
// whole number of characters: the grid strokes, the length and the elements
// of its first and last character.
struct GivenNameFacts {
    int firstStrokes = -1;  // of the first character, -1 when it cannot be counted (or there is none)
    int strokes = 0;        // of every character; one that cannot be counted adds -1
    int length = 0;         // characters
    std::optional<Element> firstElement, lastElement;
    friend bool operator==(const GivenNameFacts&, const GivenNameFacts&) = default;
};

GivenNameFacts GivenNameFactsOf(std::string_view givenName, const ScoreLookups& lookups = ScoreLookups::Carried());

// The facts of two pieces written one after the other, as GivenNameFactsOf
// gives them for the joined text when both are well-formed UTF-8.
constexpr GivenNameFacts Joined(const GivenNameFacts& front, const GivenNameFacts& back) {
    if (front.length == 0) return back;
    if (back.length == 0) return front;
    return {front.firstStrokes, front.strokes + back.strokes, front.length + back.length, front.firstElement,
            back.lastElement};
}

// How a given name stands to the first element its birth chart lacks.
enum class LackingSupply {
    None,   // nothing is lacking
    Last,   // its last character carries it
    First,  // only its first character does, in a name of two or more
    Neither,
};

constexpr LackingSupply SupplyOf(const GivenNameFacts& given, std::optional<Element> lackingElement) {
    // Only the last character earns the full 100. In a longer name the first
    // alone raises the score to 100, which the cap of a name without the
    // element then brings to 99. A middle character is not examined.
    if (!lackingElement) return LackingSupply::None;
    if (given.lastElement == lackingElement) return LackingSupply::Last;
    if (given.length > 1 && given.firstElement == lackingElement) return LackingSupply::First;
    return LackingSupply::Neither;
}

// Pulls a score towards the first lacking element: 100 when the last
// character carries it, 99 when only the first does, else a cap at 99
// (at 100 when nothing is lacking).
int LackingElementRule(int score, LackingSupply supply);
int LackingElementRule(int score, std::string_view givenName, std::optional<Element> lackingElement,
                       const ScoreLookups& lookups = ScoreLookups::Carried());

// The elements the characters of a given name carry by their pronunciation.
ElementSet GivenNameElements(std::string_view givenName, const ScoreLookups& lookups = ScoreLookups::Carried());

struct NameToScore {
    std::string_view surname;
    std::string_view givenName;             // as composed, the fixed character in place
    std::optional<int> fixedPosition;       // set when composed around a fixed character
    BirthDate birthDate;                    // its year, month and day give the birth-date term
    std::optional<Element> lackingElement;  // the first element the birth chart lacks
};

// The name a row remembers, with the first element its birth chart lacks.
NameToScore ToScore(const NameOrigin& name, std::optional<Element> lackingElement);

// The five grids, the surname counted as the family writes it, one rule for
// every shape of name and wherever a fixed character stands: 天格 the
// surname's strokes, + 1 for a single surname; 人格 the surname's last
// character + the given name's first; 地格 the given name's strokes, + 1 for
// a one-character given name; 总格 every character; 外格 天格 + 地格 − 人格.
// A character missing from the stroke table counts -1.
FiveGrids NameGrids(std::string_view surname, std::string_view givenName,
                    const ScoreLookups& lookups = ScoreLookups::Carried());

// A sum of grid numbers, kept within int rather than overflowing.
constexpr int SaturatedSum(long long value) {
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// The same grids from the strokes of the surname and the facts of the given
// name (inline: a ranking works them out for millions of names).
constexpr FiveGrids GridsOf(const SurnameStrokes& family, bool singleSurname, const GivenNameFacts& given) {
    FiveGrids grids;
    grids.heaven = SaturatedSum(static_cast<long long>(family.total) + (singleSurname ? 1 : 0));
    grids.person = SaturatedSum(static_cast<long long>(family.last) + given.firstStrokes);
    grids.earth = SaturatedSum(static_cast<long long>(given.strokes) + (given.length <= 1 ? 1 : 0));
    grids.total = SaturatedSum(static_cast<long long>(family.total) + given.strokes);
    // The outer grid is what heaven and earth hold beyond the person grid: 2
    // for a single surname and a single given character, the last given
    // character + 1 for a single surname, the first surname character + the
    // last given character for a compound surname and two given characters.
    grids.outer = SaturatedSum(static_cast<long long>(grids.heaven) + grids.earth - grids.person);
    return grids;
}

struct NameScore {
    FiveGrids grids;
    GridPoints points{};
    int base = 0;
    int adjustment = 0;                // the birth-date term
    bool fixedCharacterBonus = false;  // the bonus of a name composed around a fixed character applied
    int score = 0;                     // final, at most 100
};

// Grids, points, base, birth-date term, fixed-character bonus, lacking-element rule.
NameScore ScoreName(const NameToScore& name, const ScoreLookups& lookups = ScoreLookups::Carried());

// What every name of one surname and birth date shares, worked out once, so
// that many given names are scored as ScoreName scores each.
class NameScorer {
public:
    // As for a NameToScore with these fields; `fixedCharacter` for names
    // composed around a fixed character.
    NameScorer(std::string_view surname, const BirthDate& birthDate, bool fixedCharacter,
               std::optional<Element> lackingElement, const ScoreLookups& lookups = ScoreLookups::Carried());

    NameScore Score(const GivenNameFacts& given) const;
    FiveGrids Grids(const GivenNameFacts& given) const { return GridsOf(family_, singleSurname_, given); }
    // The score of a name with this base score that stands so to the lacking element.
    int FinalScore(int base, LackingSupply supply) const;
    std::optional<Element> LackingElement() const { return lackingElement_; }
    const ScoreLookups& Lookups() const { return lookups_; }

private:
    SurnameStrokes family_;
    bool singleSurname_;
    int adjustment_;
    bool fixedCharacter_;
    std::optional<Element> lackingElement_;
    const ScoreLookups& lookups_;
};

}  // namespace velorin
