#pragma once
// A child's sex. It chooses the character library and which characters and
// names suit the child; its text ("男", "女") is made only where it is typed
// or stored: the window's boxes, the favourites file and the command line.
#include <optional>
#include <string_view>

#include "lookups/CharacterKnowledge.h"

namespace velorin {

enum class Sex { Boy, Girl };

inline SuitedSex SuitedSexOf(Sex sex) { return sex == Sex::Boy ? SuitedSex::Boy : SuitedSex::Girl; }

// "男", "女".
inline std::string_view SexText(Sex sex) { return SuitedSexText(SuitedSexOf(sex)); }

// The sex "男" or "女" names; nothing for any other text.
inline std::optional<Sex> SexOfText(std::string_view text) {
    if (text == SexText(Sex::Boy)) return Sex::Boy;
    if (text == SexText(Sex::Girl)) return Sex::Girl;
    return std::nullopt;
}

}  // namespace velorin
