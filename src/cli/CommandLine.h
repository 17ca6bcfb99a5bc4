#pragma once
// velorin-cli from its arguments to its exit code: the commands, the rules
// every argument meets, and how a wrong argument is told.
#include <CLI/CLI.hpp>

#include <memory>

namespace velorin::cli {

// The application with every command installed, its help in Chinese; a
// command's callback sets `exitCode`, which must outlive the application.
std::unique_ptr<CLI::App> MakeApplication(int& exitCode);

// Reads the arguments into `app`, which runs the command they name: the exit
// code (0 done, 1 an error the command told, 2 arguments it could not read).
// `exitCode` is the one the application was made with.
int RunApplication(CLI::App& app, const int& exitCode, int argc, const char* const* argv);

}  // namespace velorin::cli
