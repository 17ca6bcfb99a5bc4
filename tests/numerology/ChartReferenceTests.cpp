// Hidden stems and ten gods against lunar-javascript's tables (written into
// ChartReference.txt by tools/chart-reference/write-fixture.sh).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "numerology/StemsAndBranches.h"
#include "numerology/TenGod.h"

namespace velorin {
namespace {

// Reads ChartReference.txt as whitespace-separated words and returns, for each line whose first
// word equals kind, the words after it; a missing file gives no rows, which the count checks below
// then reject.
std::vector<std::vector<std::string>> ReferenceRows(const std::string& kind) {
    std::ifstream file(std::string(VELORIN_SOURCE_DIR) + "/tests/numerology/ChartReference.txt");
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string first, field;
        fields >> first;
        if (first != kind) continue;
        std::vector<std::string>& row = rows.emplace_back();
        while (fields >> field) row.push_back(field);
    }
    return rows;
}

TEST(ChartReference, HiddenStemsOfEveryBranchInTheReferenceOrder) {
    const auto rows = ReferenceRows("hidden");
    // One row per branch: the branch name, then its hidden stems in the reference's order, which
    // the vector comparison holds to.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBranchCount));
    for (const auto& row : rows) {
        const std::optional<Branch> branch = BranchNamed(row.at(0));
        ASSERT_TRUE(branch.has_value()) << row.at(0);
        std::vector<std::string> ours;
        for (Stem stem : HiddenStemsOf(*branch)) ours.emplace_back(StemName(stem));
        EXPECT_EQ(ours, std::vector<std::string>(row.begin() + 1, row.end())) << row.at(0);
    }
}

TEST(ChartReference, TenGodOfEveryPairOfStems) {
    const auto rows = ReferenceRows("god");
    // Every ordered pair of stems has a row: day stem, other stem, ten god name.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kStemCount * kStemCount));
    for (const auto& row : rows) {
        const std::optional<Stem> day = StemNamed(row.at(0)), other = StemNamed(row.at(1));
        // A name that does not parse stops the test before the optionals are dereferenced.
        ASSERT_TRUE(day && other) << row.at(0) << row.at(1);
        EXPECT_EQ(TenGodName(TenGodOf(*day, *other)), row.at(2)) << row.at(0) << " " << row.at(1);
    }
}

}  // namespace
}  // namespace velorin
