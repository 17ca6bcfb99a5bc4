/*
 * Builds the velorin-cli parser from the registered commands and runs it, turning every outcome
 * into an exit code. MakeApplication installs each CommandInstaller that command files add to
 * Commands(), then applies the argument rules and the Chinese groups, so both reach every
 * installed option. RunApplication handles the manual-page and completion arguments, non-UTF-8
 * text and unknown command words itself, and otherwise parses. Parser errors are turned into
 * Chinese through kWordings, and kept in English when no wording fits.
 */
#include "cli/CommandLine.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ArgumentRules.h"
#include "cli/CommandReference.h"
#include "cli/CommandRegistry.h"

namespace velorin::cli {

// A function-local static, so registrations made by other files' static initialisers find the
// vector already built, whatever order the files are initialised in.
std::vector<CommandInstaller>& Commands() {
    static std::vector<CommandInstaller> commands;
    return commands;
}

namespace {

// The parser's messages, which it writes in English, as the user reads
// them. "{1}" and "{2}" stand for the option names or values in a message.
struct Wording {
    std::string_view english, chinese;
};
// Tried in order and the first match wins. For example, "--n: At Most 1 required but received 2"
// fits both "At Most" patterns, so the one with the literal 1 must come first.
constexpr Wording kWordings[] = {
    {"A subcommand is required", "缺少命令"},
    {"{1}: {2} missing", "{1}：缺少取值"},
    {"{1} is required", "缺少 {1}"},
    {"{1} requires {2}", "{1} 须与 {2} 一起给出"},
    {"{1} excludes {2}", "{1} 不能与 {2} 一起给出"},
    {"Could not convert: {1} = {2}", "{1}：无法识别的取值：{2}"},
    {"{1}: Should be true/false or a number", "{1}：应为 true 或 false"},
    {"{1}: too many inputs for a flag", "{1}：开关只能给一次"},
    {"{1}: At Most 1 required but received {2}", "{1}：只能给一次（给了 {2} 次）"},
    {"{1}: At Most {2} required but received {3}", "{1}：最多给 {2} 个取值（给了 {3} 个）"},
    {"{1}: At least {2} required but received {3}", "{1}：至少要给 {2} 个取值（给了 {3} 个）"},
    {"The value {1} is not an allowed value for {2}", "{2}：无法识别的取值：{1}"},
};

// What `message` holds in the places of the pattern's "{1}" and "{2}" when
// it reads as the pattern: something in each place, each literal between
// found first, the last literal ending the message.
std::optional<std::vector<std::string_view>> Match(std::string_view pattern, std::string_view message) {
    // Every place is taken to be three characters long, so only single-digit places work.
    constexpr std::size_t kPlaceSize = 3;  // "{1}"
    std::vector<std::string_view> literals;
    // Cuts the pattern at each "{". For example, "{1}: {2} missing" gives the literals "", ": "
    // and " missing".
    for (std::size_t place; (place = pattern.find('{')) != std::string_view::npos;
         pattern.remove_prefix(place + kPlaceSize))
        literals.push_back(pattern.substr(0, place));
    literals.push_back(pattern);
    // A pattern with no places must equal the message exactly, and then holds nothing.
    if (literals.size() == 1) return message == pattern ? std::optional(std::vector<std::string_view>()) : std::nullopt;
    if (!message.starts_with(literals.front())) return std::nullopt;
    std::vector<std::string_view> held;
    std::size_t at = literals.front().size();
    for (std::size_t i = 1; i < literals.size(); ++i) {
        std::size_t found = std::string_view::npos;
        // Searching from at + 1 makes every place hold at least one character. Inner literals are
        // matched at their first occurrence, and the last literal must end the message.
        if (i + 1 < literals.size())
            found = message.find(literals[i], at + 1);
        else if (message.ends_with(literals[i]))
            found = message.size() - literals[i].size();
        // Trace "--seed: 5 missing" against "{1}: {2} missing". at starts at 0. ": " is found at
        // 6, so place 1 holds "--seed" and at becomes 8. " missing" ends the message at 9, so
        // place 2 holds "5".
        if (found == std::string_view::npos || found <= at) return std::nullopt;
        held.push_back(message.substr(at, found - at));
        at = found + literals[i].size();
    }
    return held;
}

std::string InChinese(const std::string& message) {
    for (const Wording& wording : kWordings) {
        const std::optional<std::vector<std::string_view>> held = Match(wording.english, message);
        if (!held) continue;
        std::string chinese(wording.chinese);
        for (std::size_t i = 0; i < held->size(); ++i) {
            // Places are filled by number, so a wording can reorder them. For example, the
            // allowed-value wording puts the option ({2}) before the value ({1}).
            const std::string place = "{" + std::to_string(i + 1) + "}";
            if (const std::size_t at = chinese.find(place); at != std::string::npos)
                chinese.replace(at, place.size(), (*held)[i]);
        }
        return chinese;
    }
    return message;
}

// What the parser refused, in Chinese.
std::string Refusal(const CLI::App& app, const CLI::ParseError& error) {
    // By type: an ExtrasError's name is the command's.
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        // The parser's own message lists them last first.
        std::string extras;
        // remaining(true) also collects the unused arguments of the subcommands, in the order
        // given.
        for (const std::string& extra : app.remaining(true)) extras += (extras.empty() ? "" : " ") + extra;
        return "多余的参数：" + extras;
    }
    std::string message = error.what();
    if (!dynamic_cast<const CLI::ValidationError*>(&error)) return InChinese(message);
    // The argument rules refuse in Chinese already, after the option's name
    // and the parser's ": ".
    if (const std::size_t colon = message.find(": "); colon != std::string::npos) message.replace(colon, 2, "：");
    return message;
}

}  // namespace

// The version text joins VELORIN_VERSION to a std::string, so the macro must be a string literal
// supplied to the build.
std::unique_ptr<CLI::App> MakeApplication(int& exitCode) {
    auto app = std::make_unique<CLI::App>("Velorin 宝宝取名与姓名评测（命令行）", "velorin-cli");
    UseChineseHelp(*app);
    app->set_version_flag("--version", std::string("velorin-cli ") + VELORIN_VERSION, "显示版本并退出");
    // Exactly one command is required, so a bare velorin-cli fails parsing with "A subcommand is
    // required", shown as 缺少命令.
    app->require_subcommand(1);
    app->footer(
        "每个命令的选项：velorin-cli 命令 --help\n"
        "退出状态：0 成功；1 输入有误或文件无法读写（原因写在标准错误）；2 命令行无法识别");
    // ApplyArgumentRules walks the subcommands that exist when it is called, so it must come after
    // the installs. An option added later would not get the rules.
    for (const auto& install : Commands()) install(*app, exitCode);
    ApplyArgumentRules(*app);
    PutCommandsInChineseGroup(*app);
    return app;
}

int RunApplication(CLI::App& app, const int& exitCode, int argc, const char* const* argv) {
    // Answered before any other check, and only when it is the sole argument. Next to anything
    // else, these words go to the parser like any other word.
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
    // Checked before parsing, so an unknown word is reported with the help of the command it was
    // looked for under, not as a parser extra. The exit code is 2, the same as a parse error.
    if (const std::optional<UnknownCommandName> unknown = UnknownCommand(app, argc, argv)) {
        const std::string within = unknown->within == &app ? "" : CommandPath(*unknown->within) + " ";
        std::cerr << "velorin-cli: 没有命令 " << within << unknown->name << '\n' << HelpOf(*unknown->within);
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
        std::cerr << "velorin-cli: " << Refusal(app, error) << '\n' << app.help();
        return 2;
    }
    // Whatever the callback of the command run during parse set. A command with no callback leaves
    // the caller's initial value.
    return exitCode;
}

}  // namespace velorin::cli
