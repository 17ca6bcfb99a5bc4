#include "cli/RunOptions.h"

#include "cli/ArgumentRules.h"
#include "platform/System.h"

namespace velorin::cli {

void AddRunOptions(CLI::App& command, RunOptions& options, int mostCharacters) {
    command.add_option("--surname", options.surname, "surname")->required();
    command.add_option("--sex", options.sex, "男 (boys' library) or 女 (girls' library)")
        ->check(CLI::IsMember({"男", "女"}))
        ->capture_default_str();
    command.add_option("--count", options.count, "given-name characters")
        ->check(CLI::Range(1, mostCharacters))
        ->capture_default_str();
    CLI::Option* fixed = command.add_option("--fixed", options.fixed, "fixed character (辈分字) of every name");
    command.add_option("--position", options.position, "position of the fixed character")
        ->check(CLI::Range(1, mostCharacters))
        ->needs(fixed)
        ->capture_default_str();
    command.add_option("--birth", options.birth, "birth date and hour YYYY-MM-DDTHH (hour 0 when left out)")
        ->capture_default_str();
    command.add_option("--library", options.library, "character library file instead of zm.fne / zw.fne")
        ->type_name(kFileType);
}

GenerationRequest RequestOf(const RunOptions& options, const BirthDate& birthDate) {
    GenerationRequest request;
    request.surname = options.surname;
    request.sex = options.sex;
    request.fixedCharacterTicked = options.fixed.has_value();
    request.fixedCharacter = options.fixed.value_or("");
    request.birthDate = birthDate;
    request.libraryFolders = DataFolders();
    request.libraryFile = options.library;
    return request;
}

NameSettings SettingsOf(const RunOptions& options) {
    NameSettings settings;
    settings.givenCount = options.count;
    settings.fixedCharacterTicked = options.fixed.has_value();
    settings.fixedPosition = options.position;
    return settings;
}

}  // namespace velorin::cli
