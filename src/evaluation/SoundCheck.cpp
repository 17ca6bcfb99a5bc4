/*
 * Gathers the sound checks of a name into one SoundCheck. The full name is read once, and its
 * characters feed the tone and homophone checks, while the polyphone and source checks look only
 * at the given name.
 */
#include "evaluation/SoundCheck.h"

namespace velorin {

SoundCheck CheckSound(std::string_view surname, std::string_view givenName) {
    SoundCheck check;
    check.characters = ReadName(surname, givenName);
    check.toneWarnings = ToneWarningsOf(check.characters);
    check.homophones = HomophonesOf(check.characters);
    check.polyphones = PolyphonesOf(givenName, CarriedNameReadings);
    check.sources = GivenNameSources(givenName);
    return check;
}

std::vector<HomophoneMatch> StrongHomophones(std::string_view surname, std::string_view givenName) {
    std::vector<HomophoneMatch> matches = HomophonesOf(ReadName(surname, givenName));
    std::erase_if(matches, [](const HomophoneMatch& match) { return match.strength != HomophoneStrength::Strong; });
    return matches;
}

bool SoundsAmiss(std::string_view surname, std::string_view givenName) {
    // Polyphones in the given name are checked first. Because || stops early, the full name is
    // read for homophones only when none are found.
    return !PolyphonesOf(givenName, CarriedNameReadings).empty() || HasStrongHomophone(ReadName(surname, givenName));
}

}  // namespace velorin
