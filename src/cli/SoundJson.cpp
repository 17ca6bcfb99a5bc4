/*
 * Writes a name's sound check and its classical sources as JSON. SoundCheckJson walks the read
 * characters once, building both the per-character tone list and the joined meter string. It then
 * lists the sound warnings, homophones and polyphones, and adds the sources through SourcesJson,
 * which calls SourceJson for each source in turn.
 */
#include "cli/SoundJson.h"

#include "evaluation/SoundLines.h"

namespace velorin::cli {

namespace {

// Gives a fixed key for each warning kind; the return after the switch gives "" for any value
// outside the enumerators.
const char* ToneWarningKey(ToneWarningKind kind) {
    switch (kind) {
        case ToneWarningKind::OneTone: return "one-tone";
        case ToneWarningKind::SameSound: return "same-sound";
        case ToneWarningKind::SameInitial: return "same-initial";
        case ToneWarningKind::NasalAndLateral: return "n-l";
        case ToneWarningKind::SameRhyme: return "same-rhyme";
    }
    return "";
}

}  // namespace

// "text" carries the whole source as one line from SourceText, next to its separate fields.
nlohmann::json SourceJson(const ClassicalSource& source) {
    return {{"line", source.line}, {"author", source.author}, {"work", source.work}, {"book", source.book}, {"text", SourceText(source)}};
}

nlohmann::json SourcesJson(const std::vector<ClassicalSource>& sources) {
    nlohmann::json list = nlohmann::json::array();
    for (const ClassicalSource& source : sources) list.push_back(SourceJson(source));
    return list;
}

nlohmann::json SoundCheckJson(const SoundCheck& check) {
    nlohmann::json tones = nlohmann::json::array();
    std::string meters;
    for (const ReadCharacter& character : check.characters) {
        // A character without a reading gets "？" as its meter and an empty tone. The "？" still
        // joins the meter string, so the string has one mark per character, for example "平？仄".
        const std::string meter(character.reading.empty() ? "？" : MeterName(character.syllable.tone));
        tones.push_back({{"char", character.character},
                         {"pinyin", character.reading},
                         {"tone", character.reading.empty() ? "" : ToneName(character.syllable.tone)},
                         {"meter", meter}});
        meters += meter;
    }
    nlohmann::json sound = nlohmann::json::array();
    for (const ToneWarning& warning : check.toneWarnings) {
        // The warning's characters are warning.count read characters, starting at index
        // warning.first.
        sound.push_back({{"kind", ToneWarningKey(warning.kind)},
                         {"chars", CharactersOf(check.characters, warning.first, warning.count)}});
    }
    nlohmann::json homophones = nlohmann::json::array();
    for (const HomophoneMatch& match : check.homophones) {
        // match.word is dereferenced, so every match must carry a word.
        homophones.push_back({{"chars", match.characters},
                              {"word", match.word->word},
                              {"why", HomophoneKindText(match.word->kind)},
                              {"strength", match.strength == HomophoneStrength::Strong ? "strong" : "weak"}});
    }
    nlohmann::json polyphones = nlohmann::json::array();
    for (const Polyphone& polyphone : check.polyphones) {
        polyphones.push_back({{"char", polyphone.character}, {"readings", polyphone.readings}});
    }
    return {{"tones", tones},
            {"meter", meters},
            {"warnings", {{"sound", sound}, {"homophones", homophones}, {"polyphones", polyphones}}},
            {"sources", SourcesJson(check.sources)}};
}

}  // namespace velorin::cli
