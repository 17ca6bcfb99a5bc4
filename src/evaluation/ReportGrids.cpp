/*
 * Computes the report's five grid numbers from stroke counts. The surname's counts come from
 * SurnameGridStrokes, and each given-name character's from GridStrokeCount.
 */
#include "evaluation/ReportGrids.h"

#include "lookups/CharacterLookups.h"
#include "lookups/SurnameTable.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

// A middle character is not counted.
int FirstPlusLast(std::string_view text) {
    return GridStrokeCount(text::First(text)) + GridStrokeCount(text::Last(text));
}

}  // namespace

FiveGrids ReportGrids(std::string_view surname, std::string_view givenName) {
    const SurnameStrokes surnameStrokes = SurnameGridStrokes(surname);
    FiveGrids grids;
    grids.heaven = surnameStrokes.first + (text::IsOneCharacter(surname) ? 1 : surnameStrokes.last);
    grids.person = surnameStrokes.last + GridStrokeCount(text::First(givenName));
    // Example: a two-character given name of 9 and 7 strokes gives an earth grid of 16; a single
    // 9-stroke character gives 10.
    grids.earth = text::IsOneCharacter(givenName) ? GridStrokeCount(givenName) + 1 : FirstPlusLast(givenName);
    bool twoCharacterName = text::Length(surname) + text::Length(givenName) == 2;
    // The lengths count characters, so only a one-character surname with a one-character given
    // name gets the fixed 2.
    grids.outer = twoCharacterName ? 2 : GridStrokeCount(text::Last(givenName)) + 1;
    grids.total = surnameStrokes.total + grids.earth;
    return grids;
}

}  // namespace velorin
