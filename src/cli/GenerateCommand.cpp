// velorin-cli generate --surname 张 [--sex 男|女] [--count 1|2|3]
//   [--fixed 德 --position 1|2|3] [--birth YYYY-MM-DDTHH[:MM]] [--threshold 75]
//   [--names 5000] [--seed N] [--library FILE] [--pool library|curated|classics [--book 诗经]]
//   [--sourced] [--avoid] [--favourable] [--json]
// A generation run with the inputs fixed for its whole length; prints every
// listed name as "张浩然[86分]", or one JSON object (a name of the lexicon
// with its "meaning", a name taken from the classics with its "source").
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
#include "generation/GenerationRun.h"
#include "generation/StartRefusalText.h"

namespace velorin::cli {
namespace {

// RunOptions holds the inputs shared with other run commands and filled by AddRunOptions. These
// fields are generate's own. Without --seed, request.seed stays empty.
struct GenerateOptions : RunOptions {
    int threshold = kDefaultThreshold;
    int names = kNameLimit;
    std::optional<std::uint64_t> seed;
    bool sourced = false;
    bool avoid = false;
    bool favourable = false;
    bool json = false;
};

// The command line's side of a run: nothing changes and nobody stops it.
class FixedControls : public GenerationControls {
public:
    // The settings are copied once and returned unchanged by CurrentSettings, so the run reads the
    // same settings from start to end.
    FixedControls(const NameSettings& settings, bool json) : settings_(settings), json_(json) {}

    NameSettings CurrentSettings() override { return settings_; }
    // In text mode each name is printed as soon as the run lists it. In JSON mode rows are only
    // collected and appear in the single object printed at the end.
    void ListName(const ListedName& name) override {
        if (json_) {
            nlohmann::json row = {{"name", name.origin.FullName()},
                                  {"given", name.origin.givenName},
                                  {"score", name.score},
                                  {"candidate", name.candidate}};
            // These keys are added only when they apply, so a row may lack "meaning", "source" or
            // both.
            AddMeaning(row, name.origin.givenName, name.origin.child);
            AddTakenSource(row, name.origin);
            listed_.push_back(std::move(row));
        } else {
            std::cout << NameCandidateText(name.origin.FullName(), name.score) << '\n';
        }
    }
    // The run is never asked to stop, and with no event loop there is nothing to process.
    bool StopRequested() override { return false; }
    void ProcessPendingEvents(int) override {}

    // A reference is returned so that Generate can move the collected array into its result
    // instead of copying it.
    nlohmann::json& Listed() { return listed_; }

private:
    NameSettings settings_;
    bool json_;
    nlohmann::json listed_ = nlohmann::json::array();
};

// The fallback "" covers a value outside the four enumerators, after the switch.
const char* EndName(GenerationEnd end) {
    switch (end) {
        case GenerationEnd::Limit: return "limit";
        case GenerationEnd::Repeats: return "repeats";
        case GenerationEnd::Stopped: return "stopped";
        case GenerationEnd::OutOfMemory: return "out of memory";
    }
    return "";
}

// Exit codes: 2 for options that conflict, 1 for a bad birth, a refused start or running out of
// memory, 0 otherwise. A run that ends on repeats also exits 0.
int Generate(const GenerateOptions& options) {
    if (const std::string problem = RunOptionsProblem(options); !problem.empty()) {
        std::cerr << problem << '\n';
        return 2;  // options that do not go together, like CLI11's own refusals
    }
    const BirthDateReading birth = ReadBirthDate(options.birth);
    if (!birth.date) {
        std::cerr << birth.message << '\n';
        return 1;
    }
    // The request starts from the shared options and the birth date, then takes generate's own
    // switches.
    GenerationRequest request = RequestOf(options, *birth.date);
    request.seed = options.seed;
    request.nameLimit = options.names;
    request.sourcedOnly = options.sourced;
    request.avoidAmiss = options.avoid;
    request.favourableOnly = options.favourable;
    // These settings go both to StartGeneration and to FixedControls, so the run starts with the
    // same settings it will read later.
    NameSettings settings = SettingsOf(options);
    settings.candidatesTicked = true;
    settings.threshold = options.threshold;
    const GenerationStart start = StartGeneration(request, settings);
    // Skipped lines are reported but do not stop the run; when a refusal follows, both messages
    // are printed.
    if (start.skippedLines > 0) std::cerr << SkippedLinesText(start.skippedLines) << '\n';
    if (start.refusal) {
        std::cerr << StartRefusalText(*start.refusal) << '\n';
        return 1;
    }

    FixedControls controls(settings, options.json);
    const GenerationOutcome outcome = GenerateNames(start.run, controls);
    // Running out of memory exits 1 before any JSON is printed. In text mode the names already
    // printed stay on standard output.
    if (outcome.ended == GenerationEnd::OutOfMemory) {
        std::cerr << EndText(outcome, start.run.pool) << '\n';
        return 1;
    }
    // In JSON mode a repeats ending is told only through "ended". In text mode it goes to standard
    // error, while a limit ending prints nothing more.
    if (options.json) {
        nlohmann::json result = {{"names", std::move(controls.Listed())},
                                 {"tried", outcome.namesMade},
                                 {"ended", EndName(outcome.ended)},
                                 {"lacking", LackingText(start.run.lacking)}};
        // These keys appear only when the run has a day master: two favourable elements and one
        // unfavourable.
        if (const std::optional<DayMaster>& master = start.run.favourableFor) {
            result["favourable"] = {ElementName(master->favourable[0]), ElementName(master->favourable[1])};
            result["unfavourable"] = ElementName(master->unfavourable);
        }
        PrintJsonLine(result);
    } else if (outcome.ended == GenerationEnd::Repeats) {
        std::cerr << EndText(outcome, start.run.pool) << '\n';
    }
    return 0;
}

const CommandRegistration kGenerate([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* command = app.add_subcommand("generate", "宝宝取名：按固定的条件生成一轮名字");
    AddRunOptions(*command, *options, 3);
    command->add_option("--threshold", options->threshold, "名字入选候选的分数线")
        ->capture_default_str();
    // The limit cannot exceed kNameLimit, and kNameLimit is also the default.
    command->add_option("--names", options->names, "最多生成的名字数，不超过窗口一轮的上限")
        ->check(WholeNumberIn(1, kNameLimit))
        ->capture_default_str();
    command->add_option("--seed", options->seed, "随机种子，用来重现同一轮名字");
    command->add_flag("--sourced", options->sourced, "只取有出处的名字：只列出典籍中有出处的名字");
    command->add_flag("--avoid", options->avoid, "避开谐音和多音字：不要与不雅词语谐音的名字，也不要多音字");
    command->add_flag("--favourable", options->favourable,
                      "名字五行合喜用神：名字用字须含喜用神的五行，且不含忌神");
    command->add_flag("--json", options->json, "输出一个 JSON 对象");
    command->callback([options, &exitCode] { exitCode = Generate(*options); });
});

}  // namespace
}  // namespace velorin::cli
