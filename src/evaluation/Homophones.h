#pragma once
// Which words of the homophone list a name sounds like, heard as people hear
// it: the name said as a whole (一 and 不 and two third tones change as they
// do in speech), n and l, -in and -ing, -en and -eng taken for each other.
// Every run of two or more neighbouring characters, no longer than the
// longest listed word, is heard on its own (范统 in 范统, 子腾 and 杜子腾 in
// 杜子腾), the surname by its surname reading.
#include <string>
#include <vector>

#include "evaluation/HomophoneList.h"
#include "evaluation/NameReading.h"

namespace velorin {

// Strong: the same syllables in the same tones as said, a neutral syllable
// matching any tone. Weak: the same syllables once n/l, -in/-ing and
// -en/-eng are merged, in tones that differ: in any number of syllables for
// a word heard in any tones (HeardInAnyTones), otherwise in at most one
// syllable of a word of three or more and in none of a word of two (李奕 lǐ
// yì is not 离异 lí yì; 沈金兵 is 神经病).
enum class HomophoneStrength { Weak, Strong };

struct HomophoneMatch {
    std::string characters;  // the run of the name
    const HomophoneWord* word = nullptr;
    HomophoneStrength strength = HomophoneStrength::Weak;
};

// Strong matches first, then longer runs, then from the start of the name.
// A weak match listed as an exception in the list is no match, and the same
// characters matching the same word again are not listed again. The work
// grows with the name's length times the longest word's, never faster.
std::vector<HomophoneMatch> HomophonesOf(const std::vector<ReadCharacter>& name,
                                         const HomophoneList& list = CarriedHomophoneList());

bool HasStrongHomophone(const std::vector<ReadCharacter>& name, const HomophoneList& list = CarriedHomophoneList());

}  // namespace velorin
