/*
 * Answers the help and version options from the arguments alone, before Qt starts: it returns the
 * text to print for the first such option and nothing for anything else.
 */
#include "app/CommandLine.h"

#include <string_view>

namespace velorin::app {

namespace {

constexpr std::string_view kHelpText =
    "用法：velorin [选项]\n"
    "打开 Velorin 宝宝取名与姓名评测的窗口。\n"
    "\n"
    "选项：\n"
    "  -h, --help     显示帮助并退出\n"
    "  -v, --version  显示版本并退出\n"
    "\n"
    "收藏的名字存在 $XDG_DATA_HOME/velorin/favourites.sqlite（默认在 ~/.local/share/velorin/），\n"
    "窗口的设置存在 $XDG_CONFIG_HOME/velorin/velorin.conf（默认在 ~/.config/velorin/）。\n"
    "命令行程序：velorin-cli --help；手册：man velorin\n";

}  // namespace

std::optional<std::string> AnswerWithoutWindow(int argc, const char* const* argv) {
    // Starts at 1 to skip the program's own name; the loop stops at the first match, so `-v -h`
    // prints only the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") return std::string(kHelpText);
        if (argument == "-v" || argument == "--version") return std::string("velorin ") + VELORIN_VERSION + "\n";
    }
    return std::nullopt;
}

}  // namespace velorin::app
