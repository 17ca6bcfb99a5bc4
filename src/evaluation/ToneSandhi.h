#pragma once
// The tones a run of syllables is said in, which are not always the tones
// its characters carry alone: 一 and 不 change with the tone after them, and
// a third tone before another third tone rises. The homophone guard hears a
// name and a word as they are said.
#include <string_view>
#include <vector>

#include "evaluation/Syllable.h"

namespace velorin {

// One tone for each character, as said in a row: 一 (yī) is yí before a
// falling tone and yì before a level, rising or dipping one; 不 (bù) is bú
// before a falling tone; a dipping tone before a dipping tone is said rising
// (李雨 lí yǔ). A character that ends the run keeps its tone.
std::vector<Tone> SpokenTones(const std::vector<std::string_view>& characters, const std::vector<Tone>& tones);

}  // namespace velorin
