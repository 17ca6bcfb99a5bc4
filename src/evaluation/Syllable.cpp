/*
 * Parses toned pinyin into plain letters and a tone, then splits the syllable into the parts the
 * sound checks compare. ParseSyllable walks the text one UTF-8 character at a time and swaps
 * marked letters for plain ones through kMarkedLetters. InitialOf, FinalOf, MergedLetters and
 * RhymeOf all work on the parsed letters. FinalOf builds on InitialOf, and RhymeOf builds on
 * FinalOf.
 */
#include "evaluation/Syllable.h"

#include <algorithm>
#include <array>

#include "text/Utf8Text.h"

namespace velorin {

namespace {

struct MarkedLetter {
    std::string_view marked;
    std::string_view plain;
    Tone tone;
};

// Every letter with a tone mark that the pinyin table writes, and the two
// alternative letter shapes it uses for a and g.
constexpr std::array kMarkedLetters{
    MarkedLetter{"ā", "a", Tone::Level},   MarkedLetter{"á", "a", Tone::Rising},  MarkedLetter{"ǎ", "a", Tone::Dipping},
    MarkedLetter{"à", "a", Tone::Falling}, MarkedLetter{"ē", "e", Tone::Level},   MarkedLetter{"é", "e", Tone::Rising},
    MarkedLetter{"ě", "e", Tone::Dipping}, MarkedLetter{"è", "e", Tone::Falling}, MarkedLetter{"ī", "i", Tone::Level},
    MarkedLetter{"í", "i", Tone::Rising},  MarkedLetter{"ǐ", "i", Tone::Dipping}, MarkedLetter{"ì", "i", Tone::Falling},
    MarkedLetter{"ō", "o", Tone::Level},   MarkedLetter{"ó", "o", Tone::Rising},  MarkedLetter{"ǒ", "o", Tone::Dipping},
    MarkedLetter{"ò", "o", Tone::Falling}, MarkedLetter{"ū", "u", Tone::Level},   MarkedLetter{"ú", "u", Tone::Rising},
    MarkedLetter{"ǔ", "u", Tone::Dipping}, MarkedLetter{"ù", "u", Tone::Falling}, MarkedLetter{"ǖ", "ü", Tone::Level},
    MarkedLetter{"ǘ", "ü", Tone::Rising},  MarkedLetter{"ǚ", "ü", Tone::Dipping}, MarkedLetter{"ǜ", "ü", Tone::Falling},
    MarkedLetter{"ń", "n", Tone::Rising},  MarkedLetter{"ň", "n", Tone::Dipping}, MarkedLetter{"ǹ", "n", Tone::Falling},
    MarkedLetter{"ḿ", "m", Tone::Rising},  MarkedLetter{"ɑ", "a", Tone::Neutral}, MarkedLetter{"ɡ", "g", Tone::Neutral},
};

// Longest first, so that "zh" is found before "z".
constexpr std::array<std::string_view, 21> kInitials{"zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l",
                                                     "g",  "k",  "h",  "j", "q", "x", "r", "z", "c", "s"};

// Only a, o and e count here. This lets RhymeOf tell a medial before a vowel ("iang") from a final
// where i or u is the vowel itself ("in", "ui").
bool StartsWithVowel(std::string_view letters) {
    return letters.starts_with('a') || letters.starts_with('o') || letters.starts_with('e');
}

// A written vowel and the rest of the final. Appended rather than added with
// a literal on the left, which GCC 12 misreads as overlapping copies (-Wrestrict).
std::string Joined(std::string_view vowel, std::string_view rest) {
    std::string joined(vowel);
    joined += rest;
    return joined;
}

}  // namespace

Syllable ParseSyllable(std::string_view toned) {
    Syllable syllable;
    syllable.letters.reserve(toned.size());
    while (!toned.empty()) {
        // The size read from the first byte is capped at what remains. A cut-off multi-byte letter
        // at the end is taken as it stands, and the loop still ends.
        const std::size_t size = std::min(text::CharacterSize(static_cast<unsigned char>(toned.front())), toned.size());
        const std::string_view letter = toned.substr(0, size);
        toned.remove_prefix(size);
        // Plain letters are most of every reading.
        const auto found = size == 1
                               ? kMarkedLetters.end()
                               : std::find_if(kMarkedLetters.begin(), kMarkedLetters.end(),
                                              [&](const MarkedLetter& marked) { return marked.marked == letter; });
        // Any letter missing from the table, including every single-byte letter, is copied
        // unchanged.
        if (found == kMarkedLetters.end()) {
            syllable.letters += letter;
            continue;
        }
        syllable.letters += found->plain;
        // The last marked letter sets the tone. The ɑ and ɡ shapes carry Neutral, so they only
        // change the letter and keep a tone found elsewhere. For example, "nǚ" copies n, then ǚ
        // adds "ü" and sets Dipping, giving {"nü", Dipping}.
        if (found->tone != Tone::Neutral) syllable.tone = found->tone;
    }
    return syllable;
}

std::optional<Meter> MeterOf(Tone tone) {
    switch (tone) {
        case Tone::Level:
        case Tone::Rising: return Meter::Even;
        case Tone::Dipping:
        case Tone::Falling: return Meter::Oblique;
        case Tone::Neutral: return std::nullopt;
    }
    // Reached only for a value outside the enumerators, which gets no meter.
    return std::nullopt;
}

// An initial counts only when letters follow it, so a bare "m" or "n" has none. kInitials has no y
// or w, so "yang" has no initial. The order tries "zh" before "z": "zhang" gives "zh".
std::string_view InitialOf(const Syllable& syllable) {
    for (std::string_view initial : kInitials) {
        if (syllable.letters.starts_with(initial) && syllable.letters.size() > initial.size()) return initial;
    }
    return {};
}

std::string FinalOf(const Syllable& syllable) {
    const std::string_view initial = InitialOf(syllable);
    std::string_view rest = std::string_view(syllable.letters).substr(initial.size());
    if (initial.empty()) {
        // y and w only spell a syllable that starts with i, u or ü.
        if (rest.starts_with("yu")) return Joined("ü", rest.substr(2));
        if (rest.starts_with("yi")) return Joined("i", rest.substr(2));
        if (rest.starts_with("y")) return Joined("i", rest.substr(1));
        if (rest.starts_with("wu")) return Joined("u", rest.substr(2));
        if (rest.starts_with("w")) return Joined("u", rest.substr(1));
    }
    // After j, q and x a written u is ü.
    if ((initial == "j" || initial == "q" || initial == "x") && rest.starts_with('u')) {
        // "ju" has initial "j" and rest "u", so its final is "ü", the same as "lü" and "nü".
        return Joined("ü", rest.substr(1));
    }
    return std::string(rest);
}

std::string MergedLetters(const Syllable& syllable) {
    std::string letters = syllable.letters;
    // front() is only touched when InitialOf found "n", which requires more than one letter. A
    // leading n that is not followed by other letters stays as it is.
    if (InitialOf(syllable) == "n") letters.front() = 'l';
    // A word can end in only one of the two endings, so the loop stops at the first match. "neng"
    // becomes "leng" and then "len", while "ang" and "ong" keep their g.
    for (std::string_view nasal : {"ing", "eng"}) {
        if (letters.ends_with(nasal)) {
            letters.pop_back();  // the g
            break;
        }
    }
    return letters;
}

std::string RhymeOf(const Syllable& syllable) {
    std::string final = FinalOf(syllable);
    for (std::string_view medial : {"i", "u", "ü"}) {
        // min keeps substr from starting past the end of a shorter final, which would throw. "ü"
        // is two bytes. "iang" and "uang" both give "ang", and "üe" gives "e".
        std::string_view rest = std::string_view(final).substr(std::min(medial.size(), final.size()));
        if (final.starts_with(medial) && StartsWithVowel(rest)) return std::string(rest);
    }
    return final;
}

}  // namespace velorin
