/*
 * Checks that the built-in solar-term and lunar-month tables match values computed afresh by the
 * astronomy routines. The month test feeds the built-in term table into ComputeLunarMonths, so it
 * relies on the term table, which the first test checks on a sample of years.
 */
#include <gtest/gtest.h>

#include "birthchart/LunarMonths.h"
#include "birthchart/SolarTerms.h"
#include "birthchart/TimeScales.h"

namespace velorin {
namespace {

// The carried tables are written at build time; solving a sample of years
// again here shows that they hold what the astronomy gives.
TEST(CalendarTables, CarriedTermsEqualTermsSolvedAgain) {
    const std::span<const double> carried = SolarTermMoments();
    // The term table is flat, kTermsPerYear entries per year from kFirstTermYear to kLastTermYear
    // inclusive, hence the +1. If the size is wrong, the test stops before any index below can run
    // past the end.
    ASSERT_EQ(carried.size(), static_cast<std::size_t>(kLastTermYear - kFirstTermYear + 1) * kTermsPerYear);
    for (int year : {kFirstTermYear, 1901, 1949, 1984, 2024, 2048, kLastTermYear}) {
        for (int index = 0; index < kTermsPerYear; ++index) {
            const double solved = astronomy::ChinaDaysFromJde(astronomy::SolarTermJde(year, index));
            EXPECT_DOUBLE_EQ(carried[static_cast<std::size_t>((year - kFirstTermYear) * kTermsPerYear + index)], solved)
                << year << " term " << index;
        }
    }
}

TEST(CalendarTables, CarriedMonthsEqualMonthsNumberedAgain) {
    const std::span<const LunarMonth> carried = LunarMonths();
    const std::vector<LunarMonth> numbered = astronomy::ComputeLunarMonths(SolarTermMoments());
    ASSERT_EQ(carried.size(), numbered.size());
    for (std::size_t m = 0; m < numbered.size(); ++m) {
        EXPECT_EQ(carried[m].firstDay, numbered[m].firstDay) << m;
        EXPECT_EQ(carried[m].year, numbered[m].year) << m;
        EXPECT_EQ(carried[m].month, numbered[m].month) << m;
        EXPECT_EQ(carried[m].leap, numbered[m].leap) << m;
    }
}

}  // namespace
}  // namespace velorin
