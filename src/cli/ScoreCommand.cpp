// velorin-cli score --surname 张 --given 浩然 [--birth YYYY-MM-DD[THH[:MM]]]
//   [--lacking "木  火  "] [--fixed 浩 --position 1] [--json]
// The score of a name, the same as in the lists and the report, with its
// grids, points, base score and birth-date term.
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "birthchart/ElementBalance.h"
#include "cli/ArgumentRules.h"
#include "cli/BirthOption.h"
#include "cli/CommandRegistry.h"
#include "cli/FixedOption.h"
#include "cli/JsonOutput.h"
#include "evaluation/BirthChartLines.h"
#include "lookups/NameInput.h"
#include "numerology/NameScore.h"
#include "text/Utf8Text.h"

namespace velorin::cli {
namespace {

// The fields CLI11 fills for one score run; birth defaults to the text of kDefaultBirthDate, so a
// date is always available to read.
struct ScoreOptions {
    std::string surname, given;
    std::string birth = BirthOptionText(kDefaultBirthDate);
    std::optional<std::string> lacking;
    FixedOption fixed;
    bool json = false;
};

// Checks the inputs in this order: the name, the fixed option, the birth date, then the lacking
// elements. The first failure prints its message to stderr and returns 1. Otherwise it scores the
// name, prints either text lines or one JSON line, and returns 0.
int PrintScore(const ScoreOptions& options) {
    // Blanks are trimmed before any check, so " 张 " is scored as 张.
    const std::string surname = text::TrimBlanks(options.surname);
    const std::string given = text::TrimBlanks(options.given);
    if (const std::string_view problem = FullNameProblem(surname, given); !problem.empty()) {
        std::cerr << problem << '\n';
        return 1;
    }
    // The fixed option is read against the given name, so its position is checked against this
    // particular name.
    const FixedReading fixed = ReadFixedOption(options.fixed, given);
    if (!fixed.message.empty()) {
        std::cerr << fixed.message << '\n';
        return 1;
    }
    const BirthDateReading birth = ReadBirthDate(options.birth);
    if (!birth.date) {
        std::cerr << birth.message << '\n';
        return 1;
    }
    // Without --lacking, the chart of the birth moment says what lacks.
    const std::optional<ElementSet> lacking =
        options.lacking ? ElementSetNamed(*options.lacking) : ElementBalanceOf(MomentOf(*birth.date)).lacking;
    // The chart branch always yields a set, so only --lacking text that ElementSetNamed cannot
    // read ends here.
    if (!lacking) {
        std::cerr << "所缺五行应写作金、木、水、火、土\n";
        return 1;
    }

    NameToScore name;
    name.surname = surname;
    name.givenName = given;
    if (fixed.fixed) name.fixedPosition = fixed.fixed->position;
    name.birthDate = *birth.date;
    // Only First() of the lacking set reaches the score, although the JSON lists the whole set.
    name.lackingElement = lacking->First();
    const NameScore result = ScoreName(name);

    // Row i is paired with result.points[i], so these rows keep the order of points: person,
    // earth, outer, total. Heaven is not listed.
    const struct {
        const char* key;
        const char* caption;
        int number;
    } grids[] = {{"person", "人格", result.grids.person},
                 {"earth", "地格", result.grids.earth},
                 {"outer", "外格", result.grids.outer},
                 {"total", "总格", result.grids.total}};
    nlohmann::json json = {{"base", result.base},
                           {"adjustment", result.adjustment},
                           {"score", result.score},
                           {"lacking", LackingText(*lacking)}};
    for (std::size_t i = 0; i < 4; ++i) {
        // A number that LuckOf cannot grade gets an empty grade, shown as "-" in text and as "" in
        // JSON.
        const std::optional<Luck> luck = LuckOf(grids[i].number);
        const std::string grade(luck ? LuckName(*luck) : "");
        json[grids[i].key] = grids[i].number;
        // json["grades"] and json["points"] create their nested objects on first use.
        json["grades"][grids[i].key] = grade;
        json["points"][grids[i].key] = result.points[i];
        if (!options.json) {
            std::cout << grids[i].caption << " " << grids[i].number << " " << (grade.empty() ? "-" : grade) << " "
                      << result.points[i] << "分\n";
        }
    }
    // In text mode the grid rows were already printed inside the loop, so only the summary
    // follows; in JSON mode everything is printed as one line.
    if (options.json) {
        PrintJsonLine(json);
    } else {
        std::cout << "基础分 " << result.base << "\n出生日期加分 " << result.adjustment << "\n得分 " << result.score
                  << '\n';
    }
    return 0;
}

// options is held in a shared_ptr so that the callback, which runs after parsing, sees the filled
// fields; the callback sets exitCode through the captured reference.
const CommandRegistration kScore([](CLI::App& app, int& exitCode) {
    auto options = std::make_shared<ScoreOptions>();
    CLI::App* command = app.add_subcommand("score", "姓名评分：取名时给一个名字打的分");
    command->add_option("--surname", options->surname, "姓氏")->required();
    command->add_option("--given", options->given, "名字，1 到 3 个字")->required();
    command
        ->add_option("--birth", options->birth, std::string(kBirthOptionHelp) + "，据其八字定所缺五行")
        ->capture_default_str();
    command->add_option("--lacking", options->lacking, "代替八字所缺的五行，如 \"木  火  \"");
    AddFixedOption(*command, options->fixed);
    command->add_flag("--json", options->json, "输出一个 JSON 对象");
    command->callback([options, &exitCode] { exitCode = PrintScore(*options); });
});

}  // namespace
}  // namespace velorin::cli
