// velorin-cli sources 子衿 [--json]: the lines of the classics a character or
// an ordered pair of characters comes from, best first.
#include <iostream>
#include <memory>
#include <string>

#include "cli/CommandRegistry.h"
#include "cli/JsonOutput.h"
#include "cli/SoundJson.h"
#include "evaluation/ClassicalSources.h"
#include "evaluation/SoundLines.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

// The positional KEY and the --json flag.
struct SourcesOptions {
    std::string key;
    bool json = false;
};

// Accepts one or two characters after trimming, counted by text::Length; "子衿" counts as 2. Any
// other length prints a message and returns 1.
int PrintSources(const SourcesOptions& options) {
    const std::string key = text::TrimBlanks(options.key);
    const std::size_t length = text::Length(key);
    if (length != 1 && length != 2) {
        std::cerr << "请输入一个或两个汉字\n";
        return 1;
    }
    // Finding no sources is not a failure: JSON gives an empty array, text prints a not-found
    // line, and both return 0.
    const std::vector<ClassicalSource> sources = CarriedSourceIndex().SourcesOf(key);
    if (options.json) {
        PrintJsonLine({{"key", key}, {"sources", SourcesJson(sources)}});
        return 0;
    }
    if (sources.empty()) std::cout << "未找到“" << key << "”的出处\n";
    for (const ClassicalSource& source : sources) std::cout << SourceText(source) << '\n';
    return 0;
}

// The shared_ptr keeps the options alive until the callback runs after parsing.
const CommandRegistration kSources([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<SourcesOptions>();
    CLI::App* command = app.add_subcommand("sources", "出处：一个字或两个字在典籍中的出处");
    command->add_option("KEY", options->key, "一个字，或按顺序的两个字")->required();
    command->add_flag("--json", options->json, "输出一个 JSON 对象");
    command->callback([options, &exitCode] { exitCode = PrintSources(*options); });
});

}  // namespace
}  // namespace velorin::cli
