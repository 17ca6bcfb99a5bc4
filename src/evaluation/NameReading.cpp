/*
 * Reads a full name into one ReadCharacter per character. Surname characters take the surname
 * table's readings by position, and given-name characters take their name reading. Each reading is
 * parsed into a Syllable.
 */
#include "evaluation/NameReading.h"

#include "lookups/CharacterKnowledge.h"
#include "lookups/PinyinTable.h"
#include "lookups/SurnameTable.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

ReadCharacter Read(std::string character, std::string_view reading) {
    return {std::move(character), std::string(reading), ParseSyllable(reading)};
}

}  // namespace

std::string_view GivenNameReading(std::string_view character) {
    const CharacterKnowledge* knowledge = KnowledgeOf(character);
    if (knowledge != nullptr && !knowledge->nameReadings.empty()) return knowledge->nameReadings.front();
    return CarriedFirstReading(character);
}

std::vector<ReadCharacter> ReadName(std::string_view surname, std::string_view givenName) {
    std::vector<ReadCharacter> name;
    const std::vector<std::string_view> surnameReadings = SurnameReadings(surname);
    for (std::string& character : text::Characters(surname)) {
        const std::size_t index = name.size();
        // Where the surname has more characters than listed readings, or is missing from the
        // table, the extra characters fall back to the pinyin table's first reading.
        std::string_view reading =
            index < surnameReadings.size() ? surnameReadings[index] : CarriedFirstReading(character);
        name.push_back(Read(std::move(character), reading));
    }
    for (std::string& character : text::Characters(givenName)) {
        std::string_view reading = GivenNameReading(character);
        name.push_back(Read(std::move(character), reading));
    }
    return name;
}

std::string CharactersOf(const std::vector<ReadCharacter>& name, std::size_t firstIndex, std::size_t count) {
    std::string characters;
    // A range that runs past the end is cut there, and a count of zero gives an empty string.
    for (std::size_t i = firstIndex; i < firstIndex + count && i < name.size(); ++i) characters += name[i].character;
    return characters;
}

}  // namespace velorin
