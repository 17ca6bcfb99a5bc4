#pragma once
// The reference of velorin-cli's commands, written from the same command and
// option tables that read its arguments: an option is described in the manual
// page and completed by the shell as soon as a command adds it.
#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

namespace velorin::cli {

// The arguments that print these instead of running a command; the build
// calls them to write the installed manual page and completion.
inline constexpr std::string_view kManualPageArgument = "--manual-page-commands";
inline constexpr std::string_view kBashCompletionArgument = "--bash-completion";

// The section COMMANDS of the manual page (roff): a subsection per command
// and subcommand with its usage and every option, its value and default.
std::string ManualPageCommands(const CLI::App& app);

// A bash completion script for velorin-cli: commands, options, and file
// names after an option that takes a file.
std::string BashCompletion(const CLI::App& app);

// A command's words after "velorin-cli": "favourites add".
std::string CommandPath(const CLI::App& command);

// The help of one command, or of the application, as its --help prints it.
std::string HelpOf(const CLI::App& command);

// Help in Chinese: labels, option group, the help and version flags. Called
// on the application before any command is added, which inherit it.
void UseChineseHelp(CLI::App& app);

// Lists the commands, and their subcommands, under the heading "命令". Called
// once every command has been added.
void PutCommandsInChineseGroup(CLI::App& app);

}  // namespace velorin::cli
