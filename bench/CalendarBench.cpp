// Charts (four pillars and lunar date) per second on the moments of
// CalendarMoments.h in each order, and the cost of the first chart of a
// process (BM_FirstChart, run before any other chart).
// `bench_CalendarBench --first-chart` times only the first chart of this fresh
// process and prints it; bench/calendar_vs_lunar_javascript.sh sets both
// against lunar-javascript.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "BenchmarkTargets.h"
#include "CalendarMoments.h"
#include "birthchart/Calendar.h"

namespace {

using velorin::bench::MomentOrder;

constexpr double kFirstChartBudgetMilliseconds = 1.0;
// After 立春 by 23 minutes: a chart that needs the minutes.
constexpr velorin::DateTimeParts kFirstChartMoment{2024, 2, 4, 16, 50};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Chart(const velorin::DateTimeParts& p) {
    const velorin::DateTime moment = velorin::DateTime::FromParts(p.year, p.month, p.day, p.hour, p.minute);
    benchmark::DoNotOptimize(velorin::FourPillarsOf(moment));
    benchmark::DoNotOptimize(velorin::LunarDateOf(moment));
}

// The first chart of this process, once: whatever the calendar prepares on
// first use is paid here. Registered first, so that no other chart came before.
void BM_FirstChart(benchmark::State& state) {
    for (auto _ : state) Chart(kFirstChartMoment);
}
BENCHMARK(BM_FirstChart)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_Chart(benchmark::State& state, MomentOrder order) {
    const std::vector<velorin::DateTimeParts> moments = velorin::bench::CalendarMoments(order);
    for (auto _ : state) {
        for (const velorin::DateTimeParts& p : moments) Chart(p);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(moments.size()));
}
BENCHMARK_CAPTURE(BM_Chart, scattered, MomentOrder::Scattered)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Chart, date_sorted, MomentOrder::DateSorted)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Chart, consecutive_days, MomentOrder::ConsecutiveDays)->Unit(benchmark::kMillisecond);

// The first chart of a fresh process: whatever the calendar prepares on first
// use is paid here.
int TimeFirstChart() {
    const double before = ProcessCpuSeconds();
    Chart(kFirstChartMoment);
    const double milliseconds = (ProcessCpuSeconds() - before) * 1e3;
    std::printf("first chart: %.4f ms CPU = %.3fx the %g ms budget\n", milliseconds,
                milliseconds / kFirstChartBudgetMilliseconds, kFirstChartBudgetMilliseconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--first-chart") == 0) return TimeFirstChart();
    return velorin::bench::RunBenchmarks(argc, argv,
                                         {.speeds = {}, .costs = {{"BM_FirstChart/iterations:1/repeats:1", kFirstChartBudgetMilliseconds}}});
}
