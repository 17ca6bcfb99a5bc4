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
    std::string birth = BirthOptionText(kDefaultBirthDate);
    std::string library;
    NamePool pool = NamePool::Library;
    std::optional<std::string> book;  // for --pool classics: 诗经 … 宋词 or 全部
};

// Adds --surname, --sex, --count (1 to mostCharacters), --fixed, --position,
// --birth, --library, --pool and --book.
void AddRunOptions(CLI::App& command, RunOptions& options, int mostCharacters);

// "--book 只用于 --pool classics" when a book is given for another pool; empty otherwise.
std::string RunOptionsProblem(const RunOptions& options);

// What a click on the start button would read, from the options and their
// checked birth date, and what it reads for every name.
GenerationRequest RequestOf(const RunOptions& options, const BirthDate& birthDate);
NameSettings SettingsOf(const RunOptions& options);

}  // namespace velorin::cli
