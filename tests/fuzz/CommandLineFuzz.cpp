// velorin-cli's arguments, one a line, read the way the program reads them:
// the rules every argument meets, the commands' own checks and the messages
// of what is refused. The commands that only print run; those that write
// files or the favourites store, or read a whole library, stop once their
// arguments are read. Any arguments must end in an exit code of 0, 1 or 2,
// never in an exception or a crash, and a refused value is told in Chinese,
// not in the parser's English.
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

// The parser's own words for a value it could not take.
bool TellsAValueInEnglish(std::string_view told) {
    for (std::string_view words :
         {"Could not convert", "not in range", "not in {", "not an allowed value", "Should be true/false"}) {
        if (told.find(words) != std::string_view::npos) return true;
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
    fuzz::Expect(!TellsAValueInEnglish(told.str()));
    return 0;
}
