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

bool SoundsAmiss(std::string_view surname, std::string_view givenName) {
    return !PolyphonesOf(givenName, CarriedNameReadings).empty() || HasStrongHomophone(ReadName(surname, givenName));
}

}  // namespace velorin
