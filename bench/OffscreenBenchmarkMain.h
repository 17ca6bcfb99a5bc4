#pragma once
// The main of a benchmark that draws windows: Qt's offscreen platform, so
// that it runs without a display.
#include <QApplication>

#include "BenchmarkTargets.h"

#define VELORIN_OFFSCREEN_BENCHMARK_MAIN(targets)                  \
    int main(int argc, char** argv) {                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                   \
        QApplication application(argc, argv);                      \
        return velorin::bench::RunBenchmarks(argc, argv, targets); \
    }
