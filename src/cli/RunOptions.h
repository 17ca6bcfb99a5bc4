#pragma once
// The options that `generate` and `rank` share: the inputs of the 宝宝取名
// page, fixed for the whole command.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "cli/BirthOption.h"
#include "generation/GenerationRun.h"

namespace velorin::cli {

struct RunOptions {
    std::string surname;
    std::string sex = "男";
    int count = 2;
    std::optional<std::string> fixed;
    int position = 1;
    std::string birth = "2016-05-05T05";
    std::string library;
};

// Adds --surname, --sex, --count (1 to mostCharacters), --fixed, --position,
// --birth and --library.
void AddRunOptions(CLI::App& command, RunOptions& options, int mostCharacters);

// What a click on the start button would read, and what it reads for every
// name, from the options and their parsed birth date.
GenerationRequest RequestOf(const RunOptions& options, const BirthOption& birth);
NameSettings SettingsOf(const RunOptions& options, const BirthOption& birth);

}  // namespace velorin::cli
