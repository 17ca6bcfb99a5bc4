// velorin-cli rank --surname 张 [--sex 男|女] [--count 1|2]
//   [--fixed 德 --position 1|2] [--birth YYYY-MM-DDTHH[:MM]] [--top 100]
//   [--spread K] [--library FILE] [--pool library|curated|classics [--book 诗经]] [--json]
// Every name the pool can make, scored as a generation run scores it, best
// first: each library entry alone or every ordered pair of entries, or every
// name of the lexicon or of a line of the classics that fits. Prints the best
// as "张浩然[86分]", or one JSON object.
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/ArgumentRules.h"
#include "cli/BirthOption.h"
#include "cli/CommandRegistry.h"
#include "cli/JsonOutput.h"
#include "cli/RunOptions.h"
#include "evaluation/BirthChartLines.h"
#include "generation/NameRanking.h"
#include "generation/StartRefusalText.h"

namespace velorin::cli {
namespace {

struct RankOptions : RunOptions {
    int top = 100;
    std::optional<int> spread;
    bool json = false;
};

int Rank(const RankOptions& options) {
    if (const std::string problem = RunOptionsProblem(options); !problem.empty()) {
        std::cerr << problem << '\n';
        return 2;  // options that do not go together, like CLI11's own refusals
    }
    const BirthDateReading birth = ReadBirthDate(options.birth);
    if (!birth.date) {
        std::cerr << birth.message << '\n';
        return 1;
    }
    const NameSettings settings = SettingsOf(options);
    const GenerationStart start = StartGeneration(RequestOf(options, *birth.date), settings);
    if (start.refusal) {
        std::cerr << StartRefusalText(*start.refusal) << '\n';
        return 1;
    }
    const std::optional<std::size_t> names = RankedNameCount(start.run, settings);
    if (!names) {
        std::cerr << kTooManyToRankMessage << '\n';
        return 1;
    }
    std::optional<std::size_t> spread;
    if (options.spread) spread = static_cast<std::size_t>(*options.spread);
    const std::vector<RankedName> ranked =
        RankNames(start.run, settings, static_cast<std::size_t>(options.top), spread);
    if (!options.json) {
        for (const RankedName& name : ranked)
            std::cout << NameCandidateText(name.origin.FullName(), name.score) << '\n';
        return 0;
    }
    nlohmann::json listed = nlohmann::json::array();
    for (const RankedName& name : ranked) {
        nlohmann::json row = {{"name", name.origin.FullName()},
                              {"given", name.origin.givenName},
                              {"score", name.score},
                              {"base", name.base}};
        AddMeaning(row, name.origin.givenName, name.origin.child);
        AddTakenSource(row, name.origin);
        listed.push_back(std::move(row));
    }
    PrintJsonLine({{"names", std::move(listed)}, {"ranked", *names}, {"lacking", LackingText(start.run.lacking)}});
    return 0;
}

const CommandRegistration kRank([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<RankOptions>();
    CLI::App* command =
        app.add_subcommand("rank", "全部排名：字库、精选名字或典籍名句能组成的每个名字，按分数从高到低");
    AddRunOptions(*command, *options, 2);
    command->add_option("--top", options->top, "列出的名字数，从最高分起")
        ->check(WholeNumberIn(1))
        ->capture_default_str();
    command->add_option("--spread", options->spread, "同一个名字用字最多出现在几个名字里")
        ->check(WholeNumberIn(1));
    command->add_flag("--json", options->json, "输出一个 JSON 对象");
    command->callback([options, &exitCode] { exitCode = Rank(*options); });
});

}  // namespace
}  // namespace velorin::cli
