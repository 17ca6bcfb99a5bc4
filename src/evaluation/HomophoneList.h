#pragma once
// The carried list of words a name can sound like and should not
// (data/HomophoneList.txt): each word with its syllables and the kind of
// harm it does, and the runs of name characters that only come close to a
// word but mean something good of their own.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "evaluation/Syllable.h"

namespace velorin {

// Why a name should not sound like the word.
enum class HomophoneKind {
    Derogatory,  // 贬义: 饭桶, 讨厌
    Unlucky,     // 不吉: 死期, 离异
    Illness,     // 疾病: 神经病
    Vulgar,      // 粗俗: 屎真香
    Awkward,     // 尴尬: 尿布
    Comic,       // 可笑: 汤圆, 洋葱, 脸盆
};

// A word of these kinds is heard in a name whatever its tones: nobody wants
// their child to come close to an insult, an illness or a swear word.
bool HeardInAnyTones(HomophoneKind kind);

// The list's name of the kind ("贬义" …), which the report shows too.
std::string_view HomophoneKindText(HomophoneKind kind);
std::optional<HomophoneKind> HomophoneKindOfText(std::string_view text);

struct HomophoneWord {
    std::string word;
    std::vector<Syllable> syllables;  // as each character reads alone; a neutral syllable matches any tone
    std::vector<Tone> spokenTones;    // the tones of the word said as a whole (猪一群 zhū yì qún)
    HomophoneKind kind = HomophoneKind::Comic;
};

class HomophoneList {
public:
    // Lines "word<TAB>syllables separated by spaces<TAB>kind" and
    // "例外<TAB>characters<TAB>word<TAB>why"; "#" starts a comment, and a line
    // of any other shape is skipped.
    explicit HomophoneList(std::string_view text);

    const std::vector<HomophoneWord>& Words() const { return words_; }

    // The words whose syllables, heard as MergedLetters, are these joined by
    // spaces ("fan tong", "shen jin bin").
    std::vector<const HomophoneWord*> WordsHeardAs(const std::string& mergedLetters) const;

    // The most syllables of a listed word: no longer run of a name can match.
    std::size_t LongestWord() const { return longestWord_; }

    // The characters come close to the word, not as close as to count.
    bool IsException(std::string_view characters, std::string_view word) const;

private:
    std::vector<HomophoneWord> words_;
    std::unordered_map<std::string, std::vector<std::size_t>> byHearing_;
    std::set<std::pair<std::string, std::string>, std::less<>> exceptions_;
    std::size_t longestWord_ = 0;
};

const HomophoneList& CarriedHomophoneList();

}  // namespace velorin
