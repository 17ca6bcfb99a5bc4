#include "cli/CommandLine.h"

#include <iostream>
#include <regex>
#include <string>

#include "cli/ArgumentRules.h"
#include "cli/CommandReference.h"
#include "cli/CommandRegistry.h"

namespace velorin::cli {

std::vector<CommandInstaller>& Commands() {
    static std::vector<CommandInstaller> commands;
    return commands;
}

namespace {

// The parser's messages, which it writes in English, as the user reads them.
std::string InChinese(const std::string& message) {
    struct Wording {
        std::regex english;
        const char* chinese;
    };
    static const Wording kWordings[] = {
        {std::regex("A subcommand is required"), "缺少命令"},
        {std::regex("(.+): [0-9]+ required \\S+ missing"), "$1：缺少取值"},
        {std::regex("(.+) is required"), "缺少 $1"},
        {std::regex("(.+) requires (.+)"), "$1 须与 $2 一起给出"},
        {std::regex("(.+) excludes (.+)"), "$1 不能与 $2 一起给出"},
        {std::regex("The following arguments? (?:was|were) not expected: (.*)"), "多余的参数：$1"},
        {std::regex("Could not convert: (.+) = (.*)"), "$1：无法识别的取值：$2"},
        {std::regex("(.+): Should be true/false or a number"), "$1：应为 true 或 false"},
        {std::regex("(.+): too many inputs for a flag"), "$1：开关只能给一次"},
    };
    for (const Wording& wording : kWordings) {
        if (std::regex_match(message, wording.english))
            return std::regex_replace(message, wording.english, wording.chinese);
    }
    return message;
}

}  // namespace

std::unique_ptr<CLI::App> MakeApplication(int& exitCode) {
    auto app = std::make_unique<CLI::App>("Velorin 宝宝取名与姓名评测（命令行）", "velorin-cli");
    UseChineseHelp(*app);
    app->set_version_flag("--version", std::string("velorin-cli ") + VELORIN_VERSION, "显示版本并退出");
    app->require_subcommand(1);
    app->footer(
        "每个命令的选项：velorin-cli 命令 --help\n"
        "退出状态：0 成功；1 输入有误或文件无法读写（原因写在标准错误）；2 命令行无法识别");
    for (const auto& install : Commands()) install(*app, exitCode);
    ApplyArgumentRules(*app);
    PutCommandsInChineseGroup(*app);
    return app;
}

int RunApplication(CLI::App& app, const int& exitCode, int argc, const char* const* argv) {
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
        std::cerr << "velorin-cli: " << InChinese(error.what()) << '\n' << app.help();
        return 2;
    }
    return exitCode;
}

}  // namespace velorin::cli
