/*
 * Parses the tab-separated lexicon text into entries whose fields are views into that text. It
 * sorts them by given name and records each name's position in a hash map. Find reads that map,
 * and FindFor adds the sex test of Suits. CarriedNameLexicon builds one lexicon from the embedded
 * text on its first call and returns it ever after.
 */
#include "lookups/NameLexicon.h"

#include <algorithm>
#include <optional>

#include "embedded/NameLexicon.h"

namespace velorin {

namespace {

constexpr char kFieldSeparator = '\t';

std::optional<SuitedSex> SexOfText(std::string_view text) {
    for (SuitedSex sex : {SuitedSex::Boy, SuitedSex::Girl, SuitedSex::Either}) {
        if (text == SuitedSexText(sex)) return sex;
    }
    return std::nullopt;
}

// The pieces between separator bytes, as views into the text (n separators,
// n + 1 pieces), as the carried knowledge file is read.
std::vector<std::string_view> Fields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // An empty text or line gives one empty piece, and a trailing newline gives a last empty
        // line. The constructor then skips that line, as it has fewer than three fields.
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

// Comparing the bytes of UTF-8 gives the code-point order that Names promises.
bool ByGivenName(const LexiconName& a, const LexiconName& b) { return a.givenName < b.givenName; }

}  // namespace

bool Suits(SuitedSex suited, SuitedSex child) { return suited == SuitedSex::Either || suited == child; }

NameLexicon::NameLexicon(std::string_view text) {
    for (std::string_view line : Fields(text, '\n')) {
        const std::vector<std::string_view> fields = Fields(line, kFieldSeparator);
        if (fields.size() < 3 || fields.size() > 4 || fields[0].empty() || fields[2].empty()) continue;
        const std::optional<SuitedSex> sex = SexOfText(fields[1]);
        if (!sex) continue;
        names_.push_back({fields[0], *sex, fields[2], fields.size() == 4 ? fields[3] : std::string_view()});
    }
    // The tool writes the names in this order; a hand-edited file is read alike.
    std::stable_sort(names_.begin(), names_.end(), ByGivenName);
    // Positions are taken after the sort because they index the sorted names_. emplace keeps the
    // first of equal given names, and the stable sort leaves those in file order.
    positions_.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) positions_.emplace(names_[i].givenName, i);
}

const LexiconName* NameLexicon::Find(std::string_view givenName) const {
    const auto found = positions_.find(givenName);
    return found == positions_.end() ? nullptr : &names_[found->second];
}

const LexiconName* NameLexicon::FindFor(std::string_view givenName, SuitedSex child) const {
    const LexiconName* entry = Find(givenName);
    // A child of either sex takes any entry. Otherwise Suits accepts only the entry's own sex or
    // Either. Only the first entry of a repeated given name is ever tested.
    return entry != nullptr && (child == SuitedSex::Either || Suits(entry->sex, child)) ? entry : nullptr;
}

const NameLexicon& CarriedNameLexicon() {
    static const NameLexicon lexicon(embedded::NameLexicon());
    return lexicon;
}

}  // namespace velorin
