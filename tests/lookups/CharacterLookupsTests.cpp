#include "lookups/CharacterLookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velorin;

namespace {

struct CountCase {
    const char* character;
    int count;
};

}  // namespace

TEST(GridStrokeCount, CountsTheRadicalInFullThroughTheTraditionalForm) {
    const CountCase cases[] = {
        {"阿", 13},
        {"宝", 20},
        {"爱", 13},
        {"陈", 16},
        {"张", 11},
        {"張", 11},
        {"王", 4},
        {"颃", 13},
        {"炜", 13},
        {"寶", 20},
        {"明", 8},
        {"李", 7},
        {"江", 7},
        {"浩", 11},
        {"然", 12},
        {"涵", 12},
        {"胡", 11},
        {"叶", 15},
        {"葉", 15},
        {"万", 15},
        {"萬", 15},
        {"䶮", 20},
        // a given-name character takes OpenCC's first traditional form, or
        // the form its meaning in a name asks for
        {"余", 16},
        {"范", 15},
        {"于", 3},
        {"征", 8},
        {"冲", 8},
        {"郁", 13},
        // a Kangxi radical counts as the dictionary counts it (廴 3, 鬼 10)
        {"建", 9},
        {"魏", 18},
        {"鼎", 13},
        // never below the written count where radical and residual undercount
        {"斌", 12},
        {"泰", 10},
        {"禹", 9},
        {"政", 9},
        {"致", 10},
        {"紫", 12},
        {"兴", 16},
        {"興", 16},
        {"整", 16},
        {"柴", 10},
        {"露", 21},
        // a narrowed radical written in full over the written rest of the character
        {"璐", 18},
        {"流", 11},
        {"考", 8},
        // numerals count by their value
        {"一", 1},
        {"四", 4},
        {"五", 5},
        {"十", 10},
    };
    for (const auto& c : cases) EXPECT_EQ(GridStrokeCount(c.character), c.count) << c.character;
}

TEST(GridStrokeCount, FindsOnlyOneCharacterItHolds) {
    for (const char* text : {"", "A", "欧阳", "张 ", "😀", "\xE5"}) EXPECT_EQ(GridStrokeCount(text), -1) << text;
}

TEST(KangxiStrokeCount, IsTheGridCount) {
    for (const char* c : {"胡", "姜", "沈", "仇", "卜", "志", "秋", "松", "干", "万", "台", "陈", "陳", "麤", "䶮"}) {
        EXPECT_EQ(KangxiStrokeCount(c), GridStrokeCount(c)) << c;
    }
    EXPECT_EQ(KangxiStrokeCount("胡"), 11);
    EXPECT_EQ(KangxiStrokeCount("一"), 1);
}

TEST(KangxiStrokeCount, IsZeroWhenNothingIsFound) {
    for (const char* text : {"", "A", "张王", "😀"}) EXPECT_EQ(KangxiStrokeCount(text), 0) << text;
}

TEST(FallbackStrokeCount, CountsTheWrittenStrokesOfTheFirstCharacter) {
    const CountCase cases[] = {
        {"寶", 20}, {"東", 8},   {"書", 10}, {"愛", 13}, {"鄭", 14}, {"宝", 8}, {"书", 4},
        {"阿", 7},  {"阿宝", 7}, {"A", 0},   {"", 0},    {"A阿", 0}, {"😀", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FallbackStrokeCount(c.character), c.count) << c.character;
}

TEST(PronunciationElement, GivesTheElementOfTheReadingOrTheOneTraditionFixes) {
    const struct {
        const char* character;
        const char* element;
    } cases[] = {
        // fixed by tradition
        {"张", "火"},
        {"刘", "火"},
        {"陈", "火"},
        {"李", "火"},
        {"赵", "火"},
        {"宝", "火"},
        {"杨", "木"},
        {"黄", "土"},
        {"王", "土"},
        {"明", "水"},
        {"华", "水"},
        {"又", "土"},
        // by the initial of the first reading
        {"国", "木"},
        {"天", "火"},
        {"安", "土"},
        {"宇", "土"},
        {"思", "金"},
        {"然", "金"},
        {"子", "水"},
        {"海", "水"},
        {"飞", "水"},
        {"中", "火"},
        // traditional forms take the element of their simplified form
        {"張", "火"},
        {"劉", "火"},
        {"陳", "火"},
        {"寶", "火"},
        {"楊", "木"},
        {"黃", "土"},
        // not found
        {"", ""},
        {"A", ""},
        {"张王", ""},
        {"😀", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ElementNameOrEmpty(PronunciationElement(c.character)), c.element) << c.character;
}

TEST(ToTraditional, ConvertsCharacterByCharacter) {
    const struct {
        const char* text;
        const char* traditional;
    } cases[] = {
        {"宝东书爱郑", "寶東書愛鄭"},
        {"阿明", "阿明"},
        {"张", "張"},
        {"干", "幹"},
        {"头发", "頭發"},  // no phrase conversion: 发 always takes its first form
        {"Zhang 张, 1", "Zhang 張, 1"},
        {"", ""},
        {"寶", "寶"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToTraditional(c.text), c.traditional) << c.text;
}

TEST(ToTraditional, LeavesBytesThatAreNotUtf8AndConvertsTheCharactersAroundThem) {
    const struct {
        std::string text, traditional;
    } cases[] = {
        {"\xE5\xAE张\xFF", "\xE5\xAE張\xFF"},
        // a lead byte that promises more than the text holds
        {"张\xE5", "張\xE5"},
        {"\xF0\x9F", "\xF0\x9F"},
        {"zb\xEA\xEA\xEA\xEA\xEA\xEA\xEA\xEA"
         "0\xEA\xEA\xEA\xEA"
         "0",
         "zb\xEA\xEA\xEA\xEA\xEA\xEA\xEA\xEA"
         "0\xEA\xEA\xEA\xEA"
         "0"},
        // an embedded NUL ends nothing
        {std::string("张\0宝", 7), std::string("張\0寶", 7)},
    };
    for (const auto& c : cases) {
        // Read from a buffer of exactly the text's size, so that the sanitizer
        // sees any read past its end.
        const std::vector<char> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(ToTraditional(std::string_view(bytes.data(), bytes.size())), c.traditional) << c.text;
    }
}
