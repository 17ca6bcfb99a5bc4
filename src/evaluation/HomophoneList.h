#pragma once
// The carried list of words a name can sound like and should not
// (data/HomophoneList.txt): each word with its syllables and the kind of
// harm it does, and the runs of name characters that only come close to a
// word but mean something good of their own.
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// A syllable of a listed word, as a Syllable holds it.
struct WordSyllable {
    std::string_view letters;
    Tone tone = Tone::Neutral;
};

struct HomophoneWord {
    std::string_view word;
    std::span<const WordSyllable> syllables;  // as each character reads alone; a neutral syllable matches any tone
    std::span<const Tone> spokenTones;        // the tones of the word said as a whole (猪一群 zhū yì qún)
    HomophoneKind kind = HomophoneKind::Comic;
};

// The list as arrays: what the build writes from the carried list
// (tools/HomophoneTableWriter.cpp) and what reading a list's text makes.
namespace homophones {

// A word's syllables as heard, MergedLetters joined by spaces ("fan tong").
struct Hearing {
    std::string_view hearing;
    std::uint32_t word = 0;  // into Tables::words
};
// Characters that come close to a word, not as close as to count.
struct Exception {
    std::string_view characters, word;
};
struct Tables {
    std::span<const HomophoneWord> words;
    std::span<const Hearing> hearings;      // sorted by hearing, then word
    std::span<const Exception> exceptions;  // sorted by ExceptionBefore
    std::size_t longestWord = 0;            // the most syllables of a word
};

// By characters, then by word.
bool ExceptionBefore(const Exception& a, const Exception& b);

// The tables of data/HomophoneList.txt, written at build time.
extern const Tables kCarried;

}  // namespace homophones

class HomophoneList {
public:
    // Lines "word<TAB>syllables separated by spaces<TAB>kind" and
    // "例外<TAB>characters<TAB>word<TAB>why"; "#" starts a comment, and a line
    // of any other shape is skipped.
    explicit HomophoneList(std::string_view text);
    // A list already read (the carried one).
    explicit HomophoneList(const homophones::Tables& tables) : tables_(tables) {}
    // A copy's tables would point into what this one read.
    HomophoneList(const HomophoneList&) = delete;
    HomophoneList& operator=(const HomophoneList&) = delete;

    std::span<const HomophoneWord> Words() const { return tables_.words; }

    // The words whose syllables, heard as MergedLetters, are these joined by
    // spaces ("fan tong", "shen jin bin").
    std::vector<const HomophoneWord*> WordsHeardAs(std::string_view mergedLetters) const;

    // The most syllables of a listed word: no longer run of a name can match.
    std::size_t LongestWord() const { return tables_.longestWord; }

    // The characters come close to the word, not as close as to count.
    bool IsException(std::string_view characters, std::string_view word) const;

    // Everything the list holds, as the build writes the carried list.
    const homophones::Tables& Arrays() const { return tables_; }

private:
    // What a list read from a text holds; the tables point into it.
    struct Read {
        std::deque<std::string> texts;  // words, letters, hearings and exceptions, which never move
        std::vector<HomophoneWord> words;
        std::deque<std::vector<WordSyllable>> syllables;
        std::deque<std::vector<Tone>> spokenTones;
        std::vector<homophones::Hearing> hearings;
        std::vector<homophones::Exception> exceptions;
    };
    Read read_;
    homophones::Tables tables_;
};

const HomophoneList& CarriedHomophoneList();

}  // namespace velorin
