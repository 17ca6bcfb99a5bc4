#pragma once
#include <nlohmann/json.hpp>

#include <iostream>
#include <string_view>

#include "lookups/NameLexicon.h"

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

}  // namespace velorin::cli
