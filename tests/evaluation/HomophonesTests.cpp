#include "evaluation/Homophones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velorin {
namespace {

// "饭桶 ≈ strong" and the like: what a name matches, in the matcher's order.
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
        "肚子疼\tdù zi téng\t疾病\n"
        "短\tduǎn duǎn\t贬义\n"  // one character for two syllables: no word
        "例外\t思齐\t死期\t见贤思齐\n");
    return list;
}

struct MatchCase {
    const char* surname;
    const char* given;
    std::vector<std::string> matches;
};

void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.surname << c.given; }

class HomophonesOfNames : public ::testing::TestWithParam<MatchCase> {};

TEST_P(HomophonesOfNames, MatchEveryRunOfNeighbours) {
    EXPECT_EQ(Described(HomophonesOf(ReadName(GetParam().surname, GetParam().given), Fixture())), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Table, HomophonesOfNames,
                         ::testing::Values(
                             // Same syllables, same tones: strong.
                             MatchCase{"范", "统", {"范统≈饭桶 strong"}},
                             // A neutral syllable of the word (zi) matches any tone (子 zǐ).
                             MatchCase{"杜", "子腾", {"杜子腾≈肚子疼 strong"}},
                             // Same syllables in other tones: weak (sī qí against sǐ qī).
                             MatchCase{"王", "思琪", {"思琪≈死期 weak"}},
                             // The same weak match on a run the list excepts: none.
                             MatchCase{"王", "思齐", {}},
                             // A run inside a longer name, and the surname by its reading.
                             MatchCase{"范", "桶明", {"范桶≈饭桶 strong"}}, MatchCase{"李", "思远", {}}));

TEST(HomophoneList, SkipsLinesOfAnyOtherShape) {
    EXPECT_EQ(Fixture().Words().size(), 3u);
    EXPECT_TRUE(Fixture().WordsSpelt("duan duan").empty());
    EXPECT_TRUE(Fixture().IsException("思齐", "死期"));
    EXPECT_FALSE(Fixture().IsException("思琪", "死期"));
}

TEST(HomophonesOfNames, StrongMatchesComeFirst) {
    const HomophoneList list("死期\tsǐ qī\t不吉\n饭桶\tfàn tǒng\t贬义\n");
    EXPECT_EQ(Described(HomophonesOf(ReadName("思", "琪范统"), list)),
              (std::vector<std::string>{"范统≈饭桶 strong", "思琪≈死期 weak"}));
    EXPECT_TRUE(HasStrongHomophone(ReadName("思", "琪范统"), list));
    EXPECT_FALSE(HasStrongHomophone(ReadName("王", "思琪"), list));
}

// The carried list: the names parents are warned of, and a neutral word that
// is no warning (李思远 sounds like 寺院, which the list rightly lacks).
TEST(CarriedHomophoneList, WarnsOfTheWordsParentsFear) {
    EXPECT_EQ(Described(HomophonesOf(ReadName("范", "统"))), std::vector<std::string>{"范统≈饭桶 strong"});
    EXPECT_EQ(Described(HomophonesOf(ReadName("杜", "子腾"))), std::vector<std::string>{"杜子腾≈肚子疼 strong"});
    EXPECT_EQ(Described(HomophonesOf(ReadName("胡", "丽晶"))).front(), "胡丽晶≈狐狸精 strong");
    EXPECT_TRUE(HomophonesOf(ReadName("李", "思远")).empty());
    EXPECT_TRUE(HomophonesOf(ReadName("张", "浩然")).empty());
}

}  // namespace
}  // namespace velorin
