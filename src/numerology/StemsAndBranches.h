#pragma once
// The ten heavenly stems and the twelve earthly branches, each with its
// polarity (阴阳) and element, and the stems hidden in each branch.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "lookups/Element.h"

namespace velorin {

inline constexpr int kStemCount = 10;
inline constexpr int kBranchCount = 12;

// 甲 乙 丙 丁 戊 己 庚 辛 壬 癸, counted from 0.
enum class Stem : std::uint8_t { Jia, Yi, Bing, Ding, Wu, Ji, Geng, Xin, Ren, Gui };
// 子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥, counted from 0.
enum class Branch : std::uint8_t { Zi, Chou, Yin, Mao, Chen, Si, Wu, Wei, Shen, You, Xu, Hai };

enum class Polarity : std::uint8_t { Yang, Yin };

inline constexpr int IndexOf(Stem stem) { return static_cast<int>(stem); }
inline constexpr int IndexOf(Branch branch) { return static_cast<int>(branch); }
// The stem and branch counted 0..9 and 0..11 (any whole number, taken round the cycle).
inline constexpr Stem StemNumbered(int index) {
    return static_cast<Stem>(((index % kStemCount) + kStemCount) % kStemCount);
}
inline constexpr Branch BranchNumbered(int index) {
    return static_cast<Branch>(((index % kBranchCount) + kBranchCount) % kBranchCount);
}

// "甲" … "癸" and "子" … "亥".
std::string_view StemName(Stem stem);
std::string_view BranchName(Branch branch);
// The stem or branch a one-character text names; none for any other text.
std::optional<Stem> StemNamed(std::string_view text);
std::optional<Branch> BranchNamed(std::string_view text);

// 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水; the first of each two is 阳.
Element ElementOf(Stem stem);
Polarity PolarityOf(Stem stem);
// 子 水, 丑 土, 寅卯 木, 辰 土, 巳午 火, 未 土, 申酉 金, 戌 土, 亥 水; 子 寅 辰 午 申 戌 are 阳.
Element ElementOf(Branch branch);
Polarity PolarityOf(Branch branch);

// The stems hidden in a branch (藏干): one, two or three, the main stem
// (本气) first, then the middle (中气) and the residual (余气) stem.
std::span<const Stem> HiddenStemsOf(Branch branch);

}  // namespace velorin
