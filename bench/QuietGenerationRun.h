#pragma once
// What the generation benchmarks share: a run's controls that change nothing
// and only count the listed names, and the thread's CPU clock for ratios taken
// within one benchmark.
#include <time.h>

#include "generation/GenerationRun.h"

namespace velorin {

// Default inputs: two drawn characters, no fixed character, candidates from 75.
struct QuietControls : GenerationControls {
    int listed = 0;
    NameSettings CurrentSettings() override { return {}; }
    void ListName(const ListedName&) override { ++listed; }
    bool StopRequested() override { return false; }
    void ProcessPendingEvents(int) override {}
};

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace velorin
