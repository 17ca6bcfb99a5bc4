#include "cli/ArgumentRules.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>

#include "cli/CommandRegistry.h"
#include "text/IntegerText.h"
#include "text/Utf8Text.h"

namespace velorin::cli {

namespace {

constexpr long long kSmallestInt = std::numeric_limits<int>::min();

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

// An empty file name names no file: "--pdf ''" is refused, not taken as
// "no PDF".
CLI::Validator NotEmpty() {
    return CLI::Validator([](std::string& value) -> std::string { return value.empty() ? "文件名不能为空" : ""; }, "");
}

// Rewrites the number in plain decimal for CLI11, which would otherwise
// read "010" as octal and "-1" as the largest unsigned number. A signed
// value that is no number it can read is left to the range checks that
// follow, which refuse it in the option's own words.
CLI::Validator DecimalOnly(bool isUnsigned) {
    return CLI::Validator(
        [isUnsigned](std::string& value) -> std::string {
            if (isUnsigned) {
                const std::optional<std::uint64_t> number = text::UnsignedDecimalNumber(value);
                if (!number) return "应为 0 到 18446744073709551615 之间的十进制整数：" + value;
                value = std::to_string(*number);
            } else if (const std::optional<std::int64_t> number = text::DecimalNumber(value)) {
                value = std::to_string(*number);
            }
            return {};
        },
        "");
}

}  // namespace

CLI::Validator WholeNumberIn(long long low, long long high) {
    return CLI::Validator(
        [low, high](std::string& value) -> std::string {
            const std::optional<std::int64_t> number = text::DecimalNumber(value);
            if (number && *number >= low && *number <= high) return {};
            return "应为 " + text::IntegerText(low) + " 到 " + text::IntegerText(high) + " 之间的整数：" + value;
        },
        "");
}

CLI::Validator OneOf(const std::vector<std::string>& choices) {
    std::string allowed, listed;
    for (const std::string& choice : choices) {
        allowed += (allowed.empty() ? "" : " 或 ") + choice;
        listed += (listed.empty() ? "" : ",") + choice;
    }
    return CLI::Validator(
        [choices, allowed](std::string& value) -> std::string {
            if (std::find(choices.begin(), choices.end(), value) != choices.end()) return {};
            return "应为 " + allowed + "：" + value;
        },
        "{" + listed + "}");
}

bool ArgumentsAreUtf8(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (!text::IsValidUtf8(argv[i])) return false;
    }
    return true;
}

void ApplyArgumentRules(CLI::App& app) {
    // Every command, and the commands within one (favourites add, list …).
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        ApplyArgumentRules(*command);
        for (CLI::Option* option : command->get_options()) {
            const std::string type = option->get_type_name();
            if (type.starts_with("UINT")) {
                option->transform(DecimalOnly(true));
            } else if (type.starts_with("INT")) {
                // Every signed number option of the commands is an `int`:
                // checked after the option's own range, where CLI11 would
                // refuse a larger number in English.
                option->transform(DecimalOnly(false));
                option->check(WholeNumberIn(kSmallestInt, kLargestInt));
            } else if (type == kFileTypeName) {
                option->check(NotEmpty());
                option->check(NotAnOption());
            } else if (type.starts_with("TEXT") && !option->get_positional()) {
                option->check(NotAnOption());
            }
        }
    }
}

std::optional<UnknownCommandName> UnknownCommand(const CLI::App& app, int argc, const char* const* argv) {
    const CLI::App* within = &app;
    for (int i = 1; i < argc && argv[i][0] != '-'; ++i) {
        const std::vector<const CLI::App*> commands = within->get_subcommands([](const CLI::App*) { return true; });
        // A word after a command without subcommands is its argument.
        if (commands.empty()) return std::nullopt;
        const auto named = std::find_if(commands.begin(), commands.end(),
                                        [&](const CLI::App* command) { return command->check_name(argv[i]); });
        if (named == commands.end()) return UnknownCommandName{within, argv[i]};
        within = *named;
    }
    return std::nullopt;
}

bool OutputWritten() {
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    return std::cout.good() && flushed && !std::ferror(stdout);
}

}  // namespace velorin::cli
