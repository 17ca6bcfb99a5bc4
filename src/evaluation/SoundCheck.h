#pragma once
// Everything the report says about how a name sounds and where it comes
// from: the reading and tone of each character, awkward sounds, words the
// name sounds like, characters that may be misread, and classical sources.
#include <string_view>
#include <vector>

#include "evaluation/ClassicalSources.h"
#include "evaluation/Homophones.h"
#include "evaluation/NameReading.h"
#include "evaluation/Polyphones.h"
#include "evaluation/ToneWarnings.h"

namespace velorin {

struct SoundCheck {
    std::vector<ReadCharacter> characters;  // the full name, the surname first
    std::vector<ToneWarning> toneWarnings;
    std::vector<HomophoneMatch> homophones;
    std::vector<Polyphone> polyphones;  // of the given name only: a family knows its surname
    std::vector<ClassicalSource> sources;
};

SoundCheck CheckSound(std::string_view surname, std::string_view givenName);

// The matches of the name that sound exactly like a listed word, as said:
// the ones the name lists show.
std::vector<HomophoneMatch> StrongHomophones(std::string_view surname, std::string_view givenName);

// A name "避开谐音和多音字" leaves out: one that sounds like a listed word in
// its tones, or whose given name has a character names read two ways.
bool SoundsAmiss(std::string_view surname, std::string_view givenName);

}  // namespace velorin
