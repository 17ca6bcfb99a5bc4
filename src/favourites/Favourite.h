#pragma once
// A kept name (收藏): everything needed to write its report again, how it was
// made, the parents' note and when it was kept.
#include <cstdint>
#include <string>

#include "platform/DateTime.h"

namespace velorin {

// How a name was made: the number of given-name characters and the fixed
// character (辈分字) with its place. A name typed by hand has its own length
// and no fixed character.
struct NameOrigin {
    int givenCount = 0;
    std::string fixedCharacter;  // empty when none was fixed
    int fixedPosition = 0;       // 1..3; 0 when none was fixed
    friend bool operator==(const NameOrigin&, const NameOrigin&) = default;
};

struct Favourite {
    std::int64_t id = 0;  // the store's key; 0 until it is stored
    std::string surname;
    std::string givenName;
    std::string sex = "男";
    DateTimeParts birth;  // year, month, day, hour and minute; seconds unused
    NameOrigin origin;
    std::string note;
    std::string addedAt;  // ISO 8601 in UTC, set by the store
};

inline std::string FullName(const Favourite& favourite) { return favourite.surname + favourite.givenName; }

}  // namespace velorin
