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

QtMessageHandler passedOn = nullptr;

// Without XDG_RUNTIME_DIR (a login over ssh, a job started by cron) Qt warns
// that it makes a runtime folder of its own. The command line keeps nothing
// there, so that warning is not passed on; every other message is.
void PassOnAllButRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (passedOn) passedOn(type, context, message);
}

void QuietRuntimeFolderWarning() {
    static bool quiet = false;
    if (quiet) return;
    passedOn = qInstallMessageHandler(PassOnAllButRuntimeFolderWarning);
    quiet = true;
}

}  // namespace

std::unique_ptr<QCoreApplication> StartQtCore() {
    QuietRuntimeFolderWarning();
    auto application = std::make_unique<QCoreApplication>(argumentCount, arguments);
    UseProgramIdentity();
    return application;
}

std::unique_ptr<QCoreApplication> StartQtGui() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietRuntimeFolderWarning();
    auto application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    UseProgramIdentity();
    printout::MapSongFont();
    return application;
}

}  // namespace velorin::cli
