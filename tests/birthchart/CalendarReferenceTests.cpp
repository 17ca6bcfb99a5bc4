// Our calendar against lunar-javascript's, on every day of 1850..2150: the
// fixture holds its lunar months, day pillars, hour pillars and the moments
// of its monthly terms (written by tools/calendar-reference/write-fixture.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "birthchart/Calendar.h"
#include "numerology/CyclePair.h"
#include "text/Utf8Text.h"

namespace velorin {
namespace {

constexpr long long kSecondsPerDay = 86400;
constexpr long long kSecondsPerHour = 3600;

// Seconds before 1899-12-30 are negative: whole days and hours round down.
long long FloorDivide(long long value, long long divisor) {
    const long long quotient = value / divisor;
    // C++ division truncates toward zero, so a negative remainder steps the quotient down by one:
    // -1 / 86400 gives 0 with remainder -1, which becomes -1.
    return value % divisor < 0 ? quotient - 1 : quotient;
}

// One lunar month of the fixture, placed by its first day number; ExpectedAt counts a day's lunar
// date from the last month that starts on or before it.
struct ReferenceMonth {
    long long firstDay;
    LunarDate date;  // of its first day
};

// A monthly term, together with the year and month pillars that hold from its moment until the
// next term.
struct ReferenceTerm {
    long long second;  // seconds since 1899-12-30 00:00, China Standard Time
    std::string yearPillar, monthPillar;
};

// The parsed fixture. Tests cover days from firstDay up to, but not including, endDay. months and
// monthlyTerms are searched with upper_bound, so they must stay in the fixture's ascending order.
struct ReferenceCalendar {
    long long firstDay = 0, endDay = 0;
    int firstDayPillar = 0;
    // Keyed by a day pillar's first character; each list is indexed by the two-hour period, 0 to
    // 11.
    std::map<std::string, std::vector<std::string>> hourPillarsByDayStem;
    std::vector<ReferenceMonth> months;
    std::vector<ReferenceTerm> monthlyTerms;  // the terms that begin a month of the pillars
};

// Reads YYYY-MM-DD, letting the two separators fall into dash, and rounds DateTime's fractional
// day count to the nearest whole day.
long long DayNumber(const std::string& isoDate) {
    int year = 0, month = 0, day = 0;
    char dash = 0;
    std::istringstream(isoDate) >> year >> dash >> month >> dash >> day;
    return std::llround(DateTime::FromParts(year, month, day, 0).Days());
}

// Parsed once, on first use, into a function-local static. A line of any other kind is skipped. A
// missing file gives a calendar whose firstDay is 0, which FixtureCoversTheRange reports.
const ReferenceCalendar& Reference() {
    static const ReferenceCalendar reference = [] {
        ReferenceCalendar loaded;
        std::ifstream file(std::string(VELORIN_SOURCE_DIR) + "/tests/birthchart/CalendarReference.txt");
        std::string line;
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string kind, first;
            fields >> kind >> first;
            if (kind == "day") {
                std::string pillar;
                fields >> pillar;
                loaded.firstDay = DayNumber(first);
                loaded.firstDayPillar = CyclePair::Named(pillar)->Index();
            } else if (kind == "hour") {
                std::vector<std::string>& pillars = loaded.hourPillarsByDayStem[first];
                // Reads pillar names to the end of the line and appends them to any list already
                // held for that stem.
                for (std::string pillar; fields >> pillar;) pillars.push_back(pillar);
            } else if (kind == "month") {
                ReferenceMonth month{DayNumber(first), {}};
                // Only 1 marks a leap month; any other number means an ordinary month.
                int leap = 0;
                fields >> month.date.year >> month.date.month >> leap;
                month.date.day = 1;
                month.date.leap = leap == 1;
                loaded.months.push_back(month);
            } else if (kind == "term") {
                std::string time, name;
                fields >> time >> name;
                // The time is HH:MM:SS at fixed positions 0, 3 and 6: 13:05:42 on day d gives
                // d*86400 + 46800 + 300 + 42.
                ReferenceTerm term{DayNumber(first) * kSecondsPerDay + std::stoi(time.substr(0, 2)) * kSecondsPerHour +
                                       std::stoi(time.substr(3, 2)) * 60 + std::stoi(time.substr(6, 2)),
                                   {},
                                   {}};
                fields >> term.yearPillar >> term.monthPillar;
                loaded.monthlyTerms.push_back(term);
            }
        }
        // The end is fixed rather than read from the fixture, so the tests run through 2150-12-31.
        loaded.endDay = DayNumber("2151-01-01");
        return loaded;
    }();
    return reference;
}

// The names of the four pillars.
struct PillarNames {
    std::string year, month, day, hour;
    friend bool operator==(const PillarNames&, const PillarNames&) = default;
};

// What the reference says of a whole hour (seconds since day 0).
struct Expected {
    PillarNames pillars;
    LunarDate date;
};

// Derives every expected value from a few fixture rows instead of one row per hour: the lunar date
// from the month in force, the day pillar by counting days, the hour pillar from the stem table,
// and the year and month pillars from the term in force.
Expected ExpectedAt(long long second) {
    const ReferenceCalendar& reference = Reference();
    const long long day = FloorDivide(second, kSecondsPerDay);
    // For second = d*86400 + 82800 this gives day d and hour 23.
    const int hour = static_cast<int>((second - day * kSecondsPerDay) / kSecondsPerHour);
    Expected expected;
    // upper_bound finds the first month that starts after the day, and stepping back one gives the
    // month in force; the fixture's first month must therefore start on or before firstDay.
    const auto month = std::upper_bound(reference.months.begin(), reference.months.end(), day,
                                        [](long long d, const ReferenceMonth& m) { return d < m.firstDay; }) -
                       1;
    expected.date = month->date;
    expected.date.day = static_cast<int>(day - month->firstDay) + 1;
    const CyclePair dayPillar =
        CyclePair::AfterSteps(reference.firstDayPillar - 1 + (day - reference.firstDay) + (hour >= 23 ? 1 : 0));
    expected.pillars.day = dayPillar.Name();
    expected.pillars.hour = reference.hourPillarsByDayStem.at(
        text::First(expected.pillars.day))[static_cast<std::size_t>((hour + 1) / 2 % 12)];
    // The last term at or before the second; a term at exactly that second already counts.
    const auto term = std::upper_bound(reference.monthlyTerms.begin(), reference.monthlyTerms.end(), second,
                                       [](long long s, const ReferenceTerm& t) { return s < t.second; }) -
                      1;
    expected.pillars.year = term->yearPillar;
    expected.pillars.month = term->monthPillar;
    return expected;
}

// Compares our calendar with the reference at a whole hour; returns a
// description of the disagreement, or empty.
std::string DisagreementAt(long long second, const Expected& expected) {
    const DateTime moment = DateTime::FromDays(static_cast<double>(second) / kSecondsPerDay).value();
    const std::optional<FourPillars> ours = FourPillarsOf(moment);
    const std::optional<LunarDate> ourDate = LunarDateOf(moment);
    const PillarNames pillars =
        ours ? PillarNames{ours->year.Name(), ours->month.Name(), ours->day.Name(), ours->hour.Name()} : PillarNames{};
    const LunarDate date = ourDate.value_or(LunarDate{});
    const bool agrees = ours && ourDate && pillars == expected.pillars && date == expected.date;
    if (agrees) return {};
    const DateTimeParts parts = moment.Parts();
    std::ostringstream message;
    message << parts.year << '-' << parts.month << '-' << parts.day << ' ' << parts.hour << ":00 ours " << pillars.year
            << ' ' << pillars.month << ' ' << pillars.day << ' ' << pillars.hour << ' ' << date.year << '/'
            << (date.leap ? "leap " : "") << date.month << '/' << date.day << ", reference " << expected.pillars.year
            << ' ' << expected.pillars.month << ' ' << expected.pillars.day << ' ' << expected.pillars.hour << ' '
            << expected.date.year << '/' << (expected.date.leap ? "leap " : "") << expected.date.month << '/'
            << expected.date.day;
    return message.str();
}

// Whole hours within a minute of a reference term moment: there a term
// computed a few seconds off may fall on the other side of the hour.
std::set<long long> HoursNearTerms() {
    std::set<long long> hours;
    for (const ReferenceTerm& term : Reference().monthlyTerms) {
        // Adding half an hour before flooring rounds to the nearest hour: a term at 13:59:30 goes
        // to 14:00, 30 seconds away, and that hour is listed.
        const long long nearestHour = FloorDivide(term.second + kSecondsPerHour / 2, kSecondsPerHour) * kSecondsPerHour;
        // A term 61 seconds from its nearest hour leaves that hour to be checked like any other.
        if (std::abs(term.second - nearestHour) <= 60) hours.insert(nearestHour);
    }
    return hours;
}

bool InRange(long long second) {
    // Half-open: the first second of endDay already falls outside.
    return second >= Reference().firstDay * kSecondsPerDay && second < Reference().endDay * kSecondsPerDay;
}

void ExpectNoDisagreements(const std::vector<std::string>& disagreements) {
    EXPECT_EQ(disagreements.size(), 0u);
    // The count check gives the total, and only the first 20 messages are printed, so a broken
    // calendar does not flood the output.
    for (std::size_t i = 0; i < std::min<std::size_t>(disagreements.size(), 20); ++i) ADD_FAILURE() << disagreements[i];
}

TEST(CalendarReference, FixtureCoversTheRange) {
    const ReferenceCalendar& reference = Reference();
    EXPECT_EQ(reference.firstDay, DayNumber("1850-01-01"));
    EXPECT_EQ(reference.hourPillarsByDayStem.size(), 10u);
    // 12 a year and the 大雪 of 1849, in force on the first day.
    EXPECT_EQ(reference.monthlyTerms.size(), 301u * 12 + 1);
    ASSERT_FALSE(reference.monthlyTerms.empty());
    // Every tested second needs a term in force and a month in force for ExpectedAt, so both lists
    // must begin before the first day.
    EXPECT_LT(reference.monthlyTerms.front().second, reference.firstDay * kSecondsPerDay);
    ASSERT_FALSE(reference.months.empty());
    EXPECT_LE(reference.months.front().firstDay, reference.firstDay);
}

TEST(CalendarReference, AgreesOnEveryDayAtMidnightNoonEveningAndAt23) {
    const std::set<long long> nearTerms = HoursNearTerms();
    std::vector<std::string> disagreements;
    for (long long day = Reference().firstDay; day < Reference().endDay; ++day) {
        // 22 and 23 fall either side of the day pillar's turn at 23:00, and 0 falls at the start
        // of the calendar day.
        for (int hour : {0, 11, 12, 22, 23}) {
            const long long second = day * kSecondsPerDay + hour * kSecondsPerHour;
            // Hours near a term are left to the next test, which only counts their disagreements.
            if (nearTerms.count(second) != 0) continue;
            std::string disagreement = DisagreementAt(second, ExpectedAt(second));
            if (!disagreement.empty()) disagreements.push_back(disagreement);
        }
    }
    ExpectNoDisagreements(disagreements);
}

TEST(CalendarReference, AgreesOnTheHoursEitherSideOfEveryMonthlyTerm) {
    const std::set<long long> nearTerms = HoursNearTerms();
    std::vector<std::string> disagreements;
    int nearTermDisagreements = 0;
    for (const ReferenceTerm& term : Reference().monthlyTerms) {
        // The second before the term, floored to the hour. For a term at exactly 14:00:00 this
        // gives 13:00, so the pair checked is 13:00 and 14:00: the last whole hour before the term
        // and the first at or after it.
        const long long hourBefore = FloorDivide(term.second - 1, kSecondsPerHour) * kSecondsPerHour;
        for (long long second : {hourBefore, hourBefore + kSecondsPerHour}) {
            // The hours around the 1849 term, and any past the end of 2150, lie outside the tested
            // days and are skipped.
            if (!InRange(second)) continue;
            std::string disagreement = DisagreementAt(second, ExpectedAt(second));
            if (disagreement.empty()) continue;
            // Within a minute of a term our calendar may fall on the other side, so these
            // disagreements are counted and printed but do not fail the test.
            if (nearTerms.count(second) != 0) {
                ++nearTermDisagreements;
            } else {
                disagreements.push_back(disagreement);
            }
        }
    }
    ExpectNoDisagreements(disagreements);
    std::cout << "whole hours within a minute of a reference term: " << nearTerms.size()
              << "; of them our calendar puts on the other side of the term: " << nearTermDisagreements << '\n';
    // Both counts also go into the test's recorded properties, next to the line printed above.
    RecordProperty("HoursNearTerms", static_cast<int>(nearTerms.size()));
    RecordProperty("NearTermDisagreements", nearTermDisagreements);
}

}  // namespace
}  // namespace velorin
