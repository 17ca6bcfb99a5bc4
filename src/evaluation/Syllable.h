#pragma once
// One Mandarin syllable as pinyin spells it: its letters and its tone, and
// the parts the sound checks compare (initial, final, rhyme).
#include <optional>
#include <string>
#include <string_view>

namespace velorin {

// The four tones and the neutral one, which carries no mark.
enum class Tone { Neutral, Level, Rising, Dipping, Falling };

// The classical split of the tones: 平 (level and rising) and 仄 (dipping
// and falling). A neutral syllable has neither.
enum class Meter { Even, Oblique };

struct Syllable {
    std::string letters;  // lower-case, tone marks removed, ü kept ("nü")
    Tone tone = Tone::Neutral;
    friend bool operator==(const Syllable&, const Syllable&) = default;
};

// "zhāng" → {"zhang", Level}; "zi" → {"zi", Neutral}; "nǚ" → {"nü", Dipping}.
// Letters that are no pinyin are kept as they are.
Syllable ParseSyllable(std::string_view toned);

std::optional<Meter> MeterOf(Tone tone);

// The initial consonant ("zh" of zhang, "b" of bo); empty for a syllable
// that starts with its vowel, however it is spelt (ai, yang, wu).
std::string_view InitialOf(const Syllable& syllable);

// The final with the spelling rules undone: yang → iang, wu → u, ju → jü's
// "ü", so that syllables compare by sound.
std::string FinalOf(const Syllable& syllable);

// The letters as a speaker who does not tell n from l, -in from -ing or -en
// from -eng hears them: n becomes l, -ing -in and -eng -en ("neng" → "len").
std::string MergedLetters(const Syllable& syllable);

// The final without its medial i, u or ü: what rhymes (iang, uang and ang all
// rhyme on "ang").
std::string RhymeOf(const Syllable& syllable);

}  // namespace velorin
