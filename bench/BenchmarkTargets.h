#pragma once
// The closing lines of a benchmark: each target with its figure from this
// run, as a ratio. Costs are CPU time per item (per iteration where a
// benchmark counts no items), taken from the runs just reported, so both
// sides of a ratio were measured in the same process at the same load. With
// --benchmark_repetitions the median of the repetitions counts.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velorin::bench {

// `fast` must be at least `times` × as fast as `slow`.
struct SpeedTarget {
    std::string fast, slow;
    double times;
};

// One item of `benchmark` must cost at most `milliseconds` of CPU time.
struct CostTarget {
    std::string benchmark;
    double milliseconds;
};

// A ratio that `benchmark` measures within itself, as its counter `counter`
// (CPU time of one side against the other, taken in turn), must be at most `most`.
struct RatioTarget {
    std::string benchmark, counter;
    double most;
};

// One item of `benchmark` must cost at most `times` × one of `base` plus
// `plusMilliseconds` of CPU time: a fixed cost beside one that grows with the work.
struct BudgetTarget {
    std::string benchmark, base;
    double times, plusMilliseconds;
};

struct Targets {
    std::vector<SpeedTarget> speeds;
    std::vector<CostTarget> costs;
};

// Reports as the console does and keeps each benchmark's CPU seconds per item
// and counters, the median of its repetitions (--benchmark_repetitions).
class CostCollector : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that saved figures read plainly.
    CostCollector() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            const auto items = run.counters.find("items_per_second");
            const double seconds = items != run.counters.end() && items->second.value > 0
                                       ? 1.0 / items->second.value
                                       : run.cpu_accumulated_time / static_cast<double>(run.iterations);
            Keep(secondsPerItem_, run.benchmark_name(), seconds);
            for (const auto& [name, counter] : run.counters) Keep(counters_, {run.benchmark_name(), name}, counter.value);
        }
    }

    // Nothing when the benchmark did not run or has no such counter.
    const double* Counter(const std::string& benchmark, const std::string& counter) const {
        const auto found = counters_.find({benchmark, counter});
        return found == counters_.end() ? nullptr : &found->second.median;
    }

    // Nothing when the benchmark did not run (filtered out or failed).
    const double* SecondsPerItem(const std::string& name) const {
        const auto found = secondsPerItem_.find(name);
        return found == secondsPerItem_.end() ? nullptr : &found->second.median;
    }

private:
    // Every repetition's value, and their median (the upper one of an even count).
    struct Values {
        std::vector<double> all;
        double median = 0;
    };

    template <typename Key>
    static void Keep(std::map<Key, Values>& kept, const Key& key, double value) {
        Values& values = kept[key];
        values.all.push_back(value);
        std::vector<double> sorted = values.all;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
        values.median = sorted[sorted.size() / 2];
    }

    std::map<std::string, Values> secondsPerItem_;
    std::map<std::pair<std::string, std::string>, Values> counters_;
};

inline void PrintTargets(const CostCollector& costs, const Targets& targets,
                         const std::vector<RatioTarget>& ratios = {}, const std::vector<BudgetTarget>& budgets = {}) {
    std::printf("\nTargets (CPU time, ratios within this run):\n");
    for (const SpeedTarget& target : targets.speeds) {
        const double* fast = costs.SecondsPerItem(target.fast);
        const double* slow = costs.SecondsPerItem(target.slow);
        if (fast == nullptr || slow == nullptr) continue;
        const double ratio = *slow / *fast;
        std::printf("  %s is %.1fx as fast as %s (target >= %.0fx): %s\n", target.fast.c_str(), ratio,
                    target.slow.c_str(), target.times, ratio >= target.times ? "met" : "NOT MET");
    }
    for (const CostTarget& target : targets.costs) {
        const double* seconds = costs.SecondsPerItem(target.benchmark);
        if (seconds == nullptr) continue;
        const double milliseconds = *seconds * 1e3;
        std::printf("  %s costs %.4f ms = %.3fx its budget of %g ms: %s\n", target.benchmark.c_str(), milliseconds,
                    milliseconds / target.milliseconds, target.milliseconds,
                    milliseconds <= target.milliseconds ? "met" : "NOT MET");
    }
    for (const RatioTarget& target : ratios) {
        const double* ratio = costs.Counter(target.benchmark, target.counter);
        if (ratio == nullptr) continue;
        std::printf("  %s %s is %.2fx (target <= %gx): %s\n", target.benchmark.c_str(), target.counter.c_str(), *ratio,
                    target.most, *ratio <= target.most ? "met" : "NOT MET");
    }
    for (const BudgetTarget& target : budgets) {
        const double* seconds = costs.SecondsPerItem(target.benchmark);
        const double* base = costs.SecondsPerItem(target.base);
        if (seconds == nullptr || base == nullptr) continue;
        const double milliseconds = *seconds * 1e3;
        const double budget = target.times * *base * 1e3 + target.plusMilliseconds;
        std::printf("  %s costs %.2f ms = %.2fx %s (%.2f ms); budget %gx + %g ms = %.2f ms: %s\n",
                    target.benchmark.c_str(), milliseconds, *seconds / *base, target.base.c_str(), *base * 1e3,
                    target.times, target.plusMilliseconds, budget, milliseconds <= budget ? "met" : "NOT MET");
    }
}

// Runs the registered benchmarks, then prints the targets.
inline int RunBenchmarks(int argc, char** argv, const Targets& targets, const std::vector<RatioTarget>& ratios = {},
                         const std::vector<BudgetTarget>& budgets = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CostCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintTargets(collector, targets, ratios, budgets);
    benchmark::Shutdown();
    return 0;
}

}  // namespace velorin::bench
