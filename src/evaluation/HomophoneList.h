#pragma once
// The carried list of words a name can sound like and should not
// (data/HomophoneList.txt): each word with its syllables and why it hurts,
// and the runs of name characters that only come close to a word but mean
// something good of their own.
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "evaluation/Syllable.h"

namespace velorin {

struct HomophoneWord {
    std::string word;
    std::vector<Syllable> syllables;  // a neutral syllable stands for the syllable in any tone
    std::string why;                  // 贬义, 不吉, 疾病, 粗俗, 尴尬 or 可笑
};

class HomophoneList {
public:
    // Lines "word<TAB>syllables separated by spaces<TAB>why" and
    // "例外<TAB>characters<TAB>word<TAB>why"; "#" starts a comment, and a line
    // of any other shape is skipped.
    explicit HomophoneList(std::string_view text);

    const std::vector<HomophoneWord>& Words() const { return words_; }

    // The words spelt with these syllable letters, joined by spaces ("fan tong").
    std::vector<const HomophoneWord*> WordsSpelt(const std::string& letters) const;

    // The characters come close to the word, not as close as to count.
    bool IsException(std::string_view characters, std::string_view word) const;

private:
    std::vector<HomophoneWord> words_;
    std::unordered_map<std::string, std::vector<std::size_t>> bySpelling_;
    std::set<std::pair<std::string, std::string>, std::less<>> exceptions_;
};

// The letters of the syllables joined by spaces: the key of WordsSpelt.
std::string SpellingOf(const std::vector<Syllable>& syllables);

const HomophoneList& CarriedHomophoneList();

}  // namespace velorin
