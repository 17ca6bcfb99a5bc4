#include "evaluation/Polyphones.h"

#include <algorithm>

#include "evaluation/Syllable.h"
#include "lookups/PinyinTable.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

std::vector<std::string> DistinctReadings(const std::vector<std::string_view>& readings) {
    std::vector<std::string> distinct;
    for (std::string_view reading : readings) {
        const Syllable syllable = ParseSyllable(reading);
        const bool lightVariant = syllable.tone == Tone::Neutral &&
                                  std::any_of(readings.begin(), readings.end(), [&](std::string_view other) {
                                      const Syllable toned = ParseSyllable(other);
                                      return toned.tone != Tone::Neutral && toned.letters == syllable.letters;
                                  });
        if (!lightVariant && std::find(distinct.begin(), distinct.end(), reading) == distinct.end()) {
            distinct.emplace_back(reading);
        }
    }
    return distinct;
}

}  // namespace

std::vector<Polyphone> PolyphonesOf(std::string_view givenName, const CurrentReadingsSource& readings) {
    std::vector<Polyphone> polyphones;
    for (std::string& character : text::Characters(givenName)) {
        const bool seen = std::any_of(polyphones.begin(), polyphones.end(),
                                      [&](const Polyphone& p) { return p.character == character; });
        if (seen) continue;
        std::vector<std::string> distinct = DistinctReadings(readings(character));
        if (distinct.size() >= 2) polyphones.push_back({std::move(character), std::move(distinct)});
    }
    return polyphones;
}

std::vector<std::string_view> CarriedCurrentReadings(std::string_view character) { return CarriedReadings(character); }

}  // namespace velorin
