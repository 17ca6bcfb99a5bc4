#pragma once
// Where name characters stand in the classics: the carried source index
// (data/ClassicalSourceIndex.txt, written by tools/sources/) lists, for every
// name character and every ordered pair of them, up to three lines of 诗经,
// 楚辞, 论语, 孟子, 大学, 中庸, 唐诗, 宋词 and the other books the tool reads
// that hold them, best first.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lookups/CharacterKnowledge.h"

namespace velorin {

struct ClassicalSource {
    std::string_view line;    // "青青子衿，悠悠我心。"
    std::string_view author;  // "屈原"; empty where none is known (诗经, 论语)
    std::string_view work;    // "诗经·郑风·子衿", "楚辞·离骚", or a poem's title
    std::string_view book;    // "诗经", "唐诗" …: the book the line is taken from
    friend bool operator==(const ClassicalSource&, const ClassicalSource&) = default;
};

class ClassicalSourceIndex {
public:
    // The index text: blocks "[篇目]" (book TAB author TAB work), "[诗句]" (work
    // number TAB line), "[出处]" (key TAB line numbers separated by spaces) and
    // "[不取名]" (key TAB "男" or "女" for one sex's names, nothing for both).
    // A number that points nowhere is skipped. The text must outlive the index.
    // Reading it only cuts the text into lines: what a generation run needs of
    // the pairs is worked out at its first call.
    explicit ClassicalSourceIndex(std::string_view text);

    // The sources of one character or of an ordered pair; none for any other key.
    std::vector<ClassicalSource> SourcesOf(std::string_view key) const;

    // Whether the index lists sources for the key.
    bool Holds(std::string_view key) const;

    // Every indexed pair of two characters, in code-point order.
    std::vector<std::string_view> Pairs() const;

    // The indexed pairs whose two characters are both among these, split into
    // their characters, in code-point order; with a book ("诗经"), only those
    // with a line of that book. A generation run asks this once at its start,
    // so it takes a few bit tests per pair, not a hash lookup.
    std::vector<std::array<std::string_view, 2>> PairsAmong(const std::vector<std::string_view>& characters,
                                                            std::string_view book = {}) const;

    // The indexed pairs ("修远", views into the index) whose two characters
    // are both `usable` and that stand side by side, in their order, in one of
    // their lines (of that book, when one is given): the given names a line of
    // the classics offers. `usable` is asked once per character.
    std::vector<std::string_view> PairsSideBySide(const std::function<bool(std::string_view)>& usable,
                                                  std::string_view book = {}) const;

    // Whether names taken from the classics for a child of this sex leave out
    // the character or pair: a character the libraries leave out, a pair that
    // makes no name (之子), or one that makes no name for this sex (君子 for a girl).
    bool LeftOutOfNames(std::string_view key, SuitedSex child) const;

private:
    struct Work {
        std::string_view book, author, title;
    };
    struct Line {
        std::size_t work = 0;
        std::string_view text;
    };
    struct Key {
        std::string_view key, lineNumbers;
    };
    // The pairs as numbered characters, with the books their lines come from.
    struct NumberedPairs {
        std::vector<std::string_view> characters;
        std::unordered_map<std::string_view, std::size_t> characterNumbers;
        std::vector<std::array<std::size_t, 2>> pairs;
        std::vector<std::uint64_t> books;  // bit b: a line of bookNames[b]
        std::vector<std::uint64_t> sideBySideBooks;  // bit b: a line of bookNames[b] with the pair side by side
        std::vector<std::string_view> keys;          // the pair as the index writes it
        std::vector<std::string_view> bookNames;
    };

    const Key* Find(std::string_view key) const;
    std::vector<std::size_t> LineNumbersOf(const Key& key) const;
    const NumberedPairs& Numbered() const;
    // The bits of the book set for a book; every bit for none, no bit for a book the index lacks.
    std::uint64_t BookBits(const NumberedPairs& numbered, std::string_view book) const;

    std::vector<Work> works_;
    std::vector<Line> lines_;
    std::vector<Key> keys_;  // sorted by key
    struct LeftOut {
        std::string_view key, sex;  // sex: "男", "女", or empty for both
    };
    std::vector<LeftOut> leftOut_;  // sorted by key
    mutable std::once_flag numberedOnce_;
    mutable std::unique_ptr<NumberedPairs> numbered_;
};

const ClassicalSourceIndex& CarriedSourceIndex();

// Whether the two characters of `pair` stand side by side, in this order, in
// the line, its editors' notes in brackets (曼曼（或漫漫）) aside.
bool StandsSideBySide(std::string_view pair, std::string_view line);

// Puts first the source a name taken from the classics was taken from: the
// first whose line is of the book (of any book when empty) and holds the
// given name's two characters side by side. The others keep their order.
void QuoteTakenLineFirst(std::vector<ClassicalSource>& sources, std::string_view givenName, std::string_view book);

// The sources of a given name: of its character for one character, of the pair
// for two, and for three of its first two characters, else of its last two.
std::vector<ClassicalSource> GivenNameSources(std::string_view givenName,
                                              const ClassicalSourceIndex& index = CarriedSourceIndex());

}  // namespace velorin
