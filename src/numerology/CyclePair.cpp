#include "numerology/CyclePair.h"

#include <array>

namespace velorin {

namespace {

constexpr std::string_view kStems = "甲乙丙丁戊己庚辛壬癸";
constexpr std::string_view kBranches = "子丑寅卯辰巳午未申酉戌亥";

constexpr std::array<Element, kStemCount> kStemElements = {
    Element::Wood,  Element::Wood,  Element::Fire,  Element::Fire,  Element::Earth,
    Element::Earth, Element::Metal, Element::Metal, Element::Water, Element::Water,
};
constexpr std::array<Element, kBranchCount> kBranchElements = {
    Element::Water, Element::Earth, Element::Wood,  Element::Wood,  Element::Earth, Element::Fire,
    Element::Fire,  Element::Earth, Element::Metal, Element::Metal, Element::Earth, Element::Water,
};

// One name for each two consecutive pairs: 甲子 乙丑, 丙寅 丁卯, …
constexpr std::array<std::string_view, kCycleLength / 2> kNayin = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",
};

// The stems and branches are all three-byte characters.
constexpr std::size_t kCharacterBytes = 3;

std::string_view CharacterAt(std::string_view characters, int index) {
    return characters.substr(static_cast<std::size_t>(index) * kCharacterBytes, kCharacterBytes);
}

}  // namespace

std::optional<CyclePair> CyclePair::Numbered(int index) {
    if (index < 1 || index > kCycleLength) return std::nullopt;
    return CyclePair(index);
}

std::optional<CyclePair> CyclePair::Named(std::string_view name) {
    if (name.size() != 2 * kCharacterBytes) return std::nullopt;
    const std::size_t stem = kStems.find(name.substr(0, kCharacterBytes));
    const std::size_t branch = kBranches.find(name.substr(kCharacterBytes));
    if (stem == std::string_view::npos || branch == std::string_view::npos || stem % kCharacterBytes != 0 ||
        branch % kCharacterBytes != 0) {
        return std::nullopt;
    }
    const long long s = static_cast<long long>(stem / kCharacterBytes);
    const long long b = static_cast<long long>(branch / kCharacterBytes);
    // A stem and a branch meet only when both have the same parity; the one
    // step count below 60 that leaves both remainders is 6·stem − 5·branch.
    if ((s - b) % 2 != 0) return std::nullopt;
    return AfterSteps(6 * s - 5 * b);
}

std::string CyclePair::Name() const {
    return std::string(CharacterAt(kStems, Stem())) + std::string(CharacterAt(kBranches, Branch()));
}

std::string_view CyclePair::Nayin() const { return kNayin[static_cast<std::size_t>((index_ - 1) / 2)]; }

Element CyclePair::StemElement() const { return kStemElements[static_cast<std::size_t>(Stem())]; }

Element CyclePair::BranchElement() const { return kBranchElements[static_cast<std::size_t>(Branch())]; }

}  // namespace velorin
