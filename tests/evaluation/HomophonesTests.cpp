#include "evaluation/Homophones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velorin {
namespace {

// "范统≈饭桶 strong" and the like: what a name matches, in the matcher's order.
std::vector<std::string> Described(const std::vector<HomophoneMatch>& matches) {
    std::vector<std::string> described;
    for (const HomophoneMatch& match : matches) {
        described.push_back(match.characters + "≈" + match.word->word +
                            (match.strength == HomophoneStrength::Strong ? " strong" : " weak"));
    }
    return described;
}

const HomophoneList& Fixture() {
    static const HomophoneList list(
        "# a comment\n"
        "饭桶\tfàn tǒng\t贬义\n"
        "死期\tsǐ qī\t不吉\n"
        "离异\tlí yì\t不吉\n"
        "肚子疼\tdù zi téng\t疾病\n"
        "神经病\tshén jīng bìng\t疾病\n"
        "猪一群\tzhū yī qún\t贬义\n"
        "无人要\twú rén yào\t不吉\n"
        "汤圆\ttāng yuán\t可笑\n"
        "老鼠\tlǎo shǔ\t贬义\n"
        "坏人\thuài rén\t贬义\n"
        "短\tduǎn duǎn\t贬义\n"  // one character for two syllables: no word
        "坏蛋\thuài dàn\t坏\n"   // no kind of the list: no word
        "例外\t怀仁\t坏人\t心怀仁爱\n");
    return list;
}

struct MatchCase {
    const char* surname;
    const char* given;
    std::vector<std::string> matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.surname << c.given; }

class HomophonesOfNames : public ::testing::TestWithParam<MatchCase> {};

TEST_P(HomophonesOfNames, HearNamesAsTheyAreSaid) {
    EXPECT_EQ(Described(HomophonesOf(ReadName(GetParam().surname, GetParam().given), Fixture())), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HomophonesOfNames,
    ::testing::Values(
        // Same syllables, same tones: strong; a neutral syllable of the word (zi) matches any tone.
        MatchCase{"范", "统", {"范统≈饭桶 strong"}}, MatchCase{"杜", "子腾", {"杜子腾≈肚子疼 strong"}},
        MatchCase{"汤", "源", {"汤源≈汤圆 strong"}},
        // Tones as said: 一 before a rising tone is yì, in the word as in the name;
        // 老鼠 is said láo shǔ.
        MatchCase{"朱", "逸群", {"朱逸群≈猪一群 strong"}}, MatchCase{"朱", "一群", {"朱一群≈猪一群 strong"}},
        MatchCase{"劳", "蜀", {"劳蜀≈老鼠 strong"}},
        // Merged -in/-ing, -en/-eng and n/l: weak, however the tones of a word of illness differ.
        MatchCase{"沈", "金兵", {"沈金兵≈神经病 weak"}}, MatchCase{"沈", "京兵", {"沈京兵≈神经病 weak"}},
        MatchCase{"倪", "奕", {"倪奕≈离异 weak"}},
        // Milder kinds: one tone may differ in a word of three, none in a word of two.
        MatchCase{"吴", "人瑶", {"吴人瑶≈无人要 weak"}}, MatchCase{"李", "奕辰", {}},
        MatchCase{"汤", "媛", {}},  // 媛 yuàn in names
        // Both tones differ: no match (李一诺 is lǐ yí nuò as said).
        MatchCase{"李", "一诺", {}}, MatchCase{"李", "怡然", {}}, MatchCase{"王", "思琪", {}},
        // An excepted weak match is none; the same sounds in other characters are not excepted.
        MatchCase{"怀", "仁", {}}, MatchCase{"槐", "仁", {"槐仁≈坏人 weak"}},
        // A run inside a longer name, and the surname by its reading.
        MatchCase{"范", "桶明", {"范桶≈饭桶 strong"}}, MatchCase{"李", "思远", {}},
        // The same run twice is told once.
        MatchCase{"范", "统范统", {"范统≈饭桶 strong"}}));

TEST(HomophoneList, SkipsLinesOfAnyOtherShape) {
    EXPECT_EQ(Fixture().Words().size(), 10u);
    EXPECT_EQ(Fixture().LongestWord(), 3u);
    EXPECT_TRUE(Fixture().WordsHeardAs("duan duan").empty());
    EXPECT_TRUE(Fixture().WordsHeardAs("huai dan").empty());
    ASSERT_EQ(Fixture().WordsHeardAs("shen jin bin").size(), 1u);
    EXPECT_EQ(Fixture().WordsHeardAs("shen jin bin").front()->kind, HomophoneKind::Illness);
    EXPECT_TRUE(Fixture().IsException("怀仁", "坏人"));
    EXPECT_FALSE(Fixture().IsException("槐仁", "坏人"));
}

TEST(HomophonesOfNames, StrongMatchesComeFirst) {
    EXPECT_EQ(Described(HomophonesOf(ReadName("沈", "京兵范统"), Fixture())),
              (std::vector<std::string>{"范统≈饭桶 strong", "沈京兵≈神经病 weak"}));
    EXPECT_TRUE(HasStrongHomophone(ReadName("沈", "京兵范统"), Fixture()));
    EXPECT_FALSE(HasStrongHomophone(ReadName("沈", "京兵"), Fixture()));
}

// The carried list: the names parents are warned of, and names that are no
// warning (李思远 sounds like 寺院, which the list rightly lacks).
TEST(CarriedHomophoneList, WarnsOfTheWordsParentsFear) {
    EXPECT_EQ(Described(HomophonesOf(ReadName("范", "统"))), std::vector<std::string>{"范统≈饭桶 strong"});
    EXPECT_EQ(Described(HomophonesOf(ReadName("杜", "子腾"))), std::vector<std::string>{"杜子腾≈肚子疼 strong"});
    EXPECT_EQ(Described(HomophonesOf(ReadName("胡", "丽晶"))).front(), "胡丽晶≈狐狸精 strong");
    EXPECT_EQ(Described(HomophonesOf(ReadName("朱", "逸群"))).front(), "朱逸群≈猪一群 strong");
    EXPECT_EQ(Described(HomophonesOf(ReadName("吴", "仁耀"))).front(), "吴仁耀≈无人要 strong");
    EXPECT_EQ(Described(HomophonesOf(ReadName("汤", "圆"))).front(), "汤圆≈汤圆 strong");
    EXPECT_EQ(Described(HomophonesOf(ReadName("沈", "金兵"))), std::vector<std::string>{"沈金兵≈神经病 weak"});
    for (const char* given : {"一诺", "奕辰", "怡然", "依依", "亦菲"}) {
        EXPECT_TRUE(HomophonesOf(ReadName("李", given)).empty()) << given;
    }
    EXPECT_TRUE(HomophonesOf(ReadName("李", "思远")).empty());
    EXPECT_TRUE(HomophonesOf(ReadName("张", "浩然")).empty());
}

}  // namespace
}  // namespace velorin
