/*
 * Converts luck grades to and from their names and grades any number by the carried 81-number
 * table. LuckOf first folds the number into a row with TableNumberOf, then reads a grade array
 * built on first use by turning each row's grade text into a Luck with LuckNamed.
 */
#include "numerology/Luck.h"

#include <array>

#include "lookups/Number81Table.h"

namespace velorin {

namespace {

// Indexed by the value of Luck, so the order here must follow the enum's order.
constexpr std::array<std::string_view, 3> kLuckNames = {"吉", "半吉", "凶"};

}  // namespace

std::string_view LuckName(Luck luck) { return kLuckNames[static_cast<std::size_t>(luck)]; }

std::optional<Luck> LuckNamed(std::string_view grade) {
    for (Luck luck : {Luck::Good, Luck::HalfGood, Luck::Bad}) {
        if (grade == LuckName(luck)) return luck;
    }
    return std::nullopt;
}

int TableNumberOf(int number) {
    // The table repeats every 80 numbers from 2 on.
    constexpr int kCycle = kTableNumbers - 1;
    // Example: 82 gives (80 % 80) + 2 = 2, 161 gives 79 + 2 = 81, and 81 stays 81.
    return number > kTableNumbers ? (number - 2) % kCycle + 2 : number;
}

std::optional<Luck> LuckOf(int number) {
    // Read once: scoring asks for four grades a name.
    static const std::array<std::optional<Luck>, kTableNumbers + 1> kGrades = [] {
        std::array<std::optional<Luck>, kTableNumbers + 1> grades{};
        for (int n = 1; n <= kTableNumbers; ++n)
            grades[static_cast<std::size_t>(n)] = LuckNamed(Number81Table::Carried().GradeOf(n));
        return grades;
    }();
    const int row = TableNumberOf(number);
    // A row whose grade text names no Luck stays empty here, just as a number below 1 does.
    return row >= 1 ? kGrades[static_cast<std::size_t>(row)] : std::nullopt;
}

}  // namespace velorin
