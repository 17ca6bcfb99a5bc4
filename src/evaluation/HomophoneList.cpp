#include "evaluation/HomophoneList.h"

#include "embedded/HomophoneList.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

constexpr std::string_view kExceptionMark = "例外";

}  // namespace

std::string SpellingOf(const std::vector<Syllable>& syllables) {
    std::string spelling;
    for (const Syllable& syllable : syllables) {
        if (!spelling.empty()) spelling += ' ';
        spelling += syllable.letters;
    }
    return spelling;
}

HomophoneList::HomophoneList(std::string_view text) {
    for (const std::string& line : text::Split(text, "\n")) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> fields = text::Split(line, "\t");
        if (fields.size() == 4 && fields[0] == kExceptionMark) {
            exceptions_.emplace(fields[1], fields[2]);
            continue;
        }
        if (fields.size() != 3) continue;
        HomophoneWord word{fields[0], {}, fields[2]};
        for (const std::string& syllable : text::Split(fields[1], " ")) {
            if (!syllable.empty()) word.syllables.push_back(ParseSyllable(syllable));
        }
        if (word.syllables.size() != text::Length(word.word)) continue;
        bySpelling_[SpellingOf(word.syllables)].push_back(words_.size());
        words_.push_back(std::move(word));
    }
}

std::vector<const HomophoneWord*> HomophoneList::WordsSpelt(const std::string& letters) const {
    std::vector<const HomophoneWord*> found;
    auto entry = bySpelling_.find(letters);
    if (entry == bySpelling_.end()) return found;
    for (std::size_t index : entry->second) found.push_back(&words_[index]);
    return found;
}

bool HomophoneList::IsException(std::string_view characters, std::string_view word) const {
    return exceptions_.contains(std::pair<std::string, std::string>(characters, word));
}

const HomophoneList& CarriedHomophoneList() {
    static const HomophoneList list(embedded::HomophoneList());
    return list;
}

}  // namespace velorin
