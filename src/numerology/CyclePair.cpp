#include "numerology/CyclePair.h"

#include <array>

namespace velorin {

namespace {

// One name for each two consecutive pairs: 甲子 乙丑, 丙寅 丁卯, …
constexpr std::array<std::string_view, kCycleLength / 2> kNayin = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",
};

}  // namespace

std::optional<CyclePair> CyclePair::Numbered(int index) {
    if (index < 1 || index > kCycleLength) return std::nullopt;
    return CyclePair(index);
}

std::optional<CyclePair> CyclePair::Named(std::string_view name) {
    // Every stem and branch is a three-byte character.
    constexpr std::size_t kCharacterBytes = 3;
    if (name.size() != 2 * kCharacterBytes) return std::nullopt;
    const std::optional<velorin::Stem> stem = StemNamed(name.substr(0, kCharacterBytes));
    const std::optional<velorin::Branch> branch = BranchNamed(name.substr(kCharacterBytes));
    if (!stem || !branch) return std::nullopt;
    const long long s = IndexOf(*stem);
    const long long b = IndexOf(*branch);
    // A stem and a branch meet only when both have the same parity; the one
    // step count below 60 that leaves both remainders is 6·stem − 5·branch.
    if ((s - b) % 2 != 0) return std::nullopt;
    return AfterSteps(6 * s - 5 * b);
}

std::string CyclePair::Name() const { return std::string(StemName(Stem())).append(BranchName(Branch())); }

std::string_view CyclePair::Nayin() const { return kNayin[static_cast<std::size_t>((index_ - 1) / 2)]; }

}  // namespace velorin
