#pragma once
// What velorin-cli checks at its edge, once for every command, before a
// command sees its arguments.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace velorin::cli {

// The message for arguments that are not UTF-8 text.
inline constexpr std::string_view kInvalidTextMessage = "输入的文字编码无效";

bool ArgumentsAreUtf8(int argc, const char* const* argv);

// Numbers are read as decimal digits only ("010" is 10, never octal;
// negative seeds and seeds beyond 64 bits are refused), and a text option
// does not take a following option as its value (score --surname --given 伟).
void ApplyArgumentRules(CLI::App& app);

// A whole number from `low` to `high`, refused in Chinese like the other
// rules ("应为 1 到 3 之间的整数：0"); with no `high`, any number from `low` up.
CLI::Validator WholeNumberIn(long long low, std::optional<long long> high = std::nullopt);

// One of the given words, refused in Chinese ("应为 男 或 女：猫").
CLI::Validator OneOf(std::vector<std::string> choices);

// The reason a command line was refused, in Chinese, naming the option or
// argument at fault ("--surname 缺少取值", "多余的参数：--foo").
std::string ParseErrorMessage(const CLI::ParseError& error);

// The first argument when it should name a command but names none.
std::optional<std::string> UnknownCommand(const CLI::App& app, int argc, const char* const* argv);

// Flushes standard output; false when some of it could not be written.
bool OutputWritten();

}  // namespace velorin::cli
