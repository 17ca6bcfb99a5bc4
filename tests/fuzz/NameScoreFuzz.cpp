// The score of a name: surname, given name, the year, month, day and hour
// boxes, the fixed character's position (0 for none), the lacking element.
#include "FuzzInput.h"
#include "numerology/NameScore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    NameToScore name;
    name.surname = input.Text(0);
    name.givenName = input.Text(1);
    name.birthDate = input.DateBoxes(2);
    if (input.Number(6) != 0) name.fixedPosition = input.Number(6);
    name.lackingElement = ElementNamed(input.Text(7));
    fuzz::Expect(ScoreName(name).score <= 100);
    return 0;
}
