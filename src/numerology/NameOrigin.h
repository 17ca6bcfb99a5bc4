#pragma once
// How a name was made: enough to score it again and to write its report
// exactly as the list showed it.
#include <optional>
#include <string>

#include "lookups/CharacterKnowledge.h"
#include "numerology/BirthDate.h"

namespace velorin {

// The generation-name character (辈分字) a name was composed around.
struct FixedCharacter {
    std::string character;
    int position = 1;  // its place in the given name, 1..3
    friend bool operator==(const FixedCharacter&, const FixedCharacter&) = default;
};

struct NameOrigin {
    std::string surname;
    std::string givenName;  // as composed, the fixed character in place
    int givenCount = 0;     // the given-name characters asked for, 1..3
    std::optional<FixedCharacter> fixed;
    BirthDate birthDate;
    // The sex of the child the name was made for (the library or the lexicon
    // names it was drawn from); Either for a name nobody drew.
    SuitedSex child = SuitedSex::Either;
    // For a name taken from a line of the classics (典籍名句): the book it was
    // taken from ("诗经"), empty when any book gave it; its report quotes that line first.
    std::optional<std::string> classicBook = std::nullopt;

    std::string FullName() const { return surname + givenName; }
    friend bool operator==(const NameOrigin&, const NameOrigin&) = default;
};

}  // namespace velorin
