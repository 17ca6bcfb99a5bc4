#pragma once
// The luck grade the 81-number table gives a number 1..81.
#include <optional>
#include <string_view>

namespace velorin {

enum class Luck { Good, HalfGood, Bad };  // 吉, 半吉, 凶

// "吉", "半吉" or "凶".
std::string_view LuckName(Luck luck);

// The grade a text names as a whole; none for any other text.
std::optional<Luck> LuckNamed(std::string_view grade);

// The 81-number table has a row for 1..81; a larger grid number reads the
// row of n − 80, again while above 81 (82 reads 2, 161 reads 81, 162 reads 2).
// A number below 1 is returned as it is and has no row.
inline constexpr int kTableNumbers = 81;
int TableNumberOf(int number);

// The grade of a number by its row in the carried 81-number table; none below 1.
std::optional<Luck> LuckOf(int number);

}  // namespace velorin
