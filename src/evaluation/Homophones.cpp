#include "evaluation/Homophones.h"

#include <algorithm>

#include "text/Utf8Text.h"

namespace velorin {

namespace {

HomophoneStrength StrengthOf(const std::vector<ReadCharacter>& name, std::size_t first, const HomophoneWord& word) {
    for (std::size_t i = 0; i < word.syllables.size(); ++i) {
        const Tone tone = word.syllables[i].tone;
        if (tone != Tone::Neutral && tone != name[first + i].syllable.tone) return HomophoneStrength::Weak;
    }
    return HomophoneStrength::Strong;
}

}  // namespace

std::vector<HomophoneMatch> HomophonesOf(const std::vector<ReadCharacter>& name, const HomophoneList& list) {
    std::vector<HomophoneMatch> matches;
    for (std::size_t first = 0; first < name.size(); ++first) {
        std::string spelling;
        for (std::size_t last = first; last < name.size(); ++last) {
            const std::string& letters = name[last].syllable.letters;
            if (letters.empty()) break;  // a character nobody can read ends every run through it
            if (last > first) spelling += ' ';
            spelling += letters;
            if (last == first) continue;
            const std::vector<const HomophoneWord*> words = list.WordsSpelt(spelling);
            if (words.empty()) continue;
            const std::string characters = CharactersOf(name, first, last - first + 1);
            for (const HomophoneWord* word : words) {
                const HomophoneStrength strength = StrengthOf(name, first, *word);
                if (strength == HomophoneStrength::Weak && list.IsException(characters, word->word)) continue;
                matches.push_back({characters, word, strength});
            }
        }
    }
    std::stable_sort(matches.begin(), matches.end(), [](const HomophoneMatch& a, const HomophoneMatch& b) {
        if (a.strength != b.strength) return a.strength == HomophoneStrength::Strong;
        return text::Length(a.characters) > text::Length(b.characters);
    });
    return matches;
}

bool HasStrongHomophone(const std::vector<ReadCharacter>& name, const HomophoneList& list) {
    const std::vector<HomophoneMatch> matches = HomophonesOf(name, list);
    return !matches.empty() && matches.front().strength == HomophoneStrength::Strong;
}

}  // namespace velorin
