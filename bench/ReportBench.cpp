// How fast a name's evaluation report is built and written out as coloured
// lines in the core, and how long the
// rich edit box takes to show one (a millisecond each at most), and what the
// first report of a process costs with whatever it loads on first use.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTextEdit>

#include "NameSamples.h"
#include "OffscreenBenchmarkMain.h"
#include "evaluation/ReportLines.h"
#include "ui/ColouredText.h"

namespace velorin {
namespace {

// Names of one to three given characters on birthdays spread over the
// calendar's range, so that the lookups and the chart vary between builds.
std::vector<NameOrigin> SampleRequests() {
    std::vector<std::string> characters = CommonCharacters(41);
    std::vector<NameOrigin> requests;
    for (std::size_t i = 0; i < 200; ++i) {
        NameOrigin request;
        request.surname = kSurnames[i % kSurnames.size()];
        for (std::size_t k = 0; k <= i % 3; ++k) request.givenName += characters[(i * 7 + k * 13) % characters.size()];
        request.givenCount = static_cast<int>(i % 3) + 1;
        request.birthDate = {1902 + static_cast<int>(i * 37 % 140), 1 + static_cast<int>(i % 12),
                             1 + static_cast<int>(i * 11 % 28), static_cast<int>(i % 24), 0};
        requests.push_back(std::move(request));
    }
    return requests;
}

// Registered first, so that no other report came before it; its name is
// written out, so that nothing the report uses was touched to make it.
void BM_FirstReport(benchmark::State& state) {
    NameOrigin request;
    request.surname = "张";
    request.givenName = "浩然";
    request.givenCount = 2;
    request.birthDate = {2020, 6, 1, 10, 0};
    for (auto _ : state) benchmark::DoNotOptimize(ReportLinesOf(request));
}
BENCHMARK(BM_FirstReport)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

void BM_BuildReport(benchmark::State& state) {
    const std::vector<NameOrigin> requests = SampleRequests();
    ReportLinesOf(requests.front());  // what the first report loads is loaded before the timing
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReportLinesOf(requests[next]));
        next = (next + 1) % requests.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);

// Replacing the box's content by a full report and painting it.
template <typename Show>
void ShowReports(benchmark::State& state, Show show) {
    const std::vector<NameOrigin> requests = SampleRequests();
    std::vector<std::vector<ColouredLine>> reports;
    for (std::size_t i = 0; i < 10; ++i) reports.push_back(ReportLinesOf(requests[i]));
    QTextEdit box;
    box.resize(680, 424);
    box.show();
    std::size_t next = 0;
    for (auto _ : state) {
        show(&box, reports[next]);
        box.viewport()->repaint();
        next = (next + 1) % reports.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ShowReport(benchmark::State& state) { ShowReports(state, ui::ShowColouredLines); }
BENCHMARK(BM_ShowReport)->Unit(benchmark::kMillisecond);

// The same report appended line by line, each line an edit of its own that
// the box lays out again: what showing it in one edit saves.
void BM_ShowReportLineByLine(benchmark::State& state) {
    ShowReports(state, [](QTextEdit* box, const std::vector<ColouredLine>& lines) {
        box->clear();
        for (const ColouredLine& line : lines) ui::AppendColouredText(box, line.text, line.colour);
    });
}
BENCHMARK(BM_ShowReportLineByLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velorin

VELORIN_OFFSCREEN_BENCHMARK_MAIN((velorin::bench::Targets{
    .speeds = {{"BM_ShowReport", "BM_ShowReportLineByLine", 1}},
    .costs = {{"BM_BuildReport", 1.0}, {"BM_ShowReport", 1.0}},
}))
