#pragma once
// --fixed and --position of the commands that take a name as made: the fixed
// character (辈分字) a name was composed around and its place, so that every
// command reproduces the score a list showed for it.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "numerology/NameOrigin.h"

namespace velorin::cli {

struct FixedOption {
    std::optional<std::string> character;
    int position = 1;
};

// Adds --fixed and --position (1 to 3, only with --fixed).
void AddFixedOption(CLI::App& command, FixedOption& option);

// The fixed character of a given name as the options name it, a position
// beyond the name meaning its last place, as a run composes it; or the
// message that says what is wrong: an empty --fixed, or a given name that
// does not carry the character there.
struct FixedReading {
    std::optional<FixedCharacter> fixed;
    std::string message;  // empty when the options hold
};
FixedReading ReadFixedOption(const FixedOption& option, std::string_view givenName);

}  // namespace velorin::cli
