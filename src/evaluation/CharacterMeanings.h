#pragma once
// What a name's characters mean and whether they can be registered, as the
// report and the name lists tell a parent.
#include <string>
#include <string_view>
#include <vector>

namespace velorin {

// Between the items of one report line.
inline constexpr std::string_view kReportItemSeparator = "；";

// "浩：水势盛大，引申为广大、豪迈"; "囍：（暂无释义）" for an empty meaning.
std::string CharacterMeaningText(std::string_view character, std::string_view meaning);

// CharacterMeaningText of each character by the name-character knowledge,
// joined by `separator`.
std::string CharacterMeaningsText(const std::vector<std::string>& characters, std::string_view separator);

// The note on a character that household registration may refuse, one
// outside the 通用规范汉字表: "囍 不在通用规范汉字表内，户籍登记可能无法使用".
std::string UnregisteredCharacterNote(std::string_view character);

}  // namespace velorin
