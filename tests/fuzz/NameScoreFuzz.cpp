// The generator's score of a name: surname, given name, the year, month and
// day boxes, the fixed-character box and position, the lacking element.
#include "FuzzInput.h"
#include "generation/NameScore.h"
#include "text/Utf8Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    const std::vector<std::string> characters = text::Characters(input.Text(1));
    NameScoreInputs name;
    name.surname = input.Text(0);
    name.givenName = input.Text(1);
    name.givenCount = static_cast<int>(std::min<std::size_t>(characters.size(), 3));
    for (int i = 0; i < name.givenCount; ++i) name.picks[static_cast<std::size_t>(i)] = characters[static_cast<std::size_t>(i)];
    name.year = input.Number(2);
    name.month = input.Number(3);
    name.day = input.Number(4);
    name.fixedCharacterTicked = input.Number(5) != 0;
    name.fixedPosition = input.Number(6);
    name.lackingElement = input.Text(7);
    ScoreGeneratedName(name);
    return 0;
}
