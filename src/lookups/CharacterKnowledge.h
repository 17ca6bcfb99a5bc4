#pragma once
// What the carried knowledge says about a given-name character: its meaning
// as a name character, the sex it suits, its level in the 通用规范汉字表 and
// its readings in current use, and how given names read it. The knowledge holds the characters parents
// most use in names, every library character among them; the levels cover
// the whole table.
#include <optional>
#include <string_view>
#include <vector>

namespace velorin {

// The sex a character suits by common usage.
enum class SuitedSex { Boy, Girl, Either };

struct CharacterKnowledge {
    std::string_view meaning;  // "水势盛大，引申为广大、豪迈"
    SuitedSex sex;
    int level;                               // 1, 2 or 3
    std::vector<std::string_view> readings;  // with tone marks, the usual reading first
    // The reading given names use (长 cháng, 朝 zhāo), then a second one only
    // when names really use both (乐 yuè, lè).
    std::vector<std::string_view> nameReadings;
    // The traditional form a name means where it is not the usual one (征 for
    // 征, not 徵; 沖 for 冲); empty where the usual traditional form is meant.
    // The grid tables count the character in this form.
    std::string_view nameForm;
};

// The knowledge of one character, which lives as long as the program; null
// for a character the knowledge lacks and for any text that is not exactly
// one character.
const CharacterKnowledge* KnowledgeOf(std::string_view character);

// The level (1, 2 or 3) of a character in the 通用规范汉字表; nothing for a
// character outside the table and for any text that is not one character.
std::optional<int> StandardLevel(std::string_view character);

// "男", "女", "通".
std::string_view SuitedSexText(SuitedSex sex);

}  // namespace velorin
