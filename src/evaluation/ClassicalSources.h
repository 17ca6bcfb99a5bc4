#pragma once
// Where name characters stand in the classics: the carried source index
// (data/ClassicalSourceIndex.txt, written by tools/sources/) lists, for every
// library character and every ordered pair of library characters, up to three
// lines of 诗经, 楚辞, 论语, 唐诗 or 宋词 that hold them, best first.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velorin {

struct ClassicalSource {
    std::string_view line;    // "青青子衿，悠悠我心。"
    std::string_view author;  // empty for 诗经, 楚辞 and 论语
    std::string_view work;    // "诗经·郑风·子衿", or a poem's title
    friend bool operator==(const ClassicalSource&, const ClassicalSource&) = default;
};

class ClassicalSourceIndex {
public:
    // The index text: blocks "[篇目]" (author TAB work), "[诗句]" (work number
    // TAB line) and "[出处]" (key TAB line numbers separated by spaces). A
    // number that points nowhere is skipped. The text must outlive the index.
    explicit ClassicalSourceIndex(std::string_view text);

    // The sources of one character or of an ordered pair; none for any other key.
    std::vector<ClassicalSource> SourcesOf(std::string_view key) const;

    // Whether the index lists sources for the key.
    bool Holds(std::string_view key) const { return keys_.contains(key); }

    // Every indexed pair of two characters, in the index's order.
    const std::vector<std::string_view>& Pairs() const { return pairs_; }

    // The indexed pairs whose two characters are both among these, split into
    // their characters, in the index's order. A generation run asks this once
    // at its start, so it takes a few bit tests per pair, not a hash lookup.
    std::vector<std::array<std::string_view, 2>> PairsAmong(const std::vector<std::string_view>& characters) const;

private:
    void AddPair(std::string_view pair);

    struct Work {
        std::string_view author, title;
    };
    struct Line {
        std::size_t work = 0;
        std::string_view text;
    };
    std::vector<Work> works_;
    std::vector<Line> lines_;
    std::unordered_map<std::string_view, std::string_view> keys_;  // key → its line numbers
    std::vector<std::string_view> pairs_;
    // The characters of the pairs, numbered, and each pair as two numbers.
    std::vector<std::string_view> pairCharacters_;
    std::unordered_map<std::string_view, std::size_t> pairCharacterNumbers_;
    std::vector<std::array<std::size_t, 2>> numberedPairs_;
};

const ClassicalSourceIndex& CarriedSourceIndex();

// The sources of a given name: of its character for one character, of the pair
// for two, and for three of its first two characters, else of its last two.
std::vector<ClassicalSource> GivenNameSources(std::string_view givenName,
                                              const ClassicalSourceIndex& index = CarriedSourceIndex());

}  // namespace velorin
