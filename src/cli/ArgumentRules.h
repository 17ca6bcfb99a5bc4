#pragma once
// What velorin-cli checks at its edge, once for every command, before a
// command sees its arguments.
#include <CLI/CLI.hpp>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velorin::cli {

// The message for arguments that are not UTF-8 text.
inline constexpr std::string_view kInvalidTextMessage = "输入的文字编码无效";

bool ArgumentsAreUtf8(int argc, const char* const* argv);

// Numbers are read as decimal digits only ("010" is 10, never octal;
// negative seeds and seeds beyond 64 bits are refused), a text option
// does not take a following option as its value (score --surname --given 伟),
// and a file option is not empty.
void ApplyArgumentRules(CLI::App& app);

// The largest number an option of a command takes (they are read into `int`).
inline constexpr long long kLargestInt = std::numeric_limits<int>::max();

// A whole number from `low` to `high`, refused in Chinese like the other
// rules ("应为 1 到 3 之间的整数：0").
CLI::Validator WholeNumberIn(long long low, long long high = kLargestInt);

// One of `choices`, refused in Chinese ("应为 男 或 女：中"); the help lists
// them ("TEXT:{男,女}").
CLI::Validator OneOf(const std::vector<std::string>& choices);

// A word where a command or subcommand should be named ("velorin-cli
// favourites bogus") and none is, with the command it should belong to.
struct UnknownCommandName {
    const CLI::App* within;
    std::string name;
};
std::optional<UnknownCommandName> UnknownCommand(const CLI::App& app, int argc, const char* const* argv);

// Flushes standard output; false when some of it could not be written.
bool OutputWritten();

}  // namespace velorin::cli
