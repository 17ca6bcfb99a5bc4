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

// The grade of a number in the carried 81-number table; none outside 1..81.
std::optional<Luck> LuckOf(int number);

}  // namespace velorin
