#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "embedded/CharacterKnowledge.h"
#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"

using namespace velorin;

namespace {

std::vector<std::string_view> Listed(std::span<const std::string_view> readings) {
    return {readings.begin(), readings.end()};
}

// The pieces of a text between separators (n separators, n + 1 pieces).
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

TEST(CharacterKnowledge, GivesMeaningSexLevelReadingsAndNameReadings) {
    const CharacterKnowledge* hao = KnowledgeOf("浩");
    ASSERT_NE(hao, nullptr);
    EXPECT_EQ(hao->meaning, "水势盛大，引申为广大、豪迈");
    EXPECT_EQ(hao->sex, SuitedSex::Boy);
    EXPECT_EQ(hao->level, 1);
    EXPECT_EQ(Listed(hao->readings), (std::vector<std::string_view>{"hào"}));

    // A character of several readings lists the usual one first.
    const CharacterKnowledge* xing = KnowledgeOf("行");
    ASSERT_NE(xing, nullptr);
    ASSERT_GE(xing->readings.size(), 2u);
    EXPECT_EQ(xing->readings.front(), "xíng");
    EXPECT_NE(std::find(xing->readings.begin(), xing->readings.end(), "háng"), xing->readings.end());

    // Names read 行 xíng and also háng; 长 cháng, not by its usual zhǎng;
    // 雨 only yǔ, though words also read it yù.
    EXPECT_EQ(Listed(xing->nameReadings), (std::vector<std::string_view>{"xíng", "háng"}));
    EXPECT_EQ(Listed(KnowledgeOf("长")->nameReadings), (std::vector<std::string_view>{"cháng", "zhǎng"}));
    EXPECT_EQ(Listed(KnowledgeOf("雨")->nameReadings), (std::vector<std::string_view>{"yǔ"}));

    EXPECT_EQ(KnowledgeOf("婷")->sex, SuitedSex::Girl);
    EXPECT_EQ(KnowledgeOf("安")->sex, SuitedSex::Either);
    EXPECT_EQ(KnowledgeOf("珺")->level, 3);
}

TEST(CharacterKnowledge, GivesTheFormANameMeansWhereItIsNotTheUsualOne) {
    const struct {
        const char* character;
        const char* nameForm;   // empty where the usual traditional form is meant
        const char* counted;    // the form the grids count, as ToTraditional gives it
    } cases[] = {{"征", "征", "征"}, {"采", "采", "采"}, {"郁", "郁", "郁"}, {"冲", "沖", "沖"},
                 {"岩", "岩", "岩"}, {"浩", "", "浩"},   {"云", "", "雲"},   {"发", "", "發"}};
    for (const auto& c : cases) {
        const CharacterKnowledge* knowledge = KnowledgeOf(c.character);
        ASSERT_NE(knowledge, nullptr) << c.character;
        EXPECT_EQ(knowledge->nameForm, c.nameForm) << c.character;
        EXPECT_EQ(ToTraditional(c.character), c.counted) << c.character;
    }
    // Characters outside the knowledge have their name forms too.
    for (const char* character : {"斗", "里", "后"}) EXPECT_EQ(ToTraditional(character), character);
}

TEST(CharacterKnowledge, HasNothingForUnknownCharactersAndOtherTexts) {
    for (const char* text : {"囍", "䶮", "浩然", "", "a", "\xE6\xB5"}) {
        EXPECT_EQ(KnowledgeOf(text), nullptr) << text;
    }
}

TEST(CharacterKnowledge, StandardLevelCoversTheWholeTable) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"浩", 1},          {"梓", 2},           {"䶮", 3}, {"珺", 3}, {"囍", std::nullopt}, {"浩然", std::nullopt},
        {"", std::nullopt}, {"A", std::nullopt},
    };
    for (const auto& [character, level] : cases) EXPECT_EQ(StandardLevel(character), level) << character;
}

// The table the build writes holds every line of the carried text: character,
// meaning, sex, level, readings, name readings and the form a name means.
TEST(CharacterKnowledge, WrittenTableHoldsEveryLineOfTheText) {
    std::size_t lines = 0;
    for (std::string_view line : Pieces(embedded::CharacterKnowledge(), '\n')) {
        const std::vector<std::string_view> fields = Pieces(line, '\t');
        if (fields.size() < 6) continue;
        ++lines;
        const CharacterKnowledge* knowledge = KnowledgeOf(fields[0]);
        ASSERT_NE(knowledge, nullptr) << fields[0];
        EXPECT_EQ(knowledge->meaning, fields[1]);
        EXPECT_EQ(SuitedSexText(knowledge->sex), fields[2]) << fields[0];
        EXPECT_EQ(std::to_string(knowledge->level), fields[3]) << fields[0];
        EXPECT_EQ(Listed(knowledge->readings), Pieces(fields[4], ',')) << fields[0];
        EXPECT_EQ(Listed(knowledge->nameReadings), Pieces(fields[5], ',')) << fields[0];
        EXPECT_EQ(knowledge->nameForm, fields.size() > 6 ? fields[6] : std::string_view()) << fields[0];
    }
    EXPECT_GT(lines, 1000u);
    EXPECT_EQ(KnowledgeOf(""), nullptr);
    EXPECT_EQ(KnowledgeOf("浩然"), nullptr);
}
