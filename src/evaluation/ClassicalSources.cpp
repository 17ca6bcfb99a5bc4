#include "evaluation/ClassicalSources.h"

#include <algorithm>

#include "embedded/ClassicalSourceIndex.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

enum class Block { None, Works, Lines, Keys, LeftOut };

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
        if (line == "[不取名]") {
            block = Block::LeftOut;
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
            case Block::LeftOut: {
                std::array<std::string_view, 2> fields;
                SplitAtTabs(line, fields);
                if (!fields[0].empty()) leftOut_.push_back({fields[0], fields[1]});
                break;
            }
            case Block::None: break;
        }
    }
    // The tool writes the keys in order; an index written by hand may not be.
    auto byKey = [](const Key& a, const Key& b) { return a.key < b.key; };
    if (!std::is_sorted(keys_.begin(), keys_.end(), byKey)) std::stable_sort(keys_.begin(), keys_.end(), byKey);
    auto leftOutByKey = [](const LeftOut& a, const LeftOut& b) { return a.key < b.key; };
    if (!std::is_sorted(leftOut_.begin(), leftOut_.end(), leftOutByKey))
        std::stable_sort(leftOut_.begin(), leftOut_.end(), leftOutByKey);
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
            std::uint64_t sideBySide = 0;
            for (std::size_t line : LineNumbersOf(key)) {
                const std::size_t book = number(bookNumbers, numbered->bookNames, works_[lines_[line].work].book);
                if (book < kMaxBooks) {
                    books |= std::uint64_t{1} << book;
                    if (StandsSideBySide(key.key, lines_[line].text)) sideBySide |= std::uint64_t{1} << book;
                }
            }
            numbered->books.push_back(books);
            numbered->sideBySideBooks.push_back(sideBySide);
            numbered->keys.push_back(key.key);
        }
        numbered_ = std::move(numbered);
    });
    return *numbered_;
}

std::uint64_t ClassicalSourceIndex::BookBits(const NumberedPairs& numbered, std::string_view book) const {
    if (book.empty()) return ~std::uint64_t{0};
    auto found = std::find(numbered.bookNames.begin(), numbered.bookNames.end(), book);
    const auto bookNumber = static_cast<std::size_t>(found - numbered.bookNames.begin());
    return bookNumber < kMaxBooks ? std::uint64_t{1} << bookNumber : 0;
}

std::vector<std::array<std::string_view, 2>> ClassicalSourceIndex::PairsAmong(
    const std::vector<std::string_view>& characters, std::string_view book) const {
    const NumberedPairs& numbered = Numbered();
    const std::uint64_t wanted = BookBits(numbered, book);
    if (wanted == 0) return {};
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

std::vector<std::string_view> ClassicalSourceIndex::PairsSideBySide(const std::function<bool(std::string_view)>& usable,
                                                                    std::string_view book) const {
    const NumberedPairs& numbered = Numbered();
    const std::uint64_t wanted = BookBits(numbered, book);
    std::vector<std::string_view> pairs;
    if (wanted == 0) return pairs;
    std::vector<bool> usableCharacter(numbered.characters.size());
    for (std::size_t i = 0; i < numbered.characters.size(); ++i) usableCharacter[i] = usable(numbered.characters[i]);
    for (std::size_t i = 0; i < numbered.pairs.size(); ++i) {
        const auto& [first, second] = numbered.pairs[i];
        if (usableCharacter[first] && usableCharacter[second] && (numbered.sideBySideBooks[i] & wanted) != 0)
            pairs.push_back(numbered.keys[i]);
    }
    return pairs;
}

bool ClassicalSourceIndex::LeftOutOfNames(std::string_view key, SuitedSex child) const {
    auto entry = std::lower_bound(leftOut_.begin(), leftOut_.end(), key,
                                  [](const LeftOut& leftOut, std::string_view wanted) { return leftOut.key < wanted; });
    for (; entry != leftOut_.end() && entry->key == key; ++entry) {
        if (entry->sex.empty() || entry->sex == SuitedSexText(child)) return true;
    }
    return false;
}

bool StandsSideBySide(std::string_view pair, std::string_view line) {
    // The notes the tool keeps for the reader, in full-width or ASCII brackets.
    constexpr std::array<std::string_view, 3> kNoteOpen = {"（", "(", "【"};
    constexpr std::array<std::string_view, 3> kNoteClose = {"）", ")", "】"};
    auto among = [](const auto& marks, std::string_view character) {
        return std::find(marks.begin(), marks.end(), character) != marks.end();
    };
    if (std::none_of(kNoteOpen.begin(), kNoteOpen.end(),
                     [line](std::string_view open) { return line.find(open) != std::string_view::npos; })) {
        // UTF-8 text matches only at character boundaries.
        return text::Length(pair) == 2 && line.find(pair) != std::string_view::npos;
    }
    const std::vector<std::string> characters = text::Characters(pair);
    if (characters.size() != 2) return false;
    std::string_view previous;
    std::size_t depth = 0;
    for (std::size_t at = 0; at < line.size();) {
        const std::string_view character = line.substr(at, text::CharacterSize(static_cast<unsigned char>(line[at])));
        at += character.size();
        if (among(kNoteOpen, character)) {
            ++depth;
        } else if (among(kNoteClose, character)) {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0) {
            if (previous == characters[0] && character == characters[1]) return true;
            previous = character;
        }
    }
    return false;
}

void QuoteTakenLineFirst(std::vector<ClassicalSource>& sources, std::string_view givenName, std::string_view book) {
    auto taken = std::find_if(sources.begin(), sources.end(), [&](const ClassicalSource& source) {
        return (book.empty() || source.book == book) && StandsSideBySide(givenName, source.line);
    });
    if (taken != sources.end()) std::rotate(sources.begin(), taken, taken + 1);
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
