#include "evaluation/ClassicalSources.h"

#include <algorithm>

#include "embedded/ClassicalSourceIndex.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

enum class Block { None, Works, Lines, Keys };

// The fields of a line separated by tabs; at most `count`, the last one
// keeping any further tabs.
template <std::size_t count>
std::size_t SplitAtTabs(std::string_view line, std::array<std::string_view, count>& fields) {
    std::size_t found = 0;
    while (found + 1 < count) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) break;
        fields[found++] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[found++] = line;
    return found;
}

constexpr std::size_t kMaxBooks = 64;  // the bits of a pair's book set

}  // namespace

ClassicalSourceIndex::ClassicalSourceIndex(std::string_view text) {
    Block block = Block::None;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line == "[篇目]") {
            block = Block::Works;
            continue;
        }
        if (line == "[诗句]") {
            block = Block::Lines;
            continue;
        }
        if (line == "[出处]") {
            block = Block::Keys;
            continue;
        }
        if (line.starts_with('#')) continue;
        switch (block) {
            case Block::Works: {
                std::array<std::string_view, 3> fields;
                if (SplitAtTabs(line, fields) == 3) works_.push_back({fields[0], fields[1], fields[2]});
                break;
            }
            case Block::Lines: {
                std::array<std::string_view, 2> fields;
                if (SplitAtTabs(line, fields) == 2)
                    lines_.push_back({static_cast<std::size_t>(text::TextToInteger(fields[0])), fields[1]});
                break;
            }
            case Block::Keys: {
                std::array<std::string_view, 2> fields;
                if (SplitAtTabs(line, fields) == 2) keys_.push_back({fields[0], fields[1]});
                break;
            }
            case Block::None: break;
        }
    }
    // The tool writes the keys in order; an index written by hand may not be.
    auto byKey = [](const Key& a, const Key& b) { return a.key < b.key; };
    if (!std::is_sorted(keys_.begin(), keys_.end(), byKey)) std::stable_sort(keys_.begin(), keys_.end(), byKey);
}

const ClassicalSourceIndex::Key* ClassicalSourceIndex::Find(std::string_view key) const {
    auto entry = std::lower_bound(keys_.begin(), keys_.end(), key,
                                  [](const Key& k, std::string_view wanted) { return k.key < wanted; });
    return entry != keys_.end() && entry->key == key ? &*entry : nullptr;
}

bool ClassicalSourceIndex::Holds(std::string_view key) const { return Find(key) != nullptr; }

std::vector<std::size_t> ClassicalSourceIndex::LineNumbersOf(const Key& key) const {
    std::vector<std::size_t> numbers;
    std::string_view rest = key.lineNumbers;
    while (!rest.empty()) {
        const std::string_view number = rest.substr(0, rest.find(' '));
        rest.remove_prefix(std::min(number.size() + 1, rest.size()));
        if (number.empty()) continue;
        const auto lineNumber = static_cast<std::size_t>(text::TextToInteger(number));
        if (lineNumber < lines_.size() && lines_[lineNumber].work < works_.size()) numbers.push_back(lineNumber);
    }
    return numbers;
}

std::vector<ClassicalSource> ClassicalSourceIndex::SourcesOf(std::string_view key) const {
    std::vector<ClassicalSource> sources;
    const Key* entry = Find(key);
    if (entry == nullptr) return sources;
    for (std::size_t number : LineNumbersOf(*entry)) {
        const Line& line = lines_[number];
        const Work& work = works_[line.work];
        sources.push_back({line.text, work.author, work.title, work.book});
    }
    return sources;
}

std::vector<std::string_view> ClassicalSourceIndex::Pairs() const {
    std::vector<std::string_view> pairs;
    for (const Key& key : keys_) {
        if (text::Length(key.key) == 2) pairs.push_back(key.key);
    }
    return pairs;
}

const ClassicalSourceIndex::NumberedPairs& ClassicalSourceIndex::Numbered() const {
    std::call_once(numberedOnce_, [this] {
        auto numbered = std::make_unique<NumberedPairs>();
        std::unordered_map<std::string_view, std::size_t> bookNumbers;
        auto number = [](auto& numbers, std::vector<std::string_view>& names, std::string_view name) {
            auto [entry, added] = numbers.emplace(name, names.size());
            if (added) names.push_back(name);
            return entry->second;
        };
        for (const Key& key : keys_) {
            const std::size_t firstSize = text::CharacterSize(static_cast<unsigned char>(key.key.front()));
            if (firstSize >= key.key.size() || text::Length(key.key) != 2) continue;
            numbered->pairs.push_back({number(numbered->characterNumbers, numbered->characters, key.key.substr(0, firstSize)),
                                       number(numbered->characterNumbers, numbered->characters, key.key.substr(firstSize))});
            std::uint64_t books = 0;
            for (std::size_t line : LineNumbersOf(key)) {
                const std::size_t book = number(bookNumbers, numbered->bookNames, works_[lines_[line].work].book);
                if (book < kMaxBooks) books |= std::uint64_t{1} << book;
            }
            numbered->books.push_back(books);
        }
        numbered_ = std::move(numbered);
    });
    return *numbered_;
}

std::vector<std::array<std::string_view, 2>> ClassicalSourceIndex::PairsAmong(
    const std::vector<std::string_view>& characters, std::string_view book) const {
    const NumberedPairs& numbered = Numbered();
    std::uint64_t wanted = ~std::uint64_t{0};
    if (!book.empty()) {
        auto found = std::find(numbered.bookNames.begin(), numbered.bookNames.end(), book);
        const auto bookNumber = static_cast<std::size_t>(found - numbered.bookNames.begin());
        if (bookNumber >= kMaxBooks) return {};
        wanted = std::uint64_t{1} << bookNumber;
    }
    std::vector<bool> among(numbered.characters.size());
    for (std::string_view character : characters) {
        auto entry = numbered.characterNumbers.find(character);
        if (entry != numbered.characterNumbers.end()) among[entry->second] = true;
    }
    std::vector<std::array<std::string_view, 2>> pairs;
    for (std::size_t i = 0; i < numbered.pairs.size(); ++i) {
        const auto& [first, second] = numbered.pairs[i];
        if (among[first] && among[second] && (numbered.books[i] & wanted) != 0)
            pairs.push_back({numbered.characters[first], numbered.characters[second]});
    }
    return pairs;
}

const ClassicalSourceIndex& CarriedSourceIndex() {
    static const ClassicalSourceIndex index(embedded::ClassicalSourceIndex());
    return index;
}

std::vector<ClassicalSource> GivenNameSources(std::string_view givenName, const ClassicalSourceIndex& index) {
    const std::vector<std::string> characters = text::Characters(givenName);
    if (characters.size() == 1 || characters.size() == 2) return index.SourcesOf(givenName);
    if (characters.size() != 3) return {};
    std::vector<ClassicalSource> sources = index.SourcesOf(characters[0] + characters[1]);
    return sources.empty() ? index.SourcesOf(characters[1] + characters[2]) : sources;
}

}  // namespace velorin
