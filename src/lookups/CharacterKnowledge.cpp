#include "lookups/CharacterKnowledge.h"

#include <algorithm>

#include "embedded/CharacterKnowledge.h"
#include "embedded/StandardCharacterLevels.h"
#include "lookups/CharacterIndex.h"
#include "text/IntegerText.h"

namespace velorin {

namespace {

constexpr std::string_view kBoyText = "男";
constexpr std::string_view kGirlText = "女";
constexpr std::string_view kEitherText = "通";

SuitedSex SexOfText(std::string_view text) {
    if (text == kBoyText) return SuitedSex::Boy;
    if (text == kGirlText) return SuitedSex::Girl;
    return SuitedSex::Either;
}

// The pieces of a text between separators, as views into it.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// One line of the carried file: character, meaning, sex, level and the
// readings joined by ",", separated by tabs.
CharacterKnowledge ParseFields(const std::vector<std::string_view>& fields) {
    return {fields[1], SexOfText(fields[2]), text::TextToInteger(fields[3]), Pieces(fields[4], ',')};
}

}  // namespace

std::optional<CharacterKnowledge> KnowledgeOf(std::string_view character) {
    static const CharacterIndex<std::optional<CharacterKnowledge>> index = [] {
        CharacterIndex<std::optional<CharacterKnowledge>> entries;
        for (std::string_view line : Pieces(embedded::CharacterKnowledge(), '\n')) {
            std::vector<std::string_view> fields = Pieces(line, '\t');
            if (fields.size() == 5) entries.emplace(fields[0], ParseFields(fields));
        }
        return entries;
    }();
    return ValueOf(index, character);
}

std::optional<int> StandardLevel(std::string_view character) {
    static const CharacterIndex<std::string_view> index = IndexKeyedRuns(embedded::StandardCharacterLevels());
    std::string_view level = ValueOf(index, character);
    if (level.empty()) return std::nullopt;
    return text::TextToInteger(level);
}

std::string_view SuitedSexText(SuitedSex sex) {
    switch (sex) {
        case SuitedSex::Boy: return kBoyText;
        case SuitedSex::Girl: return kGirlText;
        case SuitedSex::Either: break;
    }
    return kEitherText;
}

}  // namespace velorin
