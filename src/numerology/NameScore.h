#pragma once
// The score of a name, the one rule set behind the lists, the report and the
// command line: five grids from the stroke counts of its characters, points
// by the luck grade of four of them, the weighted base score, the birth-date
// term, the fixed-character bonus for names composed around one, and the pull
// towards the element the birth chart lacks. No score exceeds 100.
#include <array>
#include <optional>
#include <string_view>

#include "lookups/SurnameTable.h"
#include "numerology/BirthDate.h"
#include "numerology/Element.h"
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

// trunc((3 person + 2 earth + 2 outer + 3 total) / 10).
int BaseScore(const GridPoints& points);

// The birth-date term of year, month and day. The decade bracket of year Y
// starts at 10 × ⌊(Y − 1) ÷ 10⌋ (1961–1970 count from 1960, 2011–2020 from
// 2010), so the year term lies in 1..10. Sums saturate instead of overflowing.
int BirthDateAdjustment(int year, int month, int day);

// Above 80 earns 5 more, capped at 100.
int FixedCharacterBonus(int score);

// Pulls a score towards the first lacking element F by the length of the
// given name; see the cases in the implementation.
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

}  // namespace velorin
