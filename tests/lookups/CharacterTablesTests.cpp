// The arrays compiled into the program answer, for every character, what the
// carried text tables (strokes, elements, levels, traditional forms, readings) say when read by the text readers of
// CharacterIndex.
#include "lookups/CharacterTables.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include "embedded/FallbackStrokeTable.h"
#include "embedded/GridStrokeTable.h"
#include "embedded/PinyinTable.h"
#include "embedded/PronunciationElementLists.h"
#include "embedded/StandardCharacterLevels.h"
#include "embedded/TraditionalFormTable.h"
#include "lookups/CharacterIndex.h"
#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"
#include "lookups/PinyinTable.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin {
namespace {

// Encodes one code point as UTF-8 with ICU's unchecked append macro, which writes one to four
// bytes and advances size by the count written; the caller keeps surrogates out.
std::string Utf8(char32_t codePoint) {
    char bytes[U8_MAX_LENGTH];
    std::int32_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, static_cast<UChar32>(codePoint));
    return std::string(bytes, static_cast<std::size_t>(size));
}

// "万萬与與…": each character followed by its traditional form.
CharacterIndex<std::string> TraditionalFormsOfText() {
    CharacterIndex<std::string> forms;
    static const std::vector<std::string> characters =
        text::Characters(text::TrimBlanks(embedded::TraditionalFormTable()));
    for (std::size_t i = 0; i + 1 < characters.size(); i += 2) {
        if (characters[i] != "\n") forms.emplace(characters[i], characters[i + 1]);
    }
    return forms;
}

// Builds each index straight from the carried text with the CharacterIndex readers, then compares
// the compiled lookups with it for every code point up to 0x3FFFF; absent characters must give -1
// grid strokes, 0 fallback strokes, empty readings and levels, and themselves as traditional form.
TEST(CharacterTables, EveryCharacterAnswersAsTheTextTables) {
    const CharacterIndex<int> grid = IndexTwoDigitCounts(embedded::GridStrokeTable());
    const CharacterIndex<int> written = IndexCommaCounts(embedded::FallbackStrokeTable());
    const CharacterIndex<std::string_view> elements = IndexKeyedRuns(embedded::PronunciationElementLists());
    const CharacterIndex<std::string_view> readings = IndexReadings(embedded::PinyinTable());
    const CharacterIndex<std::string> traditional = TraditionalFormsOfText();
    const CharacterIndex<std::string_view> levels = IndexKeyedRuns(embedded::StandardCharacterLevels());
    // Guards against both sides being empty, which would let every comparison below pass.
    ASSERT_GT(grid.size(), 20000u);
    ASSERT_GT(traditional.size(), 3000u);

    std::size_t held = 0;
    for (char32_t codePoint = 0; codePoint <= 0x3FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;  // no character of its own
        const std::string c = Utf8(codePoint);
        if (tables::FactsOf(codePoint) != nullptr) ++held;
        ASSERT_EQ(GridStrokeCount(c), ValueOf(grid, c, -1)) << c;
        ASSERT_EQ(FallbackStrokeCount(c), ValueOf(written, c, 0)) << c;
        ASSERT_EQ(ElementNameOrEmpty(PronunciationElement(c)), ValueOf(elements, c)) << c;
        const std::string_view readingsText = ValueOf(readings, c);
        // The first reading is the text before the first comma; with no comma find gives npos and
        // substr keeps the whole text.
        ASSERT_EQ(CarriedFirstReading(c), readingsText.substr(0, readingsText.find(','))) << c;
        const std::string_view level = ValueOf(levels, c);
        ASSERT_EQ(StandardLevel(c), level.empty() ? std::nullopt : std::optional(text::TextToInteger(level))) << c;
        const auto form = traditional.find(c);
        ASSERT_EQ(ToTraditional(c), form == traditional.end() ? c : form->second) << c;
    }
    // Only a count: at least as many code points carry facts as the grid table has entries.
    EXPECT_GE(held, grid.size());
}

TEST(CharacterTables, OnlyOneWellFormedCharacterHasACodePoint) {
    EXPECT_EQ(tables::OnlyCodePoint("张"), U'张');
    EXPECT_EQ(tables::OnlyCodePoint("𠀾"), U'𠀾');
    EXPECT_EQ(tables::FirstCodePoint("张伟"), U'张');
    for (std::string_view text : {"", "张伟", "\xE5\xBC", "\xFF", "A "}) {
        EXPECT_EQ(tables::OnlyCodePoint(text), std::nullopt) << text;
    }
    EXPECT_EQ(tables::FirstCodePoint(""), std::nullopt);
    EXPECT_EQ(tables::FirstCodePoint("\xE5\xBC"), std::nullopt);
    EXPECT_EQ(GridStrokeCount("\xE5\xBC"), -1);
    EXPECT_EQ(ToTraditional("\xFF爱"), "\xFF愛");
}

}  // namespace
}  // namespace velorin
