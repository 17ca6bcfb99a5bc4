#pragma once
#include <nlohmann/json.hpp>

#include <iostream>
#include <string_view>

#include "evaluation/ClassicalSources.h"
#include "evaluation/SoundLines.h"
#include "lookups/NameLexicon.h"
#include "numerology/NameOrigin.h"

namespace velorin::cli {

// One JSON object per result, on its own line. The arguments are checked to
// be UTF-8 before any command runs; should a text still hold other bytes, it
// is printed with replacement marks rather than aborting the dump.
inline void PrintJsonLine(const nlohmann::json& object) {
    std::cout << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// A row of a listed name gains "meaning" when the given name is in the
// lexicon for a child of that sex.
inline void AddMeaning(nlohmann::json& row, std::string_view givenName, SuitedSex child = SuitedSex::Either) {
    if (const LexiconName* entry = CarriedNameLexicon().FindFor(givenName, child)) row["meaning"] = entry->meaning;
}

// A row of a name taken from the classics gains "source": the line it was
// taken from, as its report quotes it ("青青子衿，悠悠我心。——《诗经·郑风·子衿》").
inline void AddTakenSource(nlohmann::json& row, const NameOrigin& name) {
    if (!name.classicBook) return;
    std::vector<ClassicalSource> sources = GivenNameSources(name.givenName);
    QuoteTakenLineFirst(sources, name.givenName, *name.classicBook);
    if (!sources.empty()) row["source"] = SourceText(sources.front());
}

}  // namespace velorin::cli
