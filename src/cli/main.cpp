// velorin-cli: the program's core on the command line.
#include <iostream>
#include <new>

#include "cli/ArgumentRules.h"
#include "cli/CommandLine.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    int commandExitCode = 0;
    try {
        const std::unique_ptr<CLI::App> app = velorin::cli::MakeApplication(commandExitCode);
        exitCode = velorin::cli::RunApplication(*app, commandExitCode, argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "内存不足\n";
        exitCode = 1;
    }
    // A result that did not reach its reader is a failure, whatever the command said.
    if (!velorin::cli::OutputWritten()) {
        std::cerr << "velorin-cli: 输出写入失败\n";
        return 1;
    }
    return exitCode;
}
