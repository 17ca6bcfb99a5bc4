#include "evaluation/HomophoneList.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "evaluation/ToneSandhi.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

constexpr std::string_view kExceptionMark = "例外";

struct KindText {
    HomophoneKind kind;
    std::string_view text;
};

constexpr std::array kKindTexts{
    KindText{HomophoneKind::Derogatory, "贬义"}, KindText{HomophoneKind::Unlucky, "不吉"},
    KindText{HomophoneKind::Illness, "疾病"},    KindText{HomophoneKind::Vulgar, "粗俗"},
    KindText{HomophoneKind::Awkward, "尴尬"},    KindText{HomophoneKind::Comic, "可笑"},
};

std::string HearingOf(const std::vector<Syllable>& syllables) {
    std::string hearing;
    for (const Syllable& syllable : syllables) {
        if (!hearing.empty()) hearing += ' ';
        hearing += MergedLetters(syllable);
    }
    return hearing;
}

std::vector<Tone> SpokenTonesOf(std::string_view word, const std::vector<Syllable>& syllables) {
    const std::vector<std::string> characters = text::Characters(word);
    std::vector<Tone> tones;
    for (const Syllable& syllable : syllables) tones.push_back(syllable.tone);
    return SpokenTones(std::vector<std::string_view>(characters.begin(), characters.end()), tones);
}

}  // namespace

bool homophones::ExceptionBefore(const homophones::Exception& a, const homophones::Exception& b) {
    return std::tie(a.characters, a.word) < std::tie(b.characters, b.word);
}

bool HeardInAnyTones(HomophoneKind kind) {
    return kind == HomophoneKind::Derogatory || kind == HomophoneKind::Illness || kind == HomophoneKind::Vulgar;
}

std::string_view HomophoneKindText(HomophoneKind kind) {
    const auto found =
        std::find_if(kKindTexts.begin(), kKindTexts.end(), [kind](const KindText& k) { return k.kind == kind; });
    return found == kKindTexts.end() ? std::string_view() : found->text;
}

std::optional<HomophoneKind> HomophoneKindOfText(std::string_view text) {
    const auto found =
        std::find_if(kKindTexts.begin(), kKindTexts.end(), [text](const KindText& k) { return k.text == text; });
    return found == kKindTexts.end() ? std::nullopt : std::optional<HomophoneKind>(found->kind);
}

HomophoneList::HomophoneList(std::string_view text) {
    auto kept = [this](std::string_view piece) -> std::string_view { return read_.texts.emplace_back(piece); };
    for (const std::string& line : text::Split(text, "\n")) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> fields = text::Split(line, "\t");
        if (fields.size() == 4 && fields[0] == kExceptionMark) {
            read_.exceptions.push_back({kept(fields[1]), kept(fields[2])});
            continue;
        }
        if (fields.size() != 3) continue;
        const std::optional<HomophoneKind> kind = HomophoneKindOfText(fields[2]);
        if (!kind) continue;
        std::vector<Syllable> syllables;
        for (const std::string& syllable : text::Split(fields[1], " ")) {
            if (!syllable.empty()) syllables.push_back(ParseSyllable(syllable));
        }
        if (syllables.size() != text::Length(fields[0])) continue;
        std::vector<WordSyllable>& wordSyllables = read_.syllables.emplace_back();
        for (const Syllable& syllable : syllables) wordSyllables.push_back({kept(syllable.letters), syllable.tone});
        const std::vector<Tone>& spoken = read_.spokenTones.emplace_back(SpokenTonesOf(fields[0], syllables));
        tables_.longestWord = std::max(tables_.longestWord, syllables.size());
        read_.hearings.push_back({kept(HearingOf(syllables)), static_cast<std::uint32_t>(read_.words.size())});
        read_.words.push_back({kept(fields[0]), wordSyllables, spoken, *kind});
    }
    std::stable_sort(read_.hearings.begin(), read_.hearings.end(),
                     [](const homophones::Hearing& a, const homophones::Hearing& b) { return a.hearing < b.hearing; });
    std::sort(read_.exceptions.begin(), read_.exceptions.end(), homophones::ExceptionBefore);
    tables_.words = read_.words;
    tables_.hearings = read_.hearings;
    tables_.exceptions = read_.exceptions;
}

std::vector<const HomophoneWord*> HomophoneList::WordsHeardAs(std::string_view mergedLetters) const {
    std::vector<const HomophoneWord*> found;
    auto entry = std::lower_bound(
        tables_.hearings.begin(), tables_.hearings.end(), mergedLetters,
        [](const homophones::Hearing& hearing, std::string_view wanted) { return hearing.hearing < wanted; });
    for (; entry != tables_.hearings.end() && entry->hearing == mergedLetters; ++entry)
        found.push_back(&tables_.words[entry->word]);
    return found;
}

bool HomophoneList::IsException(std::string_view characters, std::string_view word) const {
    const homophones::Exception wanted{characters, word};
    return std::binary_search(tables_.exceptions.begin(), tables_.exceptions.end(), wanted, homophones::ExceptionBefore);
}

}  // namespace velorin
