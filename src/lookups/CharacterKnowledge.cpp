#include "lookups/CharacterKnowledge.h"

#include <algorithm>

#include "embedded/CharacterKnowledge.h"
#include "lookups/CharacterIndex.h"
#include "lookups/CharacterTables.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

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

// Fields of a line of the carried file, separated by tabs: character,
// meaning, sex, level, the readings joined by ",", the name readings joined
// by ",", and the form a name means (empty, or left out, where it is the
// usual traditional form). Fields after them are read elsewhere.
constexpr std::size_t kKnowledgeFields = 6;
constexpr std::size_t kNameFormField = 6;

CharacterKnowledge ParseFields(const std::vector<std::string_view>& fields) {
    const std::string_view nameForm = fields.size() > kNameFormField ? fields[kNameFormField] : std::string_view();
    return {fields[1], SexOfText(fields[2]), text::TextToInteger(fields[3]), Pieces(fields[4], ','),
            Pieces(fields[5], ','), nameForm};
}

}  // namespace

const CharacterKnowledge* KnowledgeOf(std::string_view character) {
    static const CharacterIndex<CharacterKnowledge> index = [] {
        CharacterIndex<CharacterKnowledge> entries;
        for (std::string_view line : Pieces(embedded::CharacterKnowledge(), '\n')) {
            std::vector<std::string_view> fields = Pieces(line, '\t');
            if (fields.size() >= kKnowledgeFields) entries.emplace(fields[0], ParseFields(fields));
        }
        return entries;
    }();
    if (!text::IsOneCharacter(character)) return nullptr;
    const auto entry = index.find(character);
    return entry == index.end() ? nullptr : &entry->second;
}

std::optional<int> StandardLevel(std::string_view character) {
    const std::optional<char32_t> codePoint = tables::OnlyCodePoint(character);
    const tables::CharacterFacts* facts = codePoint ? tables::FactsOf(*codePoint) : nullptr;
    if (facts == nullptr || facts->standardLevel == 0) return std::nullopt;
    return facts->standardLevel;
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
