/*
 * Writes reference forms of the command tree: the COMMANDS section of a roff manual page, a bash
 * completion script, and the Chinese labels and groups of CLI11's help. Both generators recurse
 * through the subcommands, skip nameless ones, and list options through OptionsOf, so hidden
 * options and the help flag never appear. CommandPath and HelpOf name a command by its words below
 * the program, for unknown-command messages. UseChineseHelp sets option defaults, which reach only
 * options and subcommands added after it, so it runs before the commands are installed.
 * PutCommandsInChineseGroup runs once they exist.
 */
#include "cli/CommandReference.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/CommandRegistry.h"

namespace velorin::cli {

namespace {

constexpr const char* kOptionGroup = "选项";
constexpr const char* kCommandGroup = "命令";
// The key of the program itself in the completion's tables, whose keys are
// the words of a command (bash allows no empty key).
constexpr const char* kProgram = "velorin-cli";

std::vector<const CLI::App*> CommandsOf(const CLI::App& app) {
    // A subcommand with an empty name is left out of both the manual page and the completion.
    return app.get_subcommands([](const CLI::App* command) { return !command->get_name().empty(); });
}

// The options a user can give, in the order the command added them; the
// help flag is left to the general note.
std::vector<const CLI::Option*> OptionsOf(const CLI::App& command) {
    std::vector<const CLI::Option*> options;
    for (const CLI::Option* option : command.get_options()) {
        // An option in an empty group is hidden from CLI11's help, so it is kept out of the page
        // and the completion as well.
        if (option == command.get_help_ptr() || option->get_group().empty()) continue;
        options.push_back(option);
    }
    return options;
}

// A flag has no value name: "--json", against "--surname TEXT".
bool TakesValue(const CLI::Option& option) { return !option.get_type_name().empty(); }

// Every name of an option: "-h, --help".
std::vector<std::string> NamesOf(const CLI::Option& option) {
    std::vector<std::string> names;
    // Short names come before long ones. For example, "-h,--help" gives "-h" then "--help", so the
    // last name is the long one whenever an option has one.
    for (const std::string& name : option.get_snames()) names.push_back("-" + name);
    for (const std::string& name : option.get_lnames()) names.push_back("--" + name);
    return names;
}

// Text set in roff: a backslash written as such, a hyphen as a hyphen (not a
// dash), and no line beginning with a control character.
std::string Roff(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\') {
            // roff prints \e as a backslash; a bare backslash would start an escape sequence.
            escaped += "\\e";
        } else if (c == '-') {
            // \- keeps a true hyphen, so an option such as --json set in the page can be typed as
            // shown.
            escaped += "\\-";
        } else {
            escaped += c;
        }
    }
    // \& is a zero-width escape, so text starting with "." or "'" is not read as a roff request.
    if (escaped.starts_with('.') || escaped.starts_with('\'')) escaped.insert(0, "\\&");
    return escaped;
}


void WriteOptionItem(std::ostringstream& page, const CLI::Option& option) {
    page << ".TP\n";
    // A positional shows its name in italics. A named option shows each name in bold and, when it
    // takes a value, its type name in italics, as in "--surname TEXT".
    if (option.get_positional()) {
        page << "\\fI" << Roff(option.get_name()) << "\\fR";
    } else {
        const std::vector<std::string> names = NamesOf(option);
        for (std::size_t i = 0; i < names.size(); ++i) page << (i > 0 ? ", " : "") << "\\fB" << Roff(names[i]) << "\\fR";
        if (TakesValue(option)) page << " \\fI" << Roff(option.get_type_name()) << "\\fR";
    }
    page << '\n' << Roff(option.get_description());
    if (option.get_required()) page << "（必填）";
    // A default is shown only when CLI11 holds a non-empty default string for the option.
    if (!option.get_default_str().empty()) page << "（默认 " << Roff(option.get_default_str()) << "）";
    page << '\n';
}

void WriteCommand(std::ostringstream& page, const CLI::App& command) {
    const std::string path = CommandPath(command);
    page << ".SS \"" << Roff(path) << "\"\n";
    // The synopsis line: the program and the command's path in bold, then one usage line per
    // option.
    page << ".B velorin\\-cli " << Roff(path) << '\n';
    for (const CLI::Option* option : OptionsOf(command)) {
        std::string usage = option->get_positional() ? "\\fI" + Roff(option->get_name()) + "\\fR"
                                                     : "\\fB" + Roff(NamesOf(*option).back()) + "\\fR";
        if (!option->get_positional() && TakesValue(*option)) usage += " \\fI" + Roff(option->get_type_name()) + "\\fR";
        page << (option->get_required() ? usage : "[" + usage + "]") << '\n';
    }
    const std::vector<const CLI::App*> subcommands = CommandsOf(command);
    // A command with subcommands ends its synopsis with the word for them. Each subcommand then
    // gets its own section, titled with its full path, after this command's options.
    if (!subcommands.empty()) page << "\\fI子命令\\fR\n";
    page << ".PP\n" << Roff(command.get_description()) << '\n';
    for (const CLI::Option* option : OptionsOf(command)) WriteOptionItem(page, *option);
    for (const CLI::App* subcommand : subcommands) WriteCommand(page, *subcommand);
}

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// Adds the commands and options of a command, under its path, to the
// completion's tables.
void AddCompletionEntries(const CLI::App& command, const std::string& path, std::ostringstream& commands,
                          std::ostringstream& options, std::vector<std::string>& valueOptions,
                          std::vector<std::string>& fileOptions) {
    // --help is added here by hand because OptionsOf leaves it out.
    std::vector<std::string> names{"--help"};
    for (const CLI::Option* option : OptionsOf(command)) {
        // A positional has no name to complete, so it adds nothing to the tables.
        if (option->get_positional()) continue;
        for (const std::string& name : NamesOf(*option)) {
            names.push_back(name);
            if (!TakesValue(*option)) continue;
            // Each name of a value-taking option is recorded, so that the script offers nothing,
            // or files, right after it.
            valueOptions.push_back(name);
            if (option->get_type_name() == kFileTypeName) fileOptions.push_back(name);
        }
    }
    // One entry of a bash associative array: the key is the path, e.g. "velorin-cli chart", and
    // the value is its option names separated by spaces.
    options << "        [\"" << path << "\"]=\"" << Joined(names) << "\"\n";
    std::vector<std::string> subcommandNames;
    for (const CLI::App* subcommand : CommandsOf(command)) subcommandNames.push_back(subcommand->get_name());
    // Only a command with subcommands gets a commands entry. A missing entry is what makes the
    // script offer options instead of commands.
    if (!subcommandNames.empty()) commands << "        [\"" << path << "\"]=\"" << Joined(subcommandNames) << "\"\n";
    for (const CLI::App* subcommand : CommandsOf(command)) {
        // The path grows by one word per level, e.g. "velorin-cli favourites" then "velorin-cli
        // favourites add", matching how the script builds its path.
        AddCompletionEntries(*subcommand, path + " " + subcommand->get_name(), commands, options, valueOptions,
                             fileOptions);
    }
}

// " --a --b ": a list that a pattern *" $word "* searches.
std::string SpacedList(std::vector<std::string> words) {
    // The same name, such as --json, is collected from many commands, so the list is sorted and
    // made unique. The spaces at both ends let the first and last names match *" $word "* too.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return " " + Joined(words) + " ";
}

}  // namespace

std::string ManualPageCommands(const CLI::App& app) {
    std::ostringstream page;
    page << ".SH COMMANDS\n"
            "Every command also takes\n.BR \\-h \", \" \\-\\-help ,\nwhich prints its options in Chinese and exits.\n";
    for (const CLI::App* command : CommandsOf(app)) WriteCommand(page, *command);
    return page.str();
}

std::string BashCompletion(const CLI::App& app) {
    std::ostringstream commands, options;
    std::vector<std::string> valueOptions, fileOptions;
    // The program is the root of the walk, with kProgram as its path. This matches the script,
    // which starts its path at the same word.
    AddCompletionEntries(app, kProgram, commands, options, valueOptions, fileOptions);
    std::ostringstream script;
    // The script walks the words before the cursor and adds each one that names a subcommand of
    // the current path to the path, ignoring the rest. After a file option it completes file
    // names; after any other value option it offers nothing. Otherwise it offers options when the
    // word starts with "-" or the path has no subcommands, and subcommand names in every other
    // case.
    script << "# bash completion for velorin-cli, written from its own option tables\n"
              "_velorin_cli() {\n"
              "    local cur prev words cword\n"
              "    _init_completion || return\n"
              "    local -A commands=(\n"
           << commands.str()
           << "    )\n"
              "    local -A options=(\n"
           << options.str()
           << "    )\n"
              "    local value_options=\""
           << SpacedList(valueOptions)
           << "\" file_options=\"" << SpacedList(fileOptions)
           << "\"\n"
           << "    local path=" << kProgram << " word i\n"
              "    for ((i = 1; i < cword; i++)); do\n"
              "        word=\"${words[i]}\"\n"
              "        if [[ \" ${commands[$path]-} \" == *\" $word \"* ]]; then\n"
              "            path=\"$path $word\"\n"
              "        fi\n"
              "    done\n"
              "    if [[ \"$file_options\" == *\" $prev \"* ]]; then\n"
              "        _filedir\n"
              "        return\n"
              "    fi\n"
              "    [[ \"$value_options\" == *\" $prev \"* ]] && return\n"
              "    if [[ \"$cur\" == -* || -z \"${commands[$path]-}\" ]]; then\n"
              "        COMPREPLY=($(compgen -W \"${options[$path]-}\" -- \"$cur\"))\n"
              "    else\n"
              "        COMPREPLY=($(compgen -W \"${commands[$path]}\" -- \"$cur\"))\n"
              "    fi\n"
              "} &&\n"
              "    complete -F _velorin_cli velorin-cli\n";
    return script.str();
}

std::string CommandPath(const CLI::App& command) {
    std::string path = command.get_name();
    // Stops below the root, so the program name is never included. For example, "add" under
    // "favourites" gives "favourites add", and a top-level command gives just its own name.
    for (const CLI::App* parent = command.get_parent(); parent && parent->get_parent(); parent = parent->get_parent())
        path = parent->get_name() + " " + path;
    return path;
}

std::string HelpOf(const CLI::App& command) {
    const CLI::App* parent = command.get_parent();
    // The root's help needs no prefix.
    if (!parent) return command.help();
    // For "favourites add" the prefix is the root's name followed by "favourites", so the usage
    // line reads as a complete command.
    const CLI::App* root = parent;
    while (root->get_parent()) root = root->get_parent();
    // The words before the command's own name in its usage line.
    return command.help(parent == root ? root->get_name() : root->get_name() + " " + CommandPath(*parent));
}

void UseChineseHelp(CLI::App& app) {
    const std::shared_ptr<CLI::FormatterBase> formatter = app.get_formatter();
    // get_formatter returns the shared formatter, so the headings are replaced in place. Both
    // SUBCOMMAND and SUBCOMMANDS become 命令.
    for (const auto& [label, chinese] : {std::pair{"Usage", "用法"}, {"OPTIONS", "选项"}, {"SUBCOMMAND", "命令"},
                                         {"SUBCOMMANDS", "命令"}, {"Positionals", "参数"}, {"REQUIRED", "（必填）"},
                                         {"Needs", "需要"}, {"Excludes", "不能同时用"}, {"Env", "环境变量"}})
        formatter->label(label, chinese);
    // Options added after this, including those of subcommands created later, are put in the 选项
    // group.
    app.option_defaults()->group(kOptionGroup);
    app.set_help_flag("-h,--help", "显示帮助并退出");
}

void PutCommandsInChineseGroup(CLI::App& app) {
    // Also puts each command's own help flag in 选项, and reaches nested commands by recursion.
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        command->group(kCommandGroup);
        if (CLI::Option* help = command->get_help_ptr()) help->group(kOptionGroup);
        PutCommandsInChineseGroup(*command);
    }
}

}  // namespace velorin::cli
