/*
 * Checks the command reference for every command in kCommands. The first two tests require help
 * texts in Chinese, where the only ASCII words are allowed ones. The third requires the generated
 * manual page and bash completion to name each command and each option its help lists. OptionNames
 * pulls option names out of a help text, and RoffOption spells them as the roff page does, so one
 * help run per command drives both searches. The tests share nothing beyond the constant command
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace {

// The option names ("--surname") a help text lists.
std::set<std::string> OptionNames(const std::string& help) {
    // An option counts only at the start of the text or after whitespace or a comma, so dashes
    // inside a word are not taken. Group 2 holds the option without that leading character, e.g.
    // "x, --pdf FILE" yields "--pdf".
    static const std::regex kOption(R"((^|[\s,])(--[a-z][a-z0-9-]*))");
    // A set, so an option named twice in one help text is checked once.
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), kOption); it != std::sregex_iterator(); ++it)
        names.insert((*it)[2]);
    return names;
}

// Spells an option as the manual page writes it, each hyphen escaped for roff: "--pdf" becomes
// "\-\-pdf".
std::string RoffOption(const std::string& name) {
    std::string escaped;
    for (char c : name) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

// Every command, with each subcommand of favourites.
const std::vector<std::string> kCommands = {"generate", "rank",     "evaluate",         "score",
                                            "char",     "chart",    "number81",         "starsign",
                                            "sources",  "favourites add", "favourites list", "favourites remove",
                                            "favourites export"};

// The root help must carry the Chinese headings, and evaluate's help its Chinese descriptions. The
// English headings, and a bare "surname" ending a line, must not appear.
TEST(CommandReference, HelpIsChineseWithAsciiOptionNames) {
    const CliResult root = RunCli("--help");
    EXPECT_EQ(root.exitCode, 0);
    for (const char* expected : {"用法", "命令", "显示帮助并退出", "显示版本并退出", "退出状态"})
        EXPECT_NE(root.out.find(expected), std::string::npos) << expected << "\n" << root.out;
    const CliResult evaluate = RunCli("evaluate --help");
    EXPECT_EQ(evaluate.exitCode, 0);
    for (const char* expected : {"姓名评测", "用法", "选项", "--surname", "姓氏", "--pdf FILE", "（必填）"})
        EXPECT_NE(evaluate.out.find(expected), std::string::npos) << expected << "\n" << evaluate.out;
    for (const char* english : {"Usage", "Options", "REQUIRED", "Print this help", "surname\n"})
        EXPECT_EQ(evaluate.out.find(english), std::string::npos) << english << "\n" << evaluate.out;
}

// Every command's help reads in Chinese: its only ASCII words are option
// names, placeholders of values, command names, the names of the pools and
// of the library files.
TEST(CommandReference, EveryCommandsHelpHasNoEnglishWords) {
    static const std::regex kWord(R"(--?[a-z][a-z0-9-]*|[0-9]*[A-Za-z][A-Za-z0-9]*)");
    const std::set<std::string> allowed = {
        "Velorin", "velorin", "TEXT",  "INT",      "UINT",    "FILE",     "MOMENT", "MONTH", "DAY", "N",
        "KEY",     "YYYY",    "MM",    "DDTHH",    "JSON",    "CSV",      "PDF",    "HTML",  "zm",  "zw",
        "fne",     "library", "curated", "classics", "favourites"};
    // kCommands holds only the favourites subcommands, so the root help ("" gives " --help") and
    // the favourites group's own help are added here.
    std::vector<std::string> helps = kCommands;
    helps.push_back("");
    helps.push_back("favourites");
    for (const std::string& command : helps) {
        const CliResult help = RunCli(command + " --help");
        ASSERT_EQ(help.exitCode, 0) << command;
        for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), kWord); it != std::sregex_iterator();
             ++it) {
            const std::string word = it->str();
            // A word is a command name when it equals an entry or is the last word of one, so
            // "remove" passes through "favourites remove". "favourites" itself matches neither and
            // relies on the allowed set.
            const bool commandName = std::find_if(kCommands.begin(), kCommands.end(), [&](const std::string& c) {
                                         return c == word || c.ends_with(" " + word);
                                     }) != kCommands.end();
            const bool dateOrOption = word[0] == '-' || (word[0] >= '0' && word[0] <= '9');  // 2016-05-05T05
            EXPECT_TRUE(dateOrOption || commandName || allowed.contains(word)) << command << ": " << word;
        }
    }
}

// The manual page and the completion are written from the tables the help
// shows: an option a command gains is in both without another edit.
TEST(CommandReference, ManualPageAndCompletionHoldEveryCommandAndOption) {
    // Both outputs are produced once and then searched for every command.
    const CliResult page = RunCli("--manual-page-commands");
    const CliResult completion = RunCli("--bash-completion");
    ASSERT_EQ(page.exitCode, 0);
    ASSERT_EQ(completion.exitCode, 0);
    for (const std::string& command : kCommands) {
        const CliResult help = RunCli(command + " --help");
        ASSERT_EQ(help.exitCode, 0) << command;
        // Each command needs a .SS subsection titled with its full name, and a completion entry
        // keyed "velorin-cli <command>".
        EXPECT_NE(page.out.find(".SS \"" + command + "\""), std::string::npos) << command;
        EXPECT_NE(completion.out.find("[\"velorin-cli " + command + "\"]="), std::string::npos) << command;
        const std::set<std::string> options = OptionNames(help.out);
        // An empty option set would let the loop below pass without checking anything.
        EXPECT_FALSE(options.empty()) << command;
        for (const std::string& option : options) {
            if (option == "--help") continue;
            // Options appear in bold in the page, e.g. \fB\-\-pdf\fR for --pdf.
            EXPECT_NE(page.out.find("\\fB" + RoffOption(option) + "\\fR"), std::string::npos) << command << " " << option;
            EXPECT_NE(completion.out.find(" " + option), std::string::npos) << command << " " << option;
        }
    }
    // Options that take a file complete file names.
    const std::size_t start = completion.out.find("file_options=\"");
    ASSERT_NE(start, std::string::npos);
    // Only the file_options line is searched, from its start to the next newline, so an option
    // named elsewhere in the script cannot satisfy this check.
    const std::string fileOptions = completion.out.substr(start, completion.out.find('\n', start) - start);
    for (const char* option : {" --pdf ", " --html ", " --csv ", " --db ", " --library "})
        EXPECT_NE(fileOptions.find(option), std::string::npos) << option << "\n" << fileOptions;
    // --surname takes text, so it must not be among the options that complete file names.
    EXPECT_EQ(fileOptions.find(" --surname "), std::string::npos);
}

}  // namespace
