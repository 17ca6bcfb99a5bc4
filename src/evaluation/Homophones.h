#pragma once
// Which words of the homophone list a name sounds like. Every run of two or
// more neighbouring characters is heard on its own (范统 in 范统, 子腾 and 杜子腾
// in 杜子腾), the surname by its surname reading.
#include <string>
#include <vector>

#include "evaluation/HomophoneList.h"
#include "evaluation/NameReading.h"

namespace velorin {

// Strong: the same syllables in the same tones, a neutral syllable of the
// word matching any tone. Weak: the same syllables in other tones.
enum class HomophoneStrength { Weak, Strong };

struct HomophoneMatch {
    std::string characters;  // the run of the name
    const HomophoneWord* word = nullptr;
    HomophoneStrength strength = HomophoneStrength::Weak;
};

// Strong matches first, then longer runs, then from the start of the name.
// A weak match listed as an exception in the list is no match.
std::vector<HomophoneMatch> HomophonesOf(const std::vector<ReadCharacter>& name,
                                         const HomophoneList& list = CarriedHomophoneList());

bool HasStrongHomophone(const std::vector<ReadCharacter>& name, const HomophoneList& list = CarriedHomophoneList());

}  // namespace velorin
