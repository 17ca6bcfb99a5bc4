#include "evaluation/ClassicalSources.h"

#include <gtest/gtest.h>

#include <string>

namespace velorin {
namespace {

constexpr std::string_view kFixture =
    "# comment\n"
    "[篇目]\n"
    "诗经\t\t诗经·郑风·子衿\n"
    "唐诗\t王维\t相思\n"
    "楚辞\t屈原\t楚辞·离骚\n"
    "[诗句]\n"
    "0\t青青子衿，悠悠我心。\n"
    "1\t愿君多采撷，此物最相思。\n"
    "7\t一行指向不存在的篇目。\n"
    "2\t路曼曼（或漫漫）其修远兮，吾将上下而求索。\n"
    "[出处]\n"
    "相思\t1 0 99 2\n"
    "子衿\t0\n"
    "思\t1\n"
    "修远\t3\n";

TEST(ClassicalSourceIndex, FindsTheLinesOfAKeyBestFirst) {
    const ClassicalSourceIndex index(kFixture);
    EXPECT_EQ(index.SourcesOf("子衿"),
              (std::vector<ClassicalSource>{{"青青子衿，悠悠我心。", "", "诗经·郑风·子衿", "诗经"}}));
    // Numbers that point at no line, or at a line of no work, are skipped.
    EXPECT_EQ(index.SourcesOf("相思"),
              (std::vector<ClassicalSource>{{"愿君多采撷，此物最相思。", "王维", "相思", "唐诗"},
                                            {"青青子衿，悠悠我心。", "", "诗经·郑风·子衿", "诗经"}}));
    EXPECT_EQ(index.SourcesOf("修远").front().author, "屈原");
    EXPECT_TRUE(index.SourcesOf("衿子").empty());  // the order counts
    // Keys written out of order are found all the same.
    EXPECT_EQ(index.Pairs(), (std::vector<std::string_view>{"修远", "子衿", "相思"}));
    EXPECT_TRUE(index.Holds("思"));
    EXPECT_FALSE(index.Holds("衿"));
}

TEST(ClassicalSourceIndex, PairsAmongCharactersAndOfABook) {
    const ClassicalSourceIndex index(kFixture);
    using Pairs = std::vector<std::array<std::string_view, 2>>;
    // Both characters must be among the given ones.
    EXPECT_EQ(index.PairsAmong({"思", "子", "相", "明"}), (Pairs{{"相", "思"}}));
    EXPECT_EQ(index.PairsAmong({"思", "子", "相", "衿"}), (Pairs{{"子", "衿"}, {"相", "思"}}));
    // 相思 has a line of 唐诗 and one of 诗经; 子衿 only one of 诗经.
    EXPECT_EQ(index.PairsAmong({"思", "子", "相", "衿"}, "唐诗"), (Pairs{{"相", "思"}}));
    EXPECT_EQ(index.PairsAmong({"思", "子", "相", "衿"}, "诗经"), (Pairs{{"子", "衿"}, {"相", "思"}}));
    EXPECT_TRUE(index.PairsAmong({"思", "子", "相", "衿"}, "宋词").empty());
}

TEST(StandsSideBySide, ThePairInItsOrderWithTheNotesAside) {
    struct Case {
        std::string_view pair, line;
        bool sideBySide;
    } cases[] = {
        {"修远", "路曼曼（或漫漫）其修远兮，吾将上下而求索。", true},
        {"曼其", "路曼曼（或漫漫）其修远兮，吾将上下而求索。", true},   // the note stands between them
        {"漫漫", "路曼曼（或漫漫）其修远兮，吾将上下而求索。", false},  // only in the note
        {"远修", "路曼曼（或漫漫）其修远兮，吾将上下而求索。", false},  // the other order
        {"兮吾", "路曼曼（或漫漫）其修远兮，吾将上下而求索。", false},  // a comma between them
        {"修求", "路曼曼（或漫漫）其修远兮，吾将上下而求索。", false},  // apart
        {"子衿", "青青子衿，悠悠我心。", true},
        {"青", "青青子衿，悠悠我心。", false},  // not a pair
    };
    for (const Case& c : cases) EXPECT_EQ(StandsSideBySide(c.pair, c.line), c.sideBySide) << c.pair;
}

TEST(ClassicalSourceIndex, LeavesCharactersAndPairsOutOfNamesBySex) {
    const std::string text = std::string(kFixture) + "[不取名]\n相\t\n子衿\t男\n思\t女\n";
    const ClassicalSourceIndex index(text);
    struct Case {
        std::string_view key;
        bool boy, girl;  // left out of a boy's, a girl's name
    } cases[] = {{"相", true, true}, {"子衿", true, false}, {"思", false, true}, {"修远", false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(index.LeftOutOfNames(c.key, SuitedSex::Boy), c.boy) << c.key;
        EXPECT_EQ(index.LeftOutOfNames(c.key, SuitedSex::Girl), c.girl) << c.key;
    }
    // The block changes none of the sources.
    EXPECT_EQ(index.SourcesOf("相思").size(), 2u);
}

TEST(QuoteTakenLineFirst, PutsTheLineOfTheBookWithThePairSideBySideFirst) {
    const ClassicalSource tang{"愿君多采撷，此物最相思。", "王维", "相思", "唐诗"};
    const ClassicalSource apart{"相见时难，别亦难思。", "某", "无题", "唐诗"};
    const ClassicalSource shijing{"相思在彼，思之不已。", "", "诗经·某", "诗经"};
    using Sources = std::vector<ClassicalSource>;
    struct Case {
        std::string_view book;
        Sources expected;
    } cases[] = {
        {"诗经", {shijing, apart, tang}},
        {"唐诗", {tang, apart, shijing}},  // the first line of 唐诗 holds them apart
        {"", {tang, apart, shijing}},
        {"宋词", {apart, tang, shijing}},  // no line of that book: the order stays
    };
    for (const Case& c : cases) {
        Sources sources = {apart, tang, shijing};
        QuoteTakenLineFirst(sources, "相思", c.book);
        EXPECT_EQ(sources, c.expected) << c.book;
    }
}

TEST(GivenNameSources, ReadsTheCharacterThePairOrAPairOfThree) {
    const ClassicalSourceIndex index(kFixture);
    EXPECT_EQ(GivenNameSources("思", index).size(), 1u);
    EXPECT_EQ(GivenNameSources("子衿", index).size(), 1u);
    EXPECT_EQ(GivenNameSources("子衿思", index).front().work, "诗经·郑风·子衿");
    EXPECT_EQ(GivenNameSources("明相思", index).front().author, "王维");
    EXPECT_TRUE(GivenNameSources("", index).empty());
}

// The carried index: every pair stands in order in each of its lines, no line
// holds a negation, and every line of 楚辞 names its author.
TEST(CarriedSourceIndex, EveryLineHoldsItsPairInOrderWithoutANegation) {
    const ClassicalSourceIndex& index = CarriedSourceIndex();
    const std::vector<std::string_view> pairs = index.Pairs();
    ASSERT_GT(pairs.size(), 10000u);
    for (std::string_view pair : pairs) {
        for (const ClassicalSource& source : index.SourcesOf(pair)) {
            const std::string_view line = source.line;
            const std::string_view first = pair.substr(0, pair.size() / 2), second = pair.substr(pair.size() / 2);
            const std::size_t at = line.find(first);
            ASSERT_NE(at, std::string_view::npos) << pair << " " << line;
            ASSERT_NE(line.find(second, at + first.size()), std::string_view::npos) << pair << " " << line;
            for (std::string_view negation : {"不远", "弗", "毋"}) ASSERT_EQ(line.find(negation), std::string_view::npos);
            ASSERT_FALSE(source.book.empty()) << line;
            if (source.book == "楚辞") {
                ASSERT_FALSE(source.author.empty()) << line;
            }
        }
    }
}

TEST(CarriedSourceIndex, QuotesTheLineAParentWouldQuote) {
    const ClassicalSourceIndex& index = CarriedSourceIndex();
    ASSERT_FALSE(index.SourcesOf("修远").empty());
    EXPECT_EQ(index.SourcesOf("修远").front(),
              (ClassicalSource{"路曼曼（或漫漫）其修远兮，吾将上下而求索。", "屈原", "楚辞·离骚", "楚辞"}));
    ASSERT_FALSE(index.SourcesOf("浩然").empty());
    EXPECT_EQ(index.SourcesOf("浩然").front().book, "孟子");
    for (const ClassicalSource& source : index.SourcesOf("致远"))
        EXPECT_EQ(source.line.find("致远恐泥"), std::string_view::npos);
    for (const ClassicalSource& source : index.SourcesOf("乐江")) EXPECT_NE(source.work, "楚辞·九章·哀郢");
    // Parts of people's names in 论语 are no sources: 公孙朝 and 仲尼, 冉求.
    EXPECT_TRUE(index.SourcesOf("朝仲").empty());
    EXPECT_TRUE(index.SourcesOf("勇冉").empty());
    EXPECT_EQ(index.SourcesOf("子衿").front().line, "青青子衿，悠悠我心。");
}

}  // namespace
}  // namespace velorin
