#pragma once
// What makes a name awkward to say: one tone throughout, or neighbouring
// characters whose sounds run into each other.
#include <cstddef>
#include <vector>

#include "evaluation/NameReading.h"

namespace velorin {

enum class ToneWarningKind {
    OneTone,          // every character in the same tone (张湘江)
    SameSound,        // two neighbours with one syllable in other tones (李丽)
    SameInitial,      // two neighbours opening with one consonant (南尼)
    NasalAndLateral,  // n next to l, which many speakers do not tell apart (尼兰)
    SameRhyme,        // three in a row on one rhyme (王长江)
};

struct ToneWarning {
    ToneWarningKind kind;
    std::size_t first = 0;  // the characters first .. first + count - 1 of the name
    std::size_t count = 0;
    friend bool operator==(const ToneWarning&, const ToneWarning&) = default;
};

// The warnings of a name read character by character, from its start; a
// character without a reading joins none, and a repeated character (叠字,
// 丽丽) is a chosen sound, no slip of the tongue.
std::vector<ToneWarning> ToneWarningsOf(const std::vector<ReadCharacter>& name);

}  // namespace velorin
