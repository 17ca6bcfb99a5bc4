#include "cli/QtRuntime.h"

#include <QGuiApplication>

#include "favourites/ProgramIdentity.h"
#include "printout/SongFont.h"

namespace velorin::cli {

namespace {

// Qt keeps references to the arguments for the application's lifetime.
int argumentCount = 1;
char programName[] = "velorin-cli";
char* arguments[] = {programName, nullptr};

}  // namespace

std::unique_ptr<QCoreApplication> StartQtCore() {
    auto application = std::make_unique<QCoreApplication>(argumentCount, arguments);
    UseProgramIdentity();
    return application;
}

std::unique_ptr<QCoreApplication> StartQtGui() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    UseProgramIdentity();
    printout::MapSongFont();
    return application;
}

}  // namespace velorin::cli
