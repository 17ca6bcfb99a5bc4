#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "lookups/CharacterKnowledge.h"
#include "lookups/CharacterLookups.h"

using namespace velorin;

TEST(CharacterKnowledge, GivesMeaningSexLevelReadingsAndNameReadings) {
    const CharacterKnowledge* hao = KnowledgeOf("浩");
    ASSERT_NE(hao, nullptr);
    EXPECT_EQ(hao->meaning, "水势盛大，引申为广大、豪迈");
    EXPECT_EQ(hao->sex, SuitedSex::Boy);
    EXPECT_EQ(hao->level, 1);
    EXPECT_EQ(hao->readings, (std::vector<std::string_view>{"hào"}));

    // A character of several readings lists the usual one first.
    const CharacterKnowledge* xing = KnowledgeOf("行");
    ASSERT_NE(xing, nullptr);
    ASSERT_GE(xing->readings.size(), 2u);
    EXPECT_EQ(xing->readings.front(), "xíng");
    EXPECT_NE(std::find(xing->readings.begin(), xing->readings.end(), "háng"), xing->readings.end());

    // Names read 行 xíng and also háng; 长 cháng, not by its usual zhǎng;
    // 雨 only yǔ, though words also read it yù.
    EXPECT_EQ(xing->nameReadings, (std::vector<std::string_view>{"xíng", "háng"}));
    EXPECT_EQ(KnowledgeOf("长")->nameReadings, (std::vector<std::string_view>{"cháng", "zhǎng"}));
    EXPECT_EQ(KnowledgeOf("雨")->nameReadings, (std::vector<std::string_view>{"yǔ"}));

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
