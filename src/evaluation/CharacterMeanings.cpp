#include "evaluation/CharacterMeanings.h"

#include <optional>

#include "lookups/CharacterKnowledge.h"

namespace velorin {

namespace {

constexpr std::string_view kMissingMeaning = "（暂无释义）";

void Append(std::string& joined, std::string_view separator, std::string_view piece) {
    if (!joined.empty()) joined += separator;
    joined += piece;
}

}  // namespace

std::string CharacterMeaningsText(const std::vector<std::string>& characters, std::string_view separator) {
    std::string joined;
    for (const std::string& character : characters) {
        const CharacterKnowledge* knowledge = KnowledgeOf(character);
        Append(joined, separator, character + "：" + std::string(knowledge ? knowledge->meaning : kMissingMeaning));
    }
    return joined;
}

std::string CharacterUsageNotesText(const std::vector<std::string>& characters) {
    std::string joined;
    for (const std::string& character : characters) {
        // Level 3 of the table is where name characters stand: every level registers.
        if (!StandardLevel(character)) {
            Append(joined, kReportItemSeparator, character + " 不在通用规范汉字表内，户籍登记可能无法使用");
        }
    }
    return joined;
}

}  // namespace velorin
