#include "evaluation/ClassicalSources.h"

#include <gtest/gtest.h>

namespace velorin {
namespace {

constexpr std::string_view kFixture =
    "# comment\n"
    "[篇目]\n"
    "\t诗经·郑风·子衿\n"
    "王维\t相思\n"
    "[诗句]\n"
    "0\t青青子衿，悠悠我心。\n"
    "1\t愿君多采撷，此物最相思。\n"
    "7\t一行指向不存在的篇目。\n"
    "[出处]\n"
    "子衿\t0\n"
    "相思\t1 0 99 2\n"
    "思\t1\n";

TEST(ClassicalSourceIndex, FindsTheLinesOfAKeyBestFirst) {
    const ClassicalSourceIndex index(kFixture);
    EXPECT_EQ(index.SourcesOf("子衿"), (std::vector<ClassicalSource>{{"青青子衿，悠悠我心。", "", "诗经·郑风·子衿"}}));
    // Numbers that point at no line, or at a line of no work, are skipped.
    EXPECT_EQ(index.SourcesOf("相思"), (std::vector<ClassicalSource>{{"愿君多采撷，此物最相思。", "王维", "相思"},
                                                                     {"青青子衿，悠悠我心。", "", "诗经·郑风·子衿"}}));
    EXPECT_TRUE(index.SourcesOf("衿子").empty());  // the order counts
    EXPECT_EQ(index.Pairs(), (std::vector<std::string_view>{"子衿", "相思"}));
    // Both characters must be among the given ones.
    EXPECT_EQ(index.PairsAmong({"思", "子", "相", "明"}), (std::vector<std::array<std::string_view, 2>>{{"相", "思"}}));
    EXPECT_TRUE(index.Holds("思"));
    EXPECT_FALSE(index.Holds("衿"));
}

TEST(GivenNameSources, ReadsTheCharacterThePairOrAPairOfThree) {
    const ClassicalSourceIndex index(kFixture);
    EXPECT_EQ(GivenNameSources("思", index).size(), 1u);
    EXPECT_EQ(GivenNameSources("子衿", index).size(), 1u);
    EXPECT_EQ(GivenNameSources("子衿思", index).front().work, "诗经·郑风·子衿");
    EXPECT_EQ(GivenNameSources("明相思", index).front().author, "王维");
    EXPECT_TRUE(GivenNameSources("", index).empty());
}

// The carried index keeps the negation rule: 思远 takes no line where a
// negation stands before or between the two characters.
TEST(CarriedSourceIndex, NoLineNegatesThePairItIsASourceFor) {
    const ClassicalSourceIndex& index = CarriedSourceIndex();
    ASSERT_FALSE(index.Pairs().empty());
    for (std::string_view pair : index.Pairs()) {
        for (const ClassicalSource& source : index.SourcesOf(pair)) {
            const std::string_view line = source.line;
            const std::string_view first = pair.substr(0, pair.size() / 2), second = pair.substr(pair.size() / 2);
            const std::size_t at = line.find(first);
            ASSERT_NE(at, std::string_view::npos) << pair << " " << line;
            ASSERT_NE(line.find(second, at + first.size()), std::string_view::npos) << pair << " " << line;
        }
        if (pair == "思远") {
            for (const ClassicalSource& source : index.SourcesOf(pair))
                EXPECT_EQ(source.line.find("不远"), std::string_view::npos);
        }
    }
}

}  // namespace
}  // namespace velorin
