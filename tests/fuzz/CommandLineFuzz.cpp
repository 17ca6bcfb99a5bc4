// velorin-cli's arguments, one a line, read the way the program reads them:
// the argument rules of every command and the messages of what is refused.
// The commands themselves do not run (they would write files); what is
// checked is that any arguments end in an exit code, never in an exception,
// and that a refused number is told in Chinese, not in the parser's English.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "cli/CommandLine.h"

namespace {

void SilenceCommands(CLI::App& app) {
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        command->callback([] {});
        SilenceCommands(*command);
    }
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
    int exitCode = 0;
    const std::unique_ptr<CLI::App> app = cli::MakeApplication(exitCode);
    SilenceCommands(*app);
    const int result = cli::RunApplication(*app, exitCode, static_cast<int>(argv.size()), argv.data());
    std::cerr.rdbuf(err);
    std::cout.rdbuf(out);

    fuzz::Expect(result == 0 || result == 1 || result == 2);
    fuzz::Expect(told.str().find("not in range") == std::string::npos);
    return 0;
}
