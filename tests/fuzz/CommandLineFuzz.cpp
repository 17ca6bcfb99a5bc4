// velorin-cli's arguments, one a line, read the way the program reads them:
// the rules every argument meets, the commands' own checks and the messages
// of what is refused. The commands that only print run; those that write
// files or the favourites store, or read a whole library, stop once their
// arguments are read. Any arguments must end in an exit code of 0, 1 or 2,
// never in an exception or a crash, and what is refused is told in Chinese,
// not in the parser's English.
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "cli/CommandLine.h"

namespace {

// Thrown before a command that would write or read files runs.
struct HeldBack {};

bool OnlyPrints(const CLI::App& command) {
    for (std::string_view name : {"char", "chart", "number81", "score", "sources", "starsign"}) {
        if (command.get_name() == name) return true;
    }
    return command.get_name() == "evaluate" && command.count("--pdf") == 0 && command.count("--html") == 0;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether the first line of what is told holds an English word: a word of
// small letters that is not part of an option's name ("--surname"), not the
// program's name, not a value an option takes and not in the arguments given.
bool TellsInEnglish(std::string_view told, const std::vector<std::string>& arguments) {
    told = told.substr(0, told.find('\n'));
    for (std::size_t at = 0; at < told.size();) {
        if (!IsAsciiLetter(told[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < told.size() &&
               (IsAsciiLetter(told[end]) || told[end] == '-' || (told[end] >= '0' && told[end] <= '9')))
            ++end;
        const std::string_view word = told.substr(at, end - at);
        const bool optionName = at > 0 && told[at - 1] == '-';
        const bool placeholder = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        const bool known = word == "velorin-cli" || word == "library" || word == "curated" || word == "classics" ||
                           word == "true" || word == "false";
        const bool given = std::any_of(arguments.begin(), arguments.end(), [word](const std::string& argument) {
            return argument.find(word) != std::string::npos;
        });
        if (!optionName && !placeholder && !known && !given) return true;
        at = end;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velorin;
    const fuzz::FuzzInput input(data, size);
    std::vector<std::string> arguments{"velorin-cli"};
    for (std::size_t i = 0; i < input.FieldCount(); ++i) arguments.emplace_back(input.Text(i));
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());

    std::ostringstream told, printed;
    std::streambuf* const err = std::cerr.rdbuf(told.rdbuf());
    std::streambuf* const out = std::cout.rdbuf(printed.rdbuf());
    // Declared before the application, whose commands' callbacks refer to it
    // and own the options the parse fills in.
    int commandExitCode = 0;
    const std::unique_ptr<CLI::App> app = cli::MakeApplication(commandExitCode);
    // Runs once every argument is read and checked, before any command.
    app->parse_complete_callback([&app] {
        for (const CLI::App* command : app->get_subcommands()) {
            if (!OnlyPrints(*command)) throw HeldBack{};
        }
    });
    int result = 0;
    try {
        result = cli::RunApplication(*app, commandExitCode, static_cast<int>(argv.size()), argv.data());
    } catch (const HeldBack&) {
    }
    std::cerr.rdbuf(err);
    std::cout.rdbuf(out);

    fuzz::Expect(result == 0 || result == 1 || result == 2);
    fuzz::Expect(!TellsInEnglish(told.str(), arguments));
    return 0;
}
