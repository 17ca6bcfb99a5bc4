/*
 * Cuts a tab-separated index text into tables of works, lines, keys, flattened line-number lists
 * and left-out keys, each field kept as an offset and length into the text; a second constructor
 * takes ready-made tables instead. Keys and left-out entries are sorted by text, so every lookup
 * is a binary search. Numbered() builds, once per index, a numbering of the two-character pairs
 * with 64-bit masks of their books, and PairsAmong and PairsSideBySide filter pairs by bit tests
 * on it. StandsSideBySide tests adjacency with bracketed notes skipped; QuoteTakenLineFirst and
 * GivenNameSources combine it with SourcesOf to choose a name's sources.
 */
#include "evaluation/ClassicalSources.h"

#include <algorithm>
#include <optional>

#include "embedded/ClassicalSourceIndex.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

// The block named by the last header line; lines seen before any header fall under None and are
// dropped.
enum class Block { None, Works, Lines, Keys, LeftOut };

// The fields of a line separated by tabs; at most `count`, the last one
// keeping any further tabs.
template <std::size_t count>
std::size_t SplitAtTabs(std::string_view line, std::array<std::string_view, count>& fields) {
    // Example with count 3: "a\tb\tc\td" gives "a", "b", "c\td" and returns 3, while "a" alone
    // gives one field and returns 1, leaving the other fields as they were.
    std::size_t found = 0;
    // The loop stops one field short of count, so the last field takes the rest of the line with
    // its tabs.
    while (found + 1 < count) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) break;
        fields[found++] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[found++] = line;
    return found;
}

// A book numbered 64 or higher has no bit, so a pair's lines from such books never set a mask bit.
constexpr std::size_t kMaxBooks = 64;  // the bits of a pair's book set

// The notes the tool keeps for the reader, in full-width or ASCII brackets.
constexpr std::array<std::string_view, 3> kNoteOpen = {"（", "(", "【"};
constexpr std::array<std::string_view, 3> kNoteClose = {"）", ")", "】"};

// Whether the line holds a note.
bool HasNote(std::string_view line) {
    // Only the opening marks are searched for, so a line holding just a closing mark counts as
    // having no note.
    return std::any_of(kNoteOpen.begin(), kNoteOpen.end(),
                       [line](std::string_view open) { return line.find(open) != std::string_view::npos; });
}

// The sex a key of the block "[不取名]" is left out of names for: "男", "女",
// or nothing for both; no other text.
std::optional<SuitedSex> LeftOutSexOfText(std::string_view text) {
    // An empty sex text means the key is left out for either sex.
    if (text.empty()) return SuitedSex::Either;
    for (SuitedSex sex : {SuitedSex::Boy, SuitedSex::Girl}) {
        if (text == SuitedSexText(sex)) return sex;
    }
    return std::nullopt;
}

}  // namespace

ClassicalSourceIndex::ClassicalSourceIndex(std::string_view text) : text_(text) {
    // Every field is a substring of the text, so its offset is the difference between its start
    // and the text's start.
    auto spanOf = [text](std::string_view piece) {
        return source_index::Span{static_cast<std::uint32_t>(piece.data() - text.data()),
                                  static_cast<std::uint32_t>(piece.size())};
    };
    // Each key's line numbers as the text writes them, until every line is read.
    std::vector<std::string_view> keyLineNumbers;
    Block block = Block::None;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // The minimum lets the last line end without a newline: the remainder then becomes empty
        // and the loop ends.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // Header lines only switch the block and are not read as data.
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
        // Lines starting with '#' are skipped in every block.
        if (line.starts_with('#')) continue;
        switch (block) {
            case Block::Works: {
                std::array<std::string_view, 3> fields;
                // A works line with fewer than three fields is dropped; a third field keeps any
                // further tabs.
                if (SplitAtTabs(line, fields) == 3)
                    read_.works.push_back({spanOf(fields[0]), spanOf(fields[1]), spanOf(fields[2])});
                break;
            }
            case Block::Lines: {
                std::array<std::string_view, 2> fields;
                if (SplitAtTabs(line, fields) == 2)
                    read_.lines.push_back({static_cast<std::uint32_t>(text::TextToInteger(fields[0])), spanOf(fields[1])});
                break;
            }
            case Block::Keys: {
                std::array<std::string_view, 2> fields;
                if (SplitAtTabs(line, fields) == 2) {
                    read_.keys.push_back({spanOf(fields[0])});
                    // The line numbers are kept as raw text in a vector parallel to read_.keys,
                    // because the lines block may come after the keys block.
                    keyLineNumbers.push_back(fields[1]);
                }
                break;
            }
            case Block::LeftOut: {
                std::array<std::string_view, 2> fields;
                // The field count is not checked: a line without a tab leaves fields[1] empty and
                // so counts as left out for either sex.
                SplitAtTabs(line, fields);
                // Entries with an empty key, or with a sex text other than 男, 女 or nothing, are
                // dropped.
                if (const std::optional<SuitedSex> sex = LeftOutSexOfText(fields[1]); sex && !fields[0].empty())
                    read_.leftOut.push_back({spanOf(fields[0]), *sex});
                break;
            }
            case Block::None: break;
        }
    }
    // Resolves each key's numbers into the shared lineNumbers array; each key records where its
    // run starts and how long it is. Example: "3 7 99" with 50 lines read keeps 3 and 7 and gives
    // lineCount 2.
    for (std::size_t i = 0; i < read_.keys.size(); ++i) {
        source_index::Key& key = read_.keys[i];
        key.firstLineNumber = static_cast<std::uint32_t>(read_.lineNumbers.size());
        for (std::string_view rest = keyLineNumbers[i]; !rest.empty();) {
            const std::string_view number = rest.substr(0, rest.find(' '));
            rest.remove_prefix(std::min(number.size() + 1, rest.size()));
            // Doubled or trailing spaces yield empty pieces, which are skipped.
            if (number.empty()) continue;
            const auto lineNumber = static_cast<std::size_t>(text::TextToInteger(number));
            // Both the line and its work are checked here, so SourcesOf and Numbered can index
            // lines and works without checks.
            if (lineNumber < read_.lines.size() && read_.lines[lineNumber].work < read_.works.size())
                read_.lineNumbers.push_back(static_cast<std::uint32_t>(lineNumber));
        }
        key.lineCount = static_cast<std::uint32_t>(read_.lineNumbers.size()) - key.firstLineNumber;
    }
    // The tool writes the keys in order; an index written by hand may not be.
    std::stable_sort(read_.keys.begin(), read_.keys.end(), [this](const source_index::Key& a, const source_index::Key& b) {
        return TextOf(a.key) < TextOf(b.key);
    });
    // Sorted so LeftOutOfNames can binary-search for a key's first entry.
    std::stable_sort(read_.leftOut.begin(), read_.leftOut.end(),
                     [this](const source_index::LeftOut& a, const source_index::LeftOut& b) {
                         return TextOf(a.key) < TextOf(b.key);
                     });
    // From here on, lookups read tables_ alone, whichever constructor ran.
    tables_ = {read_.works, read_.lines, read_.keys, read_.lineNumbers, read_.leftOut};
}

ClassicalSourceIndex::ClassicalSourceIndex(std::string_view text, const source_index::Tables& tables)
    : text_(text), tables_(tables) {}

const source_index::Key* ClassicalSourceIndex::Find(std::string_view key) const {
    // A binary search by byte comparison over keys sorted with the same comparison; anything but
    // an exact match gives null.
    auto entry = std::lower_bound(tables_.keys.begin(), tables_.keys.end(), key,
                                  [this](const source_index::Key& k, std::string_view wanted) { return TextOf(k.key) < wanted; });
    return entry != tables_.keys.end() && TextOf(entry->key) == key ? &*entry : nullptr;
}

bool ClassicalSourceIndex::Holds(std::string_view key) const { return Find(key) != nullptr; }

std::vector<ClassicalSource> ClassicalSourceIndex::SourcesOf(std::string_view key) const {
    std::vector<ClassicalSource> sources;
    const source_index::Key* entry = Find(key);
    if (entry == nullptr) return sources;
    // Each resolved line number yields one source, in the order the key lists them; an unknown key
    // gives an empty vector.
    for (std::uint32_t number : LineNumbersOf(*entry)) {
        const source_index::Line& line = tables_.lines[number];
        const source_index::Work& work = tables_.works[line.work];
        sources.push_back({TextOf(line.text), TextOf(work.author), TextOf(work.title), TextOf(work.book)});
    }
    return sources;
}

std::vector<std::string_view> ClassicalSourceIndex::Pairs() const {
    std::vector<std::string_view> pairs;
    for (const source_index::Key& key : tables_.keys) {
        // Only keys of exactly two characters are returned, in the sorted key order.
        if (text::Length(TextOf(key.key)) == 2) pairs.push_back(TextOf(key.key));
    }
    return pairs;
}

const ClassicalSourceIndex::NumberedPairs& ClassicalSourceIndex::Numbered() const {
    // Done once per process, before the first sourced or classics run: each
    // book is numbered once per work and each line is searched for notes
    // once, not once for every pair it holds; the keys come in order, so a
    // pair's first character is mostly the one before.
    std::call_once(numberedOnce_, [this] {
        auto numbered = std::make_unique<NumberedPairs>();
        // Returns a name's existing number, or the next free one (names.size()) while appending
        // the name, so names[n] always holds name n. Example: 诗经 gets 0, 楚辞 gets 1, and 诗经 again
        // gets 0.
        auto number = [](auto& numbers, std::vector<std::string_view>& names, std::string_view name) {
            auto [entry, added] = numbers.emplace(name, names.size());
            if (added) names.push_back(name);
            return entry->second;
        };
        std::unordered_map<std::string_view, std::size_t> bookNumbers;
        // Each work's book is numbered once here, so the pair loop reads a vector instead of
        // hashing a book name for every line.
        std::vector<std::size_t> workBooks(tables_.works.size());
        for (std::size_t work = 0; work < tables_.works.size(); ++work)
            workBooks[work] = number(bookNumbers, numbered->bookNames, TextOf(tables_.works[work].book));
        std::vector<bool> lineHasNote(tables_.lines.size());
        for (std::size_t line = 0; line < tables_.lines.size(); ++line)
            lineHasNote[line] = HasNote(TextOf(tables_.lines[line].text));

        numbered->pairs.reserve(tables_.keys.size());
        numbered->books.reserve(tables_.keys.size());
        numbered->sideBySideBooks.reserve(tables_.keys.size());
        numbered->keys.reserve(tables_.keys.size());
        std::string_view previousFirst;
        std::size_t previousFirstNumber = 0;
        for (const source_index::Key& entry : tables_.keys) {
            const std::string_view key = TextOf(entry.key);
            const std::size_t firstSize = text::CharacterSize(static_cast<unsigned char>(key.front()));
            // Skips single-character keys, whose first character fills the whole key, and keys
            // that are not exactly two characters.
            if (firstSize >= key.size() || text::Length(key) != 2) continue;
            const std::string_view first = key.substr(0, firstSize);
            // Keys come sorted, so consecutive pairs mostly share their first character and the
            // hash lookup is repeated only when it changes.
            if (first != previousFirst) {
                previousFirst = first;
                previousFirstNumber = number(numbered->characterNumbers, numbered->characters, first);
            }
            numbered->pairs.push_back(
                {previousFirstNumber, number(numbered->characterNumbers, numbered->characters, key.substr(firstSize))});
            std::uint64_t books = 0;
            std::uint64_t sideBySide = 0;
            for (std::uint32_t lineNumber : LineNumbersOf(entry)) {
                const source_index::Line& line = tables_.lines[lineNumber];
                const std::size_t book = workBooks[line.work];
                if (book >= kMaxBooks) continue;
                books |= std::uint64_t{1} << book;
                const std::string_view lineText = TextOf(line.text);
                // A line without a note needs only a substring search; with one, StandsSideBySide
                // skips the bracketed text. Example: pair 漫漫 does not count as side by side in
                // "曼曼（或漫漫）".
                const bool together = lineHasNote[lineNumber] ? StandsSideBySide(key, lineText)
                                                              : lineText.find(key) != std::string_view::npos;
                if (together) sideBySide |= std::uint64_t{1} << book;
            }
            numbered->books.push_back(books);
            numbered->sideBySideBooks.push_back(sideBySide);
            numbered->keys.push_back(key);
        }
        // numbered_ is set only once the build has finished, and the return below runs after
        // call_once.
        numbered_ = std::move(numbered);
    });
    return *numbered_;
}

std::uint64_t ClassicalSourceIndex::BookBits(const NumberedPairs& numbered, std::string_view book) const {
    // No book means any book: all 64 bits.
    if (book.empty()) return ~std::uint64_t{0};
    auto found = std::find(numbered.bookNames.begin(), numbered.bookNames.end(), book);
    // A book the index lacks gives bookNames.size(), whose bit no pair's mask holds, so the
    // queries find nothing; with 64 or more books it gives 0 and they return at once.
    const auto bookNumber = static_cast<std::size_t>(found - numbered.bookNames.begin());
    return bookNumber < kMaxBooks ? std::uint64_t{1} << bookNumber : 0;
}

std::vector<std::array<std::string_view, 2>> ClassicalSourceIndex::PairsAmong(
    const std::vector<std::string_view>& characters, std::string_view book) const {
    const NumberedPairs& numbered = Numbered();
    const std::uint64_t wanted = BookBits(numbered, book);
    if (wanted == 0) return {};
    // Marks the wanted characters by number; characters the index does not number are ignored.
    std::vector<bool> among(numbered.characters.size());
    for (std::string_view character : characters) {
        auto entry = numbered.characterNumbers.find(character);
        if (entry != numbered.characterNumbers.end()) among[entry->second] = true;
    }
    std::vector<std::array<std::string_view, 2>> pairs;
    for (std::size_t i = 0; i < numbered.pairs.size(); ++i) {
        const auto& [first, second] = numbered.pairs[i];
        // A pair qualifies when both characters are marked and at least one of its books is
        // wanted; results follow the sorted key order.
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
    // usable is called once for each numbered character, not once for each pair that holds it.
    for (std::size_t i = 0; i < numbered.characters.size(); ++i) usableCharacter[i] = usable(numbered.characters[i]);
    for (std::size_t i = 0; i < numbered.pairs.size(); ++i) {
        const auto& [first, second] = numbered.pairs[i];
        // Uses the side-by-side masks, so pairs whose characters only appear apart in their lines
        // are not returned.
        if (usableCharacter[first] && usableCharacter[second] && (numbered.sideBySideBooks[i] & wanted) != 0)
            pairs.push_back(numbered.keys[i]);
    }
    return pairs;
}

bool ClassicalSourceIndex::LeftOutOfNames(std::string_view key, SuitedSex child) const {
    auto entry = std::lower_bound(
        tables_.leftOut.begin(), tables_.leftOut.end(), key,
        [this](const source_index::LeftOut& leftOut, std::string_view wanted) { return TextOf(leftOut.key) < wanted; });
    // A key can have several entries, one for each sex text; a match for either sex or for the
    // child's sex leaves it out. Example: an entry for 男 only gives false for a girl.
    for (; entry != tables_.leftOut.end() && TextOf(entry->key) == key; ++entry) {
        if (entry->sex == SuitedSex::Either || entry->sex == child) return true;
    }
    return false;
}

bool StandsSideBySide(std::string_view pair, std::string_view line) {
    auto among = [](const auto& marks, std::string_view character) {
        return std::find(marks.begin(), marks.end(), character) != marks.end();
    };
    if (!HasNote(line)) {
        // UTF-8 text matches only at character boundaries.
        return text::Length(pair) == 2 && line.find(pair) != std::string_view::npos;
    }
    const std::vector<std::string> characters = text::Characters(pair);
    if (characters.size() != 2) return false;
    std::string_view previous;
    std::size_t depth = 0;
    // depth counts open notes; any opening mark raises it and any closing mark lowers it, not
    // below zero, without matching the kinds of bracket.
    for (std::size_t at = 0; at < line.size();) {
        // Each step takes one whole UTF-8 character by the size its lead byte gives.
        const std::string_view character = line.substr(at, text::CharacterSize(static_cast<unsigned char>(line[at])));
        at += character.size();
        if (among(kNoteOpen, character)) {
            ++depth;
        } else if (among(kNoteClose, character)) {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0) {
            if (previous == characters[0] && character == characters[1]) return true;
            // previous changes only outside notes, so the characters on either side of a note
            // count as adjacent: pair 修远 matches "修（注）远".
            previous = character;
        }
    }
    return false;
}

void QuoteTakenLineFirst(std::vector<ClassicalSource>& sources, std::string_view givenName, std::string_view book) {
    auto taken = std::find_if(sources.begin(), sources.end(), [&](const ClassicalSource& source) {
        return (book.empty() || source.book == book) && StandsSideBySide(givenName, source.line);
    });
    // The rotate moves the found source to the front and shifts those before it back by one.
    // Example: sources A, B, C with C taken become C, A, B.
    if (taken != sources.end()) std::rotate(sources.begin(), taken, taken + 1);
}

const ClassicalSourceIndex& CarriedSourceIndex() {
    // Built on the first call from the embedded text and the carried tables, through the
    // constructor that does no parsing.
    static const ClassicalSourceIndex index(embedded::ClassicalSourceIndex(), source_index::kCarried);
    return index;
}

std::vector<ClassicalSource> GivenNameSources(std::string_view givenName, const ClassicalSourceIndex& index) {
    const std::vector<std::string> characters = text::Characters(givenName);
    // One or two characters look up the name itself; other lengths than three give no sources.
    if (characters.size() == 1 || characters.size() == 2) return index.SourcesOf(givenName);
    if (characters.size() != 3) return {};
    std::vector<ClassicalSource> sources = index.SourcesOf(characters[0] + characters[1]);
    // Example: 子衿佩 tries 子衿 first and falls back to 衿佩 only when 子衿 has no sources.
    return sources.empty() ? index.SourcesOf(characters[1] + characters[2]) : sources;
}

}  // namespace velorin
