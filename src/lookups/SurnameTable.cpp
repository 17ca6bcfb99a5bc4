/*
 * Answers surname questions from the carried table when FindSurname finds the typed form there.
 * Otherwise it falls back to the per-character rules: ToTraditional for the written form,
 * GridStrokeCount for strokes and PronunciationElement for elements. FindSurname binary-searches
 * kCarriedForms, so those forms must stay sorted by byte, which for UTF-8 is code-point order.
 */
#include "lookups/SurnameTable.h"

#include <algorithm>

#include "lookups/CharacterLookups.h"
#include "lookups/PinyinTable.h"
#include "text/Utf8Text.h"

namespace velorin {

const SurnameEntry* FindSurname(std::string_view surname) {
    const auto found = std::lower_bound(
        surnames::kCarriedForms.begin(), surnames::kCarriedForms.end(), surname,
        [](const surnames::Form& form, std::string_view wanted) { return form.form < wanted; });
    // lower_bound only gives the first form not below the text; the equality test turns a miss
    // into null.
    return found != surnames::kCarriedForms.end() && found->form == surname ? found->entry : nullptr;
}

std::string SurnameForm(std::string_view surname) {
    const SurnameEntry* entry = FindSurname(surname);
    return entry ? std::string(entry->written) : ToTraditional(surname);
}

SurnameStrokes CharacterSurnameStrokes(std::string_view surname, int (*strokeCount)(std::string_view character)) {
    // Walks the bytes rather than splitting into strings: scoring allocates nothing.
    SurnameStrokes strokes;
    // An empty surname gets whatever strokeCount says of the empty text for first and last, while
    // total stays 0.
    if (surname.empty()) strokes.first = strokes.last = strokeCount(surname);
    for (std::size_t offset = 0; offset < surname.size();) {
        // Each piece is clamped to the bytes left, so a cut-off last sequence is counted as its
        // short piece and nothing is read past the end.
        std::size_t size =
            std::min(text::CharacterSize(static_cast<unsigned char>(surname[offset])), surname.size() - offset);
        const int count = strokeCount(surname.substr(offset, size));
        // Two characters counting 15 and 17 give first 15, last 17 and total 32. A single
        // character is both first and last.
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
    // The counts are those of the written forms, as 葉 with 15 for 叶.
    SurnameStrokes strokes{entry->strokes.front(), entry->strokes.back(), 0};
    for (int count : entry->strokes) strokes.total += count;
    return strokes;
}

std::vector<int> SurnameStrokeCounts(std::string_view surname) {
    if (const SurnameEntry* entry = FindSurname(surname)) return {entry->strokes.begin(), entry->strokes.end()};
    std::vector<int> counts;
    // Without an entry, each character is counted as typed, not in its traditional form.
    for (const std::string& character : text::Characters(surname)) counts.push_back(GridStrokeCount(character));
    return counts;
}

std::vector<std::string_view> SurnameReadings(std::string_view surname) {
    const SurnameEntry* entry = FindSurname(surname);
    if (entry == nullptr) return {};
    return {entry->readings.begin(), entry->readings.end()};
}

std::vector<std::optional<Element>> SurnameElements(std::string_view surname) {
    std::vector<std::optional<Element>> elements;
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
    // Walks the simplified characters and stops at the shorter of them and the readings. A reading
    // that differs from the character's first carried reading gets its element from its initial
    // instead.
    for (std::size_t i = 0; i < characters.size() && i < entry->readings.size(); ++i) {
        const bool usualReading = CarriedFirstReading(characters[i]) == entry->readings[i];
        elements.push_back(usualReading ? PronunciationElement(characters[i]) : ElementOfReading(entry->readings[i]));
    }
    return elements;
}

Element ElementOfReading(std::string_view reading) {
    auto startsWith = [&](std::string_view initials) {
        return !reading.empty() && initials.find(reading.front()) != std::string_view::npos;
    };
    // zh, ch and sh are tested before the single initials, because z, c and s alone give 金: zhāng
    // gives 火 and zēng gives 金. Only a lowercase ASCII first byte matches, so ōu and an empty
    // reading fall through to 土.
    if (reading.starts_with("zh") || reading.starts_with("ch") || reading.starts_with("sh")) return Element::Fire;
    if (startsWith("gkjqx")) return Element::Wood;
    if (startsWith("dtnl")) return Element::Fire;
    if (startsWith("zcsr")) return Element::Metal;
    if (startsWith("bpmfh")) return Element::Water;
    return Element::Earth;  // y, w, or a syllable without an initial
}

}  // namespace velorin
