// A generation run of 5,000 names in the main window on the offscreen
// platform, from the click on the start button to the end of the run and the
// window's drawing of it: the names made a batch at a time, each batch
// appended to the lists' models at once, the progress bar updated and the
// window's pending events handled between batches, the lists drawn a few
// times a second; a new run first clears the previous run's rows, and each
// run here starts with the candidate list emptied too (清空候选名字), as
// otherwise it would grow by every run the benchmark makes. The same run
// through the engine alone, with controls that do nothing with the names,
// shows what the window adds. Both run on the window's first-start inputs
// (张, 男, 2 characters, the default birth date, whose chart lacks no
// element, the shipped libraries) and count the CPU time of the whole
// process. The engine also runs on a birth date whose chart lacks 土, where
// every name's characters are looked up for the lacking element.
//
// The window's first run, with the tables it loads on first use, is shown
// as the counter first_run_ms; the figure is the median of the runs after it.
//
// Measured (Release, 2 cores shared with other builds, load average 8): the
// window's run 6.5 ms of CPU time = 9.8x the engine's 0.66 ms, within the
// target of 3x + 20 ms (22 ms); its first run 28.6 ms. Under this same
// benchmark the former list of one table item per row, drawn after every
// batch, cost 19.6 ms = 29x (load 7).
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

#include "BenchmarkTargets.h"
#include "generation/GenerationRun.h"
#include "generation/StartRefusalText.h"
#include "platform/System.h"
#include "ui/GenerationPage.h"
#include "ui/MainWindow.h"
#include "ui/NameList.h"
#include "ui/SharedState.h"
#include "ui/SystemDesktop.h"

namespace {

// The benchmarks live one folder below the libraries that the build puts
// beside the program.
std::string LibraryDirectory() { return velorin::RunDirectory() + "/.."; }

double ProcessCpuMilliseconds() { return 1e3 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_WindowRun(benchmark::State& state) {
    velorin::ui::SharedState shared;
    shared.libraryFolders = {LibraryDirectory()};
    velorin::ui::SystemDesktop desktop;
    velorin::ui::MainWindow window(shared, desktop);
    window.show();
    QApplication::processEvents();
    auto* start = window.findChild<QPushButton*>("按钮1");
    auto* clearCandidates = window.findChild<QPushButton*>("按钮4");
    auto* page = window.findChild<velorin::ui::GenerationPage*>();
    auto* results = window.findChild<velorin::ui::NameList*>("超级列表框1");
    auto runToTheEnd = [&] {
        QEventLoop untilTheEnd;
        QObject::connect(page, &velorin::ui::GenerationPage::runEnded, &untilTheEnd, &QEventLoop::quit);
        clearCandidates->click();
        start->click();
        if (page->Running()) untilTheEnd.exec();
        // The window draws the lists as the run left them.
        QApplication::processEvents();
    };
    const double beforeFirst = ProcessCpuMilliseconds();
    runToTheEnd();
    state.counters["first_run_ms"] = ProcessCpuMilliseconds() - beforeFirst;
    for (auto _ : state) {
        runToTheEnd();
        benchmark::DoNotOptimize(results->Count());
    }
    state.counters["names"] = results->Count();
}
BENCHMARK(BM_WindowRun)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

class SilentControls final : public velorin::GenerationControls {
public:
    velorin::NameSettings CurrentSettings() override { return {}; }
    void ListName(const velorin::ListedName& name) override { benchmark::DoNotOptimize(name.score); }
    bool StopRequested() override { return false; }
};

void BM_EngineRun(benchmark::State& state, velorin::BirthDate birthDate) {
    velorin::GenerationRequest request;
    request.surname = "张";
    request.sex = velorin::Sex::Boy;
    request.birthDate = birthDate;
    request.libraryFolders = {LibraryDirectory()};
    const velorin::GenerationStart start = velorin::StartGeneration(request, {});
    if (start.refusal) {
        state.SkipWithError(velorin::StartRefusalText(*start.refusal).c_str());
        return;
    }
    SilentControls controls;
    int listed = 0;
    for (auto _ : state) {
        listed = velorin::GenerateNames(start.run, controls).namesListed;
        benchmark::DoNotOptimize(listed);
    }
    state.counters["names"] = listed;
}
// 丙申 壬辰 丁亥 癸卯
BENCHMARK_CAPTURE(BM_EngineRun, lacks_none, velorin::kDefaultBirthDate)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
// 庚子 辛巳 乙亥 辛巳
BENCHMARK_CAPTURE(BM_EngineRun, lacks_earth, velorin::BirthDate{2020, 6, 1, 10, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fresh user folder: the user's remembered inputs neither change the
    // window's run nor are changed by it.
    QTemporaryDir userData;
    qputenv("XDG_CONFIG_HOME", (userData.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (userData.path() + "/data").toUtf8());
    QApplication application(argc, argv);
    return velorin::bench::RunBenchmarks(argc, argv, {.speeds = {}, .costs = {}}, {},
                                         {{"BM_WindowRun/process_time", "BM_EngineRun/lacks_none/process_time", 3, 20}});
}
