/*
 * Gathers the name pairs of classic lines for a child's sex: each character must have knowledge
 * not given to the other sex, a standard level, strokes and an element, and pairs the index leaves
 * out are dropped. Results for the offered books are kept in a process-wide map behind a mutex.
 */
#include "generation/ClassicNames.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "lookups/CharacterLookups.h"

namespace velorin {

namespace {

// A character whose knowledge names this sex is unusable for the child.
SuitedSex OtherSex(SuitedSex child) { return child == SuitedSex::Boy ? SuitedSex::Girl : SuitedSex::Boy; }

}  // namespace

std::vector<std::string_view> ClassicNames(std::string_view book, SuitedSex child, const ClassicalSourceIndex& index) {
    auto usable = [&index, child](std::string_view character) {
        const CharacterKnowledge* knowledge = KnowledgeOf(character);
        return knowledge != nullptr && knowledge->sex != OtherSex(child) && StandardLevel(character).has_value() &&
               GridStrokeCount(character) > 0 && PronunciationElement(character).has_value() &&
               !index.LeftOutOfNames(character, child);
    };
    std::vector<std::string_view> names = index.PairsSideBySide(usable, book);
    // The character test cannot see whole pairs such as 君子, so they are removed here.
    std::erase_if(names, [&index, child](std::string_view pair) { return index.LeftOutOfNames(pair, child); });
    return names;
}

std::vector<std::string_view> CarriedClassicNames(std::string_view book, SuitedSex child) {
    const bool offered =
        book.empty() || std::find(kClassicBooks.begin(), kClassicBooks.end(), book) != kClassicBooks.end();
    // Other books are not kept, so odd book names never grow the map.
    if (!offered) return ClassicNames(book, child);
    static std::mutex gathering;
    static std::map<std::pair<std::string, SuitedSex>, std::vector<std::string_view>> gathered;
    // The lock is held while gathering, so concurrent callers gather each key only once; callers
    // receive a copy.
    const std::lock_guard lock(gathering);
    auto key = std::pair(std::string(book), child);
    auto found = gathered.find(key);
    if (found == gathered.end()) found = gathered.emplace(std::move(key), ClassicNames(book, child)).first;
    return found->second;
}

}  // namespace velorin
