/*
 * Binds --fixed and --position to a FixedOption, then checks them against the given name after
 * parsing. ReadFixedOption does four things in order: it trims the character, refuses it through
 * FixedCharacterProblem, clamps the position to the name's length, and requires that exact
 * character at that place.
 */
#include "cli/FixedOption.h"

#include <algorithm>
#include <vector>

#include "cli/ArgumentRules.h"
#include "lookups/NameInput.h"
#include "text/Utf8Text.h"

namespace velorin::cli {

void AddFixedOption(CLI::App& command, FixedOption& option) {
    CLI::Option* fixed = command.add_option("--fixed", option.character, "名字中的辈分字");
    command.add_option("--position", option.position, "辈分字在名字中的位置")
        ->check(WholeNumberIn(1, 3))
        ->needs(fixed);
}

FixedReading ReadFixedOption(const FixedOption& option, std::string_view givenName) {
    if (!option.character) return {};
    const std::string character = text::TrimBlanks(*option.character);
    if (const std::string_view problem = FixedCharacterProblem(character); !problem.empty())
        return {std::nullopt, std::string(problem)};
    const std::vector<std::string> characters = text::Characters(givenName);
    // Given 浩然 with --position 3, the position clamps to 2 and 然 must match. With an empty name
    // the bound is max(1, 0) = 1, and characters.empty() is tested before the index is used.
    const int position = std::clamp(option.position, 1, std::max(1, static_cast<int>(characters.size())));
    if (characters.empty() || characters[static_cast<std::size_t>(position - 1)] != character) {
        return {std::nullopt, "辈分字“" + character + "”不是名字的第" + std::to_string(position) + "个字"};
    }
    return {FixedCharacter{character, position}, {}};
}

}  // namespace velorin::cli
