#pragma once
// A kept name (收藏): how it was made, which is everything needed to write
// its report again, with the baby's sex, the parents' note and when it was kept.
#include <cstdint>
#include <string>

#include "lookups/Sex.h"
#include "numerology/NameOrigin.h"

namespace velorin {

struct Favourite {
    std::int64_t id = 0;  // the store's key; 0 until it is stored
    NameOrigin name;
    Sex sex = Sex::Boy;
    std::string note;
    std::string addedAt;  // ISO 8601 in UTC, set by the store
};

}  // namespace velorin
