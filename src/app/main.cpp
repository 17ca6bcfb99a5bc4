#include <QApplication>

#include <cstdio>

#include "app/ApplicationIdentity.h"
#include "app/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/QtTranslations.h"
#include "ui/SharedState.h"
#include "ui/SystemDesktop.h"

// The state every window shares lives here, from start-up until the main
// window closes and the program ends.
int main(int argc, char** argv) {
    if (const std::optional<std::string> answer = velorin::app::AnswerWithoutWindow(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QApplication application(argc, argv);
    velorin::app::NameApplication();
    velorin::ui::LoadQtTranslations(application);
    velorin::ui::SharedState state;
    velorin::ui::SystemDesktop desktop;
    velorin::ui::MainWindow window(state, desktop);
    window.show();
    return application.exec();
}
