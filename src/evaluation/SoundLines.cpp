/*
 * Writes the sound part of a report as text. SoundLines turns a SoundCheck into a tone line,
 * warning lines and note lines, each ending in kLineEnd. The items inside one line are joined by
 * kReportItemSeparator. SoundWarnings and HomophoneWarning share HomophonesText, so other views
 * get the same homophone wording, with no line break.
 */
#include "evaluation/SoundLines.h"

#include <optional>

#include "evaluation/CharacterMeanings.h"

namespace velorin {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kUnknown = "？";

// With no parts the result is an empty string. A single part is returned with no separator.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += separator;
        joined += part;
    }
    return joined;
}

// Each character adds its reading and tone name to the list and one meter sign to a second string,
// giving "声调：…阴平，…去声（平仄）". A character with no reading adds "X 读音不详" and "？", so the meter string
// still has one sign per character.
std::string ToneLine(const std::vector<ReadCharacter>& name) {
    std::vector<std::string> tones;
    std::string meters;
    for (const ReadCharacter& character : name) {
        if (character.reading.empty()) {
            tones.push_back(character.character + " 读音不详");
            meters += kUnknown;
            continue;
        }
        tones.push_back(character.reading + " " + std::string(ToneName(character.syllable.tone)));
        meters += MeterName(character.syllable.tone);
    }
    return "声调：" + Joined(tones, "，") + "（" + meters + "）";
}

// warning.first indexes name directly, so the warning must come from this same name. The tone,
// initial or rhyme is taken from the first character of the span. For each of these kinds, the
// check shares that value across the whole span.
std::string ToneWarningText(const ToneWarning& warning, const std::vector<ReadCharacter>& name) {
    const std::string characters = CharactersOf(name, warning.first, warning.count);
    const ReadCharacter& first = name[warning.first];
    switch (warning.kind) {
        case ToneWarningKind::OneTone:
            return characters + "同为" + std::string(ToneName(first.syllable.tone)) + "，读来平板，缺少起伏";
        case ToneWarningKind::SameSound: return characters + "读音相同，连读拗口";
        case ToneWarningKind::SameInitial:
            return characters + "声母同为 " + std::string(InitialOf(first.syllable)) + "，连读拗口";
        case ToneWarningKind::NasalAndLateral: return characters + "声母 n、l 相连，容易读混";
        case ToneWarningKind::SameRhyme: return characters + "同押 " + RhymeOf(first.syllable) + " 韵，读来单调";
    }
    // Reached only for a kind outside the listed enumerators. In that case only the characters are
    // shown.
    return characters;
}

std::string PolyphoneText(const Polyphone& polyphone) {
    return polyphone.character + "（" + Joined(polyphone.readings, " / ") + "）";
}

// A single label constant, so the report line and HomophoneWarning both start with the same text.
constexpr std::string_view kHomophoneLabel = "谐音提示：";

}  // namespace

// match.word is dereferenced, so every match must point at a listed word. The kind text is always
// shown, and a weak match adds "，读音相近" before the closing bracket.
std::string HomophoneText(const HomophoneMatch& match) {
    std::string text = match.characters + " ≈ " + std::string(match.word->word) + "（" + std::string(HomophoneKindText(match.word->kind));
    if (match.strength == HomophoneStrength::Weak) text += "，读音相近";
    return text + "）";
}

namespace {

std::string HomophonesText(const std::vector<HomophoneMatch>& matches) {
    std::vector<std::string> parts;
    for (const HomophoneMatch& match : matches) parts.push_back(HomophoneText(match));
    return Joined(parts, kReportItemSeparator);
}

}  // namespace

// Unlike the lines from SoundLines, this text has no kLineEnd. It is empty when there are no
// matches, so callers can test it.
std::string HomophoneWarning(const std::vector<HomophoneMatch>& matches) {
    if (matches.empty()) return {};
    return std::string(kHomophoneLabel) + HomophonesText(matches);
}

std::string_view ToneName(Tone tone) {
    switch (tone) {
        case Tone::Level: return "阴平";
        case Tone::Rising: return "阳平";
        case Tone::Dipping: return "上声";
        case Tone::Falling: return "去声";
        case Tone::Neutral: return "轻声";
    }
    return "";
}

std::string_view MeterName(Tone tone) {
    // MeterOf gives nullopt only for the neutral tone, which prints as "轻".
    const std::optional<Meter> meter = MeterOf(tone);
    if (!meter) return "轻";
    return *meter == Meter::Even ? "平" : "仄";
}

std::string SourceText(const ClassicalSource& source) {
    return std::string(source.line) + "——" + std::string(source.author) + "《" + std::string(source.work) + "》";
}

// The labels point at string literals, so each SoundWarning can outlive this call. Homophones
// always come before polyphones.
std::vector<SoundWarning> SoundWarnings(const SoundCheck& check) {
    std::vector<SoundWarning> warnings;
    if (!check.homophones.empty()) warnings.push_back({kHomophoneLabel, HomophonesText(check.homophones)});
    if (!check.polyphones.empty()) {
        std::vector<std::string> parts;
        for (const Polyphone& polyphone : check.polyphones) parts.push_back(PolyphoneText(polyphone));
        warnings.push_back({"多音字提示：", Joined(parts, kReportItemSeparator)});
    }
    return warnings;
}

// Sound warnings go to lines.warnings. Tone warnings and the source go to lines.notes, and only
// the first source is shown, even when several were found.
SoundLinesOfName SoundLines(const SoundCheck& check) {
    SoundLinesOfName lines;
    lines.tones = ToneLine(check.characters) + std::string(kLineEnd);
    for (const SoundWarning& warning : SoundWarnings(check)) {
        lines.warnings.push_back(std::string(warning.label) + warning.text + std::string(kLineEnd));
    }
    if (!check.toneWarnings.empty()) {
        std::vector<std::string> parts;
        for (const ToneWarning& warning : check.toneWarnings) parts.push_back(ToneWarningText(warning, check.characters));
        lines.notes.push_back("音律提示：" + Joined(parts, kReportItemSeparator) + std::string(kLineEnd));
    }
    if (!check.sources.empty()) {
        lines.notes.push_back("出处：" + SourceText(check.sources.front()) + std::string(kLineEnd));
    }
    return lines;
}

}  // namespace velorin
