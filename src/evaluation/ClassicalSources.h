#pragma once
// Where name characters stand in the classics: the carried source index
// (data/ClassicalSourceIndex.txt, written by tools/sources/) lists, for every
// name character and every ordered pair of them, up to three lines of 诗经,
// 楚辞, 论语, 孟子, 大学, 中庸, 唐诗, 宋词 and the other books the tool reads
// that hold them, best first.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // number TAB line) and "[出处]" (key TAB line numbers separated by spaces).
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
        std::vector<std::string_view> bookNames;
    };

    const Key* Find(std::string_view key) const;
    std::vector<std::size_t> LineNumbersOf(const Key& key) const;
    const NumberedPairs& Numbered() const;

    std::vector<Work> works_;
    std::vector<Line> lines_;
    std::vector<Key> keys_;  // sorted by key
    mutable std::once_flag numberedOnce_;
    mutable std::unique_ptr<NumberedPairs> numbered_;
};

const ClassicalSourceIndex& CarriedSourceIndex();

// The sources of a given name: of its character for one character, of the pair
// for two, and for three of its first two characters, else of its last two.
std::vector<ClassicalSource> GivenNameSources(std::string_view givenName,
                                              const ClassicalSourceIndex& index = CarriedSourceIndex());

}  // namespace velorin
