/*
 * Turns each box's text into its message, or an empty text when it passes. Every check ends in
 * IsTableCodePoint, reached through IsTableCharacter for one character and through
 * AllTableCharacters for a whole text. Only the surname check asks the surname table first.
 */
#include "lookups/NameInput.h"

#include "lookups/CharacterTables.h"
#include "lookups/SurnameTable.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

// The most characters of a surname that the surname table does not hold.
constexpr std::size_t kLongestSurname = 2;

// Empty when the text has between 1 and `longest` characters, all of the tables.
std::string_view CharactersProblem(std::string_view text, std::size_t longest, std::string_view missing,
                                   std::string_view invalid) {
    // Emptiness is tested before length, so an empty box gets the missing message. A text that is
    // too long and one with a character outside the tables share the invalid message; three table
    // characters for a surname get it too.
    if (text.empty()) return missing;
    return text::Length(text) <= longest && AllTableCharacters(text) ? std::string_view() : invalid;
}

}  // namespace

bool IsTableCodePoint(char32_t codePoint) {
    const tables::CharacterFacts* facts = tables::FactsOf(codePoint);
    // A character counts only when one of its two stroke counts is held. Facts with just a
    // reading, an element or a traditional form are not enough.
    return facts != nullptr && (facts->gridStrokes != 0 || facts->writtenStrokes != 0);
}

bool IsTableCharacter(std::string_view character) {
    const std::optional<char32_t> codePoint = tables::OnlyCodePoint(character);
    return codePoint && IsTableCodePoint(*codePoint);
}

bool AllTableCharacters(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        // Steps by the size its lead byte gives. substr stops at the end, so a cut-off last
        // sequence reaches IsTableCharacter short and fails there. An empty text passes.
        const std::size_t size = text::CharacterSize(static_cast<unsigned char>(text[offset]));
        if (!IsTableCharacter(text.substr(offset, size))) return false;
        offset += size;
    }
    return true;
}

std::string_view SurnameProblem(std::string_view surname) {
    // A surname the table holds passes whatever its length or characters. The one-to-two-character
    // rule applies only to the rest.
    if (!surname.empty() && FindSurname(surname) != nullptr) return {};
    return CharactersProblem(surname, kLongestSurname, kSurnameMissingMessage, kSurnameInvalidMessage);
}

std::string_view GivenNameProblem(std::string_view givenName) {
    return CharactersProblem(givenName, kLongestGivenName, kGivenNameMissingMessage, kGivenNameInvalidMessage);
}

std::string_view FixedCharacterProblem(std::string_view fixedCharacter) {
    return CharactersProblem(fixedCharacter, 1, kFixedCharacterMissingMessage, kFixedCharacterInvalidMessage);
}

std::string LookupProblem(std::string_view characters) {
    if (characters.empty()) return "请输入要查询的汉字";
    for (const std::string& character : text::Characters(characters)) {
        if (!IsTableCharacter(character)) return "“" + character + "”不是字表中的汉字";
    }
    return {};
}

std::string_view FullNameProblem(std::string_view surname, std::string_view givenName) {
    const std::string_view problem = SurnameProblem(surname);
    return problem.empty() ? GivenNameProblem(givenName) : problem;
}

}  // namespace velorin
