#include "generation/ClassicNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velorin {
namespace {

// A made-up index. 浩 吾 松 are boys' characters, 月 衿 girls', 然 子 明 清 泉 养
// either; 气 has no meaning in the knowledge, and 养 stands for one the
// libraries leave out.
constexpr std::string_view kIndex =
    "[篇目]\n"
    "诗经\t\t诗经·郑风·子衿\n"
    "唐诗\t王维\t山居秋暝\n"
    "孟子\t\t孟子·公孙丑上\n"
    "[诗句]\n"
    "0\t青青子衿，悠悠我心。\n"
    "1\t明月松间照，清泉石上流。\n"
    "2\t我善养吾浩然之气。\n"
    "1\t明（一作清）月照我。\n"
    "[出处]\n"
    "子衿\t0\n"
    "明月\t3\n"  // side by side once the note is aside
    "清泉\t1\n"  // left out of boys' names below
    "明清\t1\n"  // apart in its line
    "月松\t1\n"  // 松 is a boy's, 月 a girl's character
    "浩然\t2\n"
    "养吾\t2\n"  // 养 is left out
    "然气\t2\n"  // 气 has no meaning
    "青子\t0\n"  // left out of every name below
    "[不取名]\n"
    "养\t\n"
    "青子\t\n"
    "清泉\t男\n";

TEST(ClassicNames, TwoCharactersSideBySideInAGoodLineSuitedToTheSex) {
    const ClassicalSourceIndex index(kIndex);
    using Names = std::vector<std::string_view>;
    struct Case {
        std::string_view book;
        SuitedSex child;
        Names expected;  // in code-point order
    } cases[] = {
        {"", SuitedSex::Boy, {"浩然"}},
        {"", SuitedSex::Girl, {"子衿", "明月", "清泉"}},
        {"诗经", SuitedSex::Girl, {"子衿"}},
        {"诗经", SuitedSex::Boy, {}},
        {"唐诗", SuitedSex::Girl, {"明月", "清泉"}},
        {"唐诗", SuitedSex::Boy, {}},
        {"孟子", SuitedSex::Boy, {"浩然"}},
        {"孟子", SuitedSex::Girl, {}},
        {"楚辞", SuitedSex::Girl, {}},  // a book the index has no line of
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassicNames(c.book, c.child, index), c.expected) << c.book << " " << SuitedSexText(c.child);
    }
}

TEST(ClassicNames, TheCarriedPoolsHoldGoodPairsAndNoneLeftOut) {
    const std::vector<std::string_view> boys = ClassicNames("", SuitedSex::Boy);
    const std::vector<std::string_view> girls = ClassicNames("", SuitedSex::Girl);
    auto holds = [](const std::vector<std::string_view>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    EXPECT_TRUE(holds(boys, "浩然"));
    EXPECT_TRUE(holds(boys, "修远"));
    EXPECT_TRUE(holds(girls, "子衿"));
    // Particles, pairs that end in 子, plain words and words of another kind.
    for (std::string_view amiss : {"芷兮", "君子", "天子", "容易", "微波", "云雨", "家书"}) {
        EXPECT_FALSE(holds(boys, amiss)) << amiss;
        EXPECT_FALSE(holds(girls, amiss)) << amiss;
    }
    for (const auto* names : {&boys, &girls}) {
        for (std::string_view name : *names) {
            const std::vector<ClassicalSource> sources = CarriedSourceIndex().SourcesOf(name);
            EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [name](const ClassicalSource& source) {
                return StandsSideBySide(name, source.line);
            })) << name;
        }
    }
    for (std::string_view book : kClassicBooks) {
        EXPECT_FALSE(ClassicNames(book, SuitedSex::Boy).empty()) << book;
        EXPECT_FALSE(ClassicNames(book, SuitedSex::Girl).empty()) << book;
    }
}

// The names kept from the first run of a book and sex are those a new gathering gives,
// for every book offered, for every book together and for a book the index lacks.
TEST(ClassicNames, TheKeptNamesAreThoseGatheredAnew) {
    std::vector<std::string_view> books(kClassicBooks.begin(), kClassicBooks.end());
    books.insert(books.end(), {"", "尚书"});
    for (int turn = 0; turn < 2; ++turn) {
        for (std::string_view book : books) {
            for (SuitedSex child : {SuitedSex::Boy, SuitedSex::Girl}) {
                EXPECT_EQ(CarriedClassicNames(book, child), ClassicNames(book, child)) << book << " " << turn;
            }
        }
    }
}

}  // namespace
}  // namespace velorin
