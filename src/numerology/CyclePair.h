#pragma once
// The sixty-pair cycle of stems and branches that numbers years, months, days
// and hours. A pair is numbered 1 (甲子) … 60 (癸亥).
#include <optional>
#include <string>
#include <string_view>

#include "lookups/Element.h"
#include "numerology/StemsAndBranches.h"

namespace velorin {

inline constexpr int kCycleLength = 60;

class CyclePair {
public:
    // The pair any whole count of steps after 甲子 (0 → 甲子, 60 → 甲子, -1 → 癸亥).
    static CyclePair AfterSteps(long long steps) {
        const long long step = steps % kCycleLength;
        return CyclePair(static_cast<int>(step < 0 ? step + kCycleLength : step) + 1);
    }
    // The pair numbered 1..60; none for any other number.
    static std::optional<CyclePair> Numbered(int index);
    // The pair a two-character text names ("甲子"); none for any other text.
    static std::optional<CyclePair> Named(std::string_view name);

    int Index() const { return index_; }
    velorin::Stem Stem() const { return StemNumbered(index_ - 1); }
    velorin::Branch Branch() const { return BranchNumbered(index_ - 1); }

    // "甲子": the stem followed by the branch.
    std::string Name() const;
    // The nayin (纳音) that the pair shares with its neighbour (甲子 and 乙丑: "海中金").
    std::string_view Nayin() const;
    Element StemElement() const { return ElementOf(Stem()); }
    Element BranchElement() const { return ElementOf(Branch()); }

    friend bool operator==(const CyclePair&, const CyclePair&) = default;

private:
    explicit CyclePair(int index) : index_(index) {}
    int index_;
};

}  // namespace velorin
