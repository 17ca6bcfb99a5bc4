#include "lookups/SurnameTable.h"

#include <unordered_map>

#include "embedded/SurnameStrokeTable.h"
#include "embedded/SurnameTable.h"
#include "lookups/CharacterIndex.h"
#include "lookups/CharacterLookups.h"
#include "lookups/PinyinTable.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        std::size_t end = std::min(line.find(' '), line.size());
        if (end > 0) words.push_back(line.substr(0, end));
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    return words;
}

// "欧阳 歐陽 ōu yáng": simplified, written, one reading per character.
std::vector<SurnameEntry> ParseSurnames(std::string_view table) {
    const CharacterIndex<int> strokes = IndexTwoDigitCounts(embedded::SurnameStrokeTable());
    std::vector<SurnameEntry> entries;
    while (!table.empty()) {
        std::string_view line = table.substr(0, table.find('\n'));
        table.remove_prefix(std::min(line.size() + 1, table.size()));
        std::vector<std::string_view> words = Words(line);
        if (words.size() < 3) continue;
        SurnameEntry entry;
        entry.simplified = words[0];
        entry.written = words[1];
        entry.readings.assign(words.begin() + 2, words.end());
        for (std::size_t offset = 0; offset < entry.written.size();) {
            std::string_view character =
                entry.written.substr(offset, text::CharacterSize(static_cast<unsigned char>(entry.written[offset])));
            entry.strokes.push_back(ValueOf(strokes, character, -1));
            offset += character.size();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

const SurnameEntry* FindSurname(std::string_view surname) {
    // The entries' texts are views into the carried table, which lives as
    // long as the program; a written form never shadows another surname.
    static const std::vector<SurnameEntry> entries = ParseSurnames(embedded::SurnameTable());
    static const std::unordered_map<std::string_view, const SurnameEntry*> index = [] {
        std::unordered_map<std::string_view, const SurnameEntry*> byForm;
        for (const SurnameEntry& entry : entries) byForm.emplace(entry.simplified, &entry);
        for (const SurnameEntry& entry : entries) byForm.emplace(entry.written, &entry);
        return byForm;
    }();
    auto found = index.find(surname);
    return found == index.end() ? nullptr : found->second;
}

std::string SurnameForm(std::string_view surname) {
    const SurnameEntry* entry = FindSurname(surname);
    return entry ? std::string(entry->written) : ToTraditional(surname);
}

SurnameStrokes CharacterSurnameStrokes(std::string_view surname, int (*strokeCount)(std::string_view character)) {
    // Walks the bytes rather than splitting into strings: scoring allocates nothing.
    SurnameStrokes strokes;
    if (surname.empty()) strokes.first = strokes.last = strokeCount(surname);
    for (std::size_t offset = 0; offset < surname.size();) {
        std::size_t size =
            std::min(text::CharacterSize(static_cast<unsigned char>(surname[offset])), surname.size() - offset);
        const int count = strokeCount(surname.substr(offset, size));
        if (offset == 0) strokes.first = count;
        strokes.last = count;
        strokes.total += count;
        offset += size;
    }
    return strokes;
}

SurnameStrokes SurnameGridStrokes(std::string_view surname) {
    const SurnameEntry* entry = FindSurname(surname);
    if (entry == nullptr) return CharacterSurnameStrokes(surname, GridStrokeCount);
    SurnameStrokes strokes{entry->strokes.front(), entry->strokes.back(), 0};
    for (int count : entry->strokes) strokes.total += count;
    return strokes;
}

std::vector<int> SurnameStrokeCounts(std::string_view surname) {
    if (const SurnameEntry* entry = FindSurname(surname)) return entry->strokes;
    std::vector<int> counts;
    for (const std::string& character : text::Characters(surname)) counts.push_back(GridStrokeCount(character));
    return counts;
}

std::vector<std::string_view> SurnameReadings(std::string_view surname) {
    const SurnameEntry* entry = FindSurname(surname);
    return entry ? entry->readings : std::vector<std::string_view>{};
}

std::vector<std::string> SurnameElements(std::string_view surname) {
    std::vector<std::string> elements;
    const SurnameEntry* entry = FindSurname(surname);
    if (entry == nullptr) {
        for (const std::string& character : text::Characters(ToTraditional(surname))) {
            elements.push_back(PronunciationElement(character));
        }
        return elements;
    }
    // A surname read as its character is first read keeps the character's
    // element, which tradition fixes for some (杨 木, 黄 土).
    std::vector<std::string> characters = text::Characters(entry->simplified);
    for (std::size_t i = 0; i < characters.size() && i < entry->readings.size(); ++i) {
        const bool usualReading = CarriedFirstReading(characters[i]) == entry->readings[i];
        elements.push_back(usualReading ? PronunciationElement(characters[i]) : ElementOfReading(entry->readings[i]));
    }
    return elements;
}

std::string ElementOfReading(std::string_view reading) {
    auto startsWith = [&](std::string_view initials) {
        return !reading.empty() && initials.find(reading.front()) != std::string_view::npos;
    };
    if (reading.starts_with("zh") || reading.starts_with("ch") || reading.starts_with("sh")) return "火";
    if (startsWith("gkjqx")) return "木";
    if (startsWith("dtnl")) return "火";
    if (startsWith("zcsr")) return "金";
    if (startsWith("bpmfh")) return "水";
    return "土";  // y, w, or a syllable without an initial
}

}  // namespace velorin
