/*
 * Produces the printed pinyin of names. Each character is read first from a carried source: the
 * pinyin table, the given-name reading or the surname table. Only when that is empty is it read
 * from a fallback. By default the fallback is ICU's Han-Latin transliteration, which
 * PlatformPinyin narrows to one lower-case ASCII syllable. A surname with table readings never
 * reaches the fallback.
 */
#include "evaluation/NameSound.h"

#include <unicode/locid.h>
#include <unicode/translit.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>

#include "evaluation/NameReading.h"
#include "lookups/PinyinTable.h"
#include "lookups/SurnameTable.h"
#include "text/Utf8Text.h"

namespace velorin {

namespace {

bool IsHan(const icu::UnicodeString& character) {
    UErrorCode status = U_ZERO_ERROR;
    // Text of more than one code point is rejected before the script lookup. The status is checked
    // after the call, because uscript_getScript reports failure through it.
    return character.countChar32() == 1 && uscript_getScript(character.char32At(0), &status) == USCRIPT_HAN &&
           U_SUCCESS(status);
}

// Creating a transliterator parses its rules, so each thread builds one once;
// null when the platform's data lacks the rules.
icu::Transliterator* HanToAscii() {
    // Latin-ASCII after Han-Latin strips the tone marks. A failed creation is also kept, as null,
    // so later calls on that thread return empty without trying again.
    thread_local std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> created(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(created) : nullptr;
    }();
    return transliterator.get();
}

bool IsLowerAsciiWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string PlatformPinyin(std::string_view character) {
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(character.data(), static_cast<std::int32_t>(character.size())));
    icu::Transliterator* transliterator = HanToAscii();
    if (!IsHan(text) || transliterator == nullptr) return {};
    transliterator->transliterate(text);
    text.toLower(icu::Locale::getRoot());
    std::string reading;
    text.toUTF8String(reading);
    // Keeps only the first space-separated syllable. With no space, find returns npos and substr
    // keeps the whole text.
    reading = reading.substr(0, reading.find(' '));
    // A character without a rule comes back as itself.
    return IsLowerAsciiWord(reading) ? reading : std::string();
}

namespace {

template <typename CarriedReading>
std::string SoundText(std::string_view text, CarriedReading carriedReading, const PinyinSource& fallback) {
    std::string sound;
    for (const std::string& character : text::Characters(text)) {
        // The fallback is asked only when the carried reading is empty, so table readings keep
        // their tone marks and fallback readings have none.
        std::string_view carried = carriedReading(character);
        if (!carried.empty()) {
            sound += carried;
        } else {
            sound += fallback(character);
        }
    }
    return sound;
}

}  // namespace

std::string NameSoundText(std::string_view text, const PinyinSource& fallback) {
    return SoundText(text, CarriedFirstReading, fallback);
}

std::string GivenNameSoundText(std::string_view text, const PinyinSource& fallback) {
    return SoundText(text, GivenNameReading, fallback);
}

}  // namespace velorin

namespace velorin {

std::string SurnameSoundText(std::string_view surname, const PinyinSource& fallback) {
    std::vector<std::string_view> readings = SurnameReadings(surname);
    // Without surname readings, the surname's SurnameForm is read character by character like any
    // other text.
    if (readings.empty()) return NameSoundText(SurnameForm(surname), fallback);
    std::string sound;
    for (std::string_view reading : readings) sound += reading;
    return sound;
}

}  // namespace velorin
