// velorin-cli: the program's core on the command line.
#include <iostream>
#include <new>

#include "cli/ArgumentRules.h"
#include "cli/CommandReference.h"
#include "cli/CommandRegistry.h"

namespace velorin::cli {

std::vector<CommandInstaller>& Commands() {
    static std::vector<CommandInstaller> commands;
    return commands;
}

namespace {

int Run(int argc, char** argv) {
    CLI::App app{"Velorin 宝宝取名与姓名评测（命令行）", "velorin-cli"};
    UseChineseHelp(app);
    app.set_version_flag("--version", std::string("velorin-cli ") + VELORIN_VERSION, "显示版本并退出");
    app.require_subcommand(1);
    app.footer(
        "每个命令的选项：velorin-cli 命令 --help\n"
        "退出状态：0 成功；1 输入有误或文件无法读写（原因写在标准错误）；2 命令行无法识别");
    int exitCode = 0;
    for (const auto& install : Commands()) install(app, exitCode);
    ApplyArgumentRules(app);
    PutCommandsInChineseGroup(app);
    if (argc == 2 && argv[1] == kManualPageArgument) {
        std::cout << ManualPageCommands(app);
        return 0;
    }
    if (argc == 2 && argv[1] == kBashCompletionArgument) {
        std::cout << BashCompletion(app);
        return 0;
    }
    if (!ArgumentsAreUtf8(argc, argv)) {
        std::cerr << kInvalidTextMessage << '\n';
        return 1;
    }
    if (const std::optional<std::string> unknown = UnknownCommand(app, argc, argv)) {
        std::cerr << "velorin-cli: 没有命令 " << *unknown << '\n' << app.help();
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "velorin-cli: " << error.what() << '\n' << app.help();
        return 2;
    }
    return exitCode;
}

}  // namespace
}  // namespace velorin::cli

int main(int argc, char** argv) {
    int exitCode = 0;
    try {
        exitCode = velorin::cli::Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "内存不足\n";
        exitCode = 1;
    }
    // A result that did not reach its reader is a failure, whatever the command said.
    if (!velorin::cli::OutputWritten()) {
        std::cerr << "velorin-cli: 输出写入失败\n";
        return 1;
    }
    return exitCode;
}
