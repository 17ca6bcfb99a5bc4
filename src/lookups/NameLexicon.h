#pragma once
// The name lexicon: given names that parents give today, each with the sex
// it suits and what it means as a whole (寓意), written by us
// (data/NameLexicon.txt, from tools/content/name_lexicon/ by
// tools/write_name_lexicon.py). A run of 精选名字 draws its names from it, the
// report and the lists say what a name in it means, and a ranking puts its
// names before others of equal score.
#include <string_view>
#include <unordered_map>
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

class NameLexicon {
public:
    // Lines "given name TAB sex TAB meaning [TAB book]"; other lines are
    // skipped. The text must outlive the lexicon.
    explicit NameLexicon(std::string_view text);

    // Every name, in code-point order of the given name.
    const std::vector<LexiconName>& Names() const { return names_; }

    // The entry of a given name; null when the lexicon lacks it. A ranking
    // asks this of every name it scores, so it is a hash lookup.
    const LexiconName* Find(std::string_view givenName) const;
    // The entry when it suits the child: a girl's name of the lexicon that a
    // boy's library makes is no lexicon name for him, nor is its 寓意 his.
    const LexiconName* FindFor(std::string_view givenName, SuitedSex child) const;

private:
    std::vector<LexiconName> names_;
    std::unordered_map<std::string_view, std::size_t> positions_;  // given name → index into names_
};

const NameLexicon& CarriedNameLexicon();

}  // namespace velorin
