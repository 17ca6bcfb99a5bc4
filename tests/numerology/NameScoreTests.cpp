#include "numerology/NameScore.h"

#include "lookups/CharacterLookups.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace velorin {
namespace {

// Small made-up tables, so that each grid rule can be checked with numbers
// chosen for it rather than with whatever the carried tables say.
int FakeStrokes(std::string_view character) {
    static const std::map<std::string, int, std::less<>> strokes = {
        {"甲", 5}, {"乙", 3}, {"丙", 5}, {"丁", 7}, {"戊", 9}, {"欧", 15}, {"阳", 17}, {"德", 10},
    };
    auto found = strokes.find(character);
    return found == strokes.end() ? -1 : found->second;
}

std::optional<Element> FakeElement(std::string_view character) {
    static const std::map<std::string, Element, std::less<>> elements = {
        {"甲", Element::Wood}, {"乙", Element::Wood},  {"丙", Element::Fire},
        {"丁", Element::Fire}, {"戊", Element::Earth},
    };
    auto found = elements.find(character);
    return found == elements.end() ? std::nullopt : std::optional<Element>(found->second);
}

SurnameStrokes FakeSurnameStrokes(std::string_view surname) { return CharacterSurnameStrokes(surname, FakeStrokes); }

const ScoreLookups kFake{FakeStrokes, FakeSurnameStrokes, FakeElement, LuckOf};

NameToScore Name(std::string_view surname, std::string_view given) {
    NameToScore name;
    name.surname = surname;
    name.givenName = given;
    name.birthDate = kDefaultBirthDate;
    return name;
}

TEST(NameScore, GridPointsComeFromTheGradeOfTheNumber) {
    struct Case {
        GridKind kind;
        int number;
        int points;
    } cases[] = {
        {GridKind::Person, 1, 100},
        {GridKind::Person, 17, 80},
        {GridKind::Person, 2, 60},
        {GridKind::Earth, 81, 100},
        {GridKind::Earth, 18, 85},
        {GridKind::Earth, 4, 60},
        {GridKind::Outer, 3, 100},
        {GridKind::Outer, 25, 70},
        {GridKind::Outer, 9, 50},
        {GridKind::Total, 5, 100},
        {GridKind::Total, 29, 87},
        {GridKind::Total, 10, 65},
        // Above 81 the grade of n - 80; below 1 none, and so no points.
        {GridKind::Total, 82, 65},
        {GridKind::Person, 95, 100},  // 15 吉
        {GridKind::Person, 0, 0},
        {GridKind::Earth, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PointsOf(c.kind, LuckOf(c.number)), c.points) << c.number;
}

TEST(NameScore, BaseScoreWeighsPersonAndTotalMore) {
    EXPECT_EQ(BaseScore({80, 85, 70, 87}), 81);  // 81.1
    EXPECT_EQ(BaseScore({100, 100, 100, 100}), 100);
    EXPECT_EQ(BaseScore({60, 60, 50, 65}), 59);  // 59.5, truncated
    EXPECT_EQ(BaseScore({0, 0, 0, 0}), 0);
}

TEST(NameScore, BirthDateAdjustmentByDecadeAndSeason) {
    struct Case {
        int year, month, day, adjustment;
    } cases[] = {
        {1980, 12, 31, 24},  // 1971-1980 count from 1970
        {1995, 8, 20, 11},   // second half of the year: 5 + 2 + 1 + 3
        {1995, 3, 20, 10},   // 5 + 3 + trunc(-5/3) + 3
        {2001, 7, 15, 3},    // the 15th is not past the middle
        {2016, 5, 5, 13},
        {2020, 12, 31, 24},  // 2011-2020 count from 2010
        {2021, 1, 1, 13},    // later years go on by decade
        {2035, 6, 15, 8},
        // Earlier decades as well: no year term is negative.
        {1965, 6, 15, 8},
        {1961, 6, 15, 4},
        {1970, 6, 15, 13},
        {1901, 6, 15, 4},
        // Absurd numbers saturate instead of overflowing.
        {INT_MIN, 6, 15, 5},
        {2016, INT_MAX, INT_MAX, INT_MAX},
        {2016, INT_MIN, INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BirthDateAdjustment(c.year, c.month, c.day), c.adjustment)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(NameScore, FixedCharacterBonusAddsFiveAboveEightyUpToHundred) {
    const std::pair<int, int> cases[] = {{81, 86},   {97, 100}, {80, 80},      {95, 100},
                                         {150, 100}, {-5, -5},  {INT_MAX, 100}};
    for (auto [score, bonus] : cases) EXPECT_EQ(FixedCharacterBonus(score), bonus) << score;
}

TEST(NameScore, LackingElementRuleByTheLengthOfTheGivenName) {
    const std::optional<Element> none, wood = Element::Wood;
    struct Case {
        int score;
        std::string given;
        std::optional<Element> lacking;
        int result;
    } cases[] = {
        // Nothing lacking: a cap at 100 and nothing else.
        {113, "甲", none, 100},
        {90, "甲", none, 90},
        {113, "甲乙", none, 100},
        {100, "甲乙", none, 100},
        {113, "甲乙丙", none, 100},
        {113, "甲乙丙丁", none, 100},
        // One character: a match makes 100, no match caps at 99 like longer names.
        {60, "甲", wood, 100},
        {113, "丙", wood, 99},
        {60, "丙", wood, 60},
        // Two or three: the last character earns 100, the first alone 99, none caps at 99.
        {60, "丙甲", wood, 100},
        {60, "甲丙", wood, 99},
        {113, "丙丁", wood, 99},
        {60, "丙丁", wood, 60},
        {60, "丙甲丁", wood, 60},
        {60, "丁丙甲", wood, 100},
        {60, "甲丁丙", wood, 99},
        {60, "甲乙", wood, 100},
        // A character in no list never matches.
        {60, "丙德", wood, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LackingElementRule(c.score, c.given, c.lacking, kFake), c.result) << c.score << " " << c.given;
    }
}

TEST(NameScore, OneGridRuleForEveryShapeOfName) {
    // 甲 5, 乙 3, 丙 5, 丁 7, 德 10, 欧 15, 阳 17. Wherever the fixed character
    // stands, 人格 is the surname's last + the given name's first character.
    struct Case {
        const char* what;
        std::string surname, given;
        FiveGrids grids;
    } cases[] = {
        {"one character", "甲", "乙", {6, 8, 4, 2, 8}},
        {"two characters", "甲", "乙丙", {6, 8, 8, 6, 13}},
        {"a fixed character second", "甲", "乙德", {6, 8, 13, 11, 18}},
        {"three characters", "甲", "乙丙丁", {6, 8, 15, 13, 20}},
        {"three characters, 德 second", "甲", "乙德丁", {6, 8, 20, 18, 25}},
        {"three characters, 德 third", "甲", "乙丙德", {6, 8, 18, 16, 23}},
        {"two-character surname", "欧阳", "乙丙", {32, 20, 8, 20, 40}},
        {"two-character surname, one given", "欧阳", "乙", {32, 20, 4, 16, 35}},
        {"two-character surname, three given", "欧阳", "乙丙丁", {32, 20, 15, 27, 47}},
        {"surname missing from the table", "王", "乙丙", {0, 2, 8, 6, 7}},
    };
    for (const Case& c : cases) {
        const FiveGrids grids = NameGrids(c.surname, c.given, kFake);
        EXPECT_EQ(grids, c.grids) << c.what << ": " << grids.heaven << " " << grids.person << " " << grids.earth << " "
                                  << grids.outer << " " << grids.total;
        EXPECT_EQ(grids.outer, grids.heaven + grids.earth - grids.person) << c.what;
    }
}

TEST(NameScore, TheFactsOfAGivenNameAreThoseOfItsPiecesJoined) {
    // What a ranking relies on: a name's facts from those of its entries.
    const std::string pieces[] = {"", "甲", "乙丙", "德", "丁甲戊", "x", "欧阳"};
    for (const std::string& front : pieces) {
        for (const std::string& back : pieces) {
            EXPECT_EQ(GivenNameFactsOf(front + back, kFake), Joined(GivenNameFactsOf(front, kFake), GivenNameFactsOf(back, kFake)))
                << front << "+" << back;
        }
    }
    const GivenNameFacts facts = GivenNameFactsOf("甲德丙", kFake);
    EXPECT_EQ(facts, (GivenNameFacts{5, 20, 3, Element::Wood, Element::Fire}));
    EXPECT_EQ(GivenNameFactsOf("", kFake), (GivenNameFacts{-1, 0, 0, std::nullopt, std::nullopt}));
}

TEST(NameScore, ScoresANameInTheOrderOfItsSteps) {
    // 甲乙丙: person 8, earth 8, outer 6, total 13, all 吉: base 100; born
    // 2016-05-05 adds 13.
    struct Case {
        const char* what;
        std::optional<Element> lacking;
        std::optional<int> fixedPosition;
        int score;
    } cases[] = {
        {"nothing lacking: 113 capped", {}, {}, 100},
        {"木 lacking, only the first character has it", Element::Wood, {}, 99},
        {"火 lacking, supplied by the last character", Element::Fire, {}, 100},
        {"the bonus caps at 100", {}, 1, 100},
        {"the bonus, then a match", Element::Fire, 1, 100},
        {"the bonus, then no match", Element::Water, 1, 99},
    };
    for (const Case& c : cases) {
        NameToScore name = Name("甲", "乙丙");
        name.lackingElement = c.lacking;
        name.fixedPosition = c.fixedPosition;
        const NameScore result = ScoreName(name, kFake);
        EXPECT_EQ(result.base, 100) << c.what;
        EXPECT_EQ(result.adjustment, 13) << c.what;
        EXPECT_EQ(result.fixedCharacterBonus, c.fixedPosition.has_value()) << c.what;
        EXPECT_EQ(result.score, c.score) << c.what;
    }
}

TEST(NameScore, CarriedTablesScoreARealName) {
    // 张 11, 浩 11, 然 12: person 22 凶, earth 23 吉, outer 13 吉, total 34 凶.
    const NameScore result = ScoreName(Name("张", "浩然"));
    EXPECT_EQ(result.grids, (FiveGrids{12, 22, 23, 13, 34}));
    EXPECT_EQ(result.points, (GridPoints{60, 100, 100, 65}));
    EXPECT_EQ(result.score, 77 + 13);
}

TEST(NameScore, CarriedTablesCountKangxiRadicalsNameFormsAndEveryCharacter) {
    const struct {
        const char* character;
        int strokes;
    } characters[] = {{"魏", 18}, {"甄", 14}, {"建", 9}, {"延", 7}, {"魁", 14}, {"鼎", 13},
                      {"瓷", 11}, {"征", 8},  {"采", 8}, {"郁", 13}, {"冲", 8}, {"斗", 4}};
    for (const auto& c : characters) EXPECT_EQ(GridStrokeCount(c.character), c.strokes) << c.character;
    EXPECT_EQ(SurnameGridStrokes("栗").total, 10);
    EXPECT_EQ(SurnameGridStrokes("占").total, 5);
    EXPECT_EQ(SurnameGridStrokes("万俟").total, 12);

    const struct {
        const char* surname;
        const char* given;
        FiveGrids grids;
    } names[] = {
        // 黄 12, 耘 10, 韧 12, 卿 11: the middle character counts.
        {"黄", "耘韧卿", {13, 22, 33, 24, 45}},
        // 歐 15, 陽 17, 英 11, 静 16: 外格 歐 + 静.
        {"欧阳", "英静", {32, 28, 27, 31, 59}},
        // 司 5, 馬 10, 浩 11, 然 12: 外格 司 + 然.
        {"司马", "浩然", {15, 21, 23, 17, 38}},
        // 鍾 17, 離 19, 郁 13 three times (鬱 would be 29).
        {"钟离", "郁郁郁", {36, 32, 39, 43, 75}},
    };
    for (const auto& n : names) {
        const FiveGrids grids = NameGrids(n.surname, n.given);
        EXPECT_EQ(grids, n.grids) << n.surname << n.given << ": " << grids.heaven << " " << grids.person << " "
                                  << grids.earth << " " << grids.outer << " " << grids.total;
    }
}

TEST(NameScore, AFixedCharacterMovesNoGrid) {
    NameToScore free = Name("张", "浩然");
    NameToScore fixed = free;
    fixed.fixedPosition = 2;
    const NameScore freeScore = ScoreName(free);
    const NameScore fixedScore = ScoreName(fixed);
    EXPECT_EQ(fixedScore.grids, freeScore.grids);
    EXPECT_EQ(fixedScore.grids.person, 22);
    EXPECT_EQ(fixedScore.points, freeScore.points);
    EXPECT_TRUE(fixedScore.fixedCharacterBonus);
}

TEST(NameScore, ANameOfARowScoresWithItsFixedCharacterAndDate) {
    NameOrigin origin;
    origin.surname = "张";
    origin.givenName = "德然";
    origin.givenCount = 2;
    origin.fixed = FixedCharacter{"德", 1};
    origin.birthDate = {1965, 6, 15, 0, 0};
    const NameToScore name = ToScore(origin, Element::Water);
    EXPECT_EQ(name.surname, "张");
    EXPECT_EQ(name.givenName, "德然");
    EXPECT_EQ(name.fixedPosition, 1);
    EXPECT_EQ(name.birthDate, origin.birthDate);
    EXPECT_EQ(name.lackingElement, Element::Water);
    origin.fixed.reset();
    EXPECT_FALSE(ToScore(origin, {}).fixedPosition.has_value());
}

}  // namespace
}  // namespace velorin
