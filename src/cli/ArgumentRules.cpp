#include "cli/ArgumentRules.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cli/CommandRegistry.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin::cli {

namespace {

// "--given", "-x": an option name. "-5" is a negative number.
bool LooksLikeOption(std::string_view value) {
    return value.size() > 1 && value[0] == '-' && (value[1] < '0' || value[1] > '9');
}

CLI::Validator NotAnOption() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            return LooksLikeOption(value) ? "缺少取值（" + value + " 是选项）" : std::string();
        },
        "");
}

// Rewrites the number in plain decimal for CLI11, which would otherwise
// read "010" as octal and "-1" as the largest unsigned number.
CLI::Validator DecimalOnly(bool isUnsigned) {
    return CLI::Validator(
        [isUnsigned](std::string& value) -> std::string {
            std::optional<std::string> plain;
            if (isUnsigned) {
                if (const auto number = text::UnsignedDecimalNumber(value)) plain = std::to_string(*number);
            } else {
                if (const auto number = text::DecimalNumber(value)) plain = std::to_string(*number);
            }
            if (!plain) {
                return isUnsigned ? "应为 0 到 18446744073709551615 之间的十进制整数：" + value
                                  : "应为十进制整数：" + value;
            }
            value = *plain;
            return {};
        },
        "");
}

}  // namespace

CLI::Validator WholeNumberIn(long long low, std::optional<long long> high) {
    return CLI::Validator(
        [low, high](std::string& value) -> std::string {
            const std::optional<std::int64_t> number = text::DecimalNumber(value);
            if (number && *number >= low && (!high || *number <= *high)) return {};
            const std::string range = high ? text::IntegerText(low) + " 到 " + text::IntegerText(*high) + " 之间的整数"
                                            : "不小于 " + text::IntegerText(low) + " 的整数";
            return "应为 " + range + "：" + value;
        },
        "");
}

CLI::Validator OneOf(std::vector<std::string> choices) {
    std::string listed, braced;
    for (const std::string& choice : choices) {
        listed += (listed.empty() ? "" : " 或 ") + choice;
        braced += (braced.empty() ? "" : ",") + choice;
    }
    return CLI::Validator(
        [choices = std::move(choices), listed](std::string& value) -> std::string {
            return std::ranges::find(choices, value) != choices.end() ? std::string() : "应为 " + listed + "：" + value;
        },
        "{" + braced + "}");
}

// CLI11 words its reasons in English, one fixed sentence per kind of error
// (told apart by its exit code: the name of some is the command's); each is
// said again in Chinese with the names and values it holds.
std::string ParseErrorMessage(const CLI::ParseError& error) {
    using enum CLI::ExitCodes;
    const auto kind = static_cast<CLI::ExitCodes>(error.get_exit_code());
    const std::string_view message = error.what();
    const auto before = [message](std::string_view marker) { return std::string(message.substr(0, message.find(marker))); };
    const auto after = [message](std::string_view marker) {
        const std::size_t at = message.find(marker);
        return at == std::string_view::npos ? std::string() : std::string(message.substr(at + marker.size()));
    };
    const auto has = [message](std::string_view part) { return message.find(part) != std::string_view::npos; };
    if (kind == ValidationError) return std::string(message);  // the checks above write Chinese
    if (kind == ExtrasError) return "多余的参数：" + after(": ");
    if (kind == RequiredError && message.ends_with(" is required")) {
        const std::string missing = before(" is required");
        return missing == "A subcommand" ? std::string("缺少命令") : "缺少 " + missing;
    }
    if (kind == ArgumentMismatch && message.ends_with(" missing")) return before(": ") + " 缺少取值";
    if (kind == ArgumentMismatch && has(": At Most 1 required")) return before(": ") + " 只能给一次";
    if (kind == ArgumentMismatch && has(" disallowed flag override")) return before(" was given") + " 不带取值";
    if (kind == ConversionError && message.starts_with("Could not convert: ") && has(" = ")) {
        const std::string option = after("Could not convert: ");
        return option.substr(0, option.find(" = ")) + " 的取值无法识别：" + after(" = ");
    }
    if (kind == ConversionError && (has(" for a flag") || has("Should be true/false"))) return before(": ") + " 不带取值";
    if (kind == RequiresError) return before(" requires ") + " 须与 " + after(" requires ") + " 一起用";
    if (kind == ExcludesError) return before(" excludes ") + " 不能与 " + after(" excludes ") + " 同时用";
    return "命令行无法识别：" + std::string(message);
}

bool ArgumentsAreUtf8(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (!text::IsValidUtf8(argv[i])) return false;
    }
    return true;
}

void ApplyArgumentRules(CLI::App& app) {
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        for (CLI::Option* option : command->get_options()) {
            const std::string type = option->get_type_name();
            if (type.starts_with("UINT")) {
                option->transform(DecimalOnly(true));
            } else if (type.starts_with("INT")) {
                option->transform(DecimalOnly(false));
            } else if ((type.starts_with("TEXT") || type == kFileTypeName) && !option->get_positional()) {
                option->check(NotAnOption());
            }
        }
    }
}

std::optional<std::string> UnknownCommand(const CLI::App& app, int argc, const char* const* argv) {
    if (argc < 2 || argv[1][0] == '-') return std::nullopt;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (command->check_name(argv[1])) return std::nullopt;
    }
    return argv[1];
}

bool OutputWritten() {
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    return std::cout.good() && flushed && !std::ferror(stdout);
}

}  // namespace velorin::cli
