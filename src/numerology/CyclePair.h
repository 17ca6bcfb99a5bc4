#pragma once
// The sixty-pair cycle of stems and branches that numbers years, months, days
// and hours. A pair is numbered 1 (甲子) … 60 (癸亥); its stem counts from 0
// (甲) to 9 (癸), its branch from 0 (子) to 11 (亥).
#include <optional>
#include <string>
#include <string_view>

#include "numerology/Element.h"

namespace velorin {

inline constexpr int kStemCount = 10;
inline constexpr int kBranchCount = 12;
inline constexpr int kCycleLength = 60;

class CyclePair {
public:
    // The pair any whole count of steps after 甲子 (0 → 甲子, 60 → 甲子, -1 → 癸亥).
    static CyclePair AfterSteps(long long steps);
    // The pair numbered 1..60; none for any other number.
    static std::optional<CyclePair> Numbered(int index);
    // The pair a two-character text names ("甲子"); none for any other text.
    static std::optional<CyclePair> Named(std::string_view name);

    int Index() const { return index_; }
    int Stem() const { return (index_ - 1) % kStemCount; }
    int Branch() const { return (index_ - 1) % kBranchCount; }

    // "甲子": the stem followed by the branch.
    std::string Name() const;
    // The nayin (纳音) that the pair shares with its neighbour (甲子 and 乙丑: "海中金").
    std::string_view Nayin() const;
    // Stems 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水; branches 子 水, 丑 土,
    // 寅卯 木, 辰 土, 巳午 火, 未 土, 申酉 金, 戌 土, 亥 水.
    Element StemElement() const;
    Element BranchElement() const;

    friend bool operator==(const CyclePair&, const CyclePair&) = default;

private:
    explicit CyclePair(int index) : index_(index) {}
    int index_;
};

}  // namespace velorin
