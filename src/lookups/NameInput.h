#pragma once
// What a user may type as a name, checked the same way by the window and by
// every command: only Chinese characters the carried tables know can be
// counted, read and scored, so anything else (Latin letters, digits, emoji,
// control, format and invisible characters, characters beyond the tables)
// is refused with a message that names the box. Texts are checked after
// blanks around them have been removed.
#include <string>
#include <string_view>

namespace velorin {

inline constexpr std::string_view kSurnameMissingMessage = "请填写姓氏";
inline constexpr std::string_view kSurnameInvalidMessage = "姓氏只能是一到两个汉字";
inline constexpr std::string_view kGivenNameMissingMessage = "请填写名字";
inline constexpr std::string_view kGivenNameInvalidMessage = "名字只能是一到三个汉字";
inline constexpr std::string_view kFixedCharacterMissingMessage = "请填写辈分字";
inline constexpr std::string_view kFixedCharacterInvalidMessage = "辈分字只能是一个汉字";

// The most characters of a given name.
inline constexpr int kLongestGivenName = 3;

// Whether the code point is a Chinese character whose strokes the carried
// tables hold.
bool IsTableCodePoint(char32_t codePoint);

// Whether the text is exactly one such character.
bool IsTableCharacter(std::string_view character);

// Whether every character of the text is one of the tables'.
bool AllTableCharacters(std::string_view text);

// Each gives the message for what is wrong with the text, or an empty text
// when it is fine. A surname is one or two characters of the tables, or a
// surname of the surname table.
std::string_view SurnameProblem(std::string_view surname);
std::string_view GivenNameProblem(std::string_view givenName);
std::string_view FixedCharacterProblem(std::string_view fixedCharacter);

// What is wrong with characters typed to be looked up: "请输入要查询的汉字"
// for none, "“a”不是字表中的汉字" for the first that is not a character of the
// tables; empty when all are.
std::string LookupProblem(std::string_view characters);

// The surname's problem, else the given name's.
std::string_view FullNameProblem(std::string_view surname, std::string_view givenName);

}  // namespace velorin
