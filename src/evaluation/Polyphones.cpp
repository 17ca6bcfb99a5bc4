/*
 * Finds given-name characters that have two or more distinct name readings. PolyphonesOf asks a
 * ReadingsSource for each character, and DistinctReadings drops duplicates and light variants.
 * CarriedNameReadings supplies the readings from the character knowledge as the usual source.
 */
#include "evaluation/Polyphones.h"

#include <algorithm>

#include "evaluation/Syllable.h"
#include "lookups/CharacterKnowledge.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

std::vector<std::string> DistinctReadings(const std::vector<std::string_view>& readings) {
    std::vector<Syllable> syllables;
    for (std::string_view reading : readings) syllables.push_back(ParseSyllable(reading));
    std::vector<std::string> distinct;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Syllable& syllable = syllables[i];
        // Example: zǐ and zi parse to the same letters, one toned and one neutral. So zi is
        // dropped, only zǐ is left, and the character is no polyphone.
        const bool lightVariant = syllable.tone == Tone::Neutral &&
                                  std::any_of(syllables.begin(), syllables.end(), [&](const Syllable& other) {
                                      return other.tone != Tone::Neutral && other.letters == syllable.letters;
                                  });
        // Duplicates are compared as reading text, and the first occurrence keeps its place in the
        // source's order.
        if (!lightVariant && std::find(distinct.begin(), distinct.end(), readings[i]) == distinct.end()) {
            distinct.emplace_back(readings[i]);
        }
    }
    return distinct;
}

}  // namespace

std::vector<Polyphone> PolyphonesOf(std::string_view givenName, const ReadingsSource& readings) {
    std::vector<Polyphone> polyphones;
    for (std::string& character : text::Characters(givenName)) {
        // A character that appears twice in the name is reported once, and only its first
        // occurrence is read.
        const bool seen = std::any_of(polyphones.begin(), polyphones.end(),
                                      [&](const Polyphone& p) { return p.character == character; });
        if (seen) continue;
        std::vector<std::string> distinct = DistinctReadings(readings(character));
        if (distinct.size() >= 2) polyphones.push_back({std::move(character), std::move(distinct)});
    }
    return polyphones;
}

std::vector<std::string_view> CarriedNameReadings(std::string_view character) {
    // A character the knowledge lacks is no name character parents commonly
    // use; its readings in the pinyin table include old and rare ones, so it
    // is not called a polyphone on their word.
    const CharacterKnowledge* knowledge = KnowledgeOf(character);
    return knowledge == nullptr ? std::vector<std::string_view>{} : knowledge->nameReadings;
}

}  // namespace velorin
