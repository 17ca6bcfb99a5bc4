#include "birthchart/Calendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "birthchart/LunarMonths.h"
#include "birthchart/SolarTerms.h"
#include "numerology/BirthDate.h"

namespace velorin {

namespace {

constexpr long long kSecondsPerDay = 86400;

// A moment as a whole day and hour.
struct DayAndHour {
    long long day;  // days since 1899-12-30
    int hour;
    double days;  // the moment itself, for comparing with term moments
};

// Moments carry hours and minutes; rounding to the second removes the
// floating-point noise of minute / 1440.
DayAndHour AsDayAndHour(const DateTime& moment) {
    // Rounded half away from zero without a library call (charts are made by
    // the million); a moment beyond any calendar, or not a number, becomes
    // one long before the range.
    constexpr double kFarSeconds = 1e15;
    double scaled = moment.Days() * kSecondsPerDay;
    if (!(scaled > -kFarSeconds && scaled < kFarSeconds)) scaled = -kFarSeconds;
    const auto seconds = static_cast<long long>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
    const long long day = (seconds >= 0 ? seconds : seconds - kSecondsPerDay + 1) / kSecondsPerDay;
    return {day, static_cast<int>((seconds - day * kSecondsPerDay) / 3600),
            static_cast<double>(seconds) / kSecondsPerDay};
}

long long DayNumber(int year, int month, int day) {
    return std::llround(DateTime::FromParts(year, month, day, 0).Days());
}

// The calendar covers every day of the birth years.
bool InRange(const DayAndHour& moment) {
    static const long long kFirstDay = DayNumber(kFirstBirthYear, 1, 1);
    static const long long kEndDay = DayNumber(kLastBirthYear + 1, 1, 1);
    return moment.day >= kFirstDay && moment.day < kEndDay;
}

// 1899-12-30 was a 壬申 day (cycle step 8 from 甲子).
constexpr long long kCycleStepOfDay0 = 8;
// The 小寒 of 1900 began the 丁丑 month (step 13) of the 己亥 year, and the
// months advance twelve steps a year.
constexpr int kCycleStepOfFirstTermMonth = 13 + 12 * (kFirstTermYear - 1900);
// 1984, and every 60th year before and after it, is a 甲子 year.
constexpr int kCycleStartYear = 1984;

// Number of the monthly term (0 = 小寒 of kFirstTermYear) in force at a moment.
// Index of the last of `count` ascending entries (`at(i)`, about `spacing`
// apart from `at(0)` on) that is at or before `value`; -1 when none is. The
// spacing gives a guess a step or two away, and stepping settles it, so a
// chart costs no search.
template <typename At>
std::ptrdiff_t LastAtOrBefore(std::ptrdiff_t count, double value, double spacing, At at) {
    const double guess = std::clamp((value - at(0)) / spacing, -1.0, static_cast<double>(count - 1));
    auto i = static_cast<std::ptrdiff_t>(guess);
    while (i >= 0 && at(i) > value) --i;
    while (i + 1 < count && at(i + 1) <= value) ++i;
    return i;
}

int MonthlyTermAt(double days) {
    // The monthly terms are the even entries of the term table, a twelfth of
    // a year apart on average.
    constexpr double kDaysPerMonthlyTerm = 365.2422 / 12;
    const std::span<const double> terms = SolarTermMoments();
    const auto monthlyTerms = static_cast<std::ptrdiff_t>(terms.size() / 2);
    return static_cast<int>(LastAtOrBefore(monthlyTerms, days, kDaysPerMonthlyTerm,
                                           [&](std::ptrdiff_t m) { return terms[static_cast<std::size_t>(2 * m)]; }));
}

// The year pillar in force while monthly term `monthlyTerm` is.
CyclePair YearPillarOfTerm(int monthlyTerm) {
    // Twelve monthly terms a year; the year begins at 立春, the second of them
    // (term 1), so 小寒 (term 0) still belongs to the year before.
    constexpr int kMonthlyTerms = kTermsPerYear / 2;
    const int termsSinceFirstSpring = monthlyTerm - 1;
    const int solarYear = kFirstTermYear + (termsSinceFirstSpring + kMonthlyTerms) / kMonthlyTerms - 1;
    return CyclePair::AfterSteps(solarYear - kCycleStartYear);
}

}  // namespace

std::optional<FourPillars> FourPillarsOf(const DateTime& moment) {
    const DayAndHour at = AsDayAndHour(moment);
    if (!InRange(at)) return std::nullopt;
    // From 23:00 the day is already the next one, and so is the 子 period.
    const long long pillarDay = at.hour >= 23 ? at.day + 1 : at.day;
    const CyclePair day = CyclePair::AfterSteps(pillarDay + kCycleStepOfDay0);
    const int branch = (at.hour + 1) / 2 % kBranchCount;
    // The 子 period of a 甲 or 己 day is 甲子, of an 乙 or 庚 day 丙子, and so on.
    const CyclePair hour = CyclePair::AfterSteps(IndexOf(day.Stem()) % 5 * kBranchCount + branch);
    const int monthlyTerm = MonthlyTermAt(at.days);
    const CyclePair month = CyclePair::AfterSteps(monthlyTerm + kCycleStepOfFirstTermMonth);
    return FourPillars{YearPillarOfTerm(monthlyTerm), month, day, hour};
}

std::string_view ZodiacOf(const DateTime& moment) {
    static constexpr std::array<std::string_view, kBranchCount> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                                            "马", "羊", "猴", "鸡", "狗", "猪"};
    const DayAndHour at = AsDayAndHour(moment);
    if (!InRange(at)) return {};
    return kAnimals[static_cast<std::size_t>(IndexOf(YearPillarOfTerm(MonthlyTermAt(at.days)).Branch()))];
}

std::optional<LunarDate> LunarDateOf(const DateTime& moment) {
    const DayAndHour at = AsDayAndHour(moment);
    if (!InRange(at)) return std::nullopt;
    const std::span<const LunarMonth> months = LunarMonths();
    constexpr double kSynodicMonthDays = 29.530588853;
    const std::ptrdiff_t index = LastAtOrBefore(
        static_cast<std::ptrdiff_t>(months.size()), static_cast<double>(at.day), kSynodicMonthDays,
        [&](std::ptrdiff_t m) { return static_cast<double>(months[static_cast<std::size_t>(m)].firstDay); });
    const LunarMonth& month = months[static_cast<std::size_t>(index)];
    return LunarDate{month.year, month.month, static_cast<int>(at.day - month.firstDay) + 1, month.leap};
}

}  // namespace velorin
