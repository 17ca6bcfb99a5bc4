#pragma once
// The name lexicon: given names that parents give today, each with the sex
// it suits and what it means as a whole (寓意), written by us
// (data/NameLexicon.txt, from tools/content/name_lexicon/ by
// tools/write_name_lexicon.py). A run of 精选名字 draws its names from it, the
// report and the lists say what a name in it means, and a ranking puts its
// names before others of equal score.
#include <span>
#include <string_view>
#include <vector>

#include "lookups/CharacterKnowledge.h"

namespace velorin {

struct LexiconName {
    std::string_view givenName;  // "浩然"
    SuitedSex sex;
    std::string_view meaning;  // "胸怀浩然正气，坦荡而有担当"
    std::string_view book;     // the classic the name stands in ("孟子"); empty when none
};

// Whether a name of this sex may be given to a child of that one (通 suits both).
bool Suits(SuitedSex suited, SuitedSex child);

namespace lexicon {

// The names of data/NameLexicon.txt in code-point order of the given name,
// written at build time by tools/write_text_tables.py.
extern const std::span<const LexiconName> kCarried;

}  // namespace lexicon

class NameLexicon {
public:
    // Lines "given name TAB sex TAB meaning [TAB book]"; other lines are
    // skipped. The text must outlive the lexicon.
    explicit NameLexicon(std::string_view text);
    // Names already in code-point order of the given name (the carried ones).
    explicit NameLexicon(std::span<const LexiconName> names) : names_(names) {}
    // A copy's names would point into the names this one read.
    NameLexicon(const NameLexicon&) = delete;
    NameLexicon& operator=(const NameLexicon&) = delete;

    // Every name, in code-point order of the given name.
    std::span<const LexiconName> Names() const { return names_; }

    // The entry of a given name (its first, were it listed twice); null when
    // the lexicon lacks it.
    const LexiconName* Find(std::string_view givenName) const;
    // The entry when it suits the child: a girl's name of the lexicon that a
    // boy's library makes is no lexicon name for him, nor is its 寓意 his.
    const LexiconName* FindFor(std::string_view givenName, SuitedSex child) const;

private:
    std::vector<LexiconName> read_;  // the names read from a text
    std::span<const LexiconName> names_;
};

const NameLexicon& CarriedNameLexicon();

}  // namespace velorin
