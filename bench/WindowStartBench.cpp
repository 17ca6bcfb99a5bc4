// Start-up of the window program to its first paint on the offscreen
// platform, in this fresh process: the same steps as the program's main,
// timed from the process start (CPU time, which also counts loading the
// shared libraries) and from main (wall time). One start per process;
// bench/cold_start.py runs it many times.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "ui/MainWindow.h"
#include "ui/SharedState.h"
#include "ui/SystemDesktop.h"

namespace {

constexpr double kBudgetMilliseconds = 100.0;

double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Ends the event loop once the window has painted for the first time.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the paint that is starting completes first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    velorin::ui::SharedState state;
    velorin::ui::SystemDesktop desktop;
    velorin::ui::MainWindow window(state, desktop);
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    QApplication::exec();
    const double cpu = ProcessCpuMilliseconds();
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("first paint: %.2f ms CPU since process start = %.3fx the %g ms budget; %.2f ms wall since main\n", cpu,
                cpu / kBudgetMilliseconds, kBudgetMilliseconds, wall);
    return 0;
}
