/*
 * Finds which listed words a read name sounds like. Hear turns the name into each character's
 * merged letters and spoken tones. HomophonesOf then takes every run of two or more characters, up
 * to the longest listed word, and looks up its joined letters. StrengthOf grades each candidate
 * against the tolerance from AllowedToneDifferences, and the matches are deduplicated and then
 * sorted.
 */
#include "evaluation/Homophones.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "evaluation/ToneSandhi.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

// The most syllables whose tones may differ in a weak match of a word of the
// milder kinds: one in a longer word, none in a word of two, where one tone
// is half the word.
constexpr std::size_t kMildToneDifferences = 1;
constexpr std::size_t kShortWordSyllables = 2;

// Example: an Unlucky word of three syllables allows 1 differing tone, one of two allows 0, and an
// Illness word of three allows all 3.
std::size_t AllowedToneDifferences(const HomophoneWord& word) {
    if (HeardInAnyTones(word.kind)) return word.syllables.size();
    return word.syllables.size() <= kShortWordSyllables ? 0 : kMildToneDifferences;
}

struct HeardName {
    std::vector<std::string> merged;  // MergedLetters of each character; empty for one nobody can read
    std::vector<Tone> spoken;
};

HeardName Hear(const std::vector<ReadCharacter>& name) {
    HeardName heard;
    std::vector<std::string_view> characters;
    std::vector<Tone> tones;
    for (const ReadCharacter& character : name) {
        heard.merged.push_back(MergedLetters(character.syllable));
        characters.push_back(character.character);
        tones.push_back(character.syllable.tone);
    }
    heard.spoken = SpokenTones(characters, tones);
    return heard;
}

std::optional<HomophoneStrength> StrengthOf(const std::vector<ReadCharacter>& name, const HeardName& heard,
                                            std::size_t first, const HomophoneWord& word) {
    bool sameLetters = true;
    std::size_t toneDifferences = 0;
    for (std::size_t i = 0; i < word.syllables.size(); ++i) {
        // Strength compares the unmerged letters, so a run that sounds alike only after the n/l or
        // -in/-ing merge can be weak at best.
        sameLetters = sameLetters && name[first + i].syllable.letters == word.syllables[i].letters;
        const Tone said = heard.spoken[first + i], wordTone = word.spokenTones[i];
        if (said != Tone::Neutral && wordTone != Tone::Neutral && said != wordTone) ++toneDifferences;
    }
    // Example: 沈金兵 shěn jīn bīng against 神经病 shén jīng bìng differs in letters and in two tones,
    // but Illness allows any number of differences, so the match is weak.
    if (sameLetters && toneDifferences == 0) return HomophoneStrength::Strong;
    if (toneDifferences <= AllowedToneDifferences(word)) return HomophoneStrength::Weak;
    return std::nullopt;
}

}  // namespace

std::vector<HomophoneMatch> HomophonesOf(const std::vector<ReadCharacter>& name, const HomophoneList& list) {
    const HeardName heard = Hear(name);
    std::vector<HomophoneMatch> matches;
    std::set<std::pair<std::string, const HomophoneWord*>> found;  // a run met twice is told once
    for (std::size_t first = 0; first < name.size(); ++first) {
        std::string hearing;
        // The cap keeps runs no longer than any listed word, so the work for each start position
        // is bounded by LongestWord.
        for (std::size_t last = first; last < name.size() && last - first < list.LongestWord(); ++last) {
            if (heard.merged[last].empty()) break;  // a character nobody can read ends every run through it
            if (last > first) hearing += ' ';
            hearing += heard.merged[last];
            // A single character only starts a run; lookups begin at two characters.
            if (last == first) continue;
            const std::vector<const HomophoneWord*> words = list.WordsHeardAs(hearing);
            if (words.empty()) continue;
            // StrengthOf reads word->syllables.size() positions from first. That equals the run's
            // length, because the key has one part per syllable.
            const std::string characters = CharactersOf(name, first, last - first + 1);
            for (const HomophoneWord* word : words) {
                const std::optional<HomophoneStrength> strength = StrengthOf(name, heard, first, *word);
                if (!strength) continue;
                // Exceptions cancel only weak matches; a strong match is kept even when it is
                // listed.
                if (*strength == HomophoneStrength::Weak && list.IsException(characters, word->word)) continue;
                if (found.emplace(characters, word).second) matches.push_back({characters, word, *strength});
            }
        }
    }
    // The sort is stable, so ties keep the order in which they were found, which is by start
    // position.
    std::stable_sort(matches.begin(), matches.end(), [](const HomophoneMatch& a, const HomophoneMatch& b) {
        if (a.strength != b.strength) return a.strength == HomophoneStrength::Strong;
        return text::Length(a.characters) > text::Length(b.characters);
    });
    return matches;
}

bool HasStrongHomophone(const std::vector<ReadCharacter>& name, const HomophoneList& list) {
    const std::vector<HomophoneMatch> matches = HomophonesOf(name, list);
    // Strong matches sort first, so checking the front is enough.
    return !matches.empty() && matches.front().strength == HomophoneStrength::Strong;
}

}  // namespace velorin
