/*
 * Builds the meaning lines of a name's characters from the name-character knowledge, and the note
 * on a character that registration may refuse.
 */
#include "evaluation/CharacterMeanings.h"

#include "lookups/CharacterKnowledge.h"

namespace velorin {

namespace {

constexpr std::string_view kMissingMeaning = "（暂无释义）";

}  // namespace

std::string CharacterMeaningText(std::string_view character, std::string_view meaning) {
    // An empty meaning, whether the entry is missing or stores nothing, prints the placeholder in
    // its place.
    return std::string(character) + "：" + std::string(meaning.empty() ? kMissingMeaning : meaning);
}

std::string CharacterMeaningsText(const std::vector<std::string>& characters, std::string_view separator) {
    std::string joined;
    for (const std::string& character : characters) {
        const CharacterKnowledge* knowledge = KnowledgeOf(character);
        // Each entry holds at least the full-width colon, so the text is non-empty after the first
        // entry and the separator falls only between entries.
        if (!joined.empty()) joined += separator;
        // A character the knowledge lacks is given an empty meaning, so it too gets the
        // placeholder.
        joined += CharacterMeaningText(character, knowledge ? knowledge->meaning : std::string_view());
    }
    return joined;
}

std::string UnregisteredCharacterNote(std::string_view character) {
    return std::string(character) + " 不在通用规范汉字表内，户籍登记可能无法使用";
}

}  // namespace velorin
