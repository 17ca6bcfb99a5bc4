/*
 * Parses the tab-separated homophone text into three things: words, an index from heard letters to
 * word positions, and a set of exception pairs. Only the constructor writes them; WordsHeardAs and
 * IsException just read the built containers. CarriedHomophoneList builds one shared list from the
 * embedded text on its first call.
 */
#include "evaluation/HomophoneList.h"

#include <algorithm>
#include <array>

#include "embedded/HomophoneList.h"
#include "evaluation/ToneSandhi.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

constexpr std::string_view kExceptionMark = "例外";

struct KindText {
    HomophoneKind kind;
    std::string_view text;
};

// One table serves both directions, so each kind and each text should appear in it only once. A
// kind missing here maps to an empty text.
constexpr std::array kKindTexts{
    KindText{HomophoneKind::Derogatory, "贬义"}, KindText{HomophoneKind::Unlucky, "不吉"},
    KindText{HomophoneKind::Illness, "疾病"},    KindText{HomophoneKind::Vulgar, "粗俗"},
    KindText{HomophoneKind::Awkward, "尴尬"},    KindText{HomophoneKind::Comic, "可笑"},
};

// Builds the same space-joined key that HomophonesOf builds for a run of a name, so a listed word
// and a run meet under one key.
std::string HearingOf(const std::vector<Syllable>& syllables) {
    std::string hearing;
    for (const Syllable& syllable : syllables) {
        if (!hearing.empty()) hearing += ' ';
        hearing += MergedLetters(syllable);
    }
    return hearing;
}

// Uses the same SpokenTones that names go through, so the word's tones and the name's tones are
// compared as said.
std::vector<Tone> SpokenTonesOf(const std::string& word, const std::vector<Syllable>& syllables) {
    const std::vector<std::string> characters = text::Characters(word);
    std::vector<Tone> tones;
    for (const Syllable& syllable : syllables) tones.push_back(syllable.tone);
    return SpokenTones(std::vector<std::string_view>(characters.begin(), characters.end()), tones);
}

}  // namespace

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
    for (const std::string& line : text::Split(text, "\n")) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> fields = text::Split(line, "\t");
        // An exception line is told apart by its four fields. Its fourth field, the reason, is not
        // kept.
        if (fields.size() == 4 && fields[0] == kExceptionMark) {
            exceptions_.emplace(fields[1], fields[2]);
            continue;
        }
        // Any other line must have exactly three fields and a known kind text, or it is dropped
        // without notice.
        if (fields.size() != 3) continue;
        const std::optional<HomophoneKind> kind = HomophoneKindOfText(fields[2]);
        if (!kind) continue;
        HomophoneWord word{fields[0], {}, {}, *kind};
        for (const std::string& syllable : text::Split(fields[1], " ")) {
            if (!syllable.empty()) word.syllables.push_back(ParseSyllable(syllable));
        }
        // A word whose syllable count differs from its character count is dropped, because
        // matching pairs syllable i with character i of a run.
        if (word.syllables.size() != text::Length(word.word)) continue;
        word.spokenTones = SpokenTonesOf(word.word, word.syllables);
        longestWord_ = std::max(longestWord_, word.syllables.size());
        // The index stores positions rather than pointers, because words_ may reallocate as it
        // grows. The position is read before the push, so it names this word.
        byHearing_[HearingOf(word.syllables)].push_back(words_.size());
        words_.push_back(std::move(word));
    }
}

std::vector<const HomophoneWord*> HomophoneList::WordsHeardAs(const std::string& mergedLetters) const {
    std::vector<const HomophoneWord*> found;
    auto entry = byHearing_.find(mergedLetters);
    if (entry == byHearing_.end()) return found;
    // Pointers are taken only here, once construction is over and words_ no longer changes.
    for (std::size_t index : entry->second) found.push_back(&words_[index]);
    return found;
}

bool HomophoneList::IsException(std::string_view characters, std::string_view word) const {
    return exceptions_.contains(std::pair<std::string, std::string>(characters, word));
}

const HomophoneList& CarriedHomophoneList() {
    // Built on the first call only; the language serialises that first initialisation between
    // threads.
    static const HomophoneList list(embedded::HomophoneList());
    return list;
}

}  // namespace velorin
