/*
 * Finds the awkward-sound warnings of a name in three passes, in order: one tone over the whole
 * name, then each neighbouring pair, then each run of three on one rhyme. The result lists the
 * warnings in that order, each with its kind, first index and span length.
 */
#include "evaluation/ToneWarnings.h"

#include <algorithm>
#include <optional>

namespace velorin {

namespace {

// A character counts as read when its parsed syllable has letters, whatever its reading text
// holds.
bool Read(const ReadCharacter& character) { return !character.syllable.letters.empty(); }

bool OneTone(const std::vector<ReadCharacter>& name) {
    // This needs at least two characters, all of them read, sharing one non-neutral tone. 张湘江, all
    // Level, gives one warning that covers the three characters from index 0.
    if (name.size() < 2 || !std::all_of(name.begin(), name.end(), Read)) return false;
    const Tone tone = name.front().syllable.tone;
    return tone != Tone::Neutral &&
           std::all_of(name.begin(), name.end(), [tone](const ReadCharacter& c) { return c.syllable.tone == tone; });
}

// The warning of two neighbours, if they run into each other.
std::optional<ToneWarningKind> NeighbourWarning(const ReadCharacter& left, const ReadCharacter& right) {
    // A pair gets at most one kind, tried in order. Identical letters such as li/li give SameSound
    // before initials are compared. The n/l test runs only after SameInitial fails, since n and l
    // differ.
    if (!Read(left) || !Read(right) || left.character == right.character) return std::nullopt;
    if (left.syllable.letters == right.syllable.letters) return ToneWarningKind::SameSound;
    const std::string_view initial = InitialOf(left.syllable), next = InitialOf(right.syllable);
    // The initial must be non-empty, so two syllables that start with a vowel do not count as
    // sharing an initial.
    if (!initial.empty() && initial == next) return ToneWarningKind::SameInitial;
    if ((initial == "n" && next == "l") || (initial == "l" && next == "n")) return ToneWarningKind::NasalAndLateral;
    return std::nullopt;
}

bool OneRhyme(const ReadCharacter& a, const ReadCharacter& b, const ReadCharacter& c) {
    if (!Read(a) || !Read(b) || !Read(c)) return false;
    const std::string rhyme = RhymeOf(a.syllable);
    return rhyme == RhymeOf(b.syllable) && rhyme == RhymeOf(c.syllable);
}

}  // namespace

std::vector<ToneWarning> ToneWarningsOf(const std::vector<ReadCharacter>& name) {
    std::vector<ToneWarning> warnings;
    if (OneTone(name)) warnings.push_back({ToneWarningKind::OneTone, 0, name.size()});
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (auto kind = NeighbourWarning(name[i], name[i + 1])) warnings.push_back({*kind, i, 2});
    }
    // Runs of three overlap. Four characters on one rhyme give two SameRhyme warnings, at index 0
    // and index 1.
    for (std::size_t i = 0; i + 2 < name.size(); ++i) {
        if (OneRhyme(name[i], name[i + 1], name[i + 2])) warnings.push_back({ToneWarningKind::SameRhyme, i, 3});
    }
    return warnings;
}

}  // namespace velorin
