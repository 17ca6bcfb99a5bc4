/*
 * Works out the tones a run of characters is said in. Each character's spoken tone depends on its
 * own character and tone and on the written tone of the next character only. SpokenTones copies
 * the tones and then rewrites every entry except the last.
 */
#include "evaluation/ToneSandhi.h"

#include <algorithm>

namespace velorin {

namespace {

constexpr std::string_view kOne = "一";
constexpr std::string_view kNot = "不";

// The tone of a character said before a character of the tone `next`.
Tone ToneBefore(std::string_view character, Tone tone, Tone next) {
    if (character == kOne && tone == Tone::Level && next != Tone::Neutral) {
        return next == Tone::Falling ? Tone::Rising : Tone::Falling;
    }
    if (character == kNot && tone == Tone::Falling && next == Tone::Falling) return Tone::Rising;
    if (tone == Tone::Dipping && next == Tone::Dipping) return Tone::Rising;
    return tone;
}

}  // namespace

std::vector<Tone> SpokenTones(const std::vector<std::string_view>& characters, const std::vector<Tone>& tones) {
    // When the two vectors differ in length, the extra entries are ignored and the result has the
    // shorter length.
    const std::size_t count = std::min(characters.size(), tones.size());
    std::vector<Tone> spoken(tones.begin(), tones.begin() + static_cast<std::ptrdiff_t>(count));
    // The next tone is read from tones, not spoken, so changes do not chain. With three dipping
    // tones, the first two each turn rising. 一 in Level before Falling becomes Rising, and before
    // Neutral it stays Level.
    for (std::size_t i = 0; i + 1 < count; ++i) spoken[i] = ToneBefore(characters[i], tones[i], tones[i + 1]);
    return spoken;
}

}  // namespace velorin
